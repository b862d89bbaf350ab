#pragma once

#include "game/character/progress/views/CharacterStatDisplay.h"

namespace Engine {
class Label;
}

namespace Game {

/// A bar over a character's head. A full or empty stat shows nothing.
class WorldStatBar final : public Character::CharacterStatDisplay {
public:
    static void Describe(Engine::TypeBuilder<WorldStatBar>& type);

    static constexpr const char* ofHundredString = "/100";

    Engine::Ref<Engine::Transform> CamTrf;          ///< what it faces; by default the main camera
    Engine::Ref<Engine::Transform> SpriteFrontTrf;  ///< scaled along x
    Engine::Ref<Engine::Label> TextMesh;            ///< by default the first below it

    void UpdateDisplayValue() override;
    void OnChanged(float) override {}

    /// Switches all its children.
    void SetStatBarActive(bool isActive);
    bool IsStatBarActive() const { return isSetActive; }

protected:
    void OnStart() override { FindParts(); }

private:
    void FindParts();

    float percentage = 0.0f;
    bool isSetActive = true;
};

}  // namespace Game
