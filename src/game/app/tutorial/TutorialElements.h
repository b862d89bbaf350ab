#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/app/tutorial/TutorialData.h"

namespace Engine {
class Label;
class Material;
class Picture;
}  // namespace Engine

// The parts of the tutorial overlay. Each is hidden by a missing record.
namespace Game {

/// Dims all but a hole, which closes in on its place.
class HoleMask final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HoleMask>& type);

    Engine::Ref<Engine::SceneObject> bg;
    Engine::Ref<Engine::Picture> imgHoleMask;
    Engine::Ref<Engine::Material> material_Circle;
    Engine::Ref<Engine::Material> material_Retangle;

    void SetData(const std::optional<HoleMaskData>& data);

    /// Opens the hole beyond the screen's edges.
    void Hide();

private:
    Engine::Tween tween;
};

class HandTut final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HandTut>& type);

    Engine::Ref<Engine::SceneObject> bg;

    /// The hand becomes a child of what it points at.
    void SetData(Engine::Ref<Engine::Transform> parent, std::optional<HandTutData> data);
    void Hide();
};

class TutorialContent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TutorialContent>& type);

    Engine::Ref<Engine::Label> txtContent;
    Engine::Ref<Engine::SceneObject> bg;

    void SetData(const std::optional<TutorialContentData>& data);
    void Hide() { SetData({}); }
};

class TapContinue final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TapContinue>& type);

    Engine::Ref<Engine::SceneObject> bg;
    Engine::Ref<Engine::SceneObject> objTapText;

    void SetData(const std::optional<TapContinueData>& data);
    void Hide() { SetData({}); }
    void ButtonTapToStart();

private:
    std::optional<TapContinueData> tapContinueData;
};

}  // namespace Game
