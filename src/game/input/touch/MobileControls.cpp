#include "game/input/touch/MobileControls.h"

#include "engine/reflection/Describe.h"
#include "game/camera/CameraInstance.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(MobileControls);

void BaseControl::Describe(TypeBuilder<BaseControl>& type) {
    type.Field("InputKey0", &BaseControl::InputKey0);
    type.Field("InputKey1", &BaseControl::InputKey1);
}

Ref<MobileControls> MobileControls::Instance() {
    if (!instance) {
        instance = Cameras::CameraInstance::CreateInstance<MobileControls>("MobileControls");
    }
    return instance;
}

float MobileControls::GetAxis(std::string_view key) const {
    const Ref<BaseControl> control = FindControl(key);
    if (!control) {
        return 0.0f;
    }
    return control->InputKey0 == key ? control->GetInputAxis().x : control->GetInputAxis().y;
}

Ref<BaseControl> MobileControls::FindControl(std::string_view key) const {
    for (const Ref<BaseControl>& control : FindAll<BaseControl>()) {
        if (control->InputKey0 == key || control->InputKey1 == key) {
            return control;
        }
    }
    return nullptr;
}

}  // namespace Game::Inputs
