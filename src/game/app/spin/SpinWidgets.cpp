/*
 * Small parts for spin wheels: a sector's label, a countdown to the next free spin, a power-up
 * count and a clock for the time since a spin. They work apart from one another. The countdown
 * keeps a handle to its routine, and the clock keeps its state in static members, shared by the
 * whole game.
 */
#include "game/app/spin/SpinWidgets.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/keys/LocalizeKeys.h"
#include "game/core/keys/StringKeys.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(ItemSpin);

void ItemSpin::Describe(TypeBuilder<ItemSpin>& type) {
    type.Field("txtAmount", &ItemSpin::txtAmount);
    type.Field("imgIcon", &ItemSpin::imgIcon);
    type.Field("objSelect", &ItemSpin::objSelect);
    type.Field("id", &ItemSpin::id);
    type.Field("index", &ItemSpin::index);
}

void ItemSpin::Init(int newId, RewardInfo reward) {
    id = newId;
    rewardInfo = reward;
    txtAmount->SetText(fmt::format(StringKeys::x, reward.number));
}

void ItemSpin::ShowHighlight(bool isShown) {
    objSelect->SetActive(isShown);
}

REGISTER_CLASS(TimeCoolDownFreeSpin);

void TimeCoolDownFreeSpin::Describe(TypeBuilder<TimeCoolDownFreeSpin>& type) {
    type.Field("txtTime", &TimeCoolDownFreeSpin::txtTime);
    type.Method("Run", &TimeCoolDownFreeSpin::Run);
    type.Method("StopTime", &TimeCoolDownFreeSpin::StopTime);
}

void TimeCoolDownFreeSpin::Run(int seconds) {
    curTime = seconds;
    // An earlier count must end first, or two routines would both lower curTime and the time would
    // run too fast.
    check.Stop();
    if (seconds < 0) {
        StopTime();
        return;
    }
    txtTime->SetText(FormatTimerChar(seconds));
    check = StartRoutine(CountDown());
}

Routine TimeCoolDownFreeSpin::CountDown() {
    do {
        co_await Seconds(1.0f);
        txtTime->SetText(FormatTimerChar(--curTime));
    } while (curTime > 0);
    // The zero just written is replaced at once, with no wait between: a count from 2 shows one
    // second left and then the word.
    StopTime();
}

void TimeCoolDownFreeSpin::StopTime() {
    txtTime->SetText(LocalizeKeys::spin);
}

// Picks the two largest fitting units, or days alone, and drops the rest: 90061 seconds read "1
// day", and 3661 read "01h01m".
std::string TimeCoolDownFreeSpin::FormatTimerChar(int seconds) {
    constexpr int Minute = 60;
    constexpr int Hour = 60 * Minute;
    constexpr int Day = 24 * Hour;
    if (seconds >= Day) {
        return fmt::format("{} day", seconds / Day);
    }
    if (seconds >= Hour) {
        // The remainder is taken first, then the division: 3900 % 3600 is 300, and 300 / 60 gives
        // 5 minutes.
        return fmt::format("{:02}h{:02}m", seconds / Hour, seconds % Hour / Minute);
    }
    return fmt::format("{:02}m{:02}s", seconds / Minute, seconds % Minute);
}

REGISTER_CLASS(SpinItemViewController);

void SpinItemViewController::Describe(TypeBuilder<SpinItemViewController>& type) {
    type.Field("type", &SpinItemViewController::type);
    type.Field("label", &SpinItemViewController::label);
}

void SpinItemViewController::OnEnable() {
    // The type is compared in lower case, so "Shield" matches too. For another type the label
    // keeps its text.
    if (List<std::string>{"health", "superdamage", "shield", "freeze"}.Contains(Text::ToLower(type))) {
        label->SetText("0");
    }
}

REGISTER_CLASS(SpinRewardController);
REGISTER_CLASS(CoolDownTimeSpin);
REGISTER_CLASS(CDSpin);

// A reset at 40 seconds and a call at 100 give 60. Before the first reset the starting point is 0,
// so the clock's own reading comes back.
float SpinRewardPref::getSpinTime() {
    return Time::UnscaledNow() - rootTimePoint;
}

void SpinRewardPref::resetSpinTime() {
    rootTimePoint = Time::UnscaledNow();
    disablePopup = false;
}

}  // namespace Game
