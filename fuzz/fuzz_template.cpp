// Template loader from bytes: parsing, checking and the trial build must never crash, hang or throw.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ComponentRegistry.h"
#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "platform/Resources.h"
#include "platform/Template.h"

namespace {
// Declares one field of every kind, so inputs naming "type": "Probe" reach every reader path.
struct ProbeRecord {
    Vector2 p;
    float w = 0;
    void Fields(FieldVisitor& v) {
        v.Field("p", p);
        v.Field("w", w);
    }
};
enum class ProbeKind { A, B };
struct Probe : Behaviour {
    COMPONENT_TYPE(Probe)
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s, asset;
    Vector2 v2;
    Vector3 v3;
    Color c;
    std::vector<int> is;
    std::vector<float> fs;
    std::vector<std::string> ss, assets;
    std::vector<Vector2> v2s;
    std::vector<Vector3> v3s;
    std::vector<Color> cs;
    ProbeKind kind = ProbeKind::A;
    Ref<GameObject> object;
    Ref<Probe> probe;
    std::vector<Ref<GameObject>> objects;
    ProbeRecord record;
    std::vector<ProbeRecord> records;
    void Fields(FieldVisitor& v) override {
        v.Field("b", b);
        v.Field("i", i);
        v.Field("f", f);
        v.Field("s", s);
        v.Asset("asset", asset);
        v.Field("v2", v2);
        v.Field("v3", v3);
        v.Field("c", c);
        v.Field("is", is);
        v.Field("fs", fs);
        v.Field("ss", ss);
        v.Asset("assets", assets);
        v.Field("v2s", v2s);
        v.Field("v3s", v3s);
        v.Field("cs", cs);
        v.Enum("kind", kind, {"A", "B"});
        v.Field("object", object);
        v.Field("probe", probe);
        v.Field("objects", objects);
        v.Field("record", record);
        v.Field("records", records);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        RegisterPlatformComponents();
        ComponentRegistry::Register<Probe>();
        Log::SetSink([](Log::Level, const std::string&) {});
        // Nested templates resolve against an empty tree, so only the input itself is exercised.
        Resources::SetRoot("/nonexistent-zorbel-fuzz");
        return true;
    }();
    (void)ready;
    auto result = Template::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz/Input");
    if (result) (void)(*result)->ComponentField<float>("", "Probe", "f");
    return 0;
}
