#pragma once

#include <initializer_list>
#include <optional>

#include "engine/reflection/TypeOf.h"

namespace Engine {

/// A fault in a JSON document, which learns its place as it travels outward: "at Wheels.2.Radius: ...".
class PlacedError : public std::exception {
public:
    PlacedError(std::string_view key, const std::exception& inner);
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string place;
    std::string reason;
    std::string message;
};

/// Runs a step of reading; whatever it throws is given the key as its place.
template <class Step>
void AtKey(std::string_view key, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        throw PlacedError(key, error);
    }
}

/// Reads hand-written JSON into described values, strictly: whatever it does not know is an error.
///
/// Records and maps are overlaid, so that only what differs need be written; lists are replaced. A record may also be
/// an array of its first fields in order, and a shared record names a subclass under "class".
class ContentReader {
public:
    virtual ~ContentReader() = default;

    void Read(const Json& json, const Value& target);

    /// Reads an object's members, passing over the keys that the caller has dealt with.
    void ReadMembers(const Json& json, const Value& target, std::initializer_list<std::string_view> handledKeys = {});

    /// A new value of the given type.
    Value ReadNew(const Json& json, const Type& type);

protected:
    /// The object that a reference names. This reader knows no objects; that of the scene layer does.
    virtual Object* Resolve(const Json& json, const RefType& type);

    /// The object that a listener's target names, which has a method of the given name. Null leaves it out.
    virtual Object* ResolveListener(std::string_view target, std::string_view method);

private:
    void ReadRecord(const Json& json, const Value& target);
    void ReadMember(const Json& json, const Member& member, void* self);
    void ReadList(const Json& json, const Value& target);
    void ReadOptional(const Json& json, const Value& target);
    void ReadMap(const Json& json, const Value& target);
    void ReadShared(const Json& json, const Value& target);
    void ReadSignal(const Json& json, const Value& target);
    void ReadListener(const Json& json, const Value& signal);
};

/// Reads one value that holds no references: `ReadJson<Vector3>(json)`.
template <class T>
T ReadJson(const Json& json) {
    T value{};
    ContentReader().Read(json, ValueOf(value));
    return value;
}

/// Lets content give colours by name. `lookUp` answers none for a name that it does not know.
bool AddColorNames(std::optional<Color> (*lookUp)(std::string_view name));

/// Calls a described method that takes no argument, or one that is read from JSON. False when there is no such method.
bool CallByName(Object& object, std::string_view method);
bool CallByName(Object& object, std::string_view method, const Json& argument);

}  // namespace Engine
