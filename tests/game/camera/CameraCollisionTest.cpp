#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/input/presets/GameInput.h"
#include "tests/support/CameraTest.h"

using namespace Engine;
using namespace Game::Cameras;

namespace {

class CameraCollisionTest : public CameraTest {
protected:
    static constexpr Vector3 Head{0.0f, 1.6f, 0.0f};

    static float RoomBehindHead() {
        return CameraCollision::Instance()->ProcessCollision(Head, Head, Vector3::Forward, 5.0f).Distance;
    }

    static SceneObject& HedgeBehind(float z, Material& leaves) {
        SceneObject& hedge = WallBehind(z, R"("TransparentCollision": {}, "MeshRenderer": {},)");
        hedge.Find<MeshRenderer>()->Material = leaves;
        return hedge;
    }
};

TEST_F(CameraCollisionTest, EachAlgorithmKeepsItsMarginFromAWall) {
    Config& store = *CameraCollision::Instance()->Find<Config>();
    SceneObject& wall = WallBehind(-3.0f);
    constexpr float WallFace = 3.1f;  // metres behind the head
    constexpr float ConeMargin = 0.5f;
    const float rayTolerance = store.GetFloat("RaycastTolerance");
    const std::pair<const char*, float> roomsByAlgorithm[] = {
        {"Simple", WallFace - rayTolerance},
        {"Spherical", WallFace - store.GetFloat("SphereCastTolerance")},
        {"Volumetric", WallFace - rayTolerance - ConeMargin}};
    for (const auto& [algorithm, room] : roomsByAlgorithm) {
        store.SetSelection("Default", "CollisionAlgorithm", algorithm);
        wall.GetTransform().SetPosition({0, 0, -3.1f});
        EXPECT_NEAR(RoomBehindHead(), room, 0.1f) << algorithm;
        wall.GetTransform().SetPosition({0, 0, -0.25f});
        EXPECT_EQ(RoomBehindHead(), store.GetFloat("MinDistance")) << algorithm;
        EXPECT_EQ(Manager().ViewCamera->NearClip, 0.07f);
        wall.GetTransform().SetPosition({0, 0, -30.0f});
        EXPECT_EQ(RoomBehindHead(), 5.0f) << algorithm;
        EXPECT_EQ(Manager().ViewCamera->NearClip, store.GetFloat("NearClipPlane"));
    }
}

TEST_F(CameraCollisionTest, MarkedThingsAreNeitherWallsNorWaypoints) {
    // Measured with the ray, whose answer is the wall's distance less its tolerance, whatever the shipped tuning uses.
    CameraCollision::Instance()->Find<Config>()->SetSelection("Default", "CollisionAlgorithm", "Simple");
    WallBehind(-1.0f).SetTag("Player");
    WallBehind(-1.5f).Find<Collider>()->SetTrigger(true);
    WallBehind(-2.0f).SetTag("CameraTransparent");
    WallBehind(-2.5f, R"("IgnoreCollision": {},)");
    WallBehind(-3.0f, R"("IgnoreCollision": {"NeededCameraMods": ["ThirdPerson"]},)");
    EXPECT_EQ(RoomBehindHead(), 5.0f);
    EXPECT_FALSE(Game::Inputs::GameInput::FindWaypointPosition({640.0f, 360.0f}));

    Manager().SetMode(Modes::Type::ThirdPersonVehicle);
    const float wallFace = 3.0f;  // of the wall that the third-person camera alone ignores
    EXPECT_NEAR(RoomBehindHead(), wallFace - CameraCollision::Instance()->GetRaycastTolerance(), 0.001f);
}

TEST_F(CameraCollisionTest, OnlyAWallWithinReachOfTheHeadPullsThePointLookedAtTowardsIt) {
    CameraCollision& collision = *CameraCollision::Instance();
    collision.Find<Config>()->SetFloat("Default", "TargetSphereRadius", 0.5f);
    RunFrames(1);
    const Vector3 lookedAt = Head + Vector3::Back * 0.5f;
    const auto fractionWithWallAt = [&](float z) {
        SceneObject& wall = WallBehind(z);
        const float fraction = collision.ProcessCollision(lookedAt, Head, Vector3::Forward, 5.0f).TargetFraction;
        Destroy(wall);
        RunFrames(1);
        return fraction;
    };
    EXPECT_NEAR(fractionWithWallAt(-0.8f), 0.6f, 0.001f);
    EXPECT_EQ(fractionWithWallAt(-1.6f), 1.0f);
}

TEST_F(CameraCollisionTest, TheCameraIsOutOfAWallWithinAFewSteps) {
    constexpr float WallFace = 1.5f;
    WallBehind(-WallFace);
    RunSteps(4);
    const float margin = CameraCollision::Instance()->Find<Config>()->GetFloat("RaycastTolerance");
    EXPECT_GT(Eye().Position().z, -(WallFace - margin) - 0.05f);
}

TEST_F(CameraCollisionTest, WhatIsInTheWayFadesAloneAndGetsItsOwnColourBackHoweverItGoes) {
    Material& leaves = Material::Create("Lit");
    leaves.Color.a = 0.9f;
    SceneObject& inTheWay = HedgeBehind(-1.0f, leaves);
    SceneObject& aside = HedgeBehind(-1.0f, leaves);
    aside.GetTransform().SetPosition({30.0f, 0.0f, -1.0f});
    const auto alphaOf = [](const SceneObject& hedge) { return hedge.Find<MeshRenderer>()->ShownColor().a; };
    const auto hasOwnColour = [](const SceneObject& hedge) {
        return hedge.Find<MeshRenderer>()->Overrides.Colors.Contains(std::string(Material::ColorName));
    };
    world.RunFor(1.0f);
    EXPECT_NEAR(alphaOf(inTheWay), 0.5f, 0.01f);
    EXPECT_EQ(alphaOf(aside), 0.9f);
    EXPECT_EQ(leaves.Color.a, 0.9f);

    // Out of the way it gets the material's colour back, and with it a draw call shared with its likes.
    inTheWay.SetActive(false);
    world.RunFor(2.0f);
    EXPECT_EQ(alphaOf(inTheWay), 0.9f);
    EXPECT_FALSE(hasOwnColour(inTheWay));

    // A colour of its own, as a tint would give it, is what it gets back.
    inTheWay.Find<MeshRenderer>()->Overrides.SetColor(std::string(Material::ColorName), Color{1, 0, 0, 0.8f});
    inTheWay.SetActive(true);
    world.RunFor(1.0f);
    EXPECT_NEAR(alphaOf(inTheWay), 0.5f, 0.01f);
    inTheWay.SetActive(false);
    world.RunFor(2.0f);
    EXPECT_EQ(alphaOf(inTheWay), 0.8f);
    EXPECT_EQ(inTheWay.Find<MeshRenderer>()->ShownColor().r, 1.0f);

    // One that is destroyed while faded is let go of, with no error.
    inTheWay.SetActive(true);
    world.RunFor(1.0f);
    Destroy(inTheWay);
    RunFrames(2);
}

// Reported once, a thing keeps fading for 0.1 s; on a phone slower than ten frames a second, for the one frame that
// follows the report, so that a thing reported every frame stays faded there too.
TEST_F(CameraCollisionTest, AThingReportedOnceStaysFadedForItsGraceOrOneSlowFrame) {
    struct Case {
        double FrameSeconds;
        int FadingFrames;  // frames after the report in which it still heads for its faded alpha
    };
    const Case cases[] = {{1.0 / 60.0, 6}, {1.0 / 24.0, 2}, {0.125, 1}, {0.25, 1}};
    for (const Case& each : cases) {
        Material& leaves = Material::Create("Lit");
        SceneObject& hedge = HedgeBehind(-1.0f, leaves);
        world.RunFrame(each.FrameSeconds);
        hedge.SetActive(false);
        const auto alpha = [&] { return hedge.Find<MeshRenderer>()->ShownColor().a; };
        // Back at once when its fade ends, so that the frame it ends in shows.
        TransparencyManager::Instance()->TransparencyFadeOut = 1e-4f;
        int fadingFrames = -1;
        do {
            world.RunFrame(each.FrameSeconds);
            ++fadingFrames;
        } while (fadingFrames < 100 && alpha() < 1.0f);
        EXPECT_EQ(fadingFrames, each.FadingFrames) << each.FrameSeconds << " s a frame";
        Destroy(hedge);
        world.RunFor(1.0);
    }
}

TEST_F(CameraCollisionTest, ASecondThingInTheWayFadesAsFastAsTheFirst) {
    Material& leaves = Material::Create("Lit");
    const auto alphaOf = [](const SceneObject& hedge) { return hedge.Find<MeshRenderer>()->ShownColor().a; };
    const SceneObject& first = HedgeBehind(-1.5f, leaves);
    world.RunFor(0.3f);
    const float firstAfter = alphaOf(first);
    world.RunFor(1.0f);
    ASSERT_NEAR(alphaOf(first), 0.5f, 0.01f);

    // The first one, standing faded, must not hold back the pace of the second.
    const SceneObject& second = HedgeBehind(-0.8f, leaves);
    world.RunFor(0.3f);
    EXPECT_NEAR(alphaOf(second), firstAfter, 0.02f);
    EXPECT_NEAR(alphaOf(first), 0.5f, 0.01f);
}

TEST_F(CameraCollisionTest, AReportThatNamesAnAlphaFadesToItOverPlainOnesOfTheSameFrameAndTheNextFrameMayChangeIt) {
    TransparencyManager& fading = *TransparencyManager::Instance();
    const auto spawnLooked = [&](float x) -> SceneObject& {
        SceneObject& thing = Spawn(R"({"components": {"MeshRenderer": {}}})");
        thing.Find<MeshRenderer>()->Material = Material::Create("Lit");
        thing.GetTransform().SetPosition({x, 0.0f, 50.0f});
        return thing;
    };
    SceneObject& pressed = spawnLooked(-1.0f);
    SceneObject& plain = spawnLooked(1.0f);
    const auto alphaOf = [](const SceneObject& thing) { return thing.Find<MeshRenderer>()->ShownColor().a; };
    const auto reportFor = [&](double seconds, float pressedAlpha) {
        for (double passed = 0.0; passed < seconds; passed += 1.0 / 60.0) {
            // Other looks find it too, before and after, and ask for the plain fade.
            fading.UpdateObject(pressed);
            fading.UpdateObject(pressed, pressedAlpha);
            fading.UpdateObject(pressed);
            fading.UpdateObject(plain);
            world.RunFrame(1.0 / 60.0);
        }
    };
    reportFor(1.0, 0.2f);
    EXPECT_NEAR(alphaOf(pressed), 0.2f, 0.01f);
    EXPECT_NEAR(alphaOf(plain), fading.TransparencyMax, 0.01f);
    // The lens drawing back asks for less of a fade, and gets it without the thing going whole first.
    reportFor(1.0, 0.4f);
    EXPECT_NEAR(alphaOf(pressed), 0.4f, 0.01f);
    world.RunFor(1.0);
    EXPECT_NEAR(alphaOf(pressed), 1.0f, 0.01f);
}

// A pooled effect, as a car's smoke, goes from one faded thing to another: whichever of the two is reported first, it
// ends with its own look, never with the fade that the first gave it taken for its own.
TEST_F(CameraCollisionTest, WhatPassesFromOneFadedThingToAnotherGetsItsOwnLookBack) {
    TransparencyManager& fading = *TransparencyManager::Instance();
    // Drawn by its parts, as a car is by its body and whatever it puts out.
    const auto spawnLooked = [&](float x) -> SceneObject& {
        SceneObject& thing = Spawn(R"({"components": {}})");
        SceneObject::Create("Body", thing.GetTransform()).Add<MeshRenderer>().Material = Material::Create("Lit");
        thing.GetTransform().SetPosition({x, 0.0f, 50.0f});
        return thing;
    };
    for (const bool isFirstReportedFirst : {true, false}) {
        SceneObject& first = spawnLooked(-1.0f);
        SceneObject& second = spawnLooked(1.0f);
        SceneObject& smoke = SceneObject::Create("Smoke", first.GetTransform());
        smoke.Add<MeshRenderer>().Material = Material::Create("Lit");
        const auto reportFor = [&](double seconds) {
            for (double passed = 0.0; passed < seconds; passed += 1.0 / 60.0) {
                fading.UpdateObject(isFirstReportedFirst ? first : second);
                fading.UpdateObject(isFirstReportedFirst ? second : first);
                world.RunFrame(1.0 / 60.0);
            }
        };
        const auto alphaOf = [&] { return smoke.Find<MeshRenderer>()->ShownColor().a; };
        reportFor(1.0);
        ASSERT_NEAR(alphaOf(), fading.TransparencyMax, 0.01f);
        smoke.GetTransform().SetParent(second.GetTransform());
        reportFor(1.0);
        EXPECT_NEAR(alphaOf(), fading.TransparencyMax, 0.01f) << "first reported first: " << isFirstReportedFirst;
        world.RunFor(2.0);
        EXPECT_EQ(alphaOf(), 1.0f) << "first reported first: " << isFirstReportedFirst;
        EXPECT_FALSE(smoke.Find<MeshRenderer>()->Overrides.Colors.Contains(std::string(Material::ColorName)));
        Destroy(first);
        Destroy(second);
        world.RunFor(1.0);
    }
}

TEST_F(CameraCollisionTest, APersonInTheWayFadesWholeThoughHisBodyIsDrawnBelowHisCollider) {
    SceneObject& person = WallBehind(-1.0f, R"("TransparentCollision": {},)");
    SceneObject& body = SceneObject::Create("Body", person.GetTransform());
    body.Add<MeshRenderer>();
    SceneObject& hat = SceneObject::Create("Hat", body.GetTransform());
    hat.Add<MeshRenderer>();
    world.RunFor(1.0f);
    EXPECT_NEAR(body.Find<MeshRenderer>()->ShownColor().a, 0.5f, 0.01f);
    EXPECT_NEAR(hat.Find<MeshRenderer>()->ShownColor().a, 0.5f, 0.01f);
    EXPECT_EQ(RoomBehindHead(), 5.0f);
}

}  // namespace
