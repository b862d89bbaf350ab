/*
 * Checks that a held key's eased pull comes out the same for a physics step however long the
 * frames were that reported it. Frames are reported in time order, as the part of the frame the
 * key was down, and the pull is then read at a moment or as a mean over a step. Expected values
 * come from integrating the ease by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/vehicle/car/KeyHolds.h"

namespace Game::Vehicle {
namespace {

constexpr double KeyStepSeconds = 0.02;
constexpr float KeyEaseSeconds = 0.4f;

/// What the frames of one length report of a key held from `pressed` to `released`, and what each physics step that
/// those frames bring due then pulls.
std::vector<float> StepPulls(double frame, double pressed, double released, double until) {
    KeyHolds holds;
    std::vector<float> pulls;
    double stepped = 0.0;
    for (double start = 0.0; start < until - 1e-9; start += frame) {
        const double end = start + frame;
        const auto place = [&](double time) {
            // A time becomes a fraction of the frame: with frames of 0.2 s, a press at 0.3 is 0.5
            // of the second one, and a press before the frame clamps to 0.
            return static_cast<float>(std::clamp((time - start) / frame, 0.0, 1.0));
        };
        // An end of exactly 1 says the key is still down, so a release right on the frame's end is
        // told by the next frame's empty span.
        const bool isHeldOn = released >= end;
        const bool isHeld = pressed < end && released > start;
        const Engine::Input::KeySpan span =
            isHeld ? Engine::Input::KeySpan{place(pressed), isHeldOn ? 1.0f : place(released)}
                   : Engine::Input::KeySpan{};
        holds.Observe(span, start, end);
        // The 1e-9 absorbs rounding in the running sums, so that a step ending right on the
        // frame's end is not put off to the next.
        while (stepped + KeyStepSeconds <= end + 1e-9) {
            pulls.push_back(holds.MeanPull(stepped, stepped + KeyStepSeconds, KeyEaseSeconds));
            stepped += KeyStepSeconds;
            // Keeps one step of history behind the next step and drops what is older.
            holds.ForgetBefore(stepped - KeyStepSeconds);
        }
    }
    return pulls;
}

TEST(KeyHoldsTest, EachStepPullsAsFarWhateverTheFramesThatReportedTheKey) {
    struct Case {
        const char* what;
        double pressed;
        double released;
    };
    const Case cases[] = {
        {"a tap that ends inside a step", 0.3, 0.45},
        {"a tap on the steps' own bounds", 0.2, 0.36},
        {"a tap shorter than a step", 0.31, 0.325},
        {"a hold past the end of the ease", 0.1, 0.75},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::vector<float> fast = StepPulls(1.0 / 60.0, each.pressed, each.released, 1.2);
        double summed = 0.0;
        for (const float pull : fast) {
            summed += pull * KeyStepSeconds;
        }
        const double held = each.released - each.pressed;
        // The pull rises as t / 0.4 and then stays at 1: a hold of 0.15 s gives 0.0225 / 0.8 =
        // 0.028125, and one of 0.65 s gives 0.65 - 0.2 = 0.45.
        const double expected =
            held <= KeyEaseSeconds ? held * held / (2.0 * KeyEaseSeconds) : held - KeyEaseSeconds / 2.0;
        EXPECT_NEAR(summed, expected, 1e-6) << "the steps' pulls add up to the eased pull over the hold";
        for (const double frame : {1.0 / 15.0, 0.2, 1.0 / 3.0}) {
            const std::vector<float> slow = StepPulls(frame, each.pressed, each.released, 1.2);
            ASSERT_GE(slow.size(), fast.size());
            for (std::size_t index = 0; index < fast.size(); ++index) {
                EXPECT_NEAR(slow[index], fast[index], 1e-5f) << "step " << index << " in frames of " << frame << " s";
            }
        }
    }
}

TEST(KeyHoldsTest, APullEasesOutFromEachPressAndEndsWithIt) {
    KeyHolds holds;
    // Pressed at 0.1, halfway through the frame, so at 0.3 the pull is 0.2 / 0.4 = 0.5.
    holds.Observe({0.5f, 1.0f}, 0.0, 0.2);
    holds.Observe({0.0f, 1.0f}, 0.2, 0.4);
    EXPECT_NEAR(holds.PullAt(0.3, KeyEaseSeconds), 0.5f, 1e-5f);
    EXPECT_TRUE(holds.IsHeldAfter(10.0)) << "still held";
    // Lets go at 0.5, a moment that itself no longer counts as held.
    holds.Observe({0.0f, 0.5f}, 0.4, 0.6);
    EXPECT_EQ(holds.PullAt(0.55, KeyEaseSeconds), 0.0f);
    EXPECT_TRUE(holds.IsHeldAfter(0.48));
    EXPECT_FALSE(holds.IsHeldAfter(0.5));

    holds.Observe({0.5f, 1.0f}, 0.6, 0.8);
    EXPECT_NEAR(holds.PullAt(0.75, KeyEaseSeconds), 0.125f, 1e-5f) << "a new press eases out from nothing again";
    holds.Observe({}, 0.8, 1.0);
    EXPECT_FALSE(holds.IsHeldAfter(0.8)) << "a key that was up for a whole frame let go as it began";
    EXPECT_EQ(holds.MeanPull(0.8, 1.0, KeyEaseSeconds), 0.0f);
}

TEST(KeyHoldsTest, APullWithABiteStartsThereAndAddsUpOverTheStepsItSpans) {
    constexpr float Bite = 0.3f;
    KeyHolds holds;
    holds.Observe({0.5f, 1.0f}, 0.0, 0.2);
    holds.Observe({0.0f, 0.5f}, 0.2, 0.4);
    EXPECT_NEAR(holds.PullAt(0.1, KeyEaseSeconds, Bite), Bite, 1e-5f) << "as the key goes down";
    // A quarter of the ease has passed, so 0.3 + 0.7 * 0.25 = 0.475.
    EXPECT_NEAR(holds.PullAt(0.2, KeyEaseSeconds, Bite), Bite + (1.0f - Bite) * 0.25f, 1e-5f);
    EXPECT_EQ(holds.PullAt(0.35, KeyEaseSeconds, Bite), 0.0f) << "let go";
    // Held from 0.1 to 0.3: the bite over the hold and the eased rest, as a mean over steps that cut it anywhere.
    const double held = 0.2;
    const double expected = Bite * held + (1.0 - Bite) * held * held / (2.0 * KeyEaseSeconds);
    const double summed =
        holds.MeanPull(0.0, 0.15, KeyEaseSeconds, Bite) * 0.15 + holds.MeanPull(0.15, 0.4, KeyEaseSeconds, Bite) * 0.25;
    EXPECT_NEAR(summed, expected, 1e-6);
}

}  // namespace
}  // namespace Game::Vehicle
