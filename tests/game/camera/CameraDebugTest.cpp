#include "engine/render/MeshRenderer.h"
#include "game/camera/debug/DebugDraw.h"
#include "game/camera/debug/Popup.h"
#include "game/camera/utilities/Compatibility.h"
#include "tests/support/InterfaceTest.h"

using namespace Engine;
using namespace Game;

namespace {

using CameraDebugTest = InterfaceTest;

TEST_F(CameraDebugTest, SpheresExpireAndTheOneNearestItsEndGivesWay) {
    using Drawer = Cameras::DebugDraw;
    SceneObject& drawer = Drawer::Instance()->GetObject();
    const auto shown = [&] { return drawer.FindAllInChildren<MeshRenderer>().Count(); };
    Drawer::Sphere({0, 0, 0}, 1.0f, Color::Red, 10);
    for (int count = 0; count < Drawer::MostSpheres; ++count) {
        Drawer::Sphere({9, 9, 9}, 1.0f, Color::Red, 2);
    }
    EXPECT_EQ(shown(), Drawer::MostSpheres);
    RunFrames(3);
    Drawer::Sphere({2, 0, 0}, 1.0f, Color::Red, 10);
    EXPECT_NEAR((Cameras::Debug::GetCentroid(drawer) - Vector3{1, 0, 0}).Length(), 0.0f, 0.05f);

    for (const bool isEnabled : {false, true}) {
        Drawer::Enabled = isEnabled;
        RunFrames(1);
        EXPECT_EQ(shown(), isEnabled ? 2 : 0);
    }
}

TEST_F(CameraDebugTest, ADropDownPicksTheEntryOnWhichTheMouseIsReleased) {
    bool isOpen = false;
    int selected = 0;
    const auto picksAfter = [&](bool isDown, float fromTop) {
        Send(MouseButtonEvent{0, isDown, {50, 1080 - fromTop}});
        return Cameras::Popup::List({0, 0, 100, 30}, isOpen, selected, "Mode", {"Walk", "Fly"});
    };
    EXPECT_FALSE(picksAfter(true, 60) || picksAfter(false, 60));
    EXPECT_FALSE(picksAfter(true, 10));
    EXPECT_TRUE(picksAfter(false, 60));
    EXPECT_EQ(selected, 1);
}

}  // namespace
