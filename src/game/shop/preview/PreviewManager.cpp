/*
 * Stages the shop's room around the selected item. `ShowItem` sets the dummy and the camera on
 * their way, swaps the displayed model, builds a trial loadout and dresses the dummy from it.
 * `OnFrame` then carries on what `MoveCameraTo` began: the glide clears `needToMove` on arrival,
 * and the curtain reads that flag together with `faded` to know whether to close or open.
 * `OnCreate` has to run first, since it finds the helpers on the dummy and ties the room to the
 * shop's events.
 */
#include "game/shop/preview/PreviewManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "game/camera/CameraManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItemAbility.h"
#include "game/shop/items/GameItemSkin.h"
#include "game/shop/items/GameItemWeapon.h"
#include "game/shop/loadout/PlayerStoreProfile.h"
#include "game/shop/loadout/StuffHelper.h"
#include "game/shop/loadout/StuffManager.h"
#include "game/shop/preview/PreviewMotion.h"
#include "game/shop/screen/ShopElements.h"

using namespace Engine;
using namespace Game::Items;

namespace Game::Shop {

namespace {

constexpr float RoomCameraDepth = 2.0f;

template <class Spot>
Ref<Transform> TransformOfSpot(const PreviewManager::Spots<Spot>& spots, Spot spot) {
    // A spot without an entry and an entry without a transform both give null; the dummy and the
    // camera then stay where they are.
    const Ref<Transform>* found = spots.Find(spot);
    if (!found || !*found) {
        Log::Error("Для выбранной позиции не задан соответствующий трансформ!");
        return nullptr;
    }
    return *found;
}

void PlaceUnder(Transform& object, Ref<Transform> parent, Vector3 offset) {
    object.SetParent(parent, Keep::LocalPose);
    // Only the object's scale survives. It takes its parent's rotation, and the offset counts
    // along the parent's axes.
    object.SetLocalPose({offset, Quaternion::Identity, object.LocalScale()});
}

}  // namespace

REGISTER_CLASS(PreviewManager);

void PreviewManager::Describe(TypeBuilder<PreviewManager>& type) {
    type.Field("ShopObject", &PreviewManager::ShopObject);
    type.Field("PreviewDummy", &PreviewManager::PreviewDummy);
    type.Field("PreviewCamera", &PreviewManager::PreviewCamera);
    type.Field("CameraLerpMult", &PreviewManager::CameraLerpMult);
    type.Field("FadeOutSpeedMultipler", &PreviewManager::FadeOutSpeedMultipler);
    type.Field("UseFadeOut", &PreviewManager::UseFadeOut);
    type.Field("CamPositionsToTransforms", &PreviewManager::CamPositionsToTransforms);
    type.Field("DummyPositionsToTransforms", &PreviewManager::DummyPositionsToTransforms);
    type.Field("ItemPositionsToTransforms", &PreviewManager::ItemPositionsToTransforms);
    type.State("currentPreviewAnim", &PreviewManager::currentPreviewAnim);
    type.State("currentPreviewObject", &PreviewManager::currentPreviewObject);
    type.State("PreviewLoadout", &PreviewManager::PreviewLoadout);
    type.State("needToMove", &PreviewManager::needToMove);
}

void PreviewManager::OnCreate() {
    instance = this;
    animController = PreviewDummy->Find<PrevewAnimationController>();
    previewHelper = PreviewDummy->Find<PreviewStuffHelper>();
    rotator = ShopObject->Find<PreviewRotator>();
    MatchDummyToHero();
    ResetPreviewLoadout();

    const Ref<ShopManager> shop = ShopManager::Instance();
    shop->ShopOpeningEvent.Connect(this, &PreviewManager::OnShopOpening);
    shop->ShopCloseningEvent.Connect(this, &PreviewManager::OnShopClosed);
    background = shop->Links.Background;
    ShopObject->SetActive(false);
    // The shop may have opened before this component was created, in which case the event has
    // passed and its handler is called by hand.
    if (ShopManager::IsOpen()) {
        OnShopOpening();
    }
}

void PreviewManager::MatchDummyToHero() {
    const Ref<StuffHelper> hero = StuffManager::Instance()->CurrentHelper();
    previewHelper->DefaultClotheses = hero->DefaultClotheses;
    for (const SkinSlot slot : EnumValues<SkinSlot>()) {
        // A slot for which the hero has no placeholder keeps the dummy's own pose.
        if (const Ref<Transform> original = hero->GetPlaceholder(slot)) {
            previewHelper->GetPlaceholder(slot)->SetLocalPose(original->LocalPose());
        }
    }
}

void PreviewManager::ResetPreviewLoadout() {
    // The dummy holds at most the one weapon on show, in a hand of its own rather than a slot of the hero's.
    static const List<std::string> WeaponKeys{"MeleeWeaponID", "AdditionalWeaponID", "MainWeaponID",
                                              "HeavyWeaponID", "UniversalWeaponID",  "SpecialWeaponID"};
    PreviewLoadout = Loadout();
    for (const std::string& key : WeaponKeys) {
        PreviewLoadout.Weapons[key] = 0;
    }
    // Starts from what the hero wears, so slots that the item leaves alone still show his outfit.
    PreviewLoadout.Skin = PlayerStoreProfile::CurrentLoadout.Skin;
}

void PreviewManager::OnShopOpening() {
    ShopObject->SetActive(true);
    PreviewCamera->Depth = RoomCameraDepth;
    Cameras::CameraManager::Instance()->SetCameraStatus(false);
    rotator->ResetRotators();
    // The first item of a visit is there at once.
    cameraTargetTransform = nullptr;
    // `GlideCamera` needs a target, which has just been cleared, so a glide left from the last
    // visit must end here.
    needToMove = false;
}

void PreviewManager::OnShopClosed() {
    ShopObject->SetActive(false);
    PreviewCamera->Depth = -RoomCameraDepth;
    Cameras::CameraManager::Instance()->SetCameraStatus(true);
}

void PreviewManager::ShowItem(Ref<ShopItem> entry, bool showOwnOutfit) {
    const PreviewVariables& staging = entry->GameItem->PreviewVariables;
    // Every item is first seen from its best side.
    rotator->ResetRotators();
    MoveDummyTo(staging.DummyPosition, staging.PositionOffset);
    MoveCameraTo(staging.CameraPosition, staging.AdditionalCameraDistance, !cameraTargetTransform);
    if (currentPreviewObject) {
        // It lets go of the dummy's hand before the next model takes it.
        currentPreviewObject->SetActive(false);
        Destroy(std::exchange(currentPreviewObject, nullptr));
    }
    ResetPreviewLoadout();
    if (!showOwnOutfit) {
        SetNewItem(entry->GameItem);
    }
    StuffManager::Instance()->UpdateAllAccesories(previewHelper, &PreviewLoadout);
    StuffManager::Instance()->UpdateClothes(previewHelper, &PreviewLoadout);
    AnimateDummy(staging.PreviewAnimation);
}

void PreviewManager::AnimateDummy(PreviewAnimType animation) {
    currentPreviewAnim = animation;
    animController->SetPreviewAnimation(currentPreviewAnim);
}

void PreviewManager::SetNewItem(Ref<GameItem> item) {
    switch (item->Type) {
        case ItemsTypes::Weapon:
            SetNewWeapon(item);
            break;
        case ItemsTypes::Clothes:
            SetNewClothes(item);
            break;
        case ItemsTypes::Accessory:
            SetNewAccessory(item);
            break;
        case ItemsTypes::Ability:
            SetNewAbility(item);
            break;
        default:
            ShowDefaultPreview(*item);
    }
}

void PreviewManager::SetNewWeapon(Ref<GameItem> item) {
    if (item.Is<GameItemWeapon>()) {
        // The weapon goes into the dummy's hand without the item's offset, which `MoveDummyTo` has
        // already given to the dummy itself.
        ShowModel(*item, previewHelper->PreviewWeaponPlaceholder, Vector3::Zero);
    } else {
        Log::Warning("Trying to preview unknown item as weapon.");
    }
}

void PreviewManager::SetNewSkin(Ref<GameItem> item, std::string_view kindName) {
    const auto skin = item.As<GameItemSkin>();
    if (!skin) {
        Log::Warning("Trying to preview unknown item as {}.", kindName);
        return;
    }
    // A worn piece is taken off whole. If it covers slots A and B and the new one only A, both are
    // set to 0 and then A gets the new ID; otherwise B would still show the old piece. The
    // clearing comes first, as it would wipe out the new ID if it came after.
    for (const SkinSlot slot : skin->OccupiedSlots) {
        if (const auto worn = StuffManager::Instance()->ItemInSkinSlot(slot).As<GameItemSkin>()) {
            PreviewLoadout.FillSkinSlots(worn->OccupiedSlots, 0);
        }
    }
    PreviewLoadout.FillSkinSlots(skin->OccupiedSlots, skin->ID);
}

void PreviewManager::SetNewAbility(Ref<GameItem> item) {
    const auto ability = item.As<GameItemAbility>();
    if (!ability) {
        Log::Warning("Trying to preview unknown item as ability.");
        return;
    }
    for (const Ref<GameItemSkin>& skin : ability->RelatedSkins) {
        if (skin.Is<GameItemAccessory>()) {
            SetNewAccessory(skin);
        } else {
            SetNewClothes(skin);
        }
    }
    // The model is optional for an ability, so one without it skips the spot lookup and the log in
    // `ShowModel`.
    if (item->PreviewVariables.PreviewModel) {
        ShowDefaultPreview(*item);
    }
}

void PreviewManager::ShowDefaultPreview(const GameItem& item) {
    const PreviewVariables& staging = item.PreviewVariables;
    ShowModel(item, TransformOfSpot(ItemPositionsToTransforms, staging.ItemPosition), staging.PositionOffset);
}

void PreviewManager::ShowModel(const GameItem& item, Ref<Transform> parent, Vector3 offset) {
    const Ref<SceneObject> model = item.PreviewVariables.PreviewModel;
    if (!model) {
        Log::Info("Невозможно отобразить предмет, т.к не задана превью модель!");
        return;
    }
    // Created under its parent from the start, because `PreviewHandTarget` searches its parents
    // for the handler when it is enabled.
    currentPreviewObject = Instantiate(*model, parent);
    PlaceUnder(currentPreviewObject->GetTransform(), parent, offset);
}

void PreviewManager::MoveDummyTo(PreviewDummyPositions spot, Vector3 offset) {
    if (const Ref<Transform> stand = TransformOfSpot(DummyPositionsToTransforms, spot)) {
        PlaceUnder(PreviewDummy->GetTransform(), stand, offset);
    }
}

void PreviewManager::MoveCameraTo(PreviewCameraPositions spot, float extraDistance, bool instant) {
    const Ref<Transform> target = TransformOfSpot(CamPositionsToTransforms, spot);
    // Choosing another item at the same spot and distance leaves a running glide and its curtain
    // alone.
    if (!target || (target == cameraTargetTransform && extraDistance == currentAddCameraDistance)) {
        return;
    }
    if (instant) {
        // Backs away along the target's view: with the target at z = 5 facing +z, an extra
        // distance of 2 puts the camera at z = 3.
        PreviewCamera->GetTransform().SetPositionAndRotation(target->Position() - target->Forward() * extraDistance,
                                                             target->Rotation());
        background->Color.a = 0.0f;
    }
    cameraTargetTransform = target;
    currentAddCameraDistance = extraDistance;
    needToMove = !instant;
    faded = false;
}

void PreviewManager::OnFrame() {
    // The glide goes first, so the curtain knows whether the camera arrived in this very frame.
    if (needToMove) {
        GlideCamera();
    }
    if (UseFadeOut) {
        FadeBackground();
    }
}

void PreviewManager::GlideCamera() {
    constexpr float NearEnough = 0.01f;
    constexpr float NearEnoughDegrees = 1.0f;
    Transform& eye = PreviewCamera->GetTransform();
    // With a physics step of 0.02 s and a factor of 8 the share is 0.16, taken once a frame: a
    // distance of 1 shrinks to 0.84 and then to about 0.71. The steps get ever shorter, so it is
    // the two limits above that end the move.
    const float share = Time::PhysicsStep * CameraLerpMult;
    // Measured along the camera's present view, so the goal shifts while the camera turns, and a
    // position that was near can be far again.
    const Vector3 goal = cameraTargetTransform->Position() - eye.Forward() * currentAddCameraDistance;
    const bool isFar = Vector3::Distance(eye.Position(), goal) > NearEnough;
    if (isFar) {
        eye.SetPosition(Vector3::Lerp(eye.Position(), goal, share));
    }
    const bool isAskew = Quaternion::Angle(eye.Rotation(), cameraTargetTransform->Rotation()) > NearEnoughDegrees;
    if (isAskew) {
        eye.SetRotation(Quaternion::Lerp(eye.Rotation(), cameraTargetTransform->Rotation(), share));
    }
    needToMove = isFar || isAskew;
}

void PreviewManager::FadeBackground() {
    constexpr float NearlyClosed = 0.95f;
    constexpr float NearlyOpen = 0.05f;
    const bool isClosing = needToMove && !faded;
    float& alpha = background->Color.a;
    // With a physics step of 0.02 s and a speed of 10 it covers 0.2 of the rest each frame: from 0
    // it goes to 0.2, 0.36 and 0.49, and passes 0.95 in the 14th frame.
    alpha = Math::Lerp(alpha, isClosing ? 1.0f : 0.0f, Time::PhysicsStep * static_cast<float>(FadeOutSpeedMultipler));
    // Once the curtain has closed, `faded` holds until alpha is below 0.05 and the camera has
    // arrived; if it fell while the camera still moved, the curtain would close a second time.
    // When the camera arrives early, the curtain turns back from where it is.
    faded = isClosing ? alpha >= NearlyClosed : alpha >= NearlyOpen || needToMove;
}

}  // namespace Game::Shop
