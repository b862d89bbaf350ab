/*
 * Walks a JSON document and a described type side by side and writes the values straight into the
 * target's memory. Read chooses by the type's kind; records, lists, maps and shared records call
 * it again for their parts, each step inside AtKey, so that an error gathers its path on the way
 * out. An error does not undo what was written before it. References and listeners with an object
 * as target go through Resolve and ResolveListener, which a subclass must override to find
 * objects. CallByName uses the same reading for a method's argument.
 */
#include "engine/reflection/ContentReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/base/TypeName.h"

namespace Engine {

namespace {

void Require(bool holds, std::string_view expected, const Json& found) {
    constexpr std::size_t LongestQuote = 60;
    // The JSON is turned to text only on failure, and cut to 60 bytes so that a large document
    // does not swamp the message.
    if (!holds) {
        throw Error("expected {} but found {}", expected, found.dump().substr(0, LongestQuote));
    }
}

long long ReadWholeNumber(const Json& json, const IntegerType& type) {
    // The library keeps 3.0 as a floating-point number, so it is refused here although its value
    // is whole.
    Require(json.is_number_integer(), "a whole number", json);
    const auto number = json.get<long long>();
    // The check comes before Set, which writes to storage that may be narrower: 300 for a type
    // whose Largest is 255 stops here.
    Require(number >= type.Smallest && number <= type.Largest, "a smaller number", json);
    return number;
}

long long ReadEnumeration(const Json& json, const IntegerType& type) {
    // JSON that is not text counts as an unknown name, so an enumerator's number is refused too,
    // with the list of names as the answer.
    const auto value = json.is_string() ? type.Names().ValueOf(json.get_ref<const std::string&>()) : std::nullopt;
    if (!value) {
        List<std::string> names;
        for (const EnumMember& member : type.Names().Members()) {
            names.push_back(member.Name);
        }
        Require(false, "one of " + Text::Join(names, ", "), json);
    }
    return *value;
}

double ReadNumber(const Json& json) {
    // Whole numbers pass as well, so 2 may be written for 2.0.
    Require(json.is_number(), "a number", json);
    return json.get<double>();
}

bool IsWritable(const Member& member) {
    // Running state and properties without a setter fail this, and ReadMembers then treats them
    // like keys that do not exist.
    return member.Role == MemberRole::Field || member.Setter;
}

/// The method that a listener without an argument calls: one that takes the signal's arguments, else one that takes
/// none.
const Method* FindListeningMethod(const ClassType& type, std::string_view name, const SignalType& signal) {
    // The look-up goes by count alone, so the types are compared afterwards. For a signal that
    // carries an int, a method taking a float is passed over and one without parameters is tried;
    // null means that neither exists.
    const Method* method = type.FindMethod(name, signal.Arguments.Count());
    const auto isSame = [](const Type* parameter, const std::type_info* argument) {
        return *parameter->Identity == *argument;
    };
    return method && std::ranges::equal(method->Parameters, signal.Arguments, isSame) ? method
                                                                                      : type.FindMethod(name, 0);
}

bool CallWith(Object& object, std::string_view name, const Json* argument) {
    const Value self = Value::Of(object);
    const Method* method = self ? self.ValueType->As<ClassType>().FindMethod(name, argument ? 1 : 0) : nullptr;
    if (method) {
        // A plain ContentReader knows no objects, so an argument that is a reference can only be
        // null here.
        const Value value = argument ? ContentReader().ReadNew(*argument, *method->Parameters[0]) : Value{};
        // The address of the single Address serves as an argument array of length one. A method
        // without parameters does not read it.
        method->Call(self.Address, &value.Address);
    }
    return method != nullptr;
}

}  // namespace

PlacedError::PlacedError(std::string_view key, const std::exception& inner) {
    const auto* placed = dynamic_cast<const PlacedError*>(&inner);
    // Each AtKey on the way out puts its key in front: Radius becomes 2.Radius, then
    // Wheels.2.Radius. The reason is carried over by itself, so that the "at ..." text is not
    // nested.
    place = placed ? fmt::format("{}.{}", key, placed->place) : std::string(key);
    reason = placed ? placed->reason : inner.what();
    message = fmt::format("at {}: {}", place, reason);
}

void ContentReader::Read(const Json& json, const Value& target) {
    const Type& type = *target.ValueType;
    switch (type.Kind) {
        case TypeKind::Flag:
            Require(json.is_boolean(), "true or false", json);
            target.As<bool>() = json.get<bool>();
            return;
        case TypeKind::Integer:
            return type.As<IntegerType>().Set(target.Address, ReadWholeNumber(json, type.As<IntegerType>()));
        case TypeKind::Enumeration:
            return type.As<IntegerType>().Set(target.Address, ReadEnumeration(json, type.As<IntegerType>()));
        case TypeKind::Float:
            target.As<float>() = static_cast<float>(ReadNumber(json));
            return;
        case TypeKind::Double:
            target.As<double>() = ReadNumber(json);
            return;
        case TypeKind::Text:
            Require(json.is_string(), "a text", json);
            target.As<std::string>() = json.get<std::string>();
            return;
        case TypeKind::Json:
            target.As<Json>() = json;
            return;
        case TypeKind::Class:
            return ReadRecord(json, target);
        case TypeKind::List:
            return ReadList(json, target);
        case TypeKind::Optional:
            return ReadOptional(json, target);
        case TypeKind::Map:
            return ReadMap(json, target);
        case TypeKind::Reference:
            // Null clears the reference without asking Resolve, so null works even in a reader
            // that knows no objects.
            return type.As<RefType>().Store(target.Address,
                                            json.is_null() ? nullptr : Resolve(json, type.As<RefType>()));
        case TypeKind::Shared:
            return ReadShared(json, target);
        case TypeKind::Weak:
            throw Error("content cannot set a weak pointer");
        case TypeKind::Signal:
            return ReadSignal(json, target);
    }
}

void ContentReader::ReadMembers(const Json& json, const Value& target,
                                std::initializer_list<std::string_view> handledKeys) {
    const auto& type = target.ValueType->As<ClassType>();
    Require(json.is_object(), "the fields of a " + type.Name, json);
    // Members are gathered first and written afterwards. An unknown key therefore throws before
    // this record is touched, and setters run in the order of description, whatever the order in
    // the JSON.
    List<std::pair<const Member*, const Json*>> given;
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        if (std::ranges::find(handledKeys, entry.key()) != handledKeys.end()) {
            continue;
        }
        const Member* member = type.FindMember(entry.key());
        if (!member || !IsWritable(*member)) {
            throw Error("{} has no field \"{}\"", type.Name, entry.key());
        }
        given.emplace_back(member, &entry.value());
    }
    // Members lie in one list, so their addresses give the order of description.
    std::ranges::sort(given);
    for (const auto& entry : given) {
        AtKey(entry.first->Name, [&] { ReadMember(*entry.second, *entry.first, target.Address); });
    }
}

// Fields that the JSON leaves out keep what Value::New gave them.
Value ContentReader::ReadNew(const Json& json, const Type& type) {
    Value value = Value::New(type);
    Read(json, value);
    return value;
}

Object* ContentReader::Resolve(const Json& json, const RefType&) {
    throw Error("the reference {} cannot be followed here", json.dump());
}

Object* ContentReader::ResolveListener(std::string_view target, std::string_view) {
    throw Error("the listener \"{}\" cannot be found here", target);
}

void ContentReader::ReadRecord(const Json& json, const Value& target) {
    const auto& type = target.ValueType->As<ClassType>();
    const ClassDescription& description = type.Description();
    // The short form goes first, so that it can claim or refuse an array before the array is read
    // by position.
    if (description.ReadShortForm && description.ReadShortForm(target.Address, json)) {
        return;
    }
    if (!json.is_array()) {
        return ReadMembers(json, target);
    }
    std::size_t next = 0;
    for (const Member& member : description.Members) {
        // Only fields take up a place in the array; state and properties are skipped. When the
        // entries run out, the remaining fields keep their values.
        if (member.Role == MemberRole::Field && next < json.size()) {
            AtKey(member.Name, [&] { ReadMember(json[next++], member, target.Address); });
        }
    }
    // Entries left over mean that the array was too long: for five entries and a Rect, next stops
    // at 4 and the message names 4 fields.
    Require(next == json.size(), fmt::format("at most the {} fields of a {}", next, type.Name), json);
}

// A property's getter yields a copy, so the JSON is laid over that copy and the setter must hand
// it back, or the change would be lost. Starting from the present value lets {"y": 5} change one
// component of a vector property.
void ContentReader::ReadMember(const Json& json, const Member& member, void* self) {
    const Value value = member.Get(self);
    Read(json, value);
    if (member.Setter) {
        member.Set(self, value);
    }
}

void ContentReader::ReadList(const Json& json, const Value& target) {
    const auto& type = target.ValueType->As<ListType>();
    Require(json.is_array(), "a list", json);
    const int count = static_cast<int>(json.size());
    // A list that cannot take this count answers false, and the message then gives the count it
    // does have.
    if (!type.Reset(target.Address, count)) {
        throw Error("expected {} entries but found {}", type.Count(target.Address), count);
    }
    for (int index = 0; index < count; ++index) {
        AtKey(std::to_string(index), [&] { Read(json[index], {type.Element, type.At(target.Address, index)}); });
    }
}

// An optional is handled as a list of no entries or one.
void ContentReader::ReadOptional(const Json& json, const Value& target) {
    const auto& type = target.ValueType->As<ListType>();
    const int count = json.is_null() ? 0 : 1;
    // Reset is skipped when a value is already there, so that the JSON is laid over it instead of
    // over a new one.
    if (type.Count(target.Address) != count) {
        type.Reset(target.Address, count);
    }
    if (count > 0) {
        Read(json, {type.Element, type.At(target.Address, 0)});
    }
}

// The map is not cleared: entries that the JSON does not name stay, and those it names are
// overlaid.
void ContentReader::ReadMap(const Json& json, const Value& target) {
    const auto& type = target.ValueType->As<MapType>();
    Require(json.is_object(), "an object", json);
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        AtKey(entry.key(), [&] {
            // JSON keys are text, so for other key types the text is parsed as JSON itself: with
            // int keys, "3" becomes the number 3.
            const bool isNamed = type.Key->Kind == TypeKind::Text || type.Key->Kind == TypeKind::Enumeration;
            const Value key = ReadNew(isNamed ? Json(entry.key()) : ParseJson(entry.key()), *type.Key);
            Read(entry.value(), {type.Element, type.FindOrAdd(target.Address, key.Address)});
        });
    }
}

void ContentReader::ReadShared(const Json& json, const Value& target) {
    const auto& type = target.ValueType->As<PointerType>();
    if (json.is_null()) {
        return type.Store(target.Address, {});
    }
    // The present record is the starting point, unless "class" asks for a new one.
    Value record = type.Load(target.Address);
    if (json.contains("class")) {
        // Passing the target type as base refuses a class that could not be held by this pointer.
        // ReadMembers is called directly, since "class" is no member and must be skipped.
        record = Value::New(ClassRegistry::Get(ReadJson<std::string>(json["class"]), type.Target));
        ReadMembers(json, record, {"class"});
    } else {
        record = record ? record : Value::New(*type.Target);
        ReadRecord(json, record);
    }
    // Storing comes last, so when a new record fails to read, the pointer still holds the old one.
    type.Store(target.Address, record);
}

void ContentReader::ReadSignal(const Json& json, const Value& target) {
    Require(json.is_array(), "a list of listeners", json);
    // Clearing first makes the JSON replace the listeners, so reading the same content twice does
    // not bind them twice.
    target.As<UntypedSignal>().ClearBound();
    for (std::size_t index = 0; index < json.size(); ++index) {
        AtKey(std::to_string(index), [&] { ReadListener(json[index], target); });
    }
}

void ContentReader::ReadListener(const Json& json, const Value& signal) {
    const bool hasArgument = json.contains("argument");
    // Comparing the size refuses stray keys without naming them: exactly two keys, or three with
    // "argument".
    Require(json.contains("target") && json.contains("method") && json.size() == (hasArgument ? 3U : 2U),
            "\"target\", \"method\" and perhaps \"argument\"", json);
    const auto target = ReadJson<std::string>(json["target"]);
    const auto name = ReadJson<std::string>(json["method"]);

    // A target such as "::Game::Audio" names a class instead of an object; the first two
    // characters are cut off before the registry is asked.
    const bool isStatic = target.starts_with("::");
    Object* owner = isStatic ? nullptr : ResolveListener(target, name);
    // A null owner is no error here: the listener is simply left out.
    if (!isStatic && !owner) {
        return;
    }
    const ClassType& type = owner ? Value::Of(*owner).ValueType->As<ClassType>() : ClassRegistry::Get(target.substr(2));
    const Method* method =
        hasArgument ? type.FindMethod(name, 1) : FindListeningMethod(type, name, signal.ValueType->As<SignalType>());
    // A class target gives no object to call on, so only a static method will do.
    if (!method || (!owner && !method->IsStatic)) {
        throw Error("{} has no method \"{}\" that fits this listener", type.Name, name);
    }
    // The argument is read once, when the listener is bound, and a wrong type is reported then and
    // not when the signal fires.
    const Value constant = hasArgument ? ReadNew(json["argument"], *method->Parameters[0]) : Value{};
    const bool passesObject = constant && constant.ValueType->Kind == TypeKind::Reference;
    // The object's id goes to Bind apart from the constant, and the call gets the object back as a
    // parameter.
    const ObjectId passed = passesObject ? constant.As<UntypedRef>().Id() : ObjectId{};
    signal.As<UntypedSignal>().Bind(
        owner, passed, [method, constant, passesObject](Object* listener, Object* object, void* const* arguments) {
            // Copies of a template share the constant, but each passes its own object.
            if (passesObject) {
                constant.ValueType->As<RefType>().Store(constant.Address, object);
            }
            // The method was looked up in the object's own class, so it needs the address of the
            // whole object, which dynamic_cast<void*> gives even when Object is not its first
            // base. A null listener stays null for static methods.
            method->Call(dynamic_cast<void*>(listener), constant ? &constant.Address : arguments);
        });
}

bool CallByName(Object& object, std::string_view method) {
    return CallWith(object, method, nullptr);
}

// A JSON null still counts as an argument, so this looks for a method with one parameter.
bool CallByName(Object& object, std::string_view method, const Json& argument) {
    return CallWith(object, method, &argument);
}

}  // namespace Engine
