/*
 * Connects a hero to the camera, the map and the on-screen controls, and exchanges his visible
 * model. The widgets belong to the default hero's set-up, so their references are copied from it
 * to the newcomer before buttons are shown or hidden by his abilities. A model swap builds the new
 * model in the old one's place, moves the hand placeholders across, and only then removes the old
 * one. The root model and transformation variants share that work and differ in which references
 * they update afterwards.
 */
#include "game/character/player/PlayerSetuper.h"

#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Essentials.h"
#include "game/app/UIGame.h"
#include "game/camera/CameraManager.h"
#include "game/character/HudLinks.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerSetuperHelper.h"
#include "game/character/powers/SilkController.h"
#include "game/character/powers/SuperKick.h"
#include "game/combat/slots/WeaponController.h"
#include "game/input/panels/ControlsPanelManager.h"

using namespace Engine;

namespace Game::Character::PlayerSetuper {

namespace {

// When `to` is the default hero himself, the links are copied onto themselves and nothing changes.
// The silk and kick parts are optional on `to`, but if he has one, `from` must have it as well,
// since it is read without a check.
void CopyLinks(const PlayerSetuperHelper& from, const PlayerSetuperHelper& to) {
    to.WeaponController->AmmoText = from.WeaponController->AmmoText;
    to.WeaponController->WeaponImage = from.WeaponController->WeaponImage;
    to.AnimationController->SprintButton = from.AnimationController->SprintButton;
    to.AnimationController->ShootRopeButtons = from.AnimationController->ShootRopeButtons;
    to.PlayerScript->Health->StatDisplay = from.PlayerScript->Health->StatDisplay;
    to.PlayerScript->stats.stamina->StatDisplay = from.PlayerScript->stats.stamina->StatDisplay;
    if (const Ref<SilkController> silk = to.Find<SilkController>()) {
        silk->viewFinder = from.Find<SilkController>()->viewFinder;
        silk->objButtonSilk = from.Find<SilkController>()->objButtonSilk;
    }
    if (const Ref<SuperKick> kick = to.FindInChildren<SuperKick>(Inactive::Include)) {
        // Inactive objects are included because the default hero may be switched off while another
        // is being set up.
        kick->SuperKickButton = from.FindInChildren<SuperKick>(Inactive::Include)->SuperKickButton;
    }
}

void ShowAll(const List<Ref<SceneObject>>& buttons, bool areShown) {
    for (const Ref<SceneObject>& button : buttons) {
        if (button) {
            button->SetActive(areShown);
        }
    }
}

// The child must exist under exactly this name, as the result of the search is used unchecked;
// renaming a button in the scene breaks this.
void ShowChild(const Transform& panel, std::string_view name, bool isShown) {
    panel.FindChild(name)->GetObject().SetActive(isShown);
}

// An empty list means that he cannot transform, and he gets the buttons for entering and leaving
// vehicles. With only `Car` in the list, the on-foot panel offers the transformation instead of
// getting in, the car panel offers it instead of getting out, and the other four vehicle panels
// show neither button.
void SetUpTransformationButtons(const List<ControlsType>& panelsThatTransform, const SceneObject& ui) {
    using enum ControlsType;
    const bool transforms = !panelsThatTransform.empty();
    const Transform& onFoot = *ui.GetTransform().FindChild("Canvas/Game/Controls/Character/OnGroundControls");
    ShowChild(onFoot, "Transformation", transforms);
    ShowChild(onFoot, "GetInButton", !transforms);
    for (const ControlsType type : {Moto, Car, Copter, Mech, Tank}) {
        const Transform& panel = *Inputs::ControlsPanelManager::Instance()->GetControlPanel(type);
        ShowChild(panel, "Transformation", panelsThatTransform.Contains(type));
        ShowChild(panel, "GetOutButton", !transforms);
    }
}

// Both models need the same bone names down to the hands. A placeholder that the old model lacks
// is skipped; the others keep their local pose, so what hangs on them sits in the new hand as it
// did in the old.
void HandOverPlaceholders(const Transform& oldModel, const Transform& newModel) {
    constexpr const char* RightHand = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
    constexpr const char* LeftHand = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";
    const auto handOver = [&](const char* hand, const char* name) {
        if (const Ref<Transform> placeholder = oldModel.FindChild(hand)->FindChild(name)) {
            placeholder->SetParent(newModel.FindChild(hand), Keep::LocalPose);
        }
    };
    handOver(RightHand, "WeaponsPlaceholder");
    handOver(RightHand, "HookPlaceholder");
    handOver(LeftHand, "LeftWeaponsPlaceholder");
}

}  // namespace

void SetUpManagers(const PlayerSetuperHelper& setup) {
    Cameras::CameraManager::Instance()->SetCameraTarget(setup.PlayerScript->GetTransform());
    HudLinks::FollowOnMap(setup.PlayerScript->GetObject());
}

void SetUpUI(const PlayerSetuperHelper& setup, const PlayerSetuperHelper& defaultSetup, Ref<SceneObject> ui) {
    // Must precede the lines below: a newcomer's `ShootRopeButtons` arrive with these links.
    // `FlyInputs` are not copied, so those are his own.
    CopyLinks(defaultSetup, setup);
    const AnimationController& controller = *setup.AnimationController;
    ShowAll(controller.ShootRopeButtons, setup.Rope);
    ShowAll(controller.FlyInputs, setup.SuperFly);
    SetUpTransformationButtons(setup.TransformationControlsPanels, ui ? *ui : UI::UIGame::Instance()->GetObject());
}

SceneObject& SwitchTransformationModel(const PlayerSetuperHelper& setup, const SceneObject& newModel,
                                       SceneObject& oldModel) {
    const Transform& old = oldModel.GetTransform();
    SceneObject& model = Instantiate(newModel, old.Position(), old.Rotation(), old.Parent());
    // Done while the old model still exists, as the placeholders are its children and would be
    // destroyed with it.
    HandOverPlaceholders(old, model.GetTransform());
    // The first skinned renderer of the old model stands for all of them: its shadow setting and
    // draw distance go to every skinned renderer of the new one. Without such a renderer the
    // template's own values stay.
    if (const Ref<SkinnedMeshRenderer> sample = oldModel.FindInChildren<SkinnedMeshRenderer>()) {
        for (const Ref<SkinnedMeshRenderer>& renderer : model.FindAllInChildren<SkinnedMeshRenderer>()) {
            renderer->CastsShadows = sample->CastsShadows;
            renderer->DrawDistance = sample->DrawDistance;
        }
    }

    // Out of the hero at once, so that his animator finds only the new bones.
    oldModel.GetTransform().SetParent(nullptr);
    Destroy(oldModel);
    setup.AnimationController->MainAnimator->Rebind();
    return model;
}

SceneObject& SwitchModel(const PlayerSetuperHelper& setup, const SceneObject& newModel, SceneObject& oldModel) {
    SceneObject& model = SwitchTransformationModel(setup, newModel, oldModel);
    // Without these two updates the hero and his controller would go on pointing at the model that
    // has just been destroyed.
    setup.PlayerScript->SetRootModel(model);
    setup.AnimationController->CharacterModel = model;
    return model;
}

}  // namespace Game::Character::PlayerSetuper
