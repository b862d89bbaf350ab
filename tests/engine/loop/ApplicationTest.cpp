/*
 * Drives an application and its frame pacer by hand, with made-up times, so that nothing here
 * waits for a real clock. A component in the scene records the notices that the application sends,
 * and the presence of the graphics system shows whether a frame was drawn.
 */
#include "engine/loop/Application.h"

#include <gmock/gmock.h>

#include "engine/loop/FramePacer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Essentials.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

struct NotificationDiary final : Component {
    void OnPause(bool isPaused) override { Entries.push_back(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Entries.push_back("quit"); }

    List<std::string> Entries;
};

// The first Resume finds the application running already and leaves no entry; neither does a
// repeated call, nor a Pause after Quit.
TEST(Application, NotifiesOnceForEachRealChange) {
    Application application({});
    const NotificationDiary& diary = SceneObject::Create("Diary").Add<NotificationDiary>();
    application.Resume();
    application.Pause();
    application.Pause();
    application.Resume();
    application.Quit();
    application.Quit();
    application.Pause();
    EXPECT_THAT(diary.Entries, testing::ElementsAre("pause", "resume", "quit"));
}

TEST(Application, TouchesNoGraphicsUntilAFrameIsDrawn) {
    Application application({});
    SceneObject::Create("Eye").Add<Camera>();
    application.RunFrame(World::FrameSeconds, false);
    EXPECT_EQ(ExistingSystem<Graphics>(), nullptr);
    application.RunFrame(World::FrameSeconds, true);
    EXPECT_GT(application.LastDrawCounts().Triangles, 0);
}

TEST(Application, RefusesSizesThatAreNone) {
    ApplicationOptions options;
    options.SetSize("640x1");
    EXPECT_EQ(options.Width * options.Height, 640);
    for (const char* text : {"", "640", "640x", "0x480", "-1x5", "640x480x2", "99999x480"}) {
        EXPECT_THROW(options.SetSize(text), Error) << text;
    }
}

// At 50 frames a second the beat is 20 ms. A frame 2 ms late still counts 0.02 s, and the next
// stays due at 40 ms, not 42. At 320 ms the time since the last beat at 20 ms is reported whole,
// 0.3 s, and the beat starts afresh from there, so no missed frames are made up.
TEST(FramePacer, HoldsItsBeatThroughJitterAndDoesNotRaceAfterAHitch) {
    FramePacer pacer;
    const FramePacer::Clock::time_point start(100s);
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(start, 50), 0.02);
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(start + 22ms, 50), 0.02);
    EXPECT_EQ(pacer.NextFrameTime(), start + 40ms);
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(start + 320ms, 50), 0.3);
    EXPECT_EQ(pacer.NextFrameTime(), start + 340ms);
}

}  // namespace
