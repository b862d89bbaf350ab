/*
 * Rolls one bicycle at the world's origin through three angles and compares the start of a rider's
 * throw with a point worked out by hand, to within a centimetre.
 */
#include "engine/scene/Essentials.h"
#include "game/vehicle/bike/BikeController.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace Game::Vehicle {
namespace {

using BicycleThrowTest = GameTest;

TEST_F(BicycleThrowTest, ARiderIsThrownFromTwoMetresUpItsOwnAxisAndTwoMoreOffABicycleOnItsSide) {
    struct Case {
        float Roll;
        Vector3 Start;
        const char* Why;
    };
    // At 70 degrees two metres up the bike's own axis is (-1.879, 0.684), and two more straight up
    // make y 2.684.
    const Case cases[] = {
        {0.0f, {0.0f, 2.0f, 0.0f}, "upright"},
        {60.0f, {-1.732f, 1.0f, 0.0f}, "leaning, still up its own axis alone"},
        {70.0f, {-1.879f, 2.684f, 0.0f}, "on its side: straight up as well"},
    };
    Transform& bike = SceneObject::Create("Bicycle").GetTransform();
    for (const Case& throwOff : cases) {
        bike.SetEulerAngles({0.0f, 0.0f, throwOff.Roll});
        const Vector3 start = BikeController::ThrowStart(bike);
        EXPECT_LT(Vector3::Distance(start, throwOff.Start), 0.01f) << throwOff.Why << ": " << start.x << "," << start.y;
    }
}

}  // namespace
}  // namespace Game::Vehicle
