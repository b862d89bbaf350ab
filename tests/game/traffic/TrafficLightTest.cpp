/*
 * Runs the game clock and compares traffic lights by the first letter of their colour, one sample
 * a second. It checks that crossing directions alternate, that a light switched off and on again
 * falls back in step, and that the generator puts lights where the markers stand.
 */
#include "game/traffic/lights/TrafficLight.h"
#include "game/traffic/lights/TrafficLightsGenerator.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace Game::Traffic {

class TrafficLightTest : public GameTest {
protected:
    static TrafficLight& Place(const std::string& kind) {
        SceneObject& signal = Instantiate(Template::Load("templates/city/" + kind));
        signal.SetActive(true);
        return *signal.Find<TrafficLight>();
    }

    static char Initial(const TrafficLight& light) { return EnumName(light.CurrentColor()).front(); }
};

TEST_F(TrafficLightTest, TheTwoDirectionsTakeTurnsAndCarsMayOnlyPassAtGreen) {
    const TrafficLight& street = Place("Signal");
    const TrafficLight& avenue = Place("AvenueSignal");
    const SceneObject& stopZone = street.GetTransform().FindChild("StopZone")->GetObject();
    std::string streetColors;
    std::string avenueColors;
    // The samples are taken half a second off the whole seconds, so that a change on a whole
    // second cannot fall on one of them.
    world.RunFor(0.5);
    for (int second = 0; second < 24; ++second) {
        streetColors += Initial(street);
        avenueColors += Initial(avenue);
        // The stop zone holds cars at yellow as well as at red.
        EXPECT_EQ(stopZone.IsActive(), street.CurrentColor() != TrafficLightColor::Green) << second;
        world.RunFor(1.0);
    }
    EXPECT_EQ(streetColors, "RRRRRYYGGGGGGGGGGYYRRRRR");
    EXPECT_EQ(avenueColors, "GGGGGYYRRRRRRRRRRYYGGGGG");
}

TEST_F(TrafficLightTest, ALightIsInStepWheneverItIsSwitchedOn) {
    const TrafficLight& steady = Place("Signal");
    TrafficLight& stashed = Place("Signal");
    for (int round = 0; round < 12; ++round) {
        stashed.GetObject().SetActive(false);
        // A round lasts 23.3 s, so the light is switched on at a different moment of its cycle
        // from one round to the next. A light that restarted its own count would soon differ from
        // the steady one.
        world.RunFor(3.3);
        stashed.GetObject().SetActive(true);
        for (int second = 0; second < 20; ++second) {
            world.RunFor(1.0);
            ASSERT_EQ(Initial(stashed), Initial(steady)) << Time::Now();
        }
    }
}

TEST_F(TrafficLightTest, TheGeneratorLaysALightOverEachMarkerAndAlternatesThem) {
    Spawn(
        R"({"children": {"Pole": {"position": [10, 0, 0]}, "Pole#2": {"position": [20, 0, 0], "rotation": [0, 90, 0]}}})");
    TrafficLightsGenerator& generator = Make<TrafficLightsGenerator>();
    generator.WorkpieceName = "Pole";
    generator.ConfigurateWorkpiecePrefab = TemplateNamed(
        "Light", R"({"extends": "templates/city/Signal", "children": {"Pole": {"position": [0, 0, 2]}}})");
    generator.GenerateTrafficLightsOnWorkpiece();

    const List<Ref<TrafficLight>> lights = FindAllInScene<TrafficLight>();
    ASSERT_EQ(lights.Count(), 2);
    EXPECT_FALSE(lights[0]->RedFirst);
    EXPECT_TRUE(lights[1]->RedFirst);
    // The light is placed so that its own pole falls on the marker, not its origin. The pole sits
    // 2 ahead of the origin, and the marker's turn of 90 degrees makes that 2 along x, so the
    // origin lands at 20 - 2 = 18.
    EXPECT_LT(Vector3::Distance(lights[1]->GetTransform().Position(), {18, 0, 0}), 1e-3f);
}

}  // namespace Game::Traffic
