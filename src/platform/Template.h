#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"
#include "platform/Vec.h"

// Template files (assets/Resources/<path>.json), one object each:
//   {"name": "Crossbow", "tag": "Player", "layer": 8, "active": true,
//    "transform": {"position": [x, y, z], "rotation": degrees, "scale": [x, y, z]},
//    "components": [{"type": "Aim", "enabled": false, "speed": 9, "barrel": {"ref": "Barrel"}}],
//    "children": [ ...objects... ]}
// Every key is optional. "template": "Checkpoint/Launcher" places another template here; the entry's own
// keys then override it: a component entry of a type the nested root has overrides that component's
// fields (one entry per existing component, in order), a child entry naming an existing child (and placing
// no template) overrides that child the same way, anything else is added.
// Field values: numbers, texts, true/false, [x, y(, z)], colours as [r, g, b(, a)] or "#rrggbb(aa)",
// enumerations by value name, lists as arrays, records as objects. References are null or
// {"ref": "../Crossbow"} / {"ref": "Body", "component": "Rigidbody2D"}: a path from the object holding the
// field ("." itself, ".." its parent, names below), never leaving the template. Assets are resource paths.

struct TemplateFieldLayer;  // parsed JSON fields of one component, as one file gave them

struct TemplateTransform {
    Vector3 position{};
    float rotation = 0;  // degrees about z
    Vector3 scale{1, 1, 1};
};

// One component of a template node. Its fields come in layers: the nested template's own, then the
// overrides of each file that placed it; a later layer wins field by field.
struct TemplateComponent {
    std::string type;
    std::vector<std::shared_ptr<const TemplateFieldLayer>> layers;
    bool enabled = true;  // for Behaviours
};

// One object of a template, nested templates already expanded.
struct TemplateNode {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    TemplateTransform transform;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;

    // Child by name path ("a/b"); null when any part is missing.
    const TemplateNode* Find(std::string_view path) const;
    // First component of that type name; null when there is none.
    const TemplateComponent* FindComponent(std::string_view type) const;
};

// A parsed, checked template: the in-memory tree that Instantiate walks. Shared by the resource cache.
class Template {
public:
    // Parses and checks a template from text; path is its resource path (for messages and defaults).
    static Result<std::shared_ptr<const Template>> Parse(std::string_view text, std::string_view path);

    const std::string& path() const { return path_; }
    const TemplateNode& root() const { return root_; }
    const std::string& name() const { return root_.name; }
    // Node by path from the root ("CP 0/Crossbow"); an empty path is the root.
    const TemplateNode* Find(std::string_view path) const;

    // A component's field as the template sets it (or the component's default), read without
    // instantiating. Empty, with an error logged, when the node, component or field is missing or the
    // field is not a T.
    template <class T>
    std::optional<T> ComponentField(std::string_view nodePath, std::string_view type, std::string_view field) const {
        std::any value = FieldValue(nodePath, type, field);
        if (!value.has_value()) return std::nullopt;
        if (const T* v = std::any_cast<T>(&value)) return *v;
        FieldTypeMismatch(nodePath, type, field);
        return std::nullopt;
    }

private:
    friend class TemplateParser;
    std::any FieldValue(std::string_view nodePath, std::string_view type, std::string_view field) const;
    void FieldTypeMismatch(std::string_view nodePath, std::string_view type, std::string_view field) const;
    std::string path_;
    TemplateNode root_;
};

using TemplatePtr = std::shared_ptr<const Template>;
