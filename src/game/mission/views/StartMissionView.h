/*
 * Declares a view made of an icon, three labels and a transform, with one setter for the icon and
 * one for the text of each label. The reward holder has no setter and is reached directly through
 * its public reference.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
class Sprite;
}  // namespace Engine

namespace Game::Mission {

/// Presents a mission before the player takes it on.
class StartMissionView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StartMissionView>& type);

    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::Label> m_TitleLabel;
    Engine::Ref<Engine::Label> m_DefinitionLabel;
    Engine::Ref<Engine::Label> m_ObjectiveLabel;
    Engine::Ref<Engine::Transform> m_RewardHolder;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetTitle(const std::string& text);
    void SetDefinition(const std::string& text);
    void SetObjective(const std::string& text);
};

}  // namespace Game::Mission
