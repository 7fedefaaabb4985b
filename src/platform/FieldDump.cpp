/*
 * Turns an object tree into indented JSON by walking it depth first. For each object DumpObject
 * writes the plain properties, then lets each component describe itself by passing a DumpVisitor
 * to its Fields method, then recurses into the children. The visitor writes into whichever JSON
 * object is its current output, which nested records redirect for a while. The root is handed down
 * unchanged through the recursion, because references are written relative to the object holding
 * them and only count as internal when their target lies under that root.
 */
#include "platform/FieldDump.h"

#include <nlohmann/json.hpp>

#include "platform/FieldVisitor.h"

using json = nlohmann::json;

namespace {
std::string ScenePath(const GameObject& o) {
    std::string path = o.name();
    for (Transform* p = o.transform().parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
    return path;
}

// Climbs from o to root, both included, so root itself gives a chain of one. An empty result means
// that o is not under root.
std::vector<const GameObject*> Chain(const GameObject& o, const GameObject& root) {
    std::vector<const GameObject*> chain{&o};
    while (chain.back() != &root) {
        Transform* p = chain.back()->transform().parent();
        if (!p) return {};
        chain.push_back(&p->gameObject());
    }
    return chain;  // o first, root last
}

// The way from one object of the tree to another, as a template would write it.
std::string RelativePath(const GameObject& from, const GameObject& to, const GameObject& root) {
    // Both chains end in root, so shared ancestors are dropped from the back until only the
    // nearest common one is left as the last element of each. From root/A/B to root/C the chains
    // are B, A, root and C, root; nothing is dropped, two steps up give "../.." and the result is
    // "../../C".
    auto up = Chain(from, root), down = Chain(to, root);
    if (up.empty() || down.empty()) return "scene:" + ScenePath(to);
    while (up.size() > 1 && down.size() > 1 && up[up.size() - 2] == down[down.size() - 2]) {
        up.pop_back();
        down.pop_back();
    }
    std::string path;
    for (size_t i = 1; i < up.size(); ++i) path += path.empty() ? ".." : "/..";
    // Starts one before the last element, because the common ancestor is already reached by the
    // ".." steps. An object that refers to itself adds nothing in either loop and becomes ".".
    for (size_t i = down.size() - 1; i-- > 0;) path += (path.empty() ? "" : "/") + down[i]->name();
    return path.empty() ? "." : path;
}

json Vec(Vector2 v) { return json::array({v.x, v.y}); }
json Vec(Vector3 v) { return json::array({v.x, v.y, v.z}); }
json Vec(Color c) { return json::array({c.r, c.g, c.b, c.a}); }

// Writes each visited field under its own name into the object out_ points at. It is a pointer,
// not a reference, so that Into can aim it elsewhere.
class DumpVisitor final : public FieldVisitor {
public:
    DumpVisitor(json& out, const GameObject& self, const GameObject& root) : out_(&out), self_(self), root_(root) {}

    void Field(const char* n, bool& v) override { (*out_)[n] = v; }
    void Field(const char* n, int& v) override { (*out_)[n] = v; }
    void Field(const char* n, float& v) override { (*out_)[n] = v; }
    void Field(const char* n, std::string& v) override { (*out_)[n] = v; }
    void Field(const char* n, Vector2& v) override { (*out_)[n] = Vec(v); }
    void Field(const char* n, Vector3& v) override { (*out_)[n] = Vec(v); }
    void Field(const char* n, Color& v) override { (*out_)[n] = Vec(v); }
    void Field(const char* n, std::vector<int>& v) override { (*out_)[n] = v; }
    void Field(const char* n, std::vector<float>& v) override { (*out_)[n] = v; }
    void Field(const char* n, std::vector<std::string>& v) override { (*out_)[n] = v; }
    void Field(const char* n, std::vector<Vector2>& v) override { List(n, v); }
    void Field(const char* n, std::vector<Vector3>& v) override { List(n, v); }
    void Field(const char* n, std::vector<Color>& v) override { List(n, v); }
    void Asset(const char* n, std::string& v) override { (*out_)[n] = v; }
    void Asset(const char* n, std::vector<std::string>& v) override { (*out_)[n] = v; }
    void EnumField(const char* n, int& v, std::span<const char* const> names) override {
        // The sign is tested before the cast, since a negative value would turn into a huge index.
        // With three names, 1 is written as names[1], while 3 or -1 stays a plain number and so
        // remains visible in the dump.
        if (v >= 0 && static_cast<size_t>(v) < names.size())
            (*out_)[n] = names[v];
        else
            (*out_)[n] = v;
    }
    void RefField(const char* n, RefSlot& slot) override { (*out_)[n] = Ref(slot); }
    void RefListField(const char* n, RefListAccess& list) override {
        json a = json::array();
        // A list may hand out the same slot object for every index, merely pointed at another
        // element, so each reference is turned into JSON before the next At call. Empty references
        // become null and keep their position.
        for (size_t i = 0; i < list.size(); ++i) a.push_back(Ref(list.At(i)));
        (*out_)[n] = std::move(a);
    }
    void StructField(const char* n, StructAccess& record) override {
        json o = json::object();
        Into(o, [&] { record.Visit(*this); });
        (*out_)[n] = std::move(o);
    }
    void StructListField(const char* n, StructListAccess& list) override {
        json a = json::array();
        for (size_t i = 0; i < list.size(); ++i) {
            json o = json::object();
            Into(o, [&] { list.VisitAt(i, *this); });
            a.push_back(std::move(o));
        }
        (*out_)[n] = std::move(a);
    }

private:
    template <class T>
    void List(const char* n, const std::vector<T>& v) {
        json a = json::array();
        for (auto& e : v) a.push_back(Vec(e));
        (*out_)[n] = std::move(a);
    }
    // Gives null for an empty reference, otherwise the path from the object being dumped. The
    // component type is added only when the field holds a component, which tells it apart from a
    // reference to the object itself.
    json Ref(RefSlot& slot) {
        GameObject* target = slot.TargetObject();
        if (!target) return nullptr;
        json r = {{"ref", RelativePath(self_, *target, root_)}};
        if (Component* c = slot.TargetComponent()) r["component"] = c->TypeName();
        return r;
    }
    // Sends the fields visited meanwhile into o, then restores the previous output. Because each
    // call keeps its own saved pointer, records inside records work to any depth.
    template <class F>
    void Into(json& o, F visit) {
        json* saved = out_;
        out_ = &o;
        visit();
        out_ = saved;
    }
    json* out_;
    const GameObject& self_;
    const GameObject& root_;
};

json DumpObject(const GameObject& o, const GameObject& root) {
    const Transform& t = o.transform();
    json j = {{"name", o.name()},
              {"tag", o.tag()},
              {"layer", o.layer()},
              {"active", o.activeSelf()},
              {"transform", {{"position", Vec(t.localPosition())}, {"rotation", t.localRotation()}, {"scale", Vec(t.localScale())}}}};
    json components = json::array();
    for (Component* c : o.GetComponents<Component>()) {
        // The transform already has its own entry above, so it is not repeated among the
        // components.
        if (c == &t) continue;
        json entry = {{"type", c->TypeName()}};
        if (dynamic_cast<Behaviour*>(c)) entry["enabled"] = c->IsEnabledSelf();
        // The visitor keeps a pointer to entry, so entry may be moved into the array only after
        // Fields has returned. Fields land beside "type" and "enabled" in the same object and
        // share its keys.
        DumpVisitor visitor(entry, o, root);
        c->Fields(visitor);
        components.push_back(std::move(entry));
    }
    if (!components.empty()) j["components"] = std::move(components);
    json children = json::array();
    // Children already marked for destruction are left out, along with everything below them.
    for (int i = 0; i < t.childCount(); ++i)
        if (!t.GetChild(i)->gameObject().IsDestroying()) children.push_back(DumpObject(t.GetChild(i)->gameObject(), root));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}
}  // namespace

std::string DumpTree(const GameObject& root) { return DumpObject(root, root).dump(2); }
