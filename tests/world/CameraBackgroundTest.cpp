#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "shell/CamBackgroundScale.h"
#include "world/CameraAutoScale.h"
#include "world/MoveBackground.h"

namespace {
class CameraBackgroundTest : public EngineFixture {};

TEST_F(CameraBackgroundTest, ThreeTilesStayContiguousAroundTheFollowedPoint) {
    GameObject& followed = scene().CreateObject("Followed");
    GameObject& layer = scene().CreateObject("Layer", &followed.transform(), false);
    auto& move = layer.AddComponent<MoveBackground>();
    move.tileWidth = 10;
    move.parallax = {0, 0};
    move.minY = move.maxY = 0;
    for (int i = 0; i < 3; ++i) scene().CreateObject("Tile " + std::to_string(i), &layer.transform());
    layer.SetActive(true);
    Frames(1);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(move.tiles[i]->position().x, 10.0f * (i - 1));

    followed.transform().SetPosition({20, 0, 0});
    layer.transform().SetLocalPosition({-20, 0, 0});  // the layer holds still in the world
    Frames(1);
    EXPECT_FLOAT_EQ(move.tiles[0]->position().x, 20);
    EXPECT_FLOAT_EQ(move.tiles[1]->position().x, 30);
    EXPECT_FLOAT_EQ(move.tiles[2]->position().x, 10);
}

TEST_F(CameraBackgroundTest, LayerLagsByItsParallaxWithinItsLimits) {
    GameObject& followed = scene().CreateObject("Followed");
    GameObject& layer = scene().CreateObject("Layer", &followed.transform(), false);
    auto& move = layer.AddComponent<MoveBackground>();
    move.parallax = {0.5f, 0.5f};
    move.minY = -1;
    move.maxY = -1;  // never moves vertically
    layer.transform().SetLocalPosition({0, -1, 0});
    layer.SetActive(true);
    Frames(1);
    followed.transform().SetPosition({4, 6, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(layer.transform().localPosition().x, -2);
    EXPECT_FLOAT_EQ(layer.transform().localPosition().y, -1);
}

TEST_F(CameraBackgroundTest, CameraFitsAnAreaOnAnyScreenShape) {
    struct Case {
        int width, height;
        bool cover;
        float size;
    } cases[] = {
        {1920, 1080, true, 5.0f},     // the area fills the screen, its sides cut off
        {1920, 1080, false, 5.625f},  // the whole area inside the screen
        {1080, 1920, true, 5.0f},
        {1080, 1920, false, 17.7778f},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        GameObject& o = scene().CreateObject("Cam", nullptr, false);
        auto& cam = o.AddComponent<Camera>();
        auto& fit = o.AddComponent<CameraAutoScale>();
        fit.camera = &cam;
        fit.cover = c.cover;
        fit.area = {20, 10};
        o.SetActive(true);
        EXPECT_NEAR(cam.orthographicSize, c.size, 1e-3) << c.width << "x" << c.height << " cover " << c.cover;
        Destroy(o);
        Frames(1);
    }
    Screen::Reset();
}

TEST_F(CameraBackgroundTest, TurningTheScreenRefitsOnTheNextFrameAndSmoothMovesEase) {
    GameObject& o = scene().CreateObject("Cam", nullptr, false);
    auto& cam = o.AddComponent<Camera>();
    auto& fit = o.AddComponent<CameraAutoScale>();
    fit.camera = &cam;
    fit.area = {10, 10};
    o.SetActive(true);
    EXPECT_NEAR(cam.orthographicSize, 2.8125f, 1e-3);
    Screen::SetSize(1080, 1920);
    Frames(1);
    EXPECT_NEAR(cam.orthographicSize, 5.0f, 1e-3);
    fit.SetAreaSmooth(20, 20);
    Frames(1);
    EXPECT_GT(cam.orthographicSize, 5.0f);
    EXPECT_LT(cam.orthographicSize, 10.0f);
    Frames(120);
    EXPECT_NEAR(cam.orthographicSize, 10.0f, 1e-3);
    Screen::Reset();
}

TEST_F(CameraBackgroundTest, ScaleCameraKeepsATallScreensSize) {
    Screen::SetSize(1080, 1920);
    GameObject& o = scene().CreateObject("Cam");
    o.transform().SetPosition({0, 0, -10});
    auto& scale = o.AddComponent<CamBackgroundScale>();
    o.AddComponent<Camera>();
    scale.cam = o.GetComponent<Camera>();
    const CamOrthographicStat stat = scale.ScaleCamera({20, 10}, {3, 4});
    EXPECT_FLOAT_EQ(stat.orthographicSize, 5);
    EXPECT_EQ(stat.camPosition, (Vector3{3, 4, -10}));
    Screen::SetSize(1920, 1080);  // still taller than the 2:1 area
    EXPECT_FLOAT_EQ(scale.ScaleCamera({20, 10}, {0, 0}).orthographicSize, 5);
    scale.isMax = false;
    EXPECT_FLOAT_EQ(scale.ScaleCamera({20, 10}, {0, 0}).orthographicSize, 5.625f);
    scale.isMax = true;
    EXPECT_FLOAT_EQ(scale.ScaleCamera({10, 10}, {0, 0}).orthographicSize, 2.8125f);
    Screen::Reset();
}
}  // namespace
