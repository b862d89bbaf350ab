#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

namespace Game::Shop {

/// The panel on which the player picks a weapon in play; the game pauses while it is open.
class ChooseWeaponPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChooseWeaponPanel>& type);

    /// Not while the hero drives or lies on the ground.
    void OpenPanel();
    void ClosePanel();
};

/// Joins the combo meter when the scene starts.
class CombosPlaceholder final : public Engine::Component {
protected:
    void OnStart() override;
};

/// Shows one of several beams.
class BeamSelector final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BeamSelector>& type);

    Engine::List<Engine::Ref<Engine::SceneObject>> prefabs;  ///< each has an animator with states "Show" and "Hide"

    void CreateBeam(int index);
    void Show() { PlayState("Show"); }
    void Hide() { PlayState("Hide"); }

private:
    void PlayState(const char* state);

    Engine::Ref<Engine::SceneObject> beam;
};

/// The frame of a bonus's description.
class BonusInfoPanelManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BonusInfoPanelManager>& type);

    /// None in a scene without one.
    static Engine::Ref<BonusInfoPanelManager> Instance();

    Engine::Ref<Engine::SceneObject> InfoPrimitivePrefab;
    Engine::Ref<Engine::SceneObject> GetBonusButton;
    Engine::Ref<Engine::SceneObject> ContentContainer;

    /// Empties the container; the rows are the caller's to add.
    void ShowInfo(const Engine::OrderedMap<std::string, Engine::Ref<Engine::Sprite>>& rows, bool isAvailable);

private:
    static inline Engine::Ref<BonusInfoPanelManager> instance;
};

}  // namespace Game::Shop
