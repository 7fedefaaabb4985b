/*
 * Answers questions about a parsed template without building its objects in the game. Find walks
 * the node tree by child names, and FieldValue goes on from the node to one component and one
 * field. Since a component's fields are kept as JSON layers, FieldValue makes a throwaway
 * component in a scratch scene, applies the layers to it and reads the field back through a
 * recorder. A field that no layer sets therefore comes back with the component's own default.
 */
#include "platform/Template.h"

#include "platform/ComponentRegistry.h"
#include "platform/FieldRecorder.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TemplateFields.h"

const TemplateNode* TemplateNode::Find(std::string_view path) const {
    const TemplateNode* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const TemplateNode* next = nullptr;
        // The first child of that name is taken, and a later namesake is not tried if the rest of
        // the path then fails.
        for (auto& child : at->children)
            if (child.name == part) {
                next = &child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

const TemplateComponent* TemplateNode::FindComponent(std::string_view type) const {
    for (auto& c : components)
        if (c.type == type) return &c;
    return nullptr;
}

const TemplateNode* Template::Find(std::string_view path) const { return root_.Find(path); }

std::any Template::FieldValue(std::string_view nodePath, std::string_view type, std::string_view field) const {
    const TemplateNode* node = Find(nodePath);
    const TemplateComponent* source = node ? node->FindComponent(type) : nullptr;
    if (!source) {
        Log::Error(path_ + ": no component " + std::string(type) + " at \"" + std::string(nodePath) + "\"");
        return {};
    }
    // A loose component of that type, its fields set from the template (references left unset), then read.
    auto made = ComponentRegistry::Create(type);
    if (!made) return {};
    Scene scratch;
    GameObject& holder = scratch.CreateObject(node->name, nullptr, false);
    Component& component = holder.AddComponent(std::move(made));
    if (std::string error = ApplyTemplateFields(component, *source, nullptr); !error.empty()) {
        Log::Error(error);
        return {};
    }
    FieldRecorder recorder;
    recorder.Record(component);
    std::any value = recorder.Get(field);
    if (!value.has_value())
        Log::Error(path_ + ": " + std::string(type) + " has no field \"" + std::string(field) + "\"");
    return value;
}

// ComponentField in the header calls this when the stored value is of another type, so the header
// itself needs no logging include.
void Template::FieldTypeMismatch(std::string_view nodePath, std::string_view type, std::string_view field) const {
    Log::Error(path_ + ": field \"" + std::string(field) + "\" of " + std::string(type) + " at \"" +
               std::string(nodePath) + "\" is not of the type asked for");
}
