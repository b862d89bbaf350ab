#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/factions/Faction.h"

namespace Engine {
class Picture;
}

namespace Game::Factions {
class RelationManager;
}

namespace Game {

/// The wanted stars: each lights when the hero's standing with a faction falls below its threshold.
class CurrentRelationsView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CurrentRelationsView>& type);

    struct RelationImage {
        static void Describe(Engine::TypeBuilder<RelationImage>& type);

        Engine::Ref<Engine::Picture> image;
        float relation = 0.0f;                       ///< the threshold
        Engine::Color color = Engine::Color::White;  ///< when lit
    };

    Engine::Ref<Factions::RelationManager> m_RelationManager;
    Factions::Faction m_ObservedFaction = Factions::Faction::Police;
    Engine::Color m_NormalColor = Engine::Color::White;
    Engine::List<RelationImage> m_RelationViews;

    /// Content binds this to the event of a changed standing.
    void UpdateValues();
    /// The stars need no set-up of their own: `UpdateValues` paints them from the start.
    void Setup() {}

protected:
    void OnEnable() override { UpdateValues(); }
};

}  // namespace Game
