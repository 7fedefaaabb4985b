/*
 * Checks the mapping between world points and screen pixels, and which camera counts as the main
 * one. Both tests build an engine, add Camera components to scene objects and query them directly,
 * without running a frame. The fixture sets the screen to 1920 by 1080, on which the expected
 * pixels depend, and resets it afterwards because the size is held outside the engine.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Screen.h"

namespace {

struct CameraTest : ::testing::Test {
    void SetUp() override { Screen::SetSize(1920, 1080); }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(CameraTest, MapsWorldAndScreenBothWays) {
    Engine engine;
    GameObject& o = engine.scene().CreateObject("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition({2, 1, -10});
    Camera& cam = o.AddComponent<Camera>();
    cam.orthographicSize = 5;
    ASSERT_EQ(Camera::main(), &cam);

    // The camera's position is the screen centre; the top edge is orthographicSize above it.
    Vector3 centre = cam.WorldToScreenPoint({2, 1, 0});
    EXPECT_FLOAT_EQ(centre.x, 960);
    EXPECT_FLOAT_EQ(centre.y, 540);
    EXPECT_FLOAT_EQ(centre.z, 10);
    Vector3 topRight = cam.WorldToScreenPoint({2 + 5 * 16.0f / 9.0f, 6, 0});
    EXPECT_NEAR(topRight.x, 1920, 1e-3);
    EXPECT_NEAR(topRight.y, 1080, 1e-3);
    // The z of a screen point is its distance from the camera, so 10 from a camera at z = -10
    // lands on z = 0.
    Vector3 world = cam.ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(world.x, 2 - 5 * 16.0f / 9.0f, 1e-4);
    EXPECT_NEAR(world.y, -4, 1e-4);
    EXPECT_NEAR(world.z, 0, 1e-4);

    // A camera turned by 90 degrees shows a point above it to the right of the screen centre.
    o.transform().SetRotation(90);
    // The point lies 2.5 units from the camera at 540 / 5 = 108 pixels per unit, so x is 960 + 270
    // = 1230.
    Vector3 right = cam.WorldToScreenPoint({2, 3.5f, 0});
    EXPECT_NEAR(right.x, 960 + 2.5f / (5 * 16.0f / 9.0f) * 960, 1e-2);
    EXPECT_NEAR(right.y, 540, 1e-2);
    Vector3 back = cam.ScreenToWorldPoint(right);
    EXPECT_NEAR(back.x, 2, 1e-4);
    EXPECT_NEAR(back.y, 3.5f, 1e-4);
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCamera) {
    Engine engine;
    GameObject& other = engine.scene().CreateObject("Other");
    other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& o = engine.scene().CreateObject("Main Camera");
    o.SetTag("MainCamera");
    Camera& cam = o.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &cam);
    cam.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    cam.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &cam);
    o.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The untagged camera is still listed; the one on the inactive object is not.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
