/*
 * Tests the camera's debugging aids: short-lived spheres with a cap on their number, a drop-down
 * list driven by mouse events, and the ring mesh. The ring is plain geometry and needs no fixture.
 */
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/debug/DebugDraw.h"
#include "game/camera/debug/Popup.h"
#include "game/camera/utilities/Compatibility.h"
#include "game/camera/utilities/RingPrimitive.h"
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
    // One sphere more than the cap is drawn in all, so one has to go: it must be one with 2 left,
    // not the first with 10.
    for (int count = 0; count < Drawer::MostSpheres; ++count) {
        Drawer::Sphere({9, 9, 9}, 1.0f, Color::Red, 2);
    }
    EXPECT_EQ(shown(), Drawer::MostSpheres);
    RunFrames(3);
    Drawer::Sphere({2, 0, 0}, 1.0f, Color::Red, 10);
    // The short-lived spheres are gone by now. The centroid of x = 0 and x = 2 is 1; had the first
    // sphere been pushed out, it would be 2.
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
        // The mouse position counts from the bottom of a 1080 high screen, the list's rectangle
        // from the top.
        Send(MouseButtonEvent{0, isDown, {50, 1080 - fromTop}});
        return Cameras::Popup::List({0, 0, 100, 30}, isOpen, selected, "Mode", {"Walk", "Fly"});
    };
    // On a closed list a click below the header picks nothing. The next press, at 10, is on the
    // header and opens it.
    EXPECT_FALSE(picksAfter(true, 60) || picksAfter(false, 60));
    EXPECT_FALSE(picksAfter(true, 10));
    EXPECT_TRUE(picksAfter(false, 60));
    EXPECT_EQ(selected, 1);
}

TEST(RingPrimitive, TheRingKeepsItsSegmentsAndMeasuresWithinBoundsAndCloses) {
    using Cameras::RingPrimitive::GenerateGeometry;
    const MeshData few = GenerateGeometry({.Segments = 2, .Radii = {3, 3}, .Width = 0.1f});
    // Two segments are raised to three, each with an outer and an inner vertex, and two triangles
    // of three indices: 3 * 2 * 3 = 18.
    EXPECT_EQ(few.Vertices.size(), 6U);
    ASSERT_EQ(few.Indices.size(), 18U);
    EXPECT_EQ(few.Indices.back(), 1U);  // the last segment closes on the first

    const MeshData wide = GenerateGeometry({.Segments = 4, .Radii = {150, 2}, .Width = 0.5f});
    // Even vertices are outer and odd ones inner. The radius of 150 is held to 100, and the width
    // of 0.5 puts the inner edge at 99.5.
    EXPECT_FLOAT_EQ(wide.Vertices[2].Position.x, 100.0f);  // outer, a quarter turn round
    EXPECT_FLOAT_EQ(wide.Vertices[3].Position.x, 99.5f);
    EXPECT_FLOAT_EQ(wide.Vertices[0].Position.z, 2.0f);
    for (const Vertex& vertex : wide.Vertices) {
        EXPECT_EQ(vertex.Normal, Vector3::Down);
        EXPECT_FLOAT_EQ(vertex.Position.y, 0.0f);
    }
}

}  // namespace
