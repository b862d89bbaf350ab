#pragma once

#include "game/character/progress/views/CharacterStatDisplay.h"

namespace Engine {
class Label;
}

namespace Game::Character {

/// Shows a stat as a whole number.
class StatText final : public CharacterStatDisplay {
public:
    static void Describe(Engine::TypeBuilder<StatText>& type);

    Engine::Ref<Engine::Label> text;  ///< by default the one on this object

    void OnChanged(float) override {}

protected:
    void OnCreate() override;
    void UpdateDisplayValue() override;
};

}  // namespace Game::Character
