#pragma once

#include "engine/scene/Component.h"

namespace Game::UI {

/// While the hero clings to a wall, tells the player how to get off it: a jump with the stick pulled back pushes him
/// away from the wall, and the stick pulled back alone climbs him down to the street.
class WallClimbHint final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WallClimbHint>& type);

    Engine::Ref<Engine::SceneObject> Hint;

    bool IsHeroOnAWall() const;

protected:
    void OnFrame() override;
};

}  // namespace Game::UI
