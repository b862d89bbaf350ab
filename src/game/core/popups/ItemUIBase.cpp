/*
 * Places an item's model under objBase, points the item's camera at a render texture, and
 * deactivates the object when its last viewer leaves. Each viewer pairs one AddCountShow with one
 * RemoveCountShow.
 */
#include "game/core/popups/ItemUIBase.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/content/Content.h"

using namespace Engine;

namespace Pellum::Framework {

void ItemUIBase::Describe(TypeBuilder<ItemUIBase>& type) {
    type.Field("camera", &ItemUIBase::camera);
    type.State("countShow", &ItemUIBase::countShow);
    type.Field("isLoadData", &ItemUIBase::isLoadData);
    type.Field("renderTexture", &ItemUIBase::renderTexture);
    type.Field("objBase", &ItemUIBase::objBase);
    type.Field("objItem", &ItemUIBase::objItem);
}
REGISTER_CLASS(ItemUIBase);

void ItemUIBase::LoadData(const std::string& path) {
    if (!isLoadData) {
        return;
    }
    // Checked before loading, so a missing template leaves objItem as it was.
    if (!Content::HasDocument(path)) {
        Log::Error("Can't Load Item: {}", path);
        return;
    }
    objItem = Instantiate(Template::Load(path), objBase);
    objItem->GetTransform().SetLocalScale(Vector3::One);
    objItem->GetTransform().SetLocalPosition(Vector3::Zero);
}

Ref<RenderTexture> ItemUIBase::GetRenderTexture() const {
    // Read from the camera and not from renderTexture, so the answer outlasts ResetRenderTexture.
    return camera->Target;
}

Ref<RenderTexture> ItemUIBase::SetRenderTexture(Ref<RenderTexture> texture) {
    renderTexture = texture;
    camera->Target = texture;
    return texture;
}

void ItemUIBase::RemoveCountShow() {
    // With two viewers the first call leaves 1 and the second deactivates the object. AddCountShow
    // does not activate it again.
    if (--countShow <= 0) {
        GetObject().SetActive(false);
    }
}

}  // namespace Pellum::Framework
