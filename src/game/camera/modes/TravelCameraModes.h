#pragma once

#include <optional>

#include "game/camera/modes/FollowCameraMode.h"

namespace Game::Cameras {

/// A camera for fast movement: it stands further back the faster the target goes.
class TravelCameraMode : public FollowCameraMode {
public:
    static void Describe(Engine::TypeBuilder<TravelCameraMode>& type);

    void Init() override;
    void PostUpdate() override;

protected:
    float WantedDistance() const override;
    /// Where the camera is to look in this frame.
    virtual Engine::Vector3 UpdateDir() = 0;

    Inputs::PositionFilter velocityFilter{FilterSamples, 1.0f};

private:
    float rollbackDistance = 0.0f;  ///< metres added for speed
};

/// Trails the way that a vehicle faces, and ignores the look input. Its store is a `CarConfig`.
class VehicleCameraMode final : public TravelCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::ThirdPersonVehicle; }
    void FixedStepUpdate() override;

protected:
    Engine::Vector3 UpdateDir() override;
    /// The car is what the player steers, not something in the way of his view: it is drawn whole.
    bool FadesNearLens() const override { return false; }
    /// Pressed over its tail by a wall behind, the lens rises over its roof, so that the picture shows the car whole at
    /// its foot and the street ahead beyond it, not the inside of the body.
    Engine::Vector3 ClearOfTarget(Engine::Vector3 lens) const override;
    /// Its nose, as the lens looks along it: a trunk beside the car's flank, pressed against its tail by a wall, stands
    /// as a band across the picture as one beside a person does.
    Engine::Vector3 FarEndOfTarget(Engine::Vector3 ahead) const override;
    /// The middle of the box round its body: a post before its nose is what stops it, and shows as it is.
    std::optional<Engine::Vector3> MiddleOfLongTarget() const override;
    float HalfBreadthOfTarget(Engine::Vector3 across) const override;

private:
    /// The box round the colliders of its own body, if it has any.
    std::optional<Engine::Bounds> BodyBounds() const;
};

/// For gliding and the rope: it orbits by the look input, and when left alone turns along the flight. Its store, a
/// `FlyConfig`, is loaded afresh at every activation.
class FlyCameraMode final : public TravelCameraMode {
public:
    static void Describe(Engine::TypeBuilder<FlyCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::Fly; }
    void Init() override;
    void GameUpdate() override;

protected:
    Engine::Vector3 UpdateDir() override;

private:
    void MeasureVelocity();
    void UpdateAutoReset();
    float ChooseGoalYaw();
    float FlightPitch() const;

    Engine::Vector3 targetVelocity;
    std::int64_t measuredAtStep = 0;
    bool autoCameraVelocityTurn = false;  ///< the view is being turned along the flight...
    float autoRotSpeed = 0.0f;            ///< ...at this many degrees a second
};

}  // namespace Game::Cameras
