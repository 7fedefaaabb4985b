#pragma once
#include "platform/Text.h"
#include "render/Fonts.h"
#include "render/TextCache.h"

// How a Text component's fields become a font and a line alignment.
Fonts::Style TextFontStyle(const Text& text, int pixelSize);
TextCache::Align TextLineAlign(TextAnchor anchor);
// Where the text block sits in its box: 0 left/bottom, 0.5 centre, 1 right/top.
Vector2 TextBlockPivot(TextAnchor anchor);

// Lets layout (size fitters, preferred sizes) measure texts with the fonts that draw them, so headless
// and desktop runs lay out alike. The fonts must outlive the engine's use of texts.
void InstallTextMeasurer(Fonts& fonts);
