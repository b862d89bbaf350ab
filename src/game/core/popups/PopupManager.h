#pragma once

#include <map>

#include "game/core/managers/BaseManager.h"
#include "game/core/popups/BasePopup.h"

namespace Game {

/// Makes a scene's popups, keeps them stacked, and moves two shared masks behind the top modal one: one dims the
/// screen, the other swallows taps. Popups are its children, so leave `Group` at its default.
class PopupManager final : public BaseManager {
public:
    /// None in a scene without one.
    static Engine::Ref<PopupManager> Instance() { return instance; }

    /// The popup of this name, brought to the front. The first time it is made from content/ui/Popups/.
    Engine::SceneObject& CreatePopup(const std::string& popupName);

    /// Whether the popup of this name is on the screen, or on its way off it.
    bool IsShown(const std::string& popupName) const;
    /// Whether a modal popup is on the screen, or on its way off it.
    bool IsModalShown() const;

    void ShowMask(Engine::Transform& popup);
    void ShowMaskClose(Engine::Transform& popup);

    /// Puts the tap mask over the content of the popup that holds it, for as long as a modal popup is closing.
    void OnHidePopup(PopupType closingType);

    /// Sends a closing popup to the back, and hands the masks and the top place to those that remain.
    void HidePopupComplete(Engine::Transform& closing, PopupType closingType);

protected:
    void OnCreate() override;

    /// Takes over, and hides, the popups that the scene has placed under the manager.
    void GetAllChilds() override;

private:
    Engine::Ref<BasePopup> TopPopup(bool (*counts)(PopupType)) const;

    static inline Engine::Ref<PopupManager> instance;

    std::map<std::string, Engine::Ref<Engine::SceneObject>> popupsDict;
    Engine::Ref<Engine::Transform> maskRef;
    Engine::Ref<Engine::Transform> maskCloseRef;
};

}  // namespace Game
