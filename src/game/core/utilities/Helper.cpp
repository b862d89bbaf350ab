/*
 * Small stateless helpers for gameplay and interface code, apart from two caches of wait objects
 * that live as long as the program. The timer texts share FormatSpan and differ just in their
 * patterns. The conversions between dates and seconds go through whole seconds and drop fractions.
 * The random helpers draw from the engine's shared generator.
 */
#include "game/core/utilities/Helper.h"

#include <cctype>
#include <map>

#include "engine/base/Text.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace Pellum::Framework::Helper {
namespace {

TimeSpan SpanOf(int seconds) {
    return TimeSpan::FromTicks(seconds * TimeSpan::TicksPerSecond);
}

/// Fills whichever pattern suits the length of time with its hours, minutes and seconds.
std::string FormatSpan(int seconds, const char* shortPattern, const char* longPattern) {
    // The patterns pick their parts by index: 0 is hours, 1 minutes, 2 seconds, so a pattern may
    // leave some out. 3599 seconds have 0 whole hours and take the short pattern, 3600 take the
    // long one. Hours are the total, so 90000 seconds show 25 hours instead of a day and an hour.
    const TimeSpan span = SpanOf(seconds);
    const auto hours = static_cast<int>(span.TotalHours());
    // The sign is written apart from the padding, since a width of two would count it as a digit
    // and turn -5 into "-5" instead of "-05".
    const auto twoDigits = [](int part) { return fmt::format("{}{:02}", part < 0 ? "-" : "", std::abs(part)); };
    return fmt::format(fmt::runtime(hours == 0 ? shortPattern : longPattern), twoDigits(hours),
                       twoDigits(span.Minutes()), twoDigits(span.Seconds()));
}

}  // namespace

const Engine::Wait& Wait(float seconds) {
    static std::map<float, Engine::Wait> dicWait;
    // Adding to a std::map does not move its other entries, so references handed out earlier stay
    // valid. The entries are never removed.
    return dicWait.try_emplace(seconds, Seconds(seconds)).first->second;
}

const Engine::Wait& WaitRealTime(float seconds) {
    static std::map<float, Engine::Wait> dicWaitRealTime;
    return dicWaitRealTime.try_emplace(seconds, RealSeconds(seconds)).first->second;
}

// Lays the weights end to end and takes the value in whose stretch the roll falls. With weights 1
// and 3 the total is 4: a roll of 0.5 gives the first value, a roll of 1 or more the second.
int RandomSystem(const List<WeightedValue>& choices) {
    float totalWeight = 0.0f;
    for (const auto& [value, weight] : choices) {
        totalWeight += weight;
    }
    const float roll = Random::Range(0.0f, totalWeight);
    float runningWeight = 0.0f;
    for (const auto& [value, weight] : choices) {
        runningWeight += weight;
        if (runningWeight > roll) {
            return Math::TruncateToInt(value);
        }
    }
    // Reached when no running weight exceeds the roll, for instance when all weights are 0.
    return Math::TruncateToInt(choices.front().front());
}

// A rate of 50 passes on the rolls 0 to 50, which are 51 of the 100.
bool RandomResult_100Percent(float rate) {
    return rate >= static_cast<float>(Random::Range(0, 100));
}

bool RandomResult_1000(float rate) {
    return rate >= static_cast<float>(Random::Range(0, 1000));
}

Vector2 GetRandomPos(float innerRadius, float outerRadius) {
    // Normalizing keeps just the direction. The distance is rolled separately, so the points lie
    // denser near the inner radius than an even spread over the ring would.
    const Vector2 direction = Random::Shared().InsideUnitCircle().Normalized();
    return direction * Random::Range(innerRadius, outerRadius);
}

Vector3 GetRandomPos3D(float innerRadius, float outerRadius) {
    const Vector3 direction = Random::Shared().OnUnitSphere();
    return direction * Random::Range(innerRadius, outerRadius);
}

std::string FormatTimer(int seconds) {
    return FormatSpan(seconds, "{1}:{2}", "{0}:{1}:{2}");
}

std::string FormatTimerChar(int seconds) {
    return FormatSpan(seconds, "{1}m{2}s", "{0}h{1}m{2}s");
}

std::string FormatTimerChar_ToMinutes(int seconds) {
    return FormatSpan(seconds, "{1}m", "{0}h{1}m");
}

std::string RemoveSpecialCharacter(std::string_view text) {
    std::string plain;
    for (const char byte : text) {
        // Bytes that continue a character are dropped, so a character of several bytes becomes a
        // single dash: "aé!" gives "a--".
        if (!Text::ContinuesCharacter(byte)) {
            plain += std::isalnum(static_cast<unsigned char>(byte)) ? byte : '-';
        }
    }
    return plain;
}

int GetSecondFromTime(DateTime earlier, DateTime later) {
    return GetSecondFromTimeSpan(later - earlier);
}

int GetSecondFromTimeSpan(TimeSpan span) {
    // The division cuts towards zero: 1.9 seconds give 1, and a span of -1.9 seconds gives -1.
    return static_cast<int>(span.Ticks() / TimeSpan::TicksPerSecond);
}

TimeSpan GetTimeSpanFromSecond(int seconds) {
    return SpanOf(seconds);
}

// Day 10 on weekday 2 lies 9 days after day 1, which is 2 after whole weeks are taken off, so day
// 1 was weekday 0. Adding a week before the last remainder keeps the result from going negative.
// Days below 1 count as day 1.
int GetStartDayInWeek(int currentDay, int currentDayInWeek) {
    constexpr int DaysInWeek = 7;
    const int daysBack = std::max(currentDay - 1, 0) % DaysInWeek;
    return (currentDayInWeek - daysBack + DaysInWeek) % DaysInWeek;
}

int GetTheRestOfTheDay(DateTime time) {
    // The time of day loses its fraction, so a started second still counts as left: half a second
    // before midnight gives 1.
    return GetSecondFromTimeSpan(TimeSpan::FromDays(1.0)) - GetSecondFromTimeSpan(time.TimeOfDay());
}

Quaternion GetQuaternionFromDirection(Vector3 from, Vector3 to) {
    return Quaternion::LookRotation(to - from);
}

List<int> SplitNumber2(int number) {
    List<int> pairs;
    for (; number > 0; number /= 100) {
        // Pairs come off the low end, hence the insertion at the front. They are numbers, so a
        // leading zero is lost: 1005 gives 10 and 5.
        pairs.insert(pairs.begin(), number % 100);
    }
    return pairs;
}

GemCode GemDetail(int code) {
    // 4712 gives 4, 7, 1 and 2. The first part is not limited to one digit: 12345 gives a Type of
    // 12.
    return {code / 1000, code % 1000 / 100, code % 100 / 10, code % 10};
}

List<Ref<Transform>> GetAllTransforms(Ref<Transform> parent) {
    List<Ref<Transform>> transforms;
    BuildTransformList(transforms, parent);
    return transforms;
}

void BuildTransformList(List<Ref<Transform>>& transforms, Ref<Transform> parent) {
    // A missing parent adds nothing. The parent itself is not listed, and each child comes right
    // before its own descendants.
    for (int index = 0; parent && index < parent->ChildCount(); ++index) {
        transforms.push_back(parent->Child(index));
        BuildTransformList(transforms, parent->Child(index));
    }
}

}  // namespace Pellum::Framework::Helper
