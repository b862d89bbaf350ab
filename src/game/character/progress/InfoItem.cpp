/*
 * Keeps one integer counter within its limits and tells its owner when it has risen far enough to
 * be stored. ChangeCurrentValue adds any VIP bonus and leaves the limits to SetValue.
 */
#include "game/character/progress/InfoItem.h"

#include "engine/math/Scalar.h"

namespace Game::Character {

InfoItem::InfoItem(int current, int min, int max, float vipPercent, int saveStep)
    : minValue(min),
      maxValue(max),
      vipMultipler(vipPercent),
      changeToSave(saveStep),
      currentValue(current),
      lastSavedValue(current) {}

void InfoItem::SetValue(long long value) {
    // Taken before the limits apply: setting 130 at 90 of 100 records 40 and stores 100.
    lastValueChange = value - currentValue;
    currentValue = static_cast<int>(Engine::Math::Clamp<long long>(value, minValue, maxValue));
}

void InfoItem::ChangeCurrentValue(int amount, int vipLevel) {
    // A large amount without a bonus stays exact, which it would not as a float.
    const long long change =
        vipLevel == 0 ? amount : Engine::Math::TruncateToInt(static_cast<float>(amount) + VipBonus(amount, vipLevel));
    SetValue(currentValue + change);
}

float InfoItem::VipBonus(int amount, int vipLevel) const {
    constexpr float Percent = 100.0f;
    // At 10 percent for each level, level 2 adds 100 to an amount of 500.
    return vipMultipler * static_cast<float>(vipLevel) * static_cast<float>(amount) / Percent;
}

bool InfoItem::TakeSaveRequest() {
    // A fall leaves the mark alone: saved at 5000 with a step of 1000, a counter that drops to
    // 3000 is next due at 6000.
    const bool isDue = static_cast<long long>(currentValue) - lastSavedValue >= changeToSave;
    if (isDue) {
        lastSavedValue = currentValue;
    }
    return isDue;
}

}  // namespace Game::Character
