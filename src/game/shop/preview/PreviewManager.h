#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/shop/loadout/Loadout.h"
#include "game/shop/preview/PreviewSpots.h"

namespace Engine {
class Camera;
class Picture;
}  // namespace Engine

namespace Game::Items {
class GameItem;
class GameItemSkin;
class PreviewStuffHelper;
}  // namespace Game::Items

namespace Game::Shop {

class PrevewAnimationController;
class PreviewRotator;
class ShopItem;

/// The shop's room, which replaces the city on screen while the shop is open. A dummy of the hero tries the selected
/// item on, or it stands on display. The real loadout never changes here.
class PreviewManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PreviewManager>& type);

    template <class Spot>
    using Spots = Engine::OrderedMap<Spot, Engine::Ref<Engine::Transform>>;

    /// None until the room has been loaded.
    static Engine::Ref<PreviewManager> Instance() { return instance; }

    Engine::Ref<Engine::SceneObject> ShopObject;  ///< the room, with its `PreviewRotator`; not this object
    Engine::Ref<Engine::SceneObject> PreviewDummy;
    Engine::Ref<Engine::Camera> PreviewCamera;
    float CameraLerpMult = 8.0f;     ///< fiftieths of the way to its spot that the camera covers in a frame
    int FadeOutSpeedMultipler = 10;  ///< the same for the curtain
    bool UseFadeOut = false;         ///< draw the curtain when the camera sets off
    Spots<PreviewCameraPositions> CamPositionsToTransforms;
    Spots<PreviewDummyPositions> DummyPositionsToTransforms;
    Spots<PreviewItemPositions> ItemPositionsToTransforms;

    /// With `showOwnOutfit` the dummy only wears what the hero does.
    void ShowItem(Engine::Ref<ShopItem> entry, bool showOwnOutfit);

    void OnShopOpening();
    void OnShopClosed();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void MatchDummyToHero();
    void ResetPreviewLoadout();
    void MoveDummyTo(PreviewDummyPositions spot, Engine::Vector3 offset);
    void MoveCameraTo(PreviewCameraPositions spot, float extraDistance, bool instant);
    void GlideCamera();
    void FadeBackground();

    void SetNewItem(Engine::Ref<Items::GameItem> item);
    void SetNewWeapon(Engine::Ref<Items::GameItem> item);
    void SetNewClothes(Engine::Ref<Items::GameItem> item) { SetNewSkin(item, "skin"); }
    void SetNewAccessory(Engine::Ref<Items::GameItem> item) { SetNewSkin(item, "accessory"); }
    void SetNewSkin(Engine::Ref<Items::GameItem> item, std::string_view kindName);
    void AnimateDummy(PreviewAnimType animation);
    void SetNewAbility(Engine::Ref<Items::GameItem> item);
    void ShowDefaultPreview(const Items::GameItem& item);
    void ShowModel(const Items::GameItem& item, Engine::Ref<Engine::Transform> parent, Engine::Vector3 offset);

    static inline Engine::Ref<PreviewManager> instance;

    Engine::Ref<PrevewAnimationController> animController;
    Engine::Ref<Items::PreviewStuffHelper> previewHelper;
    Engine::Ref<PreviewRotator> rotator;
    Engine::Ref<Engine::Picture> background;
    Engine::Ref<Engine::SceneObject> currentPreviewObject;
    PreviewAnimType currentPreviewAnim = PreviewAnimType::None;
    Loadout PreviewLoadout;

    Engine::Ref<Engine::Transform> cameraTargetTransform;
    float currentAddCameraDistance = 0.0f;
    bool needToMove = false;
    bool faded = false;  ///< the curtain has closed for this move, and may open again
};

}  // namespace Game::Shop
