#include "game/camera/config/Param.h"

#include "engine/base/Enumeration.h"
#include "engine/reflection/mapping/AnyValue.h"
#include "game/camera/utilities/Interpolation.h"

using namespace Engine;

namespace Game::Cameras {

namespace {

const AnyValue& ElementOf(const AnyValue::Array& array, int index) {
    if (!array.HasIndex(index) || !array[index].IsSimple()) {
        throw Error("its array lacks a value at place {}", index);
    }
    return array[index];
}

float NumberIn(const AnyValue::Array& array, int index) {
    const auto number = ElementOf(array, index).To<float>();
    if (!std::isfinite(number)) {
        throw Error("the number at place {} is not finite", index);
    }
    return number;
}

SelectionParam SelectionIn(const AnyValue::Array& array) {
    constexpr int FirstOption = 2;
    SelectionParam selection{ElementOf(array, 1).To<int>(), {}};
    for (int place = FirstOption; place < array.Count(); ++place) {
        selection.value.push_back(ElementOf(array, place).To<std::string>());
    }
    if (!selection.value.HasIndex(selection.index)) {
        throw Error("it has no option {}", selection.index);
    }
    return selection;
}

template <class Simple>
AnyValue::Array ElementsOf(const Simple& value) {
    return {AnyValue(value)};
}

AnyValue::Array ElementsOf(const RangeParam& range) {
    return {range.value, range.min, range.max};
}

AnyValue::Array ElementsOf(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

AnyValue::Array ElementsOf(const Vector2& vector) {
    return {vector.x, vector.y};
}

AnyValue::Array ElementsOf(const SelectionParam& selection) {
    AnyValue::Array elements{AnyValue(selection.index)};
    elements.insert(elements.end(), selection.value.begin(), selection.value.end());
    return elements;
}

}  // namespace

Param Param::Deserialize(const AnyValue& array) {
    const AnyValue::Array* elements = array.Find<AnyValue::Array>();
    if (!elements) {
        throw Error("it is not an array");
    }
    const auto kindName = ElementOf(*elements, 0).To<std::string>();
    const std::optional<ConfigValue> kind = ParseEnum<ConfigValue>(kindName);
    if (!kind) {
        throw Error("there is no kind \"{}\"", kindName);
    }
    switch (*kind) {
        case ConfigValue::Bool:
            return ElementOf(*elements, 1).To<bool>();
        case ConfigValue::Range:
            return RangeParam{NumberIn(*elements, 1), NumberIn(*elements, 2), NumberIn(*elements, 3)};
        case ConfigValue::Vector3:
            return Vector3{NumberIn(*elements, 1), NumberIn(*elements, 2), NumberIn(*elements, 3)};
        case ConfigValue::Vector2:
            return Vector2{NumberIn(*elements, 1), NumberIn(*elements, 2)};
        case ConfigValue::String:
            return ElementOf(*elements, 1).To<std::string>();
        case ConfigValue::Selection:
            break;
    }
    return SelectionIn(*elements);
}

AnyValue Param::Serialize() const {
    AnyValue::Array array{AnyValue(EnumName(Type()))};
    array.Append(std::visit([](const auto& value) { return ElementsOf(value); }, *this));
    return array;
}

void Param::Interpolate(const Param& from, const Param& to, float t) {
    using Interpolation::LerpS2;
    if (t >= 1.0f || from.Type() != to.Type()) {
        *this = to;
        return;
    }
    if (const auto* goal = std::get_if<RangeParam>(&to)) {
        const auto& start = std::get<RangeParam>(from);
        *this = RangeParam{LerpS2(start.value, goal->value, t), LerpS2(start.min, goal->min, t),
                           LerpS2(start.max, goal->max, t)};
    } else if (to.Type() == ConfigValue::Vector3) {
        *this = LerpS2(std::get<Vector3>(from), std::get<Vector3>(to), t);
    } else if (to.Type() == ConfigValue::Vector2) {
        *this = LerpS2(std::get<Vector2>(from), std::get<Vector2>(to), t);
    } else {
        *this = to;
    }
}

}  // namespace Game::Cameras
