/*
 * Counts a label's number to a goal in unscaled time. The routine behind newValueTo waits out the
 * delay and only then sets the state that OnFrame counts with, so an earlier count runs on until
 * that moment.
 */
#include "game/ui/effects/TextValueCountTo.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Game {

void TextValueCountTo::Describe(TypeBuilder<TextValueCountTo>& type) {
    type.Field("text", &TextValueCountTo::text);
    type.Field("countDeltaTime", &TextValueCountTo::countDeltaTime);
    type.Method("newValueTo", &TextValueCountTo::newValueTo);
}
REGISTER_CLASS(TextValueCountTo);

void TextValueCountTo::newValueTo(std::int64_t value, float seconds, float delay) {
    StartRoutine(BeginAfter(value, seconds, delay));
}

Routine TextValueCountTo::BeginAfter(std::int64_t value, float seconds, float delay) {
    // The label is read after the wait, so the count starts from the number shown then.
    co_await RealSeconds(delay);
    time = 0.0f;
    duration = seconds;
    currentCountTime = 0.0f;
    valueTo = value;
    currentValue = static_cast<double>(Text::ParseInteger(text->Text()).value_or(0));
    // OnFrame returns at once for such a duration, so the goal has to be written here.
    if (duration <= 0.0f) {
        text->SetText(std::to_string(valueTo));
    }
}

void TextValueCountTo::OnFrame() {
    if (time >= duration) {
        return;
    }
    const float step = Time::UnscaledDelta();
    // Added before the division below: over 1 second in steps of 0.25 the shares are 1/3, 1/2 and
    // 1, so 0 to 90 goes 30, 60, 90.
    time += step;
    if (time >= duration) {
        currentValue = static_cast<double>(valueTo);
        text->SetText(std::to_string(valueTo));
        return;
    }

    // Clamped, or the last frame but one would shoot far past the goal.
    currentValue += (static_cast<double>(valueTo) - currentValue) * Math::Clamp01(step / (duration - time));
    currentCountTime += step;
    if (currentCountTime > countDeltaTime) {
        currentCountTime -= countDeltaTime;
        text->SetText(std::to_string(static_cast<std::int64_t>(currentValue)));
    }
}

}  // namespace Game
