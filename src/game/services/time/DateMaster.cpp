/*
 * Keeps a running copy of the server's time and measures stored times against it. `GetTimeNow`
 * sets the clock from an answer, and the frame update carries it forward until the next one. The
 * two queries then tell how long ago a stored time was and how much of a period remains.
 */
#include "game/services/time/DateMaster.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "game/core/profile/BaseProfile.h"
#include "game/services/time/ServerTime.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(DateMaster);

void DateMaster::Describe(TypeBuilder<DateMaster>& type) {
    type.Property("hasTime", [](const DateMaster& self) { return self.DateTimeNow.has_value(); });
    type.Method("GetTimeNow", &DateMaster::GetTimeNow);
}

Ref<DateMaster> DateMaster::Instance() {
    if (!_instance) {
        _instance = FindInScene<DateMaster>();
    }
    return _instance;
}

void DateMaster::GetTimeNow() {
    RequestServerTime(*this, [this](DateTime time) { DateTimeNow = time; });
}

void DateMaster::OnFrame() {
    if (DateTimeNow) {
        // Unscaled time is added, so the clock does not slow down or stop with the game's time
        // scale.
        DateTimeNow = DateTimeNow->AddSeconds(Time::UnscaledDelta());
    }
}

std::optional<TimeSpan> DateMaster::GetDifferenceTime(const std::string& key) const {
    const std::optional<long long> stored = Text::ParseInteger(BaseProfile::ResolveValue(key, std::string()));
    if (!stored) {
        return std::nullopt;
    }
    return DateTimeNow.value_or(DateTime()) - DateTime::FromBinary(*stored);
}

std::optional<TimeSpan> DateMaster::GetBalance(const std::string& key, const std::string& period) const {
    const std::optional<TimeSpan> difference = GetDifferenceTime(key);
    if (!difference) {
        return std::nullopt;
    }
    const std::optional<TimeSpan> length = TimeSpan::Parse(period);
    if (!length) {
        throw Error("\"{}\" is not a period", period);
    }
    // With a period of 01:30:00, a time stored 20 minutes ago leaves 01:10:00, and one stored two
    // hours ago leaves zero.
    return std::max(*length - *difference, TimeSpan());
}

}  // namespace Game
