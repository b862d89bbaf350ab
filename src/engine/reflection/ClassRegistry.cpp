/*
 * Keeps the published classes and finds them by C++ identity, by name or by stored name.
 * ClassType::Publish comes first, since Add files a pointer to the object it is given. Searches by
 * name see only the classes that were added, whereas ClassWithIdentity sees those that were
 * published.
 */
#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "engine/reflection/Type.h"

namespace Engine {

namespace {

struct Classes {
    // A deque does not move its elements when it grows at the end, and the maps below hold
    // pointers and views into them.
    std::deque<ClassType> Published;
    std::unordered_map<std::type_index, const ClassType*> ByIdentity;
    std::multimap<std::string_view, const ClassType*> RegisteredByName;
};

// REGISTER_CLASS calls Add from static initialisers in other sources, so the registry must be
// built on first use.
Classes& TheClasses() {
    static Classes classes;
    return classes;
}

bool AnswersTo(const ClassType& type, std::string_view name) {
    // The added "::" stops part of a word from matching: Game::Car answers to Car but not to ar.
    return type.FullName == name || type.FullName.ends_with(fmt::format("::{}", name));
}

}  // namespace

const ClassType& ClassType::Publish(ClassType type) {
    type.FullName = FullTypeName(*type.Identity);
    type.Name = WithoutScope(type.FullName);
    const ClassType& published = TheClasses().Published.emplace_back(std::move(type));
    TheClasses().ByIdentity[*published.Identity] = &published;
    return published;
}

const ClassType* ClassWithIdentity(const std::type_info& identity) {
    const auto found = TheClasses().ByIdentity.find(identity);
    return found == TheClasses().ByIdentity.end() ? nullptr : found->second;
}

bool ClassRegistry::Add(const ClassType& type) {
    TheClasses().RegisteredByName.emplace(type.Name, &type);
    return true;
}

List<const ClassType*> ClassRegistry::All() {
    List<const ClassType*> all;
    for (const auto& [name, type] : TheClasses().RegisteredByName) {
        all.push_back(type);
    }
    // Classes that share a short name lie in order of registration, which can vary; sorting by
    // full name settles it.
    std::ranges::sort(all, {}, &ClassType::FullName);
    return all;
}

const ClassType* ClassRegistry::Find(std::string_view name, const ClassType* base) {
    // Classes are filed by the last part of their name, so Game::Door and Door search the same
    // entries.
    const auto [first, last] = TheClasses().RegisteredByName.equal_range(WithoutScope(name));
    // The engine's classes keep their bare names, so that a new game class never breaks the content that uses them.
    for (auto entry = first; entry != last; ++entry) {
        const ClassType& type = *entry->second;
        if (name == type.Name && type.FullName == "Engine::" + type.Name && (!base || type.IsA(*base))) {
            return &type;
        }
    }
    const ClassType* found = nullptr;
    for (auto entry = first; entry != last; ++entry) {
        const ClassType& type = *entry->second;
        if ((name != type.Name && !AnswersTo(type, name)) || (base && !type.IsA(*base))) {
            continue;
        }
        // With Game::Door and Props::Door, the name Door throws while Props::Door finds one. The
        // same class registered twice is no clash.
        if (found && found != &type) {
            throw Error("\"{}\" may mean {} or {}", name, found->FullName, type.FullName);
        }
        found = &type;
    }
    return found;
}

const ClassType& ClassRegistry::Get(std::string_view name, const ClassType* base) {
    const ClassType* found = Find(name, base);
    if (!found) {
        throw Error("there is no {} class \"{}\"", base ? base->Name : "registered", name);
    }
    return *found;
}

const ClassType* ClassRegistry::FindByStoredName(std::string_view storedName) {
    for (const auto& [name, type] : TheClasses().RegisteredByName) {
        if (type->Description().StoredName == storedName) {
            return type;
        }
    }
    return nullptr;
}

}  // namespace Engine
