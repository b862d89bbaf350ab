/*
 * Runs particle emitters, pooled effects, trails, ribbons, capes and pipes, and compares counts,
 * bounds and positions with values worked out by hand. Most tests spawn an object from JSON, move
 * it frame by frame and read the component afterwards. The particle cloud and the ribbon are
 * called directly, without a world.
 */
#include "engine/effects/Cape.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/PipeMesh.h"
#include "engine/effects/Ribbon.h"
#include "engine/effects/SpawnPool.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

using namespace Engine;

class EffectsTest : public WorldTest {
protected:
    // Wraps the given JSON members in an object with one emitter. The doubled braces are fmt's
    // escapes for single ones.
    static ParticleEmitter& SpawnEmitter(std::string_view fields) {
        return *Spawn(fmt::format(R"({{"components": {{"ParticleEmitter": {{{}}}}}}})", fields))
                    .Find<ParticleEmitter>();
    }

    // The velocity is per second at 60 frames a second. Each move comes before its frame, so the
    // frame already sees the new place.
    void MoveFor(int frames, SceneObject& object, Vector3 velocity) {
        for (int frame = 0; frame < frames; ++frame) {
            object.GetTransform().Move(velocity / 60.0f);
            world.RunFrame();
        }
    }
};

TEST_F(EffectsTest, EmittersBearTheRightNumberOfParticles) {
    // Only whole particles count: 21 a second for half a second is 10.5 and gives 10, and 5.4
    // metres at 2 a metre is 10.8 and gives 10. At a speed of 6000 each frame jumps 100 metres,
    // which must not leave a line of particles.
    const struct {
        const char* Fields;
        float Speed;
        int AfterOneSecond;
    } cases[] = {
        {R"("Burst": 7)", 0, 7},
        {R"("Burst": 7, "Delay": 2)", 0, 0},
        {R"("Burst": 7, "PlaysOnEnable": false)", 0, 0},
        {R"("Rate": 20.5)", 0, 20},
        {R"("Rate": 21, "Duration": 0.5)", 0, 10},
        {R"("Rate": 500, "MostParticles": 30)", 0, 30},
        {R"("RatePerMetre": 2)", 0, 0},
        {R"("RatePerMetre": 2)", 5.4f, 10},
        {R"("RatePerMetre": 2)", 6000, 0},  // teleports
    };
    for (const auto& row : cases) {
        // A lifetime of 9 seconds keeps any particle from dying within the measured second.
        ParticleEmitter& emitter = SpawnEmitter(fmt::format(R"("Lifetime": [9, 9], {})", row.Fields));
        MoveFor(60, emitter.GetObject(), Vector3::Right * row.Speed);
        EXPECT_EQ(emitter.ParticleCount(), row.AfterOneSecond) << row.Fields << " at " << row.Speed;
    }
}

TEST(ParticleCloud, ParticlesFollowGravityAndDragInTheirOwnSpace) {
    // Each particle starts at 3 a second along z. Gravity alone gives -10 * 2 * 2 / 2 = -20. Drag
    // 1 gives 3 * (1 - e^-2) = 2.594. With drag 5 the fall settles at 10 / 5 = 2 a second, so y is
    // about -(4 - 0.4) = -3.6 and z about 3 / 5 = 0.6.
    const struct {
        float Gravity;
        float Drag;
        bool WorldSpace;
        Vector3 AfterTwoSeconds;
    } cases[] = {
        {10, 0, true, {0, -20, 6}},
        {0, 1, true, {0, 0, 2.594f}},
        {10, 5, true, {0, -3.6f, 0.6f}},
        {0, 0, false, {100, 0, 6}},
    };
    for (const auto& row : cases) {
        const ParticleSettings settings{.Direction = Vector3::Forward,
                                        .Spread = {0, 0},
                                        .WorldSpace = row.WorldSpace,
                                        .Lifetime = {5, 5},
                                        .Speed = {3, 3},
                                        .Gravity = row.Gravity,
                                        .Drag = row.Drag};
        const Pose moved{.Position = {100, 0, 0}};
        ParticleCloud cloud;
        // Emitted at the origin but read at the moved pose: only the particle in local space is
        // carried along to x = 100.
        cloud.Emit(settings, {}, 1);
        // A single step of two seconds has to land on these values; plain velocity-times-time
        // steps of that size would miss them.
        cloud.Advance(settings, moved, 2.0f);
        EXPECT_TRUE(IsNear(cloud.States(settings, moved)[0].Position, row.AfterTwoSeconds, 0.02f));
    }
}

TEST_F(EffectsTest, ParticlesStandStillInAPauseUnlessSimulatedByHand) {
    ParticleEmitter& emitter = SpawnEmitter(R"("Burst": 3, "Lifetime": [0.5, 0.5])");
    RunFrames(1);
    Time::SetScale(0.0f);
    // One second of frames, twice the lifetime, must not age the particles; simulating by hand
    // ignores the pause.
    RunFrames(60);
    EXPECT_EQ(emitter.ParticleCount(), 3);
    emitter.Simulate(0.6f);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(EffectsTest, ASharedEmitterPlaysOnceForEachFrameInWhichItIsMoved) {
    ParticleEmitter& emitter = SpawnEmitter(R"("Burst": 1, "PlaysOnEnable": false, "PlaysWhenMoved": true)");
    RunFrames(3);
    for (const int shots : {1, 2}) {
        emitter.GetTransform().Move({1, 2, 3});
        // Moving and turning in the same frame still make one shot. The earlier particle stays
        // alive, so the counts add up.
        emitter.GetTransform().SetForward(Vector3::Right);
        RunFrames(3);
        EXPECT_EQ(emitter.ParticleCount(), shots);
    }
}

TEST_F(EffectsTest, AFlashShorterThanAFrameIsSeenInTheFrameOfItsPlacingAndGoneInTheNext) {
    ParticleEmitter& emitter =
        SpawnEmitter(R"("Burst": 1, "PlaysOnEnable": false, "PlaysWhenMoved": true, "Lifetime": [0.05, 0.05])");
    RunFrames(3);
    // The second frame length is twice the lifetime, yet the particle must show in the frame of
    // its placing. The one left from the first round dies in that long frame, so the count is
    // again one.
    for (const double frameSeconds : {World::FrameSeconds, 0.1}) {
        emitter.GetTransform().Move({1, 0, 0});
        emitter.NotePlaced();
        world.RunFrame(frameSeconds);
        EXPECT_EQ(emitter.ParticleCount(), 1) << "in a frame of " << frameSeconds << " s";
        world.RunFrame(frameSeconds);
        EXPECT_EQ(emitter.ParticleCount(), frameSeconds > 0.05 ? 0 : 1);
    }
}

TEST_F(EffectsTest, ASharedEmitterToldOfEachPlacingBurstsForEachWhereverItStood) {
    ParticleEmitter& emitter = SpawnEmitter(
        R"("Burst": 1, "PlaysOnEnable": false, "PlaysWhenMoved": true, "Speed": [0, 0], "Size": [0.2, 0.2])");
    RunFrames(3);
    // Two shots in one frame, each from its own muzzle, then one more from the second muzzle.
    for (const Vector3 muzzle : {Vector3{1, 0, 0}, Vector3{5, 0, 0}}) {
        // The position has to be set before NotePlaced, since each burst belongs where the emitter
        // stood when told.
        emitter.GetTransform().SetPosition(muzzle);
        emitter.NotePlaced();
    }
    RunFrames(1);
    // The same place as before: only the call, not a movement, can cause this third burst.
    emitter.GetTransform().SetPosition({5, 0, 0});
    emitter.NotePlaced();
    RunFrames(1);
    EXPECT_EQ(emitter.ParticleCount(), 3);
    // Speed is zero, so the particles stay where they were born and the bounds must span both
    // muzzles, from about 1 to 5.
    EXPECT_LT(emitter.WorldBounds().Min().x, 1.5f);
    EXPECT_GT(emitter.WorldBounds().Max().x, 4.5f);

    // Without PlaysWhenMoved the notice has no effect.
    ParticleEmitter& unmoved = SpawnEmitter(R"("Burst": 1, "PlaysOnEnable": false)");
    unmoved.NotePlaced();
    RunFrames(1);
    EXPECT_EQ(unmoved.ParticleCount(), 0);
}

TEST_F(EffectsTest, APoolReusesIdleCopiesOfTheSameTemplateAndTheyPlayAfresh) {
    const SceneObject& dust = Template::Load("templates/effects/Dust");
    SpawnPool& pool = SpawnPool::Named("hit");
    SceneObject& first = pool.Spawn(dust, {1, 0, 0});
    SceneObject& second = pool.Spawn(dust, {2, 0, 0});
    RunFrames(1);
    pool.Despawn(first);
    // Handing back a copy twice must not list it as idle twice, or two later spawns would share
    // it; the third spawn of dust below would show that.
    pool.Despawn(first);

    EXPECT_NE(&pool.Spawn(Template::Load("templates/effects/Hit"), {}), &first);
    EXPECT_EQ(&pool.Spawn(dust, {3, 0, 0}), &first);
    EXPECT_NE(&pool.Spawn(dust, {}), &first);
    RunFrames(1);
    EXPECT_TRUE(IsNear(first.GetTransform().Position(), {3, 0, 0}));
    // Exactly one burst: nothing is left from the first use and the new one did play.
    EXPECT_EQ(first.Find<ParticleEmitter>()->ParticleCount(), first.Find<ParticleEmitter>()->Burst);

    pool.Despawn(second);
    // Destroyed while idle in the pool, which must pass over it and make a new copy. The four
    // counted are the first, the Hit, the third dust and this new one.
    Destroy(second);
    RunFrames(1);
    EXPECT_TRUE(pool.Spawn(dust, {}).IsActive());
    EXPECT_EQ(pool.Count(), 4);
}

TEST_F(EffectsTest, ATrailIsAsLongAsItsLifeAndFadesWhenItsObjectStops) {
    SceneObject& object =
        Spawn(R"({"components": {"TrailRenderer": {"Lifetime": 0.5, "StartWidth": 0, "EndWidth": 0}}})");
    const TrailRenderer& trail = *object.Find<TrailRenderer>();
    MoveFor(120, object, {10, 0, 0});
    // Half a second at 10 a second leaves 5 metres. The widths are zero, so the bounds measure the
    // path alone. The 40 frames below last longer than that half second.
    EXPECT_NEAR(trail.WorldBounds().Size().x, 5.0f, 0.4f);
    RunFrames(40);
    EXPECT_NEAR(trail.WorldBounds().Size().x, 0.0f, 0.01f);
}

TEST(Ribbon, FacesTheEyeAndMeasuresProgressByLength) {
    // Uneven spacing tells length from index: the middle point is at 1 / 4 = 0.25, not at one
    // half. Two stretches of four vertices each make the eight.
    const RibbonPoint points[] = {{{0, 0, 0}, 2}, {{1, 0, 0}, 2}, {{4, 0, 0}, 2}};
    const List<PaintVertex> quads = BuildRibbon(points, {0, 0, -10});
    ASSERT_EQ(quads.Count(), 8);
    for (const PaintVertex& vertex : quads) {
        EXPECT_FLOAT_EQ(std::abs(vertex.Position.y), 1.0f);
        EXPECT_FLOAT_EQ(vertex.Uv.x, vertex.Position.x / 4.0f);
    }
}

TEST_F(EffectsTest, ACapeStreamsBehindButNeverSwingsIntoItsWearer) {
    SceneObject& wearer = Spawn(R"({"children": {"top": {"components": {"Cape": {}}, "children": {
        "middle": {"position": [0, -0.5, 0], "children": {"hem": {"position": [0, -0.5, 0]}}}}}}})");
    // Measured from the wearer, so its own travel drops out. At rest the hem hangs one metre
    // below, from two joints of half a metre.
    const auto hem = [&] {
        return wearer.GetTransform().FindDescendant("hem")->Position() - wearer.GetTransform().Position();
    };
    MoveFor(60, wearer, {0, 0, 90});
    EXPECT_LT(hem().z, -0.9f);
    // Moving backwards pushes the cape towards the body: it must hang down, but not pass through
    // to positive z.
    MoveFor(90, wearer, {0, 0, -20});
    EXPECT_LE(hem().z, 0.01f);
    EXPECT_LT(hem().y, -0.9f);
    MoveFor(60, wearer, {0, -20, 0});
    EXPECT_GT(hem().y, 0.0f);
    wearer.FindInChildren<Cape>()->SetEnabled(false);
    // Switching the cape off puts its joints back in their resting places.
    EXPECT_TRUE(IsNear(hem(), Vector3::Down));
}

TEST_F(EffectsTest, APipeSkipsStraightPointsAndRoundsItsElbows) {
    SceneObject& object = Spawn(R"({"components": {"PipeMesh": {"Sides": 4, "ElbowSegments": 3, "EndCaps": false,
        "Points": [[0, 0, 0], [0, 2, 0], [0, 4, 0], [4, 4, 0]]}}})");
    object.Find<PipeMesh>()->Build();
    const MeshData& mesh = object.Find<MeshRenderer>()->Mesh->Data();
    // The point at height 2 lies on a straight line and is dropped. That leaves two straight runs
    // and one elbow of three segments, five bands of four sides with two triangles each: 40.
    EXPECT_EQ(mesh.TriangleCount(), (2U + 3U) * 4U * 2U);
    EXPECT_NEAR(MeasureBounds(mesh).Max().x, 4.0f, 0.01f);
    // The pipe starts at the origin, so a normal that points outwards makes a negative product
    // with the direction back to it.
    EXPECT_LT(Vector3::Dot(mesh.Vertices[0].Normal, Vector3{} - mesh.Vertices[0].Position), 0.0f);
}
