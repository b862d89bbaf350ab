#pragma once

#include "engine/scene/Component.h"

namespace Game::Shop {

/// Under the shop's tabs while a lesson keeps some of them back: says that more are to come and when, where a player
/// saw three tabs with nothing to tell him that the shop had more.
class HiddenTabsNote final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HiddenTabsNote>& type);

    Engine::Ref<Engine::SceneObject> Tabs;  ///< whose children are the tabs
    Engine::Ref<Engine::SceneObject> Note;  ///< shown under the last tab shown; its pivot is the middle of its top
    float Gap = 10.0f;                      ///< units between the last tab and the note

    /// Whether some tab is kept back.
    bool IsShown() const;

protected:
    void OnAfterFrame() override;
};

}  // namespace Game::Shop
