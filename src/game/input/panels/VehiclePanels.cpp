/*
 * Defines how the vehicle panels switch their widgets and when the get-out button appears.
 * `BoardedControlPanel` supplies the shared part: opening schedules the button after
 * `GetInAnimationLength`, and closing hides it. The bike, mech and helicopter panels add their own
 * widgets around those base calls, so an override must still call the base or the button is never
 * scheduled or hidden.
 */
#include "game/input/panels/VehiclePanels.h"

#include "engine/base/TypeName.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "game/input/widgets/AxisButtons.h"
#include "game/input/widgets/JoyPad.h"
#include "game/input/widgets/Joystick.h"
#include "game/input/widgets/TouchPad.h"

using namespace Engine;

namespace Game::Inputs {

namespace {

template <class Panel>
Ref<Panel> RequirePanel(Ref<Panel> panel) {
    // An absent instance becomes an error that names the panel type, so callers of the `Instance`
    // methods never receive an empty reference.
    if (!panel) {
        throw Error("{} is not initialized", ShortTypeName(typeid(Panel)));
    }
    return panel;
}

}  // namespace

REGISTER_CLASS(CarControlPanel);
REGISTER_CLASS(BikeControlPanel);
REGISTER_CLASS(TankControlPanel);
REGISTER_CLASS(MechControlPanel);
REGISTER_CLASS(HelicopterControlPanel);

void CarControlPanel::SetSticksEnabled(bool isEnabled) {
    // Widgets are looked up at each call, inactive ones included, so those on hidden objects are
    // switched too.
    for (const Ref<Joystick>& stick : FindAllInChildren<Joystick>(Inactive::Include)) {
        stick->SetEnabled(isEnabled);
    }
    for (const Ref<JoyPad>& pad : FindAllInChildren<JoyPad>(Inactive::Include)) {
        pad->SetEnabled(isEnabled);
    }
}

void BoardedControlPanel::Describe(TypeBuilder<BoardedControlPanel>& type) {
    type.Inherits<ControlPanel>();
    type.Field("GetOutButton", &BoardedControlPanel::GetOutButton);
    type.Field("GetInAnimationLength", &BoardedControlPanel::GetInAnimationLength);
}

void BoardedControlPanel::OnOpen() {
    // The button stays as it is until the delay has passed, so the hero cannot get out through it
    // while still getting in.
    CallLater(GetInAnimationLength, &BoardedControlPanel::DefferedGetOutButtonActivate);
}

void BoardedControlPanel::OnClose() {
    GetOutButton->SetActive(false);
}

void BoardedControlPanel::DefferedGetOutButtonActivate() {
    GetOutButton->SetActive(true);
}

void BikeControlPanel::Describe(TypeBuilder<BikeControlPanel>& type) {
    type.Inherits<BoardedControlPanel>();
    type.Field("Joysticks", &BikeControlPanel::Joysticks);
    type.Field("ButtonManager", &BikeControlPanel::ButtonManager);
}

void BikeControlPanel::OnOpen() {
    SetWidgetsEnabled(true);
    BoardedControlPanel::OnOpen();
}

void BikeControlPanel::OnClose() {
    SetWidgetsEnabled(false);
    BoardedControlPanel::OnClose();
}

void BikeControlPanel::SetWidgetsEnabled(bool isEnabled) {
    for (const Ref<Joystick>& stick : Joysticks) {
        stick->SetEnabled(isEnabled);
    }
    // The button manager is switched along with the listed sticks, so both kinds of widget are on
    // only between opening and closing.
    ButtonManager->SetEnabled(isEnabled);
}

void TankControlPanel::Describe(TypeBuilder<TankControlPanel>& type) {
    type.Inherits<BoardedControlPanel>();
    type.Field("ReloadIndicator", &TankControlPanel::ReloadIndicator);
}

Ref<TankControlPanel> TankControlPanel::Instance() {
    return RequirePanel(instance);
}

void MechControlPanel::Describe(TypeBuilder<MechControlPanel>& type) {
    type.Inherits<BoardedControlPanel>();
    DescribeThumbs(type);
    type.Field("ReloadIndicator", &MechControlPanel::ReloadIndicator);
    type.Field("RotateRight", &MechControlPanel::RotateRight);
    type.Field("RotateLeft", &MechControlPanel::RotateLeft);
    type.Field("isBigFoot", &MechControlPanel::isBigFoot);
    type.Method("EnableToSideRotationButtons", &MechControlPanel::EnableToSideRotationButtons);
}

Ref<MechControlPanel> MechControlPanel::Instance() {
    return RequirePanel(instance);
}

void MechControlPanel::EnableToSideRotationButtons() {
    // Opening the panel does not show these two buttons; they need this separate call, which is
    // also described as a method. `OnClose` hides them again, so the call has to be repeated after
    // each opening.
    RotateLeft->SetActive(true);
    RotateRight->SetActive(true);
}

void MechControlPanel::OnOpen() {
    // The sticks work at once, while the get-out button waits for the base class's delay. The aim
    // pad stays off here as well.
    SetThumbsEnabled(true);
    BoardedControlPanel::OnOpen();
}

void MechControlPanel::OnClose() {
    SetThumbsEnabled(false);
    BoardedControlPanel::OnClose();
    RotateLeft->SetActive(false);
    RotateRight->SetActive(false);
}

HelicopterControlPanel::HelicopterControlPanel() {
    constexpr float RotorStartSeconds = 5.0f;
    // Replaces the default of the inherited field, so the base `OnOpen` shows the get-out button
    // after 5 seconds for this panel.
    GetInAnimationLength = RotorStartSeconds;
}

void HelicopterControlPanel::Describe(TypeBuilder<HelicopterControlPanel>& type) {
    type.Inherits<BoardedControlPanel>();
    DescribeThumbs(type);
    type.Field("ReloadIndicator", &HelicopterControlPanel::ReloadIndicator);
}

Ref<HelicopterControlPanel> HelicopterControlPanel::Instance() {
    return RequirePanel(instance);
}

void HelicopterControlPanel::OnOpen() {
    SetThumbsEnabled(true);
    // Hides a button that may be active already, so that it does not show during the wait that the
    // base call starts next.
    GetOutButton->SetActive(false);
    BoardedControlPanel::OnOpen();
}

void HelicopterControlPanel::OnClose() {
    SetThumbsEnabled(false);
    BoardedControlPanel::OnClose();
}

}  // namespace Game::Inputs
