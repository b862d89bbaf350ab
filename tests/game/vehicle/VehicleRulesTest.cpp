/*
 * Checks two rules against plain numbers: how a gearbox changes gear and loses pull while it does
 * so, and how thickly a vehicle smokes at a given health. The gearbox is fitted to a top speed
 * first and then driven in small fixed steps, since its gear depends on what came before.
 */
#include <gtest/gtest.h>

#include "game/vehicle/car/Gearbox.h"
#include "game/vehicle/damage/SmokeState.h"

namespace Game::Vehicle {
namespace {

constexpr float Step = 0.02f;

void Cruise(Gearbox& gearbox, float speed, float gas, float seconds) {
    for (float time = 0.0f; time < seconds; time += Step) {
        gearbox.Shift(speed, gas, Step);
    }
}

TEST(Gearbox, SettlesInTheGearForTheSpeed) {
    struct Case {
        float Speed;
        float Gas;
        int Gear;
        const char* Why;
    };
    // One drive, in order. At a top speed of 100 each gear spans 14.
    const Case drive[] = {
        {13.0f, 1.0f, 0, "below the first change"},
        {15.0f, 1.0f, 2, "past it"},
        {60.0f, 0.1f, 2, "coasting changes nothing"},
        {100.0f, 1.0f, 6, "there is no seventh"},
        {64.0f, 1.0f, 6, "it holds a gear for half a span"},
        {62.0f, 1.0f, 5, "and then changes down"},
        {-5.0f, -1.0f, 0, "reverse"},
    };
    Gearbox gearbox;
    gearbox.FitTo(100.0f);
    // The stretches share one gearbox: it comes to both 64 and 62 in gear 6, and the change down
    // lies between them.
    for (const Case& stretch : drive) {
        Cruise(gearbox, stretch.Speed, stretch.Gas, 10.0f);
        EXPECT_EQ(gearbox.currGear, stretch.Gear) << stretch.Why;
    }
}

TEST(Gearbox, ChangingUpHalvesThePullUntilTheChangeIsOver) {
    Gearbox gearbox;
    gearbox.FitTo(100.0f);
    // One second catches the change still under way; ten more let it finish.
    Cruise(gearbox, 20.0f, 1.0f, 1.0f);
    EXPECT_EQ(gearbox.currGear, 1);
    EXPECT_NEAR(gearbox.gearEffect, 0.5f, 0.01f);
    Cruise(gearbox, 20.0f, 1.0f, 10.0f);
    EXPECT_GT(gearbox.gearEffect, 0.95f);
}

TEST(Smoke, ThickensAsHealthFallsAndStaysAtNone) {
    // The state passed in is Low throughout, and health 0 expects Low, not Critical.
    const std::pair<float, SmokeState> cases[] = {
        {0.8f, SmokeState::None},   {0.7f, SmokeState::Low},      {0.6f, SmokeState::Low}, {0.5f, SmokeState::Medium},
        {0.3f, SmokeState::Medium}, {0.2f, SmokeState::Critical}, {0.0f, SmokeState::Low},
    };
    for (const auto& [health, state] : cases) {
        EXPECT_EQ(CalculateSmokeState(health, SmokeState::Low), state) << health;
    }
}

}  // namespace
}  // namespace Game::Vehicle
