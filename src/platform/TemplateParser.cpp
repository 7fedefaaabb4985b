// Template files: JSON to the checked in-memory tree, and the visitor that sets a component's fields from it.
#include <cfloat>
#include <climits>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/ComponentRegistry.h"
#include "platform/FieldVisitor.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/TemplateFields.h"

using json = nlohmann::json;

// The JSON of one component entry together with where it came from. Once a nested template has
// been expanded into another file's tree, its layers still carry their own file and path, so an
// error message names the file that really holds the bad value. The fields are a copy, so they
// outlive the parsed document.
struct TemplateFieldLayer {
    json fields;       // the component entry without "type" and "enabled"
    std::string file;  // "Resources/Map/Map 12.json"
    std::string path;  // JSON path of the component entry in that file
};

namespace {
// Compared with a depth that is 0 at the file's root, so 65 levels pass and the 66th is refused.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxObjects = 100000;

std::string FileOf(std::string_view resourcePath) { return "Resources/" + std::string(resourcePath) + ".json"; }

// A short rendering of a bad value for messages.
std::string Shown(const json& j) {
    // A dump of up to 40 characters is shown whole; a longer one keeps its first 37 and gets three
    // dots, so the result is again 40 long.
    std::string s = j.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

size_t CountObjects(const TemplateNode& n) {
    size_t count = 1;
    for (auto& c : n.children) count += CountObjects(c);
    return count;
}

// The part after the last slash, or the whole path when there is none: "Map/Map 12" gives "Map
// 12".
std::string BaseName(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// ---- Reading fields ---------------------------------------------------------------------------------

// Reads a component's declared fields from its layers; stops at the first error.
class JsonFieldReader final : public FieldVisitor {
public:
    // The reader keeps pointers into the layers' JSON, so source must outlive it. All layers go
    // into one scope in their given order, oldest first, which Find relies on when it searches
    // from the back. Their path starts empty because Fail puts the layer's own path in front.
    JsonFieldReader(const TemplateComponent& source, GameObject* self, const RefResolver* resolver)
        : self_(self), resolver_(resolver) {
        Scope top;
        for (auto& layer : source.layers) top.objects.push_back({&layer->fields, layer.get(), ""});
        scopes_.push_back(std::move(top));
    }

    // Called after the visit: every key a file gave must have been a declared field.
    void CheckAllUsed(std::string_view type) { CheckScope(scopes_.back(), type); }
    const std::string& error() const { return error_; }

    // Like the overloads below, this hands over a converter that returns false for JSON of the
    // wrong kind, and the words the error message uses for what was expected. A field that no
    // layer gives keeps the value the component already had.
    void Field(const char* name, bool& v) override {
        Read(name, v, "true or false", [](const json& j, bool& out) {
            if (!j.is_boolean()) return false;
            out = j.get<bool>();
            return true;
        });
    }
    void Field(const char* name, int& v) override { Read(name, v, "an integer", ReadInt); }
    void Field(const char* name, float& v) override { Read(name, v, "a number", ReadFloat); }
    void Field(const char* name, std::string& v) override { Read(name, v, "a text", ReadString); }
    void Field(const char* name, Vector2& v) override { Read(name, v, "[x, y]", ReadVector2); }
    void Field(const char* name, Vector3& v) override { Read(name, v, "[x, y] or [x, y, z]", ReadVector3); }
    void Field(const char* name, Color& v) override { Read(name, v, "[r, g, b(, a)] or \"#rrggbb(aa)\"", ReadColor); }
    void Field(const char* name, std::vector<int>& v) override { ReadList(name, v, "an integer", ReadInt); }
    void Field(const char* name, std::vector<float>& v) override { ReadList(name, v, "a number", ReadFloat); }
    void Field(const char* name, std::vector<std::string>& v) override { ReadList(name, v, "a text", ReadString); }
    void Field(const char* name, std::vector<Vector2>& v) override { ReadList(name, v, "[x, y]", ReadVector2); }
    void Field(const char* name, std::vector<Vector3>& v) override { ReadList(name, v, "[x, y, z]", ReadVector3); }
    void Field(const char* name, std::vector<Color>& v) override { ReadList(name, v, "a colour", ReadColor); }

    void Asset(const char* name, std::string& v) override {
        Found f = Find(name);
        if (!f.value) return;
        std::string value;
        if (!ReadString(*f.value, value)) return Fail(f, "expected a resource path, got " + Shown(*f.value));
        if (!CheckAsset(f, value)) return;
        v = std::move(value);
    }
    // The new list is gathered aside and replaces the old one after its last entry has passed, so
    // an error halfway leaves the field as it was.
    void Asset(const char* name, std::vector<std::string>& v) override {
        Found f = Find(name);
        if (!f.value) return;
        if (!f.value->is_array()) return Fail(f, "expected a list of resource paths, got " + Shown(*f.value));
        std::vector<std::string> out;
        for (size_t i = 0; i < f.value->size(); ++i) {
            Found e = Element(f, i);
            std::string value;
            if (!ReadString(*e.value, value)) return Fail(e, "expected a resource path, got " + Shown(*e.value));
            if (!CheckAsset(e, value)) return;
            out.push_back(std::move(value));
        }
        v = std::move(out);
    }

    // Stores the position of the matching name, so with the names "Left", "Right" the text "Right"
    // sets 1. The match is exact, including case. A value that is no text, even a valid index,
    // falls through to the same message as an unknown name.
    void EnumField(const char* name, int& v, std::span<const char* const> names) override {
        Found f = Find(name);
        if (!f.value) return;
        if (f.value->is_string()) {
            const std::string& s = f.value->get_ref<const std::string&>();
            for (size_t i = 0; i < names.size(); ++i)
                if (s == names[i]) {
                    v = static_cast<int>(i);
                    return;
                }
        }
        std::string list;
        for (auto* n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        Fail(f, "expected one of " + list + ", got " + Shown(*f.value));
    }

    void RefField(const char* name, RefSlot& slot) override {
        Found f = Find(name);
        if (f.value) BindRef(f, slot);
    }
    void RefListField(const char* name, RefListAccess& list) override {
        Found f = Find(name);
        if (!f.value) return;
        if (!f.value->is_array()) return Fail(f, "expected a list of references, got " + Shown(*f.value));
        // Without a resolver the list keeps its present size: resizing it would leave slots that
        // nothing binds.
        if (!resolver_) return;
        list.Resize(f.value->size());
        for (size_t i = 0; i < f.value->size() && error_.empty(); ++i) BindRef(Element(f, i), list.At(i));
    }

    // Records are not merged across layers. Find returns the object of the latest layer that has
    // the field, and the visit sees nothing else. If a nested template gives {"a": 1, "b": 2} and
    // the placing file gives {"b": 3}, b becomes 3, while a keeps what the component itself had,
    // not 1.
    void StructField(const char* name, StructAccess& record) override {
        Found f = Find(name);
        if (!f.value) return;
        if (!f.value->is_object()) return Fail(f, "expected an object, got " + Shown(*f.value));
        VisitRecord(f, [&](FieldVisitor& v) { record.Visit(v); });
    }
    void StructListField(const char* name, StructListAccess& list) override {
        Found f = Find(name);
        if (!f.value) return;
        if (!f.value->is_array()) return Fail(f, "expected a list of objects, got " + Shown(*f.value));
        // The size comes first because VisitAt addresses the records by index. Each record then
        // gets a scope of its own, and the loop ends at the first error.
        list.Resize(f.value->size());
        for (size_t i = 0; i < f.value->size() && error_.empty(); ++i) {
            Found e = Element(f, i);
            if (!e.value->is_object()) return Fail(e, "expected an object, got " + Shown(*e.value));
            VisitRecord(e, [&](FieldVisitor& v) { list.VisitAt(i, v); });
        }
    }

private:
    struct Source {
        const json* object;
        const TemplateFieldLayer* layer;
        std::string path;  // JSON path below the layer's own
    };
    // One level of JSON being read: the component's layers together, or a single record. The set
    // holds the field names asked for so far, which CheckScope later compares with the keys
    // present.
    struct Scope {
        std::vector<Source> objects;  // later ones win
        std::set<std::string> used;
    };
    // A null value means that no layer has the field or that an error was already recorded;
    // callers return at once in both cases. Layer and path serve the error messages.
    struct Found {
        const json* value = nullptr;
        const TemplateFieldLayer* layer = nullptr;
        std::string path;
    };

    // Looks a field up in the innermost scope, latest layer first. After an error it finds
    // nothing, so the rest of the component's visit runs through without changing fields or
    // reporting more.
    Found Find(const char* name) {
        if (!error_.empty()) return {};
        Scope& s = scopes_.back();
        // Noted before the search, so a name counts as known because the component declares it,
        // whether or not a file gives it.
        s.used.insert(name);
        for (auto it = s.objects.rbegin(); it != s.objects.rend(); ++it) {
            auto found = it->object->find(name);
            if (found != it->object->end()) return {&*found, it->layer, it->path + "." + name};
        }
        return {};
    }
    // Names one list entry for messages: index 2 of ".points" becomes ".points[2]". The index must
    // be below the size of the list.
    static Found Element(const Found& list, size_t i) {
        return {&(*list.value)[i], list.layer, list.path + "[" + std::to_string(i) + "]"};
    }
    // Keeps the first error. The parts join up to, for example, Resources/Map/Map 12.json:
    // $.components[0].speed: expected a number, got "fast".
    void Fail(const Found& at, const std::string& reason) {
        if (error_.empty()) error_ = at.layer->file + ": " + at.layer->path + at.path + ": " + reason;
    }
    bool CheckAsset(const Found& at, const std::string& value) {
        if (value.empty()) return true;  // no asset
        std::string why = Resources::CheckPath(value);
        if (why.empty()) return true;
        Fail(at, why);
        return false;
    }

    // Converts into a local value first, so a conversion that fails, even after writing part of
    // its result, never reaches the component's field.
    template <class T, class F>
    void Read(const char* name, T& v, const char* expected, F convert) {
        Found f = Find(name);
        if (!f.value) return;
        T value{};
        if (!convert(*f.value, value)) return Fail(f, std::string("expected ") + expected + ", got " + Shown(*f.value));
        v = std::move(value);
    }
    // A list is taken whole from the latest layer that has it; entries of earlier layers are not
    // appended or kept. As in Read, the field changes after every entry has been converted, and an
    // error names the index of the bad entry.
    template <class T, class F>
    void ReadList(const char* name, std::vector<T>& v, const char* expected, F convert) {
        Found f = Find(name);
        if (!f.value) return;
        if (!f.value->is_array()) return Fail(f, std::string("expected a list, got ") + Shown(*f.value));
        std::vector<T> out(f.value->size());
        for (size_t i = 0; i < out.size(); ++i)
            if (!convert((*f.value)[i], out[i]))
                return Fail(Element(f, i), std::string("expected ") + expected + ", got " + Shown((*f.value)[i]));
        v = std::move(out);
    }

    // The library keeps non-negative whole numbers as unsigned, so these are compared as unsigned
    // before narrowing; reading a huge one as int64_t could turn it negative and past the check.
    // 2147483647 passes and 2147483648 is refused, as is 3.0, which is parsed as a floating-point
    // number.
    static bool ReadInt(const json& j, int& out) {
        if (j.is_number_unsigned()) {
            if (j.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) return false;
            out = static_cast<int>(j.get<uint64_t>());
            return true;
        }
        if (!j.is_number_integer()) return false;
        int64_t v = j.get<int64_t>();
        if (v < INT_MIN || v > INT_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    static bool ReadFloat(const json& j, float& out) {
        if (!j.is_number()) return false;
        double d = j.get<double>();
        // Written as a negated range so that NaN, for which every comparison is false, is refused
        // too. A number such as 1e39 fits a double but not a float and is an error here instead of
        // becoming infinity.
        if (!(d >= -FLT_MAX && d <= FLT_MAX)) return false;
        out = static_cast<float>(d);
        return true;
    }
    static bool ReadString(const json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    // out must have room for maxCount numbers. Places beyond the end of the array are left alone,
    // so callers fill in their defaults beforehand: z stays 0 in a two-number vector and alpha
    // stays 1 in a three-number colour.
    static bool ReadFloats(const json& j, size_t minCount, size_t maxCount, float* out) {
        if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
        for (size_t i = 0; i < j.size(); ++i)
            if (!ReadFloat(j[i], out[i])) return false;
        return true;
    }
    static bool ReadVector2(const json& j, Vector2& out) {
        float f[2];
        if (!ReadFloats(j, 2, 2, f)) return false;
        out = {f[0], f[1]};
        return true;
    }
    static bool ReadVector3(const json& j, Vector3& out) {
        float f[3] = {0, 0, 0};
        if (!ReadFloats(j, 2, 3, f)) return false;
        out = {f[0], f[1], f[2]};
        return true;
    }
    static bool ReadColor(const json& j, Color& out) {
        if (j.is_string()) return ParseHexColor(j.get_ref<const std::string&>(), out);
        float f[4] = {1, 1, 1, 1};
        if (!ReadFloats(j, 3, 4, f)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    // Takes six or eight hex digits after the #, in either case. Without the last pair alpha stays
    // 1.
    static bool ParseHexColor(const std::string& s, Color& out) {
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        float c[4] = {1, 1, 1, 1};
        // Pair i sits at characters 1 + 2i and 2 + 2i. For "#ff8000" the length 7 allows i = 0 to
        // 2: ff gives 15 * 16 + 15 = 255 and so 1, 80 gives 128 / 255, about 0.502, and 00 gives
        // 0.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            int byte = 0;
            for (size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
                char ch = s[k];
                int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
                if (d < 0) return false;
                byte = byte * 16 + d;
            }
            c[i] = byte / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }

    // Checks the form of a reference, then has the resolver find the object and the slot accept
    // it. The form is checked even without a resolver, but then the slot is left untouched, also
    // for null.
    void BindRef(const Found& f, RefSlot& slot) {
        const json& j = *f.value;
        if (j.is_null()) {
            if (resolver_) slot.Bind(nullptr, "");
            return;
        }
        // A value that is no object gets the end iterator, and the test below must rule that out
        // before ref is dereferenced.
        auto ref = j.is_object() ? j.find("ref") : j.end();
        if (!j.is_object() || ref == j.end() || !ref->is_string())
            return Fail(f, "expected null or {\"ref\": path}, got " + Shown(j));
        std::string component;
        // Any other key is an error, so a misspelt "component" is reported instead of silently
        // binding without the component name.
        for (auto& [key, value] : j.items()) {
            if (key == "ref") continue;
            if (key != "component") return Fail(f, "unknown key \"" + key + "\" in a reference");
            if (!value.is_string()) return Fail(f, "\"component\" must be a type name, got " + Shown(value));
            component = value.get<std::string>();
        }
        if (!resolver_) return;
        const std::string& path = ref->get_ref<const std::string&>();
        // The path starts at the object holding the component, which is why the reader was given
        // that object.
        GameObject* target = (*resolver_)(*self_, path);
        if (!target) return Fail(f, "broken reference \"" + path + "\": no such object in the template");
        if (!slot.Bind(target, component))
            Fail(f, "broken reference \"" + path + "\": " +
                        (component.empty() ? std::string("no component fitting this field")
                                           : "no component \"" + component + "\" fitting this field"));
    }

    // Reads one record by making its JSON the innermost scope and running the component's own
    // description of the record with this same reader. Records inside records simply push further
    // scopes.
    template <class F>
    void VisitRecord(const Found& f, F visit) {
        Scope s;
        s.objects.push_back({f.value, f.layer, f.path});
        // This may move the scopes in memory, so no reference to one may be held across a visit;
        // Find fetches the innermost scope afresh on each call.
        scopes_.push_back(std::move(s));
        visit(*this);
        // Taken out before the pop because the names collected during the visit are still needed
        // for the check.
        Scope done = std::move(scopes_.back());
        scopes_.pop_back();
        CheckScope(done, "");
    }
    // Goes through every layer, also keys whose value a later layer overrides, and reports the
    // first key that no Field call asked for. After an earlier error the names may be incomplete,
    // but Fail then ignores what is found here.
    void CheckScope(const Scope& s, std::string_view type) {
        for (auto& src : s.objects)
            for (auto& [key, value] : src.object->items())
                if (!s.used.contains(key)) {
                    std::string owner = type.empty() ? "" : " of " + std::string(type);
                    return Fail({&value, src.layer, src.path + "." + key}, "unknown field \"" + key + "\"" + owner);
                }
    }

    GameObject* self_;
    // Null when a template is read without building its tree; reference slots are then not bound.
    const RefResolver* resolver_;
    // The innermost scope is at the back. The first one, with the component's layers, stays for
    // the reader's whole life, so CheckAllUsed finds it there once all records have been popped.
    std::vector<Scope> scopes_;
    std::string error_;
};
}  // namespace

// The component's Fields method drives the reading: it names each field, and the reader looks it
// up in the layers. With no layers there is nothing to set or check, and the component stays as
// created.
std::string ApplyTemplateFields(Component& component, const TemplateComponent& source, const RefResolver& resolver) {
    if (source.layers.empty()) return {};
    // An empty std::function becomes a null pointer here, which is the form the reader tests for.
    JsonFieldReader reader(source, &component.gameObject(), resolver ? &resolver : nullptr);
    component.Fields(reader);
    // The check must follow the complete visit, since a key becomes known when the component asks
    // for it.
    if (reader.error().empty()) reader.CheckAllUsed(source.type);
    return reader.error();
}

// ---- Parsing the tree -------------------------------------------------------------------------------

class TemplateParser {
public:
    explicit TemplateParser(std::string_view resourcePath) : resourcePath_(resourcePath), file_(FileOf(resourcePath)) {}

    // The file's base name is the default name of the root. If the root places another template,
    // that template's root replaces the whole node, name included, so the default then no longer
    // shows; a "name" in this file still wins over both.
    bool ParseRoot(const json& j, TemplateNode& root) {
        root.name = BaseName(resourcePath_);
        return ParseNode(j, "$", root, 0);
    }
    const std::string& error() const { return error_; }

private:
    // Returns false so that a caller can report and leave in one statement. The first error is
    // kept.
    bool Fail(const std::string& path, const std::string& reason) {
        if (error_.empty()) error_ = file_ + ": " + path + ": " + reason;
        return false;
    }

    // A node: fresh, or a nested template's root, then this entry's own values on top.
    bool ParseNode(const json& j, const std::string& path, TemplateNode& node, int depth) {
        if (!j.is_object()) return Fail(path, "expected an object, got " + Shown(j));
        if (depth > kMaxDepth) return Fail(path, "objects nested too deeply");
        auto tpl = j.find("template");
        if (tpl != j.end()) {
            if (!tpl->is_string()) return Fail(path + ".template", "expected a resource path, got " + Shown(*tpl));
            const std::string& nestedPath = tpl->get_ref<const std::string&>();
            if (std::string why = Resources::CheckPath(nestedPath); !why.empty()) return Fail(path + ".template", why);
            // The nested template arrives already parsed and with its own nested templates
            // expanded, so its tree can be taken over as it is.
            auto nested = Resources::TryLoad(nestedPath);
            if (!nested) return Fail(path + ".template", "cannot use \"" + nestedPath + "\": " + nested.error());
            // A copy, because the loaded template is shared and must not see this entry's
            // overrides. The field layers are shared pointers, so their JSON is not duplicated.
            node = (*nested)->root();
            // A placed template counts with its whole tree. Files that each place the one before
            // ten times grow about tenfold per file, so a handful of short ones could otherwise
            // reach a huge number of objects.
            objects_ += CountObjects(node);
            if (objects_ > kMaxObjects) return Fail(path, "too many objects");
        } else {
            ++objects_;
        }
        return ApplyEntry(j, path, node, depth);
    }

    // Applies name, tag, layer, active, transform, components and children of one entry to node. Components
    // and children the node already had (from a nested template) are overridden when the entry names them
    // (by type, by name); the others are added.
    bool ApplyEntry(const json& j, const std::string& path, TemplateNode& node, int depth) {
        // Each key writes a different part of the node, so the order in which the keys come does
        // not matter. Keys left out keep what the node already had, from its defaults or from the
        // nested template.
        for (auto& [key, value] : j.items()) {
            const std::string at = path + "." + key;
            // ParseNode has already dealt with it before coming here.
            if (key == "template") continue;
            if (key == "name") {
                if (!value.is_string()) return Fail(at, "expected a text, got " + Shown(value));
                node.name = value.get<std::string>();
            } else if (key == "tag") {
                if (!value.is_string()) return Fail(at, "expected a text, got " + Shown(value));
                node.tag = value.get<std::string>();
            } else if (key == "layer") {
                // The kind is tested first, because the library throws when a value that is no
                // number is read as one.
                if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 31)
                    return Fail(at, "expected a layer number 0-31, got " + Shown(value));
                node.layer = value.get<int>();
            } else if (key == "active") {
                if (!value.is_boolean()) return Fail(at, "expected true or false, got " + Shown(value));
                node.active = value.get<bool>();
            } else if (key == "transform") {
                if (!ParseTransform(value, at, node.transform)) return false;
            } else if (key == "components") {
                if (!ParseComponents(value, at, node)) return false;
            } else if (key == "children") {
                if (!ParseChildren(value, at, node, depth)) return false;
            } else {
                return Fail(at, "unknown key \"" + key + "\"");
            }
        }
        return true;
    }

    // Position, rotation and scale are overridden separately: an entry with only "rotation" keeps
    // the nested template's position and scale.
    bool ParseTransform(const json& j, const std::string& path, TemplateTransform& t) {
        if (!j.is_object()) return Fail(path, "expected an object, got " + Shown(j));
        // Accepts two to count numbers and leaves the remaining places of out at the caller's
        // defaults. The range is tested on the double, before the narrowing to float.
        auto floats = [&](const json& v, const std::string& at, size_t count, float* out) {
            bool ok = v.is_array() && v.size() >= 2 && v.size() <= count;
            for (size_t i = 0; ok && i < v.size(); ++i) {
                ok = v[i].is_number() && std::abs(v[i].get<double>()) <= FLT_MAX;
                if (ok) out[i] = v[i].get<float>();
            }
            return ok ? true : Fail(at, "expected [x, y] or [x, y, z], got " + Shown(v));
        };
        for (auto& [key, value] : j.items()) {
            const std::string at = path + "." + key;
            if (key == "position") {
                // A position is replaced as a whole, so [1, 2] over an inherited [4, 5, 6] gives z
                // = 0, not 6. Scale works the same way with z = 1.
                float f[3] = {0, 0, 0};
                if (!floats(value, at, 3, f)) return false;
                t.position = {f[0], f[1], f[2]};
            } else if (key == "scale") {
                float f[3] = {1, 1, 1};
                if (!floats(value, at, 3, f)) return false;
                t.scale = {f[0], f[1], f[2]};
            } else if (key == "rotation") {
                if (!value.is_number() || std::abs(value.get<double>()) > FLT_MAX)
                    return Fail(at, "expected degrees, got " + Shown(value));
                t.rotation = value.get<float>();
            } else {
                return Fail(at, "unknown key \"" + key + "\"");
            }
        }
        return true;
    }

    bool ParseComponents(const json& list, const std::string& path, TemplateNode& node) {
        if (!list.is_array()) return Fail(path, "expected a list, got " + Shown(list));
        // One flag for each component the node had before this list; a flag is cleared once an
        // entry has taken that component. If the nested root has two Aim components and the list
        // has three Aim entries, the first two override them in order and the third adds a new
        // one. Components added here have no flag, so repeated types in a fresh node stay
        // separate.
        std::vector<bool> inherited(node.components.size(), true);
        for (size_t i = 0; i < list.size(); ++i) {
            const json& entry = list[i];
            const std::string at = path + "[" + std::to_string(i) + "]";
            if (!entry.is_object()) return Fail(at, "expected an object, got " + Shown(entry));
            auto type = entry.find("type");
            if (type == entry.end() || !type->is_string()) return Fail(at + ".type", "expected a component type name");
            const std::string& typeName = type->get_ref<const std::string&>();
            if (!ComponentRegistry::Has(typeName)) return Fail(at + ".type", "unknown component type \"" + typeName + "\"");
            auto layer = std::make_shared<TemplateFieldLayer>();
            layer->file = file_;
            layer->path = at;
            layer->fields = json::object();
            // Stays unset when the entry does not mention it, so that an inherited component keeps
            // its switch as the nested template left it.
            std::optional<bool> enabled;
            for (auto& [key, value] : entry.items()) {
                if (key == "type") continue;
                // A Behaviour's switch; any other component may declare an "enabled" field of its own
                // (a renderer's visibility), read like its other fields.
                if (key == "enabled" && dynamic_cast<Behaviour*>(ComponentRegistry::Create(typeName).get())) {
                    if (!value.is_boolean()) return Fail(at + ".enabled", "expected true or false, got " + Shown(value));
                    enabled = value.get<bool>();
                    continue;
                }
                layer->fields[key] = value;
            }
            // The first inherited component of the same type not yet overridden takes the entry.
            TemplateComponent* target = nullptr;
            for (size_t k = 0; k < inherited.size(); ++k)
                if (inherited[k] && node.components[k].type == typeName) {
                    inherited[k] = false;
                    target = &node.components[k];
                    break;
                }
            if (!target) {
                node.components.push_back(TemplateComponent{typeName, {}});
                // Taken after the push, which may move the node's earlier components.
                target = &node.components.back();
            }
            if (enabled) target->enabled = *enabled;
            // Appended last, so it wins over the layers of the nested template. An entry with
            // nothing but a type adds no layer.
            if (!layer->fields.empty()) target->layers.push_back(std::move(layer));
        }
        return true;
    }

    bool ParseChildren(const json& list, const std::string& path, TemplateNode& node, int depth) {
        if (!list.is_array()) return Fail(path, "expected a list, got " + Shown(list));
        // The same bookkeeping as for components, matched by name: of several inherited children
        // with one name, each entry takes the next one not yet overridden.
        std::vector<bool> inherited(node.children.size(), true);
        for (size_t i = 0; i < list.size(); ++i) {
            const json& entry = list[i];
            const std::string at = path + "[" + std::to_string(i) + "]";
            if (!entry.is_object()) return Fail(at, "expected an object, got " + Shown(entry));
            auto name = entry.find("name");
            // An entry naming an inherited child (and placing no template of its own) overrides it.
            if (name != entry.end() && name->is_string() && !entry.contains("template")) {
                bool matched = false;
                for (size_t k = 0; k < inherited.size() && !matched; ++k)
                    if (inherited[k] && node.children[k].name == name->get_ref<const std::string&>()) {
                        inherited[k] = false;
                        matched = true;
                        // Goes straight to ApplyEntry, so the child keeps what the entry does not
                        // mention and is not counted again as a new object.
                        if (!ApplyEntry(entry, at, node.children[k], depth + 1)) return false;
                    }
                if (matched) continue;
            }
            TemplateNode child;
            if (!ParseNode(entry, at, child, depth + 1)) return false;
            node.children.push_back(std::move(child));
            // Keeps the flags in step with the children. A child added by this list is not open to
            // overriding, so two new entries of the same name give two children.
            inherited.push_back(false);
        }
        return true;
    }

    std::string resourcePath_;
    std::string file_;
    std::string error_;
    // Running total for the file's tree, including all objects of the templates it places.
    size_t objects_ = 0;
};

// Works in three stages, each ending in a failure with a message: text to JSON, JSON to the node
// tree, and a trial build of that tree. The first two cannot tell whether a component has a given
// field or whether a reference leads anywhere; the trial build finds that out.
Result<TemplatePtr> Template::Parse(std::string_view text, std::string_view path) {
    using R = Result<TemplatePtr>;
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number out of range
        // The library reports errors by throwing; here they become a failed Result like the
        // others, with "$" as the path because no part of the document can be named.
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (size_t close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
        return R::Fail(FileOf(path) + ": $: bad JSON: " + what);
    }
    auto tpl = std::make_shared<Template>();
    tpl->path_ = std::string(path);
    TemplateParser parser(path);
    if (!parser.ParseRoot(j, tpl->root_)) return R::Fail(parser.error());
    // Build it once, away from the game, so every field and reference is checked now rather than
    // when the game first instantiates it.
    Scene scratch;
    GameObject* root = nullptr;
    if (std::string error = BuildTemplateTree(scratch, tpl->root_, nullptr, root); !error.empty()) return R::Fail(error);
    // From here on the template is handed out as const, since one tree may be shared by many
    // users.
    return TemplatePtr(std::move(tpl));
}
