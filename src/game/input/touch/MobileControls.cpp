/*
 * Runs the touch controls once a frame and answers the camera's questions by key. Each frame it
 * sets up new controls, scans the fingers, then updates and draws each control in turn. A question
 * goes through FindControl to the first enabled control with that key, and a key that nobody has
 * gives zero or false.
 */
#include "game/input/touch/MobileControls.h"

#include "engine/scene/Essentials.h"
#include "game/camera/CameraInstance.h"
#include "game/camera/CameraOrder.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(MobileControls);

void MobileControls::Describe(TypeBuilder<MobileControls>& type) {
    type.Priority(Cameras::Order::Pads);
    type.Field("LeftPanelIndex", &MobileControls::LeftPanelIndex);
    type.Field("RightPanelIndex", &MobileControls::RightPanelIndex);
    type.State("isPanning", &MobileControls::isPanning);
    type.Method("LoadLayout", &MobileControls::LoadLayout);
}

Ref<MobileControls> MobileControls::Instance() {
    if (!instance) {
        instance = Cameras::CameraInstance::CreateInstance<MobileControls>("MobileControls");
    }
    return instance;
}

void MobileControls::OnCreate() {
    // A kit placed in content registers itself here, so Instance finds it and makes no other.
    instance = this;
    InitNewControls();
}

void MobileControls::OnFrame() {
    InitNewControls();
    // The scan comes before the updates, so that all controls read the same state of the fingers.
    touchProcessor.Scan();
    for (const Ref<BaseControl>& control : GetControls()) {
        control->GameUpdate();
        if (!control->HideGUI) {
            control->Draw();
        }
    }
}

void MobileControls::InitNewControls() {
    for (const Ref<BaseControl>& control : GetControls()) {
        if (!control->IsInitialized()) {
            control->Init(touchProcessor);
        }
    }
}

float MobileControls::GetAxis(std::string_view key) const {
    const Ref<BaseControl> control = FindControl(key);
    if (!control) {
        return 0.0f;
    }
    // FindControl matched one of the two keys, so a key that is not the first must be the second,
    // which stands for y.
    return control->InputKey0 == key ? control->GetInputAxis().x : control->GetInputAxis().y;
}

Vector2 MobileControls::GetPan(std::string_view key) {
    const Vector2 position = Ask(key, &BaseControl::GetPan);
    // Also turns false when no control has the key, as Ask then gives a zero vector.
    isPanning = position != Vector2::Zero;
    return position;
}

List<Ref<BaseControl>> MobileControls::GetControls() const {
    List<Ref<BaseControl>> controls = FindAll<BaseControl>();
    controls.RemoveIf([](const Ref<BaseControl>& control) { return !control->IsEnabled(); });
    std::ranges::stable_sort(controls, {}, [](const Ref<BaseControl>& control) { return control->Priority; });
    return controls;
}

Ref<BaseControl> MobileControls::FindControl(std::string_view key) const {
    for (const Ref<BaseControl>& control : GetControls()) {
        if (control->InputKey0 == key || control->InputKey1 == key) {
            return control;
        }
    }
    return nullptr;
}

}  // namespace Game::Inputs
