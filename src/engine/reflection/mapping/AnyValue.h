#pragma once

#include <variant>

#include "engine/base/DateTime.h"
#include "engine/reflection/TypeOf.h"

namespace Engine {

/// Numbers, flags, texts, dates and enumerations: the kinds that convert into each other.
template <class T>
concept SimpleValue =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, DateTime>;

class NotConvertible final : public Error {
public:
    using Error::Error;
};

/// The enumerations that a stored text may name: those that the program ever puts into, or takes from, an `AnyValue`.
namespace StoredEnumerations {

bool Add(const IntegerType& type);
const IntegerType* Find(std::string_view tag);
std::string TagOf(const IntegerType& type);

template <class Enum>
inline const bool isAdded = Add(TypeOf<Enum>());

}  // namespace StoredEnumerations

/// A value whose kind is known only at run time: nothing, a simple value, an array or map of more such values, or a
/// copy of anything else that reflection can describe.
class AnyValue {
public:
    using Array = List<AnyValue>;
    using Map = OrderedMap<std::string, AnyValue>;

    struct Enumerator {
        const IntegerType* Enumeration = nullptr;
        long long Number = 0;
    };

    using Content = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, DateTime,
                                 Enumerator, Array, Map, Value>;

    AnyValue() = default;

    template <class T>
    AnyValue(const T& value) : content(Hold(value)) {}

    const Content& Held() const { return content; }
    bool IsNothing() const { return Find<std::monostate>() != nullptr; }
    bool IsSimple() const { return !IsNothing() && !Find<Array>() && !Find<Map>() && !Find<Value>(); }

    /// The value if it is of exactly this kind, else null: `Find<AnyValue::Map>()`.
    template <class Kind>
    const Kind* Find() const {
        return std::get_if<Kind>(&content);
    }

    /// Converts between numbers, flags and texts; a real becomes the nearest integer, halves the even one. Nothing
    /// becomes an empty optional, text, record or map. Throws `NotConvertible` for what does not fit.
    template <class T>
    T To() const {
        if constexpr (std::is_same_v<T, DateTime>) {
            return ToDate();
        } else if constexpr (requires(T optional) { optional.has_value(); }) {
            return IsNothing() ? T() : T(To<typename T::value_type>());
        } else {
            NoteEnumeration<T>();
            T result{};
            ConvertInto(ValueOf(result));
            return result;
        }
    }

    void ConvertInto(const Value& target) const;

private:
    template <class T>
    static void NoteEnumeration() {
        if constexpr (std::is_enum_v<T>) {
            static_cast<void>(StoredEnumerations::isAdded<T>);
        }
    }

    template <class T>
    static Content Hold(const T& value) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return {};
        } else if constexpr (requires { Content(std::in_place_type<T>, value); }) {
            return Content(std::in_place_type<T>, value);
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_enum_v<T>) {
            NoteEnumeration<T>();
            return Enumerator{&TypeOf<T>(), static_cast<long long>(value)};
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(value);
        } else if constexpr (requires { value.has_value(); }) {
            return value ? Hold(*value) : Content();
        } else {
            const auto copy = std::make_shared<T>(value);
            return Value{&TypeOf<T>(), copy.get(), copy};
        }
    }

    bool ToFlag() const;
    long long ToInteger(const IntegerType& type) const;
    double ToReal() const;
    std::string ToText() const;
    DateTime ToDate() const;
    void CopyInto(const Value& target) const;

    Content content;
};

}  // namespace Engine
