/*
 * Lets a trigger volume change the camera and undo the change. A CameraTrigger that enters is held
 * in cameraTrigger and sets off Fire, which acts by Type and notes what Restore needs, such as the
 * store, its mode and the old value. Leaving or a timeout can call Restore, which frees the event
 * for the next visitor. Parameter values go through ChangeParam, either straight into the store or
 * as tweens that OnFrame steps, so easing goes on after the trigger has been let go.
 */
#include "game/camera/events/CameraEvent.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/camera/config/Config.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/utilities/CameraMath.h"
#include "game/camera/utilities/Interpolation.h"

using namespace Engine;

namespace Game::Cameras {

namespace {

Ref<CameraMode> CurrentMode() {
    const Ref<CameraManager> manager = CameraManager::Instance();
    return manager ? manager->GetCurrentCameraMode() : nullptr;
}

// Null without a manager, a mode or a store; Fire then leaves the configuration alone and Ease
// drops its request.
Ref<Config> CurrentStore() {
    const Ref<CameraMode> mode = CurrentMode();
    return mode ? mode->Configuration() : nullptr;
}

/// None for the kinds that cannot be eased.
std::optional<Vector3> NumbersOf(const Param& param) {
    // Unused components stay zero, and WriteNumbers picks the used ones out again by kind.
    if (const auto* range = std::get_if<RangeParam>(&param)) {
        return Vector3{range->value, 0.0f, 0.0f};
    }
    if (const auto* pair = std::get_if<Vector2>(&param)) {
        return Vector3{pair->x, pair->y, 0.0f};
    }
    const auto* vector = std::get_if<Vector3>(&param);
    return vector ? std::optional(*vector) : std::nullopt;
}

}  // namespace

REGISTER_CLASS(CameraTrigger);
REGISTER_CLASS(CameraEvent);

void CameraEvent::Describe(TypeBuilder<CameraEvent>& type) {
    type.Field("Type", &CameraEvent::Type);
    type.Field("CameraMode", &CameraEvent::CameraMode);
    type.Field("StringParam0", &CameraEvent::StringParam0);
    type.Field("StringParam1", &CameraEvent::StringParam1);
    type.Field("CameraEffect", &CameraEvent::CameraEffect);
    type.Field("CustomObject", &CameraEvent::CustomObject);
    type.Field("ConfigParamValueType", &CameraEvent::ConfigParamValueType);
    type.Field("ConfigParamBool", &CameraEvent::ConfigParamBool);
    type.Field("ConfigParamString", &CameraEvent::ConfigParamString);
    type.Field("ConfigParamFloat", &CameraEvent::ConfigParamFloat);
    type.Field("ConfigParamVector2", &CameraEvent::ConfigParamVector2);
    type.Field("ConfigParamVector3", &CameraEvent::ConfigParamVector3);
    type.Field("SmoothFloatParams", &CameraEvent::SmoothFloatParams);
    type.Field("SmoothTimeout", &CameraEvent::SmoothTimeout);
    type.Field("LookAtFrom", &CameraEvent::LookAtFrom);
    type.Field("LookAtTo", &CameraEvent::LookAtTo);
    type.Field("LookAtFromObject", &CameraEvent::LookAtFromObject);
    type.Field("LookAtToObject", &CameraEvent::LookAtToObject);
    type.Field("RestoreConfiguration", &CameraEvent::RestoreConfiguration);
    type.Field("RestoreConfigurationName", &CameraEvent::RestoreConfigurationName);
    type.Field("RestoreOnExit", &CameraEvent::RestoreOnExit);
    type.Field("RestoreOnTimeout", &CameraEvent::RestoreOnTimeout);
    type.Field("RestoreTimeout", &CameraEvent::RestoreTimeout);
    type.State("cameraTrigger", &CameraEvent::cameraTrigger);
}

void CameraEvent::OnTriggerEnter(Collider& other) {
    if (other.Find<CameraTrigger>()) {
        // One trigger holds the event at a time, so a second one neither fires it again nor
        // restarts the countdown below.
        if (cameraTrigger) {
            return;
        }
        cameraTrigger = other;
        Fire();
    }
    // Colliders without a CameraTrigger get here too, and so put off a timed restore.
    restorationTimeout = RestoreTimeout;
}

void CameraEvent::OnTriggerExit(Collider& other) {
    // With RestoreOnTimeout alone neither branch runs: the trigger stays held, since OnFrame
    // counts down only while there is one.
    if (RestoreOnExit && cameraTrigger == &other) {
        Restore();
    } else if (!RestoreOnExit && !RestoreOnTimeout) {
        cameraTrigger = nullptr;
    }
}

void CameraEvent::OnFrame() {
    // Does not depend on a held trigger, because easing back runs after Restore has cleared it.
    StepTweens();
    // A collider that is switched off inside the volume, as a fallen hero's is, never reports leaving it; nor does one
    // switched off, moved away and switched on again within one frame, as a teleported hero's is.
    if (cameraTrigger && (!cameraTrigger->IsRunning() || !IsAround(*cameraTrigger))) {
        OnTriggerExit(*cameraTrigger);
    }
    // Tested anew, as the exit above may have cleared it.
    if (cameraTrigger && RestoreOnTimeout) {
        restorationTimeout -= Time::Delta();
        // With a RestoreTimeout of 0, the first frame that takes any time restores.
        if (restorationTimeout < 0.0f) {
            Restore();
        }
    }
}

void CameraEvent::Fire() {
    const Ref<Config> config = CurrentStore();
    // Remembers the store for Restore and, in the same step, learns whether the last event went to
    // it too.
    const bool isSameStore = std::exchange(changedStore, config) == config;
    if (Type == EventType::Effect) {
        PlayEffect();
    } else if (Type == EventType::ConfigParam && config) {
        // While it still eases back from the last visit, the store does not hold the value to return to.
        const bool keepsOldValue = !tweens.empty() && isSameStore && oldConfigMode == config->GetCurrentMode();
        oldConfigMode = config->GetCurrentMode();
        if (!keepsOldValue) {
            // A missing parameter leaves oldValue empty, and Restore then has nothing to put back.
            const Param* current = config->FindParam(oldConfigMode, StringParam0);
            oldValue = current ? std::optional(*current) : std::nullopt;
        }
        // Has to follow the notes above: ChangeParam writes to oldConfigMode, and without easing
        // it overwrites the old value at once.
        ChangeParam(*config, NewValue());
    } else if (Type == EventType::ConfigMode && config && !StringParam0.empty()) {
        // Entered in its own mode, it switches nothing and keeps what it knew of its last switch.
        oldConfigMode = config->GetCurrentMode();
        if (oldConfigMode != StringParam0) {
            // A refused switch must not be undone, so Restore goes by this answer.
            paramChanged = config->SetCameraMode(StringParam0);
        }
    } else if (Type == EventType::LookAt && HasLookAtObjects() && CurrentMode()) {
        oldCameraMode = CurrentMode()->Type();
    } else if (Type == EventType::CustomMessage) {
        Send(StringParam0);
    }
}

// The undo goes to the store that the change was made in, though the current mode be another by now: getting into a
// car inside a volume that widens the view must neither write the on-foot view into the car's camera nor leave the
// on-foot view widened.
void CameraEvent::Restore() {
    // Frees the event, so that the next CameraTrigger to enter fires it again.
    cameraTrigger = nullptr;
    if (Type == EventType::ConfigParam && changedStore && oldValue) {
        // With easing on, this starts from the value that the store holds now, so leaving halfway
        // turns back from there.
        ChangeParam(*changedStore, *oldValue);
    } else if (Type == EventType::ConfigMode && changedStore && paramChanged) {
        changedStore->SetCameraMode(oldConfigMode);
    } else if (Type == EventType::LookAt && oldCameraMode && RestoreConfiguration &&
               !RestoreConfigurationName.empty()) {
        CameraManager::Instance()->SetDefaultConfiguration(*oldCameraMode, RestoreConfigurationName);
    } else if (Type == EventType::CustomMessage) {
        Send(StringParam1);
    }
}

Param CameraEvent::NewValue() const {
    switch (ConfigParamValueType) {
        case ConfigValue::Bool:
            return ConfigParamBool;
        case ConfigValue::Range:
            return RangeParam{ConfigParamFloat};
        case ConfigValue::Vector3:
            return ConfigParamVector3;
        case ConfigValue::Vector2:
            return ConfigParamVector2;
        case ConfigValue::String:
            return StringParam1;
        case ConfigValue::Selection:
            break;
    }
    // A list of one entry with index 0, so that ChangeParam reads StringParam1 back as the chosen
    // entry. Standing after the switch, it also gives every path a return value.
    return SelectionParam{0, {StringParam1}};
}

// Changes nothing if the parameter is missing or of another type, so an event set up for a text
// cannot overwrite a number. The caller must have set oldConfigMode, which names the mode to write
// to.
void CameraEvent::ChangeParam(Config& config, const Param& value) {
    const Param* current = config.FindParam(oldConfigMode, StringParam0);
    if (!current || current->Type() != value.Type()) {
        return;
    }
    if (const bool* flag = std::get_if<bool>(&value)) {
        config.SetBool(oldConfigMode, StringParam0, *flag);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        config.SetString(oldConfigMode, StringParam0, *text);
    } else if (const auto* selection = std::get_if<SelectionParam>(&value)) {
        config.SetSelection(oldConfigMode, StringParam0, selection->value[selection->index]);
    } else if (SmoothFloatParams) {
        // Flags, texts and selections, which NumbersOf cannot turn into numbers, have been dealt
        // with above. Easing starts from the store's present value.
        tweens.push_back({config, oldConfigMode, StringParam0, ConfigParamValueType, *NumbersOf(*current),
                          *NumbersOf(value), SmoothTimeout});
    } else {
        // WriteNumbers reads just the mode, key and kind of this temporary, so the rest can stay
        // at its defaults.
        WriteNumbers(config, {config, oldConfigMode, StringParam0, ConfigParamValueType}, *NumbersOf(value));
    }
}

void CameraEvent::SmoothParam(const std::string& mode, const std::string& key, float from, float to, float duration) {
    Ease(ConfigValue::Range, mode, key, {from, 0.0f, 0.0f}, {to, 0.0f, 0.0f}, duration);
}

void CameraEvent::SmoothParam(const std::string& mode, const std::string& key, Vector2 from, Vector2 to,
                              float duration) {
    Ease(ConfigValue::Vector2, mode, key, {from.x, from.y, 0.0f}, {to.x, to.y, 0.0f}, duration);
}

void CameraEvent::SmoothParam(const std::string& mode, const std::string& key, Vector3 from, Vector3 to,
                              float duration) {
    Ease(ConfigValue::Vector3, mode, key, from, to, duration);
}

// The tween keeps the store of this moment, so a later change of camera mode does not redirect it.
void CameraEvent::Ease(ConfigValue kind, const std::string& mode, const std::string& key, Vector3 from, Vector3 to,
                       float duration) {
    if (const Ref<Config> config = CurrentStore()) {
        tweens.push_back({config, mode, key, kind, from, to, duration});
    }
}

void CameraEvent::WriteNumbers(Config& config, const ParamTween& where, Vector3 numbers) {
    if (where.kind == ConfigValue::Range) {
        config.SetFloat(where.mode, where.key, numbers.x);
    } else if (where.kind == ConfigValue::Vector2) {
        config.SetVector2(where.mode, where.key, numbers.XY());
    } else {
        config.SetVector3(where.mode, where.key, numbers);
    }
}

void CameraEvent::StepTweens() {
    // Newer tweens stand further back, so when two ease the same parameter in one pass, the newer
    // one writes last.
    for (int index = 0; index < tweens.Count(); ++index) {
        ParamTween& tween = tweens[index];
        tween.elapsed += Time::Delta();
        // Time counts even for a tween without a store, so that it still ends and leaves the list.
        if (tween.store) {
            const float progress = CameraMath::Progress(tween.elapsed, tween.duration);
            // Between 60 and 80, a progress of 0.25 becomes 0.15625 on the smoothstep curve, which
            // writes 63.125.
            WriteNumbers(*tween.store, tween, Interpolation::LerpS(tween.from, tween.to, progress));
        }
        // The tween that ends leaves its last value for this frame; those behind it wait for the next.
        if (tween.elapsed > tween.duration) {
            // Removal moves the later tweens forward by one, and returning spares the loop a
            // corrected index.
            tweens.RemoveAt(index);
            return;
        }
    }
}

void CameraEvent::PlayEffect() const {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (const Ref<Cameras::CameraEffect> effect = effects ? effects->Create(CameraEffect) : nullptr) {
        effect->Play();
    }
}

// Without a collider of its own the event cannot tell, and takes the trigger to be still inside.
// It compares bounds and not shapes, so near the edge of a round volume a trigger may count as
// inside a little longer.
bool CameraEvent::IsAround(const Collider& collider) const {
    const Ref<Collider> volume = Find<Collider>();
    return !volume || volume->WorldBounds().Overlaps(collider.WorldBounds());
}

bool CameraEvent::HasLookAtObjects() const {
    // At least one end must be asked for, and each one asked for needs its object: LookAtFrom
    // alone with its object passes, while both flags with one object fail.
    return (LookAtFrom || LookAtTo) && (!LookAtFrom || LookAtFromObject) && (!LookAtTo || LookAtToObject);
}

void CameraEvent::Send(const std::string& message) const {
    if (CustomObject && !message.empty()) {
        CustomObject->CallOnComponents(message);
    }
}

}  // namespace Game::Cameras
