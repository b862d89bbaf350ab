/*
 * Keeps the absorbed share of each damage type and does arithmetic on whole sets of them. Set,
 * Combine and the product write through SetValue, which clamps to the limits, so Set and Combine
 * change the limits before they touch an entry. The operators build their result in a fresh object
 * and leave both operands as they were.
 */
#include "game/character/damage/Defence.h"

#include "engine/math/Scalar.h"
#include "engine/reflection/Describe.h"

using namespace Engine;

namespace Game::Character {

void Defence::DefencePrimitive::Describe(TypeBuilder<DefencePrimitive>& type) {
    type.Field("DamageType", &DefencePrimitive::DamageType);
    type.Field("DefenceMultiplier", &DefencePrimitive::DefenceMultiplier);
}

void Defence::Describe(TypeBuilder<Defence>& type) {
    type.Field("defencePrimitives", &Defence::defencePrimitives);
    type.Field("MinLimit", &Defence::MinLimit);
    type.Field("MaxLimit", &Defence::MaxLimit);
    type.Method("GetValue", &Defence::GetValue);
    type.Method("SetValue", &Defence::SetValue);
}

void Defence::Init(int capacity) {
    // A negative capacity counts as none; cast to an unsigned size it would become a huge request.
    defencePrimitives.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
}

float Defence::GetValue(DamageType type) const {
    const auto last = std::find_if(defencePrimitives.rbegin(), defencePrimitives.rend(),
                                   [type](const DefencePrimitive& entry) { return entry.DamageType == type; });
    return last == defencePrimitives.rend() ? 0.0f : last->DefenceMultiplier;
}

void Defence::SetValue(DamageType type, float value) {
    const float limited = Math::Clamp(value, MinLimit, MaxLimit);
    const auto isOfType = [type](const DefencePrimitive& entry) { return entry.DamageType == type; };
    if (DefencePrimitive* first = defencePrimitives.FindIf(isOfType)) {
        first->DefenceMultiplier = limited;
    } else {
        defencePrimitives.push_back({type, limited});
    }
}

void Defence::Set(const Defence& other) {
    MinLimit = other.MinLimit;
    MaxLimit = other.MaxLimit;
    for (const DefencePrimitive& entry : other.defencePrimitives) {
        SetValue(entry.DamageType, entry.DefenceMultiplier);
    }
}

void Defence::Add(const Defence& other) {
    Combine(other, 1.0f);
}

void Defence::Sub(const Defence& other) {
    Combine(other, -1.0f);
}

void Defence::Combine(const Defence& other, float sign) {
    // The sign applies to the entries alone. With limits of 0 to 1 on both sides the range becomes
    // 0 to 2 either way: 0.3 plus 0.1 stores 0.4, while 0.1 minus 0.3 is clamped to 0.
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    for (const DefencePrimitive& entry : other.defencePrimitives) {
        // A type that is missing here counts as 0 and gains an entry.
        SetValue(entry.DamageType, GetValue(entry.DamageType) + sign * entry.DefenceMultiplier);
    }
}

Defence Defence::operator+(const Defence& other) const {
    Defence sum;
    sum.Set(*this);
    sum.Add(other);
    return sum;
}

Defence Defence::operator-(const Defence& other) const {
    Defence difference;
    difference.Set(*this);
    difference.Sub(other);
    return difference;
}

Defence Defence::operator*(float factor) const {
    Defence product;
    product.Set(*this);
    // Each type already has its entry, so SetValue overwrites it and the list does not grow under
    // the loop.
    for (const DefencePrimitive& entry : product.defencePrimitives) {
        product.SetValue(entry.DamageType, entry.DefenceMultiplier * factor);
    }
    return product;
}

}  // namespace Game::Character
