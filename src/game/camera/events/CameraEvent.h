#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/camera/CameraModeType.h"
#include "game/camera/config/Param.h"
#include "game/camera/effects/CameraEffect.h"

namespace Game::Cameras {

class Config;

enum class EventType {
    Effect,         ///< plays `CameraEffect`
    ConfigParam,    ///< changes the parameter `StringParam0` of the current configuration
    ConfigMode,     ///< selects the configuration `StringParam0`
    LookAt,         ///< notes the camera's mode, to give it another default configuration on the way out
    CustomMessage,  ///< calls `StringParam0` on `CustomObject`, and `StringParam1` on the way out
};

/// A collider on this very object sets off camera events.
class CameraTrigger final : public Engine::Component {};

/// A trigger volume that changes the camera when a `CameraTrigger` enters, and may change it back.
class CameraEvent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraEvent>& type);

    EventType Type = EventType::Effect;
    Modes::Type CameraMode =
        Modes::Type::ThirdPerson;  ///< the mode that a template meant; every event acts on the current mode
    std::string StringParam0;
    std::string StringParam1;  ///< also the new value of a string or selection
    Effects::Type CameraEffect = Effects::Type::Explosion;
    Engine::Ref<Engine::SceneObject> CustomObject;

    ConfigValue ConfigParamValueType = ConfigValue::Bool;  ///< which of the following is the new value
    bool ConfigParamBool = false;
    std::string ConfigParamString;  ///< a template's value; a string or selection takes `StringParam1`
    float ConfigParamFloat = 0.0f;
    Engine::Vector2 ConfigParamVector2;
    Engine::Vector3 ConfigParamVector3;
    bool SmoothFloatParams = false;  ///< numbers and vectors ease there and back...
    float SmoothTimeout = 0.0f;      ///< ...in this many seconds

    bool LookAtFrom = false;  ///< a look-at event needs one of these two, and the object of each that is set
    bool LookAtTo = false;
    Engine::Ref<Engine::Transform> LookAtFromObject;
    Engine::Ref<Engine::Transform> LookAtToObject;
    bool RestoreConfiguration = false;
    std::string RestoreConfigurationName;

    bool RestoreOnExit = false;
    bool RestoreOnTimeout = false;
    float RestoreTimeout = 0.0f;  ///< seconds since anything last entered

    /// Eases a parameter of the current mode's store along the smoothstep curve, ending exactly on `to`.
    void SmoothParam(const std::string& mode, const std::string& key, float from, float to, float duration);
    void SmoothParam(const std::string& mode, const std::string& key, Engine::Vector2 from, Engine::Vector2 to,
                     float duration);
    void SmoothParam(const std::string& mode, const std::string& key, Engine::Vector3 from, Engine::Vector3 to,
                     float duration);

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnFrame() override;

private:
    /// Eases one parameter of a store. Numbers and `Vector2`s ride in the first components.
    struct ParamTween {
        Engine::Ref<Config> store;
        std::string mode;
        std::string key;
        ConfigValue kind = ConfigValue::Range;
        Engine::Vector3 from;
        Engine::Vector3 to;
        float duration = 0.0f;  ///< seconds
        float elapsed = 0.0f;
    };

    void Fire();
    void Restore();
    Param NewValue() const;
    void ChangeParam(Config& config, const Param& value);
    void Ease(ConfigValue kind, const std::string& mode, const std::string& key, Engine::Vector3 from,
              Engine::Vector3 to, float duration);
    static void WriteNumbers(Config& config, const ParamTween& where, Engine::Vector3 numbers);
    void StepTweens();
    /// Plays nothing in a scene without an effect manager, or for a kind that names no effect.
    void PlayEffect() const;
    bool HasLookAtObjects() const;
    /// Whether the collider still stands where the volume is, though it never reported leaving.
    bool IsAround(const Engine::Collider& collider) const;
    void Send(const std::string& message) const;

    Engine::Ref<Engine::Collider> cameraTrigger;  ///< what set it off; none while it is idle
    float restorationTimeout = 0.0f;
    Engine::List<ParamTween> tweens;

    // What to restore.
    Engine::Ref<Config> changedStore;  ///< the camera may be in another mode by the time of leaving
    std::string oldConfigMode;
    std::optional<Param> oldValue;
    bool paramChanged = false;  ///< the switch of configuration was accepted
    std::optional<Modes::Type> oldCameraMode;
};

}  // namespace Game::Cameras
