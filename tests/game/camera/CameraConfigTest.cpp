/*
 * Tests the store of camera settings: how values ease between modes, how a text is laid over the
 * built-in settings, how faults in it are passed over, and how a written file reads back. Each
 * test works in its own data folder, opened before any store is made and deleted at the end,
 * because a store reads its file from there as soon as it is made.
 */
#include <unistd.h>

#include "game/camera/config/Configs.h"
#include "game/camera/utilities/IO.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Game::Cameras;

namespace {

class CameraConfigTest : public GameTest {
protected:
    CameraConfigTest() { DataFolder::Open(folder); }
    ~CameraConfigTest() override { IO::DeleteDir(folder); }

    /// A store that has read the player's own text in place of the shipped one.
    template <class Store = ThirdPersonConfig>
    static Store& StoreWith(std::string_view text) {
        // The store is made first because it names the path; LoadDefault then reads the text just
        // written there.
        Store& store = Make<Store>();
        IO::WriteTextFile(store.DefaultConfigPath(), text);
        store.LoadDefault();
        return store;
    }

    // The process id keeps test processes that run side by side out of each other's files. As a
    // member, the folder is set before the constructor's body opens it.
    const std::filesystem::path folder = testing::TempDir() + "camera-config-" + std::to_string(getpid());
};

TEST_F(CameraConfigTest, ValuesEaseToTheSelectedModeFromWhereverTheyAre) {
    Config& store = StoreWith(R"({"Transitions": {"Aim": 1, "Default": 1}})");
    // False means that nothing was switched: Default is already the mode, and names are matched by
    // case.
    EXPECT_FALSE(store.SetCameraMode("Default"));
    EXPECT_FALSE(store.SetCameraMode("aim"));
    EXPECT_TRUE(store.SetCameraMode("Aim"));
    EXPECT_EQ(store.GetFloat("FOV"), 60.0f);
    RunFrames(30);
    EXPECT_NEAR(store.GetFloat("FOV"), 47.5f, 0.01f);

    store.SetCameraMode("Default");
    RunFrames(30);
    // The way back starts at 47.5, where the first ease was broken off, and has 12.5 to go. After
    // 30 frames 0.625 of that is done, giving about 55.3.
    EXPECT_NEAR(store.GetFloat("FOV"), 47.5f + 12.5f * 0.625f, 0.01f);
    RunFrames(31);
    store.SetFloat("Default", "FOV", 75.0f);
    // With the ease over, a changed value shows in the next frame.
    RunFrames(1);
    EXPECT_EQ(store.GetFloat("FOV"), 75.0f);
}

TEST_F(CameraConfigTest, AnAddedModeIsCompletedFromTheDefaultOneWhereverThatStands) {
    Config& store = StoreWith(R"({"Sniper": {"FOV": ["Range", 20, 5, 90]},
                                  "Default": {"Distance": ["Range", 7, 0, 10], "Tilt": ["Range", 3, 0, 9]}})");
    store.SetCameraMode("Sniper");
    world.RunFor(0.3f);
    EXPECT_EQ(store.GetFloat("FOV"), 20.0f);
    // Sniper names no Distance and takes the 7 from Default, although Default comes after it in
    // the text. Aim gets the new Tilt in the same way.
    EXPECT_EQ(store.GetFloat("Distance"), 7.0f);
    EXPECT_EQ(store.GetFloat("Aim", "Tilt"), 3.0f);
    EXPECT_EQ(store.GetFloat("Aim", "Missing"), -1.0f);

    store.DeleteMode("Sniper");
    world.RunFor(0.3f);
    EXPECT_EQ(store.GetFloat("FOV"), 60.0f);
}

TEST_F(CameraConfigTest, AFaultIsLoggedAndSkippedAndTheRestIsRead) {
    const ModeTables builtIn = StoreWith<CollisionConfig>("{}").Params;
    for (const char* fault :
         {R"("MinDistance": ["Range", 1])", R"("MinDistance": ["Slider", 1, 0, 2])", R"("MinDistance": ["Bool", true])",
          R"("MinDistance": 3)", R"("MinDistance": [])", R"("MinDistance": ["Range", "far", 0, 2])",
          R"("MinDistance": ["Range", null, 0, 2])", R"("CollisionAlgorithm": ["Selection", 1, "Simple"])"}) {
        // Doubled braces are literal ones for fmt, so the fault lands inside the Default mode,
        // just ahead of a sound entry that must still be read.
        Config& store = StoreWith<CollisionConfig>(
            fmt::format(R"({{"Default": {{{}, "HeadOffset": ["Range", 2, 0, 10]}}}})", fault));
        EXPECT_EQ(TakeErrors().Count(), 1) << fault;
        EXPECT_EQ(store.GetFloat("HeadOffset"), 2.0f) << fault;
        // Puts back the built-in value, so that the comparison fails only if the fault changed
        // something.
        store.SetFloat("Default", "HeadOffset", 1.6f);
        EXPECT_TRUE(store.Params == builtIn) << fault;
        // Left in place, the file would be read when the next store is made, and its error counted
        // twice.
        IO::DeleteFile(store.DefaultConfigPath());
    }
    for (const char* text : {"{\"Default\": ", "[1, 2]"}) {
        Config& store = StoreWith<CollisionConfig>(text);
        EXPECT_TRUE(store.Params == builtIn) << text;
        EXPECT_EQ(TakeErrors().Count(), 1) << text;
        IO::DeleteFile(store.DefaultConfigPath());
    }
}

TEST_F(CameraConfigTest, WhatIsWrittenReadsBackTheSame) {
    Config& tuned = Make<CollisionConfig>();
    tuned.AddMode("Giant");
    tuned.Transitions["Giant"] = 1.5f;
    tuned.SetSelection("Giant", "CollisionAlgorithm", "Volumetric");
    // Not among the options, so the selection stays at Volumetric.
    tuned.SetSelection("Giant", "CollisionAlgorithm", "Unheard of");
    tuned.SetString("Giant", "IgnoreCollisionTag", "Robot");
    tuned.SetVector2("Giant", "ConeRadius", {0.25f, 3.0f});
    tuned.Serialize(tuned.DefaultConfigPath());

    const Config& read = Make<CollisionConfig>();
    EXPECT_EQ(read.GetSelection("Giant", "CollisionAlgorithm"), "Volumetric");
    EXPECT_TRUE(read.Params == tuned.Params);
    EXPECT_TRUE(read.Transitions == tuned.Transitions);
}

}  // namespace
