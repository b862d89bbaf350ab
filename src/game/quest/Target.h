#pragma once

#include "engine/scene/Component.h"
#include "game/core/CoreLinks.h"

namespace Game::Quests {

/// While enabled, has a HUD marker float over its object when the hero is near enough.
class Target final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Target>& type);

    std::string MarkType = "Quest";
    float Range = 150.0f;  ///< metres; a marker for every start in the city would fill the sky

protected:
    void OnFrame() override;
    void OnDisable() override { mark.reset(); }

private:
    std::unique_ptr<TargetMark> mark;
};

}  // namespace Game::Quests
