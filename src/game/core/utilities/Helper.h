#pragma once

#include <array>

#include "engine/base/DateTime.h"
#include "engine/base/List.h"
#include "engine/math/Random.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Label;
class Texture;
class Transform;
class Tween;
}  // namespace Engine

/// Odds and ends: waits, rolls, timer texts, dates and textures.
namespace Pellum::Framework::Helper {

/// One kept wait for each duration, in scaled and in real seconds: `co_await Helper::Wait(0.5f)`.
const Engine::Wait& Wait(float seconds);
const Engine::Wait& WaitRealTime(float seconds);

/// A value, then its weight.
using WeightedValue = std::array<float, 2>;

/// One of the values, as an integer, with a chance in proportion to its weight. Throws for an empty list.
int RandomSystem(const Engine::List<WeightedValue>& choices);

/// Whether the rate reaches a roll from 0 to 99, or to 999. So even a rate of 0 passes now and then.
bool RandomResult_100Percent(float rate);
bool RandomResult_1000(float rate);

/// A point in any direction, between the two distances from the origin.
Engine::Vector2 GetRandomPos(float innerRadius, float outerRadius);
Engine::Vector3 GetRandomPos3D(float innerRadius, float outerRadius);

template <class Items>
void Shuffle(Items& items) {
    for (int count = static_cast<int>(items.size()); count > 1; --count) {
        std::swap(items[Engine::Random::Range(0, count)], items[count - 1]);
    }
}

std::string FormatTimer(int seconds);                ///< "59:59", "01:00:00"
std::string FormatTimerChar(int seconds);            ///< "59m59s", "01h00m00s"
std::string FormatTimerChar_ToMinutes(int seconds);  ///< "59m", "01h00m"

/// Every character but English letters, digits and "-" becomes "-".
std::string RemoveSpecialCharacter(std::string_view text);

/// Types the text into the label, at `speed` seconds a character. Without a label or a text, nothing runs.
Engine::Tween DoText(Engine::Ref<Engine::Label> label, const std::string& text, float speed, bool ignoreTimeScale);

/// Whole seconds.
int GetSecondFromTime(Engine::DateTime earlier, Engine::DateTime later);
int GetSecondFromTimeSpan(Engine::TimeSpan span);
Engine::TimeSpan GetTimeSpanFromSecond(int seconds);

/// The day of the week (0 to 6) of day 1, given that of a later day.
int GetStartDayInWeek(int currentDay, int currentDayInWeek);

/// Seconds until midnight; a whole day at midnight itself.
int GetTheRestOfTheDay(Engine::DateTime time);

Engine::Quaternion GetQuaternionFromDirection(Engine::Vector3 from, Engine::Vector3 to);

/// Downloads a picture and hands it to `done`; after a failure it logs an error and hands over none.
Engine::Routine LoadTextureFromWeb(std::string url, std::function<void(Engine::Ref<Engine::Texture>)> done);

/// A new texture with the same pixels, also of one that a camera draws into.
Engine::Texture& GetTextureReadable(const Engine::Texture& texture);

/// A new, empty texture of the same size.
Engine::Texture& ToTexture2D(const Engine::Texture& texture);

/// The number's digits in pairs: 12345 gives 1, 23, 45. Empty for a number below 1.
Engine::List<int> SplitNumber2(int number);

struct GemCode {
    int Type = 0;
    int Status = 0;
    int Right = 0;
    int Bottom = 0;
};

/// Takes a code apart into its thousands, hundreds, tens and ones.
GemCode GemDetail(int code);

/// Every descendant, depth first.
Engine::List<Engine::Ref<Engine::Transform>> GetAllTransforms(Engine::Ref<Engine::Transform> parent);
void BuildTransformList(Engine::List<Engine::Ref<Engine::Transform>>& transforms,
                        Engine::Ref<Engine::Transform> parent);

/// The log cannot be cleared while the game runs, so this does nothing.
inline void ClearLog() {}

}  // namespace Pellum::Framework::Helper

namespace Game {
namespace Helper = Pellum::Framework::Helper;
}
