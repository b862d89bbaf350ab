#pragma once

#include "game/core/containers/BaseListScriptable.h"
#include "game/services/store/IAPController.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Game {

struct GemPack {
    static void Describe(Engine::TypeBuilder<GemPack>& type);

    IAPController::Item Item = IAPController::Item::NoAds;
    Engine::Ref<Engine::Sprite> Icon;
    int GemValue = 0;
};

class GemPacks final : public BaseListScriptable<GemPack> {
public:
    static void Describe(Engine::TypeBuilder<GemPacks>& type);

    int SpToAdd = 0;  ///< the upgrade points that `Money100` grants
    Engine::Ref<Engine::Sprite> FreeGemsIcon;
};

/// Installs what the currency products grant.
class IAPSuldoManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<IAPSuldoManager>& type);

    Engine::Ref<GemPacks> m_GemPacks;

    Engine::Ref<Engine::Sprite> FreeGemsIcon() const { return m_GemPacks->FreeGemsIcon; }

    /// An empty pack for an item that has none.
    GemPack GetPack(IAPController::Item item) const;

protected:
    void OnStart() override;
};

}  // namespace Game
