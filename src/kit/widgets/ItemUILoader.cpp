/*
 * Fetches a preview model when its list cell comes into sight and hides it when the cell leaves.
 * Init stores which model and picture to use; OnAfterFrame compares sight with what it last saw
 * and calls OnBecameVisible, which gets a texture from ModelUIManager, or OnBecameInvisible.
 * isVisible tells that a model was asked for, wasInSight what was last seen; the two differ after
 * a forced load.
 */
#include "kit/widgets/ItemUILoader.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGroup.h"
#include "game/shop/preview/ModelUIManager.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(ItemUILoader);

// A cell names its model in content, and shows it whenever it comes into sight.
void ItemUILoader::Describe(TypeBuilder<ItemUILoader>& type) {
    type.Field("itemPath", &ItemUILoader::itemPath);
    type.Field("path", &ItemUILoader::path);
    type.Field("id", &ItemUILoader::id);
    type.Field("rawImage", &ItemUILoader::rawImage);
    type.State("isVisible", &ItemUILoader::isVisible);
    type.Method("Init", [](ItemUILoader& loader, bool force) {
        if (!loader.rawImage) {
            Log::Error("ItemUILoader on {} has no image to show its model in", loader.GetObject().Name());
            return;
        }
        // Init takes the strings by value, so the fields can be its arguments and its targets at
        // once.
        loader.Init(loader.itemPath, loader.path, loader.id, loader.rawImage, force, nullptr);
    });
}

void ItemUILoader::Init(std::string newItemPath, std::string newPath, int newId, Ref<Picture> image, bool force,
                        Loaded callback) {
    itemPath = std::move(newItemPath);
    path = std::move(newPath);
    id = newId;
    rawImage = image;
    onLoaded = std::move(callback);
    // Off until OnBecameVisible has a texture to show. The callback is stored before that call,
    // which may already use it.
    rawImage->SetEnabled(false);
    rawImage->GetObject().SetActive(true);
    if (isVisible || force) {
        OnBecameVisible();
    }
}

bool ItemUILoader::IsInSight() const {
    const Rect area = Widget::Of(GetObject()).WorldArea();
    for (Ref<Transform> above = GetTransform().Parent(); above; above = above->Parent()) {
        // A cell scrolled out of a list may still lie within the screen, so the masks above it are
        // tested too. Partly in view counts as in sight.
        if (above->Find<ClipMask>() && !Widget::Of(above->GetObject()).WorldArea().Overlaps(area)) {
            return false;
        }
    }
    return Rect::FromCorners(Vector2::Zero, Screen::Size()).Overlaps(area);
}

void ItemUILoader::OnAfterFrame() {
    if (!rawImage || IsInSight() == wasInSight) {
        return;
    }
    wasInSight = !wasInSight;
    // After a forced load isVisible is already true, so coming into sight does not fetch the model
    // a second time.
    if (wasInSight != isVisible) {
        wasInSight ? OnBecameVisible() : OnBecameInvisible();
    }
}

void ItemUILoader::OnDisable() {
    // Cleared so that a cell enabled again in sight counts as a change and loads anew.
    wasInSight = false;
    if (isVisible) {
        OnBecameInvisible();
    }
}

void ItemUILoader::OnBecameVisible() {
    isVisible = true;
    const auto shown = Game::Shop::ModelUIManager::Instance()->GetRenderTexture(itemPath, path, id);
    rawImage->SetEnabled(static_cast<bool>(shown.Texture));
    // isVisible stays true, so a missing texture is not asked for again on the frames that follow.
    if (!shown.Texture) {
        return;
    }
    renderTexture = shown.Texture;
    rawImage->Texture = renderTexture;
    if (onLoaded) {
        onLoaded(shown.View, shown.IsFirstSpawn);
    }
}

void ItemUILoader::OnBecameInvisible() {
    isVisible = false;
    if (const auto manager = Game::Shop::ModelUIManager::Instance()) {
        manager->HideModel(path, id);
    }
}

REGISTER_CLASS(BaseItem);

void BaseItem::SetDefault() {
    GetTransform().SetLocalPose({Vector3::Zero, GetTransform().LocalRotation(), Vector3::One});
}

REGISTER_CLASS(ItemEquipment);

void ItemEquipment::Describe(TypeBuilder<ItemEquipment>& type) {
    type.Field("equipmentReferent", &ItemEquipment::equipmentReferent);
}

}  // namespace Pellum::Framework
