/*
 * Passes the game's values to and from the engine's annotated JSON, and makes the problem list
 * optional for callers.
 */
#include "game/core/profile/SuldoSerializier.h"

using namespace Engine;

namespace Game::SuldoSerializier {

std::string JSONSerialize(const AnyValue& value) {
    return AnnotatedJson::Write(value);
}

AnyValue JSONDeserialize(std::string_view text, Problems* problems) {
    // The reader needs a list to write to; this one is dropped on return.
    Problems unheard;
    return AnnotatedJson::ReadAny(text, problems ? *problems : unheard);
}

bool JSONDeserializeInto(std::string_view text, const Value& target, Problems* problems) {
    Problems unheard;
    return AnnotatedJson::Read(text, target, problems ? *problems : unheard);
}

}  // namespace Game::SuldoSerializier
