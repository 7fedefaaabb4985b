/*
 * Looks the layer index up by name on each call, so it follows name changes, and passes shared
 * fields to a visitor.
 */
#include "platform/Renderer.h"

#include "platform/FieldVisitor.h"
#include "platform/SortingLayer.h"

int Renderer::sortingLayerIndex() const { return SortingLayer::Index(sortingLayerName_); }

void Renderer::RendererFields(FieldVisitor& visitor) {
    visitor.Field("enabled", enabled_);
    visitor.Field("sortingLayerName", sortingLayerName_);
    visitor.Field("sortingOrder", sortingOrder_);
    visitor.Field("color", color_);
}
