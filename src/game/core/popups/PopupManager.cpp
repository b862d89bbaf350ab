/*
 * Treats the order of the manager's children as the popup stack, the last child being on top. A
 * map from name to object lets a popup be found and used again: CreatePopup raises it, and
 * HidePopupComplete lowers it once it has closed. Two masks are made when first needed and then
 * move from popup to popup. TopPopup goes by order and type alone and does not ask whether a popup
 * is open, so the stack must be reordered before it is searched.
 */
#include "game/core/popups/PopupManager.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {
namespace {

SceneObject& MakeFromTemplate(const std::string& name, Ref<Transform> parent) {
    SceneObject& made = Instantiate(Template::Load(fmt::format("ui/Popups/{0}", name)), parent);
    made.SetName(name);
    return made;
}

// The mask is taken by reference, so the one made here stays in the manager's field for later
// calls.
void PutBehind(Ref<Transform>& mask, const char* templateName, Transform& popup) {
    if (!mask) {
        mask = MakeFromTemplate(templateName, popup).GetTransform();
    }
    mask->SetParent(popup, Keep::LocalPose);
    // Each call takes the first place, so ShowMask followed by ShowMaskClose leaves MaskClose,
    // Mask, then the content.
    mask->SetAsFirstSibling();
}

}  // namespace

REGISTER_CLASS(PopupManager);

void PopupManager::OnCreate() {
    BaseManager::OnCreate();
    instance = this;
}

void PopupManager::GetAllChilds() {
    for (int index = GetTransform().ChildCount() - 1; index >= 0; --index) {
        SceneObject& child = GetTransform().Child(index).GetObject();
        if (child.Find<BasePopup>()) {
            // Of two children with the same name, the one with the lower index stays in the map,
            // because the walk runs backwards.
            popupsDict[child.Name()] = child;
            child.SetActive(false);
        }
    }
}

SceneObject& PopupManager::CreatePopup(const std::string& popupName) {
    // A new name gets an empty entry here, which the reference then fills.
    Ref<SceneObject>& popup = popupsDict[popupName];
    if (!popup) {
        popup = MakeFromTemplate(popupName, Group);
    }
    popup->GetTransform().SetAsLastSibling();
    return *popup;
}

bool PopupManager::IsShown(const std::string& popupName) const {
    const auto popup = popupsDict.find(popupName);
    return popup != popupsDict.end() && popup->second && popup->second->IsActive();
}

bool PopupManager::IsModalShown() const {
    for (const auto& [name, popup] : popupsDict) {
        const Ref<BasePopup> shown = popup && popup->IsActive() ? popup->Find<BasePopup>() : nullptr;
        if (shown && shown->popupType == PopupType::POPUP) {
            return true;
        }
    }
    return false;
}

void PopupManager::ShowMask(Transform& popup) {
    PutBehind(maskRef, "Mask", popup);
}

void PopupManager::ShowMaskClose(Transform& popup) {
    PutBehind(maskCloseRef, "MaskClose", popup);
}

void PopupManager::OnHidePopup(PopupType closingType) {
    if (closingType == PopupType::POPUP && maskCloseRef) {
        maskCloseRef->SetAsLastSibling();
    }
}

void PopupManager::HidePopupComplete(Transform& closing, PopupType closingType) {
    // With children A, B and B closing, the order becomes B, A, and the searches below find A
    // first.
    closing.SetAsFirstSibling();

    // With no other modal popup the masks stay with the closing one, and vanish with it.
    const Ref<BasePopup> maskHolder = TopPopup([](PopupType type) { return type == PopupType::POPUP; });
    if (closingType == PopupType::POPUP && maskHolder) {
        ShowMask(maskHolder->GetTransform());
        // This also takes the tap mask down from the place over the content that OnHidePopup gave
        // it.
        ShowMaskClose(maskHolder->GetTransform());
    }
    if (const Ref<BasePopup> top = TopPopup([](PopupType type) { return type != PopupType::PANEL_SUPPORT; })) {
        top->OnActiveInHierarchy();
    }
}

/// Closed popups count too, but they have been sent below every open one.
Ref<BasePopup> PopupManager::TopPopup(bool (*counts)(PopupType)) const {
    for (int index = GetTransform().ChildCount() - 1; index >= 0; --index) {
        const Ref<BasePopup> popup = GetTransform().Child(index).Find<BasePopup>();
        if (popup && counts(popup->popupType)) {
            return popup;
        }
    }
    return nullptr;
}

}  // namespace Game
