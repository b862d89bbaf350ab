#pragma once

#include "engine/scene/Component.h"

namespace Game::Character {

/// The base of the widgets that show a `CharacterStat`.
class CharacterStatDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharacterStatDisplay>& type);

    float current = 0.0f;
    float max = 100.0f;           ///< at 0, values are shown unclamped
    bool DoSlowUpdate = false;    ///< also redraw at intervals
    float SlowUpdateRate = 0.5f;  ///< seconds

    void Setup(float newMax, float newCurrent);
    void SetCurrent(float value);

    /// A value that is not positive is ignored.
    void SetMax(float value);
    void SlowUpdate() { UpdateDisplayValue(); }

    /// The stat has been changed by this amount.
    virtual void OnChanged(float amount) = 0;

protected:
    void OnCreate() override;
    virtual void UpdateDisplayValue() = 0;
};

}  // namespace Game::Character
