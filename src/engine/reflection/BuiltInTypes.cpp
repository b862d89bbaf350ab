/*
 * Describes the plain values and the maths types to reflection, so that content can be read into
 * them. Each MakeType overload builds its type on the first call and hands back the same object
 * afterwards. The Describe functions list fields in the order in which a JSON array fills them,
 * and some add a short form, which ContentReader::ReadRecord tries before anything else. A
 * short-form reader answers false to pass the JSON on to the ordinary reading, and throws to stop
 * it.
 */
#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/reflection/ContentReader.h"
#include "engine/reflection/Describe.h"

namespace Engine {

namespace {

// The static inside a template gives one object for each T, so references to it stay good until
// the program ends.
template <class T>
const Type& SimpleType(TypeKind kind) {
    static const Type type = Reflection::BeginType<Type, T>(kind);
    return type;
}

/// The maths types lie below reflection, so they are described from outside.
template <class T, void (*Describe)(TypeBuilder<T>&)>
const ClassType& MathType() {
    // Publish adds an entry on each call, so the static makes it run once for each T. It files the
    // type by identity only, not under the names that ClassRegistry::Find searches.
    static const ClassType& published = []() -> const ClassType& {
        auto type = Reflection::BeginType<ClassType, T>(TypeKind::Class);
        // Describe is only stored here, so publishing a type does not yet need the types of its
        // fields.
        type.FillDescription = [](ClassDescription& description) { Reflection::RunDescribe<T>(Describe, description); };
        return ClassType::Publish(type);
    }();
    return published;
}

/// One number stands for a vector of equal components; an array must give them all.
template <class Vector, std::size_t Size>
bool ReadVector(Vector& vector, const Json& json) {
    // ReadRecord would take a short array as the first fields only, so [1, 2] for a Vector3 has to
    // be stopped here. [1, 2, 3] passes, gets false below and is read field by field.
    if (json.is_array() && json.size() != Size) {
        throw Error("expected {} numbers but found {}", Size, json.size());
    }
    if (json.is_number()) {
        vector = Vector::One * json.get<float>();
    }
    return json.is_number();
}

// Three numbers are angles and are read as a Vector3; four, such as [0, 0, 0, 1], answer false and
// fill x, y, z and w.
bool ReadEulerAngles(Quaternion& rotation, const Json& json) {
    const bool isEuler = json.is_array() && json.size() == 3;
    if (isEuler) {
        rotation = Quaternion::Euler(ReadJson<Vector3>(json));
    }
    return isEuler;
}

// Built on first use, so AddColorNames may run during static initialisation. Color::Parse is there
// from the start.
List<std::optional<Color> (*)(std::string_view)>& ColorLookUps() {
    static List<std::optional<Color> (*)(std::string_view)> lookUps{&Color::Parse};
    return lookUps;
}

// The first look-up that answers decides. Text that none of them knows throws, while JSON of
// another kind goes on to the r, g, b and a fields.
bool ReadColorText(Color& color, const Json& json) {
    if (!json.is_string()) {
        return false;
    }
    for (const auto lookUp : ColorLookUps()) {
        if (const std::optional<Color> found = lookUp(json.get_ref<const std::string&>())) {
            color = *found;
            return true;
        }
    }
    throw Error("{} is not a colour", json.dump());
}

// Takes a number as a constant curve, an array as the keys, or an object with "keys" and perhaps
// "loop". An object without "keys" answers false and is read by the described names, Keys and
// Loops.
bool ReadCurve(Curve& curve, const Json& json) {
    if (json.is_number()) {
        curve = Curve::Constant(json.get<float>());
        return true;
    }
    const bool hasOptions = json.contains("keys");
    if (!hasOptions && !json.is_array()) {
        return false;
    }
    const Json& keys = hasOptions ? json["keys"] : json;
    curve = {ReadJson<List<CurveKey>>(keys), hasOptions && json.value("loop", false)};
    // Keys with equal times pass, as does an empty list.
    if (!std::ranges::is_sorted(curve.Keys, {}, &CurveKey::Time)) {
        throw Error("the curve's keys are not in order of time");
    }
    for (int index = 0; index < curve.Keys.Count(); ++index) {
        // A key such as [1, 5] gives only time and value, so its slopes are left to Straighten;
        // [1, 5, 0, 0] spells them out and is not passed to it.
        if (keys[index].size() <= 2) {
            curve.Straighten(index);
        }
    }
    return true;
}

void DescribeVector2(TypeBuilder<Vector2>& type) {
    type.Field("x", &Vector2::x);
    type.Field("y", &Vector2::y);
    // This has no setter, so ReadMembers refuses content that gives "length".
    type.Property("length", &Vector2::Length);
    type.ShortForm(&ReadVector<Vector2, 2>);
}

void DescribeVector3(TypeBuilder<Vector3>& type) {
    type.Field("x", &Vector3::x);
    type.Field("y", &Vector3::y);
    type.Field("z", &Vector3::z);
    type.Property("length", &Vector3::Length);
    type.ShortForm(&ReadVector<Vector3, 3>);
}

template <class T>
void DescribeFourComponents(TypeBuilder<T>& type) {
    type.Field("x", &T::x);
    type.Field("y", &T::y);
    type.Field("z", &T::z);
    type.Field("w", &T::w);
}

void DescribeQuaternion(TypeBuilder<Quaternion>& type) {
    DescribeFourComponents(type);
    type.Property("euler", &Quaternion::EulerAngles);
    type.ShortForm(&ReadEulerAngles);
}

// There is no short form, so an array goes by position: [[1, 2, 3]] sets Position and leaves
// Rotation and Scale as they were.
void DescribePose(TypeBuilder<Pose>& type) {
    type.Field("Position", &Pose::Position);
    type.Field("Rotation", &Pose::Rotation);
    type.Field("Scale", &Pose::Scale);
}

// An array of three sets r, g and b and leaves a as it was.
void DescribeColor(TypeBuilder<Color>& type) {
    type.Field("r", &Color::r);
    type.Field("g", &Color::g);
    type.Field("b", &Color::b);
    type.Field("a", &Color::a);
    type.ShortForm(&ReadColorText);
}

void DescribeRect(TypeBuilder<Rect>& type) {
    type.Field("x", &Rect::x);
    type.Field("y", &Rect::y);
    type.Field("width", &Rect::width);
    type.Field("height", &Rect::height);
}

void DescribeBounds(TypeBuilder<Bounds>& type) {
    type.Field("Center", &Bounds::Center);
    type.Field("Extents", &Bounds::Extents);
}

// ReadCurve counts on Time and Value coming first: an array of two entries is a key without
// slopes.
void DescribeCurveKey(TypeBuilder<CurveKey>& type) {
    type.Field("Time", &CurveKey::Time);
    type.Field("Value", &CurveKey::Value);
    type.Field("InSlope", &CurveKey::InSlope);
    type.Field("OutSlope", &CurveKey::OutSlope);
}

void DescribeCurve(TypeBuilder<Curve>& type) {
    type.Field("Keys", &Curve::Keys);
    type.Field("Loops", &Curve::Loops);
    type.ShortForm(&ReadCurve);
}

}  // namespace

bool AddColorNames(std::optional<Color> (*lookUp)(std::string_view name)) {
    return ColorLookUps().AddUnique(lookUp);
}

namespace Reflection {

// clang-format off
const Type& MakeType(Tag<bool>) { return SimpleType<bool>(TypeKind::Flag); }
const Type& MakeType(Tag<float>) { return SimpleType<float>(TypeKind::Float); }
const Type& MakeType(Tag<double>) { return SimpleType<double>(TypeKind::Double); }
const Type& MakeType(Tag<std::string>) { return SimpleType<std::string>(TypeKind::Text); }
const Type& MakeType(Tag<Json>) { return SimpleType<Json>(TypeKind::Json); }
const ClassType& MakeType(Tag<Vector2>) { return MathType<Vector2, DescribeVector2>(); }
const ClassType& MakeType(Tag<Vector3>) { return MathType<Vector3, DescribeVector3>(); }
const ClassType& MakeType(Tag<Vector4>) { return MathType<Vector4, DescribeFourComponents<Vector4>>(); }
const ClassType& MakeType(Tag<Quaternion>) { return MathType<Quaternion, DescribeQuaternion>(); }
const ClassType& MakeType(Tag<Pose>) { return MathType<Pose, DescribePose>(); }
const ClassType& MakeType(Tag<Color>) { return MathType<Color, DescribeColor>(); }
const ClassType& MakeType(Tag<Rect>) { return MathType<Rect, DescribeRect>(); }
const ClassType& MakeType(Tag<Bounds>) { return MathType<Bounds, DescribeBounds>(); }
const ClassType& MakeType(Tag<CurveKey>) { return MathType<CurveKey, DescribeCurveKey>(); }
const ClassType& MakeType(Tag<Curve>) { return MathType<Curve, DescribeCurve>(); }
// clang-format on

const IntegerType& MakeType(Tag<int>) {
    static const IntegerType type = MakeIntegerType<int, int>(TypeKind::Integer);
    return type;
}

// BeginType learns only of UntypedRef, so the caller supplies what tells one reference type from
// another.
RefType MakeRefType(const std::type_info& identity, const ClassType* target, void* (*cast)(Object*)) {
    auto type = BeginType<RefType, UntypedRef>(TypeKind::Reference);
    type.Identity = &identity;
    type.Target = target;
    type.Cast = cast;
    return type;
}

// FindListeningMethod compares these arguments, in this order, with the types of a method's
// parameters.
SignalType MakeSignalType(const std::type_info& identity, std::initializer_list<const std::type_info*> arguments) {
    auto type = BeginType<SignalType, UntypedSignal>(TypeKind::Signal);
    type.Identity = &identity;
    type.Arguments = arguments;
    return type;
}

}  // namespace Reflection

}  // namespace Engine
