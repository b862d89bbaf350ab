#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Game::Character {

/// Puts the hero back when one step has carried him through something solid.
/// Whoever moves him on purpose calls `SetPrevPostion` afterwards.
class TunnelGuard final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TunnelGuard>& type);

    Engine::LayerMask layerMask = Engine::LayerMask::Everything;
    float skinWidth = 0.1f;  ///< share of his radius by which he is left inside the surface

    /// Takes the place where his feet are, or are about to be, as the one that he comes from.
    void SetPrevPostion(Engine::Vector3 position);
    void SetPrevPostion();

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void Retrace(Engine::Vector3 movement);

    float partialExtent = 0.0f;
    float previousTime = 0.0f;
    Engine::Vector3 previousPosition;  ///< of his middle
};

}  // namespace Game::Character
