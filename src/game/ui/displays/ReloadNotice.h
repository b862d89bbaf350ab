#pragma once

#include "engine/base/List.h"
#include "game/ui/displays/SituationNotice.h"

namespace Game::UI {

/// Tells the player that the gun in the hero's hand is reloading: its magazine reads 0 for the time it takes, and the
/// hero lowers the gun to reload only while the trigger is held, so without this an empty gun would look stuck. It
/// gives way to the notices that share its place.
class ReloadNotice final : public SituationNotice {
public:
    static void Describe(Engine::TypeBuilder<ReloadNotice>& type);

    Engine::List<Engine::Ref<Engine::SceneObject>> GivesWayTo;  ///< notices told in the same place

    bool Holds() const override;
};

}  // namespace Game::UI
