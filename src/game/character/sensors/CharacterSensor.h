#pragma once

#include "engine/scene/Component.h"

namespace Game::Character {

/// The trigger round the hero. It notices vehicles, metro entrances and people who greet him; pickups and quest
/// points know him by it.
class CharacterSensor final : public Engine::Component {
protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
};

/// Marks a collider as standing for a character.
class CharacterSource final : public Engine::Component {};

}  // namespace Game::Character
