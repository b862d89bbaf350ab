#pragma once

#include "game/core/quality/QualityManager.h"

namespace Engine {
class Slider;
}

namespace Game {

/// Chooses a quality level when the button on its object is clicked, and shows whether that level is the current one.
class QualityButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QualityButton>& type);

    bool ApplyNow = false;  ///< on in the game, off in the menu
    QualityLvls QualityLvl = QualityLvls::Low;
    Engine::Ref<Engine::SceneObject> OnStateObject;

    void Choose() { QualityManager::ChangeQuality(QualityLvl, ApplyNow); }

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
};

/// Makes the slider on or below its object show and set the far clipping distance.
class QualitySlider final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QualitySlider>& type);

    bool ApplyNow = false;  ///< on in the game, off in the menu

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
    void OnSliderChanged(float distance);

    Engine::Ref<Engine::Slider> slider;
};

}  // namespace Game
