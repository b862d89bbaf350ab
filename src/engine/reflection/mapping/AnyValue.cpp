/*
 * Converts a value whose type is known only at run time into a target of another such type.
 * `ConvertInto` picks the conversion by the target's kind, and kinds without one go to `CopyInto`,
 * which copies equal types or shares a record. Whole numbers are looked for before reals, so that
 * large ones keep their last digits. What does not fit throws before the target is written. A
 * separate table maps the tags of stored enumerations to their types.
 */
#include "engine/reflection/mapping/AnyValue.h"

#include <cmath>

#include "engine/base/Text.h"
#include "engine/base/TypeName.h"

namespace Engine {
namespace {

// Built at the first call, so an enumeration can be added even while other globals are still being
// initialized.
OrderedMap<std::string, const IntegerType*>& EnumerationsByTag() {
    static OrderedMap<std::string, const IntegerType*> enumerations;
    return enumerations;
}

[[noreturn]] void ThrowNotConvertible(std::string_view wanted) {
    throw NotConvertible("the value cannot be converted to {}", wanted);
}

template <class Number>
Number Required(std::optional<Number> number, std::string_view wanted) {
    if (!number) {
        ThrowNotConvertible(wanted);
    }
    return *number;
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
// upper bound is exclusive because 2^63 is a valid double but one too large for `long long`, while
// -2^63 fits. NaN fails both comparisons and gives nothing.
std::optional<long long> Rounded(double real) {
    constexpr double IntegerLimit = 0x1p63;
    const double rounded = std::nearbyint(real);
    const bool fits = rounded >= -IntegerLimit && rounded < IntegerLimit;
    return fits ? std::optional(static_cast<long long>(rounded)) : std::nullopt;
}

/// The number in a flag, an integer or an enumerator, which a detour through a real might change.
std::optional<long long> WholeNumberIn(const AnyValue& value) {
    if (const bool* flag = value.Find<bool>()) {
        return *flag ? 1 : 0;
    }
    if (const int* integer = value.Find<int>()) {
        return *integer;
    }
    if (const std::int64_t* integer = value.Find<std::int64_t>()) {
        return *integer;
    }
    const auto* enumerator = value.Find<AnyValue::Enumerator>();
    return enumerator ? std::optional(enumerator->Number) : std::nullopt;
}

// Names are tried first, with the text as it stands; only the number is read from trimmed text.
std::optional<long long> ParseIntegerOrName(std::string_view text, const IntegerType& type) {
    const std::optional<long long> named = type.Names ? type.Names().ValueOf(text) : std::nullopt;
    return named ? named : Text::ParseInteger(Text::Trim(text));
}

// 1e39 is finite but overflows a float, so it throws; a real that was infinite already passes
// through.
float Narrowed(double real) {
    const auto narrowed = static_cast<float>(real);
    if (std::isinf(narrowed) && std::isfinite(real)) {
        ThrowNotConvertible("a 32-bit real");
    }
    return narrowed;
}

}  // namespace

// Keeps the type's address, so the type must live as long as the table. A second type with the
// same tag replaces the first.
bool StoredEnumerations::Add(const IntegerType& type) {
    EnumerationsByTag()[TagOf(type)] = &type;
    return true;
}

const IntegerType* StoredEnumerations::Find(std::string_view tag) {
    const IntegerType* const* found = EnumerationsByTag().Find(tag);
    return found ? *found : nullptr;
}

std::string StoredEnumerations::TagOf(const IntegerType& type) {
    return Text::Replace(FullTypeName(*type.Identity), "::", ".");
}

void AnyValue::ConvertInto(const Value& target) const {
    switch (target.ValueType->Kind) {
        case TypeKind::Flag:
            target.As<bool>() = ToFlag();
            break;
        case TypeKind::Integer:
        case TypeKind::Enumeration: {
            const auto& type = target.ValueType->As<IntegerType>();
            type.Set(target.Address, ToInteger(type));
            break;
        }
        case TypeKind::Float:
            target.As<float>() = Narrowed(ToReal());
            break;
        case TypeKind::Double:
            target.As<double>() = ToReal();
            break;
        case TypeKind::Text:
            target.As<std::string>() = ToText();
            break;
        default:
            CopyInto(target);
    }
}

// Text must be "true" or "false" in any letter case, so the text "1" throws although the number 1
// is true. Other values count as true when they are not zero.
bool AnyValue::ToFlag() const {
    const std::string* text = Find<std::string>();
    if (!text) {
        return ToReal() != 0.0;
    }
    const std::string word = Text::ToLower(Text::Trim(*text));
    if (word != "true" && word != "false") {
        ThrowNotConvertible("a flag");
    }
    return word == "true";
}

// A flag, integer or enumerator is taken exactly: 9007199254740993 would become 9007199254740992
// on its way through a double. Only then come text and rounded reals. The range check is last and
// covers every source, so 300 throws for a type that ends at 255.
long long AnyValue::ToInteger(const IntegerType& type) const {
    std::optional<long long> number = WholeNumberIn(*this);
    if (!number) {
        const std::string* text = Find<std::string>();
        number = text ? ParseIntegerOrName(*text, type) : Rounded(ToReal());
    }
    if (!number || *number < type.Smallest || *number > type.Largest) {
        ThrowNotConvertible(ShortTypeName(*type.Identity));
    }
    return *number;
}

double AnyValue::ToReal() const {
    if (const float* real = Find<float>()) {
        return *real;
    }
    if (const double* real = Find<double>()) {
        return *real;
    }
    if (const std::string* text = Find<std::string>()) {
        return Required(Text::ParseReal(Text::Trim(*text)), "a number");
    }
    // Reached by whole numbers, and by everything that is no number, such as a date or nothing,
    // which throws.
    return static_cast<double>(Required(WholeNumberIn(*this), "a number"));
}

// Flags and enumerators must come before the last line, where `WholeNumberIn` would turn them into
// plain numbers. `ToFlag` ignores letter case, so "True" reads back.
std::string AnyValue::ToText() const {
    if (const std::string* text = Find<std::string>()) {
        return *text;
    }
    if (const bool* flag = Find<bool>()) {
        return *flag ? "True" : "False";
    }
    if (const Enumerator* enumerator = Find<Enumerator>()) {
        return enumerator->Enumeration->Names().NameOf(enumerator->Number);
    }
    if (const float* real = Find<float>()) {
        return Text::FromNumber(*real);
    }
    if (const double* real = Find<double>()) {
        return Text::FromNumber(*real);
    }
    if (const DateTime* date = Find<DateTime>()) {
        return date->ToIsoText();
    }
    return IsNothing() ? std::string() : std::to_string(Required(WholeNumberIn(*this), "a text"));
}

DateTime AnyValue::ToDate() const {
    const DateTime* date = Find<DateTime>();
    return date ? *date : Required(DateTime::FromIsoText(ToText()), "a date");
}

// Nothing becomes a default value of the target's type, which for a shared pointer is null; a type
// that cannot be made throws from `Value::New`.
void AnyValue::CopyInto(const Value& target) const {
    const Type& type = *target.ValueType;
    const Value held = IsNothing() ? Value::New(type) : (Find<Value>() ? *Find<Value>() : Value());
    if (held && *held.ValueType->Identity == *type.Identity && type.Assign) {
        type.Assign(target.Address, held.Address);
    } else if (held && held.ValueType->Kind == TypeKind::Class && type.Kind == TypeKind::Shared) {
        // The record is shared, not copied, so changes through the pointer show in the held value
        // as well. `Store` throws when its class is not derived from the target.
        type.As<PointerType>().Store(target.Address, held);
    } else {
        ThrowNotConvertible(ShortTypeName(*type.Identity));
    }
}

}  // namespace Engine
