#pragma once

namespace Game::Character {

/// One counter of the wallet, which never leaves its limits.
class InfoItem {
public:
    static constexpr int UniversalMaxValue = 1'000'000;

    InfoItem() = default;
    InfoItem(int current, int min, int max, float vipPercent, int saveStep);

    int minValue = 0;
    int maxValue = UniversalMaxValue;
    float vipMultipler = 1.0f;  ///< the bonus in percent for each VIP level
    int changeToSave = 1;       ///< the rise since the last write that causes the next

    int Value() const { return currentValue; }
    void SetValue(long long value);

    /// Adds the amount with the bonus of this VIP level.
    void ChangeCurrentValue(int amount, int vipLevel);

    /// What a VIP level adds to an amount.
    float VipBonus(int amount, int vipLevel) const;

    /// The latest change as it was asked for, before the limits cut it.
    long long LastValueChange() const { return lastValueChange; }

    /// Whether the counter has risen by its save step. True once for each such rise.
    bool TakeSaveRequest();

private:
    int currentValue = 0;
    int lastSavedValue = 0;
    long long lastValueChange = 0;
};

}  // namespace Game::Character
