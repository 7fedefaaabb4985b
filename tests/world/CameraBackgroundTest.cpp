#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "world/BackgroundController.h"
#include "world/CamBackgroundScale.h"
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

TEST_F(CameraBackgroundTest, ScaleCameraShowsAtLeastTheSixteenByNineViewOnEveryShape) {
    // A 20 x 10 area at (3, 4): 16:9 frames it 10 high (isMax, its sides cut) or 11.25 (inside); other
    // shapes keep that view, wider ones adding sides, taller ones adding height mostly above.
    struct Case {
        int width, height;
        bool isMax;
        float size, y;
    } cases[] = {
        {1920, 1080, true, 5.0f, 4.0f},  // the reference itself, unchanged
        {1920, 1080, false, 5.625f, 4.0f},
        {2400, 1080, true, 5.0f, 4.0f},  // 20:9: the same height, more at the sides
        {1440, 1080, true, 6.6667f,
         5.3333f},  // 4:3: the 16:9 width, 3.33 more height, 40 % of it above centre
        {1080, 1920, true, 15.8025f, 12.642f},   // portrait: the 16:9 width; the ground stays near the bottom
        {1080, 2400, true, 19.7531f, 15.8025f},  // a tall phone
    };
    GameObject& o = scene().CreateObject("Cam");
    o.transform().SetPosition({0, 0, -10});
    auto& scale = o.AddComponent<CamBackgroundScale>();
    scale.cam = &o.AddComponent<Camera>();
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        scale.isMax = c.isMax;
        const CamOrthographicStat stat = scale.ScaleCamera({20, 10}, {3, 4});
        EXPECT_NEAR(stat.orthographicSize, c.size, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(stat.camPosition.y, c.y, 1e-3) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(stat.camPosition.x, 3);
        EXPECT_FLOAT_EQ(stat.camPosition.z, -10);
        // The bottom of the 16:9 view is never above the bottom of this one.
        EXPECT_LE(stat.camPosition.y - stat.orthographicSize,
                  4 - scale.FramedHeight({20, 10}, CamBackgroundScale::kReferenceRatio) / 2 + 1e-4f);
    }
    // Below the area goes no more than the ground the maps have under the view.
    EXPECT_FLOAT_EQ(CamBackgroundScale::ExtraBelow(59), CamBackgroundScale::kMaxExtraBelow);
    Screen::Reset();
}

TEST_F(CameraBackgroundTest, BackdropCoversTheViewEvenlyScaledOnEveryShape) {
    // A theme as the templates lay one out: a sliced sky tile over the whole 16:9 view, a hill layer whose
    // bottom reaches below the ground line.
    struct Case {
        int width, height;
        float size;
    } cases[] = {{1920, 1080, 7.03f}, {1920, 1080, 8.5f},  {2400, 1080, 7.6f},
                 {1440, 1080, 9.4f},  {1080, 1920, 21.7f}, {1080, 2400, 30.0f}};
    // (At 1920x1080 and 2400x1080 the whole view is the play area; at 4:3 and 9:16 it is 16:9's width.)
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        GameObject& cam = scene().CreateObject("Cam");
        cam.transform().SetPosition({5, 2, -10});
        auto& camera = cam.AddComponent<Camera>();
        camera.orthographicSize = c.size;
        GameObject& holder = scene().CreateObject("Background", &cam.transform());
        holder.transform().SetLocalPosition({0, 0, 10});
        auto& backdrop = holder.AddComponent<BackgroundController>();
        GameObject& theme = scene().CreateObject("Theme", &holder.transform());
        GameObject& sky = scene().CreateObject("Sky", &theme.transform());
        auto& tile = sky.AddComponent<SpriteRenderer>();
        tile.SetDrawMode(SpriteRenderer::DrawMode::Sliced);
        tile.SetSize({20.48f, 14.24f});
        GameObject& hills = scene().CreateObject("Hills", &theme.transform());
        hills.transform().SetLocalPosition({0, -3.2f, 0});
        backdrop.TakeTheme(theme);

        const std::string shape = std::to_string(c.width) + "x" + std::to_string(c.height);
        const Vector3 s = theme.transform().lossyScale();
        EXPECT_FLOAT_EQ(s.x, s.y) << shape;  // proportions kept
        const float play =
            BackgroundController::ScaleFor(c.size, camera.aspect()) * BackgroundController::kDesignSize;
        const float ground = 2 - c.size + CamBackgroundScale::ExtraBelow(2 * (c.size - play)) +
                             BackgroundController::kGroundAbove;
        const Rect skyBox = tile.bounds();
        EXPECT_GE(skyBox.yMax(), 2 + c.size) << shape << ": the sky reaches the top of the view";
        EXPECT_LE(skyBox.yMin(), ground) << shape << ": and the ground line";
        // The hills' foot (2.5 below their centre at design size) reaches the ground line wherever it is:
        // on a taller screen a tenth of the extra height lies below it. Their top stays above it.
        const float foot = hills.transform().position().y - 2.5f * s.y;
        EXPECT_LE(foot, ground) << shape;
        EXPECT_GT(foot + 5 * s.y, ground + 1) << shape;
        Destroy(cam);
        Frames(1);
    }
    Screen::Reset();
}
}  // namespace
