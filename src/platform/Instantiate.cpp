/*
 * Builds object trees from templates or from live scene objects, in two passes. The first creates
 * every object and component under an inactive root, and the second fills in the fields, when each
 * object a reference may name already exists. Templates find references by path through
 * ResolveRefPath, while copies translate them through maps from original to copy. The public
 * functions then place the root if asked and set its active flag last.
 */
#include "platform/Instantiate.h"

#include <unordered_map>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/FieldRecorder.h"
#include "platform/Log.h"
#include "platform/TemplateFields.h"

namespace {
// A component whose fields wait for the whole tree. Both pointers are borrowed, and source points
// into the template, which must outlive the build.
struct PendingFields {
    Component* component;
    const TemplateComponent* source;
};

void Place(GameObject& o, const TemplateTransform& t) {
    o.transform().SetLocalPosition(t.position);
    o.transform().SetLocalRotation(t.rotation);
    o.transform().SetLocalScale(t.scale);
}

void SetEnabled(Component& c, bool enabled) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->SetEnabled(enabled);
}

// Creates the node and its children depth first. The active flag is a parameter rather than read
// from the node, so the root can be held inactive while children keep their own flags. An
// unregistered component type is skipped and only the first such error is kept; the rest of the
// tree is still created.
GameObject& CreateNode(Scene& scene, const TemplateNode& node, Transform* parent, bool active,
                       std::vector<PendingFields>& pending, std::string& error) {
    GameObject& o = scene.CreateObject(node.name, parent, active);
    o.SetTag(node.tag);
    o.SetLayer(node.layer);
    Place(o, node.transform);
    for (auto& source : node.components) {
        auto made = ComponentRegistry::Create(source.type);
        if (!made) {
            if (error.empty()) error = "component type \"" + source.type + "\" is no longer registered";
            continue;
        }
        Component& c = o.AddComponent(std::move(made));
        SetEnabled(c, source.enabled);
        pending.push_back({&c, &source});
    }
    for (auto& child : node.children) CreateNode(scene, child, &o.transform(), child.active, pending, error);
    return o;
}

Scene& CurrentScene() { return Engine::Current().scene(); }

GameObject& Build(const Template& tpl, Transform* parent) {
    GameObject* root = nullptr;
    // The root is set even when an error comes back, so the caller gets a tree in either case,
    // though its fields may be incomplete.
    if (std::string error = BuildTemplateTree(CurrentScene(), tpl.root(), parent, root); !error.empty())
        Log::Error("instantiating " + tpl.path() + ": " + error);
    return *root;
}

// ---- Copies of scene objects ----

struct CloneState {
    // Original to copy, for translating references; pairs keeps the components in creation order
    // for the field pass.
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    std::vector<std::pair<Component*, Component*>> pairs;  // original, copy
};

GameObject& CloneNode(const GameObject& src, Transform* parent, bool active, CloneState& state) {
    GameObject& o = CurrentScene().CreateObject(src.name(), parent, active);
    o.SetTag(src.tag());
    o.SetLayer(src.layer());
    const Transform& t = src.transform();
    o.transform().SetLocalPosition(t.localPosition());
    o.transform().SetLocalRotation(t.localRotation());
    o.transform().SetLocalScale(t.localScale());
    state.objects[&src] = &o;
    // The new object already has its transform, so it is mapped here and skipped in the loop
    // below. Without this entry, references to a copied transform would still point at the
    // original.
    state.components[&src.transform()] = &o.transform();
    for (Component* c : src.GetComponents<Component>()) {
        if (c == &src.transform()) continue;
        auto made = ComponentRegistry::Create(c->TypeName());
        if (!made) {
            Log::Error("cannot copy " + std::string(c->TypeName()) + " of " + src.name() + ": type not registered");
            continue;
        }
        Component& copy = o.AddComponent(std::move(made));
        SetEnabled(copy, c->IsEnabledSelf());
        state.components[c] = &copy;
        state.pairs.emplace_back(c, &copy);
    }
    for (int i = 0; i < t.childCount(); ++i) {
        const GameObject& child = t.GetChild(i)->gameObject();
        if (!child.IsDestroying()) CloneNode(child, &o.transform(), child.activeSelf(), state);
    }
    return o;
}

GameObject& Clone(const GameObject& original, Transform* parent) {
    CloneState state;
    GameObject& root = CloneNode(original, parent, false, state);
    // A target found in neither map lies outside the copied tree and passes through unchanged.
    FieldRecorder::RefMap map = [&state](FieldRecorder::RefTarget t) {
        if (auto it = state.objects.find(t.object); it != state.objects.end()) t.object = it->second;
        if (auto it = state.components.find(t.component); it != state.components.end()) t.component = it->second;
        return t;
    };
    FieldRecorder recorder;
    // Runs only after the whole tree is cloned, so a reference to a later sibling already has its
    // entry in the maps.
    for (auto& [from, to] : state.pairs) {
        recorder.Record(*from);
        recorder.Replay(*to, map);
    }
    return root;
}
}  // namespace

std::string BuildTemplateTree(Scene& scene, const TemplateNode& node, Transform* parent, GameObject*& root) {
    std::vector<PendingFields> pending;
    std::string error;
    root = &CreateNode(scene, node, parent, false, pending, error);
    GameObject* top = root;
    RefResolver resolve = [top](GameObject& from, std::string_view path) { return ResolveRefPath(from, *top, path); };
    // Stops at the first error, including one from creating the nodes; the components not yet
    // reached keep their default fields.
    for (auto& p : pending) {
        if (!error.empty()) break;
        error = ApplyTemplateFields(*p.component, *p.source, resolve);
    }
    return error;
}

// Walks the path one part at a time, starting at from and never climbing above root. From an
// object "a" under the root, "../b" goes up to the root and then to its child "b". The first child
// with a matching name that is not being destroyed wins. An empty path, an empty part as in
// "a//b", a step above root or an unknown name gives null.
GameObject* ResolveRefPath(GameObject& from, GameObject& root, std::string_view path) {
    GameObject* at = &from;
    if (path.empty()) return nullptr;
    while (true) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part == "..") {
            if (at == &root || !at->transform().parent()) return nullptr;
            at = &at->transform().parent()->gameObject();
        } else if (part != ".") {
            if (part.empty()) return nullptr;
            Transform* next = nullptr;
            for (int i = 0; i < at->transform().childCount() && !next; ++i) {
                Transform* child = at->transform().GetChild(i);
                if (child->gameObject().name() == part && !child->gameObject().IsDestroying()) next = child;
            }
            if (!next) return nullptr;
            at = &next->gameObject();
        }
        if (slash == std::string_view::npos) return at;
        path = path.substr(slash + 1);
    }
}

GameObject& InstantiateInactive(const Template& tpl, Transform* parent) { return Build(tpl, parent); }

GameObject& Instantiate(const Template& tpl, Transform* parent) {
    GameObject& root = Build(tpl, parent);
    root.SetActive(tpl.root().active);
    return root;
}

GameObject& Instantiate(const Template& tpl, Vector3 position, float rotation, Transform* parent) {
    GameObject& root = Build(tpl, parent);
    // Placed while still inactive, so Awake and OnEnable already see the final position.
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    root.SetActive(tpl.root().active);
    return root;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    GameObject& root = Clone(original, parent);
    // Clone leaves its root inactive, so the original's own flag is restored here, once the fields
    // are set.
    root.SetActive(original.activeSelf());
    return root;
}

GameObject& Instantiate(const GameObject& original, Vector3 position, float rotation, Transform* parent) {
    GameObject& root = Clone(original, parent);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    root.SetActive(original.activeSelf());
    return root;
}
