#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Game {

/// A bar over a head as the camera sees it: its centre in the camera's space (x right, y up, z ahead) and its size,
/// all in metres.
struct HeadBarInView {
    Engine::Vector3 centre;
    float width = 0.0f;
    float height = 0.0f;
};

/// How far each bar must rise, in metres along the camera's up, so that no two cover each other on the screen. The
/// nearer bar keeps its place and a farther one climbs above it; bars behind the camera stay where they are.
std::vector<float> LiftsThatSeparate(const std::vector<HeadBarInView>& bars);

/// Keeps the bars over the heads of fighters who stand close readable: each frame the bars that are shown are moved
/// apart on the screen, the nearest staying over its head. The object's widget gives the bar's size.
class HeadBarSpacing final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HeadBarSpacing>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    static void SpaceAllShown();
    bool IsShown() const;
    HeadBarInView InViewOf(const Engine::Transform& camera) const;

    Engine::Vector3 restingLocalPosition;
    bool knowsRestingPlace = false;
};

}  // namespace Game
