#pragma once

#include "engine/reflection/mapping/JsonMappers.h"

/// The game's way to and from annotated JSON: stored values, camera configurations, quests and dialogs.
/// The form is described at `Engine::AnnotatedJson`. A record needs a `Describe` and a `REGISTER_CLASS`.
///
/// Empty or malformed text throws. A lesser fault, such as an unknown "$type", leaves its place empty and is only
/// reported in `problems`: a caller that cannot do with half a result asks for them and throws.
namespace Game::SuldoSerializier {

using Problems = Engine::List<std::string>;

/// Takes any value: `JSONSerialize(5)`, `JSONSerialize(loadout)`.
std::string JSONSerialize(const Engine::AnyValue& value);

/// Whatever the tags describe.
Engine::AnyValue JSONDeserialize(std::string_view text, Problems* problems = nullptr);

/// Reads into a record, list or map. False when the text holds nothing usable.
bool JSONDeserializeInto(std::string_view text, const Engine::Value& target, Problems* problems = nullptr);

/// The text as a `T`; an empty one when it holds nothing usable.
template <class T>
T JSONDeserialize(std::string_view text, Problems* problems = nullptr) {
    if constexpr (Engine::SimpleValue<T>) {
        return JSONDeserialize(text, problems).template To<T>();
    } else {
        T result{};
        JSONDeserializeInto(text, Engine::ValueOf(result), problems);
        return result;
    }
}

}  // namespace Game::SuldoSerializier
