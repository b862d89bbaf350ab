/*
 * Runs PaceMadeFor over a table with the car's own speed fixed at 40. With nothing ahead the
 * wanted speed comes back unchanged, even 0. With something ahead the result is 38 whether 100, 4
 * or 0 was wanted, so the wish has no say.
 */
#include <gtest/gtest.h>

#include "game/traffic/drivers/Autopilot.h"

namespace Game::Vehicle {
namespace {

TEST(AutopilotPace, WhateverIsAheadSetsThePaceBelowTheCarsOwnWhateverTheChaseWants) {
    struct Case {
        bool IsSomethingAhead;
        float Wanted;
        float Pace;
        const char* Why;
    };
    // The car does 40 km/h.
    const Case cases[] = {
        {false, 100.0f, 100.0f, "a clear road: what the chase wants"},
        {false, 0.0f, 0.0f, "a clear road: a halt"},
        {true, 100.0f, 38.0f, "it follows what is ahead rather than run into it"},
        {true, 0.0f, 38.0f, "a car that has caught the hero still follows, slowing gently"},
        {true, 4.0f, 38.0f, "the tenth of a turn behind it too"},
    };
    for (const Case& pace : cases) {
        EXPECT_FLOAT_EQ(PaceMadeFor(pace.IsSomethingAhead, 40.0f, pace.Wanted), pace.Pace) << pace.Why;
    }
}

}  // namespace
}  // namespace Game::Vehicle
