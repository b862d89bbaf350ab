#pragma once

#include "engine/scene/Component.h"

namespace Game {
class BonusInfoPrimitive;
}

namespace Game::GlobalComponent {

class MusicList;

/// Lists the radio stations with their tracks for as long as it is enabled.
class CreditsManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CreditsManager>& type);

    Engine::Ref<MusicList> m_StationList;
    Engine::Ref<Engine::Transform> m_Content;  ///< the parent of the entries
    Engine::Ref<BonusInfoPrimitive> m_StationViewObject;
    Engine::Ref<BonusInfoPrimitive> m_TrackViewObject;

    /// Builds the list anew. A station without tracks is left out.
    void Init();

protected:
    void OnEnable() override { Init(); }
    void OnDisable() override;
};

}  // namespace Game::GlobalComponent
