#include <utility>

#include "EngineFixture.h"
#include "platform/Scene.h"

namespace {
struct Hittable {
    virtual ~Hittable() = default;
    virtual int Id() const = 0;
};

// Many unrelated component types, more than the remembered answers have slots, so that types share
// slots; every third also implements the interface.
template <int N>
struct Many : Component {
    COMPONENT_TYPE(Many)
};
template <int N>
struct ManyHittable : Component, Hittable {
    COMPONENT_TYPE(ManyHittable)
    int Id() const override { return N; }
};

template <int... N>
void AddMany(GameObject& object, std::integer_sequence<int, N...>) {
    (..., (N % 3 == 0 ? static_cast<void>(object.AddComponent<ManyHittable<N>>())
                      : static_cast<void>(object.AddComponent<Many<N>>())));
}
}  // namespace

using ComponentCastTest = EngineFixture;

// The remembered answers agree with dynamic_cast for every type, asked many times, also where two types
// share a slot and a cross-cast reaches a second base.
TEST_F(ComponentCastTest, AgreesWithDynamicCastForEveryTypeAndEveryAsking) {
    GameObject& object = scene().CreateObject("many");
    AddMany(object, std::make_integer_sequence<int, 70>{});
    for (int round = 0; round < 3; ++round) {
        int hittable = 0;
        for (const auto& c : object.components()) {
            Hittable* cast = CastComponent<Hittable>(c.get());
            ASSERT_EQ(cast, dynamic_cast<Hittable*>(c.get())) << c->TypeName() << " round " << round;
            if (cast) {
                EXPECT_EQ(cast->Id() % 3, 0);
                ++hittable;
            }
            EXPECT_EQ(CastComponent<Many<1>>(c.get()), dynamic_cast<Many<1>*>(c.get()));
        }
        EXPECT_EQ(hittable, 24);
        EXPECT_EQ(object.GetComponents<Hittable>().size(), 24u);
        ASSERT_NE(object.GetComponent<ManyHittable<69>>(), nullptr);
        EXPECT_EQ(object.GetComponent<ManyHittable<69>>()->Id(), 69);
    }
    EXPECT_EQ(CastComponent<Hittable>(static_cast<Component*>(nullptr)), nullptr);
}
