/*
 * Keeps live model views and hands out the texture that belongs to each. `GetRenderTexture` picks
 * the list for a template, looks for a view by model path and ID, and spawns one if there is none.
 * The chosen list stays in the `ModelUIList` member, which the lookup, the spawning and
 * `HideModel` all read, so a request has to come before a hide.
 */
#include "game/shop/preview/ModelUIManager.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/content/Content.h"

using namespace Engine;

namespace Game::Shop {

REGISTER_CLASS(ModelUIList);

void ModelUIList::Describe(TypeBuilder<ModelUIList>& type) {
    type.Field("itemPath", &ModelUIList::itemPath);
}

REGISTER_CLASS(ModelUIManager);

void ModelUIManager::Describe(TypeBuilder<ModelUIManager>& type) {
    type.Field("padding", &ModelUIManager::padding);
    type.Field("offsetX", &ModelUIManager::offsetX);
    type.Field("lstModelUIList", &ModelUIManager::lstModelUIList);
}

Ref<ModelUIList> ModelUIManager::GetModelUIList(const std::string& itemPath) const {
    const auto* found = lstModelUIList.FindIf([&](const auto& list) { return list->itemPath == itemPath; });
    return found ? *found : nullptr;
}

ModelUIManager::ShownModel ModelUIManager::GetRenderTexture(const std::string& itemPath, const std::string& modelPath,
                                                            int id) {
    // Set before the lookups below, which read the member. When no list matches it becomes null,
    // and `HideModel` then finds nothing.
    ModelUIList = GetModelUIList(itemPath);
    if (!ModelUIList) {
        Log::Error("Can't find ModelUIList: ItemPath: {}", itemPath);
        return {};
    }
    const Ref<ItemUIBase> known = GetHeroUI(modelPath, id);
    const Ref<ItemUIBase> view = known ? known : Spawn(modelPath, id);
    if (!view) {
        Log::Error("Can't find hero path: {}", modelPath);
        return {};
    }
    view->GetObject().SetActive(true);
    view->AddCountShow();
    return {view->GetRenderTexture(), view, !known};
}

void ModelUIManager::HideModel(const std::string& modelPath, int id) {
    if (const Ref<ItemUIBase> view = GetHeroUI(modelPath, id)) {
        view->RemoveCountShow();
    }
}

Ref<ItemUIBase> ModelUIManager::GetHeroUI(const std::string& modelPath, int id) const {
    // The ID is appended straight to the path: "hero" and 12 give "hero12". `Spawn` has to store
    // its views under the same key.
    const Ref<ItemUIBase>* found = ModelUIList ? ModelUIList->dicModel.Find(modelPath + std::to_string(id)) : nullptr;
    return found ? *found : nullptr;
}

Ref<ItemUIBase> ModelUIManager::Spawn(const std::string& modelPath, int id) {
    constexpr int TextureSize = 1024;
    if (!Content::HasDocument(ModelUIList->itemPath)) {
        return nullptr;
    }
    const auto view =
        Instantiate(Template::Load(ModelUIList->itemPath), ModelUIList->GetTransform()).Find<ItemUIBase>();
    view->LoadData(modelPath);
    view->SetRenderTexture(RenderTexture::Create(TextureSize, TextureSize));
    ModelUIList->dicModel[modelPath + std::to_string(id)] = view;
    // Raised before use and shared by all lists, so with the default fields the first model stands
    // at x = 10 * 1 + 1000 = 1010 and the next at 1020, whatever their templates.
    ++count;
    view->GetTransform().SetPosition({padding * static_cast<float>(count) + static_cast<float>(offsetX), 0.0f, 0.0f});
    return view;
}

REGISTER_CLASS(PrefabsSetuper);

void PrefabsSetuper::Describe(TypeBuilder<PrefabsSetuper>& type) {
    type.Field("Prefab", &PrefabsSetuper::Prefab);
    type.Field("Holders", &PrefabsSetuper::Holders);
    type.Method("SetUp", &PrefabsSetuper::SetUp);
}

void PrefabsSetuper::SetUp() const {
    // Adds copies without removing earlier ones, so a second run fills each holder again.
    for (const Ref<Transform>& holder : Holders) {
        Instantiate(*Prefab, holder);
    }
}

}  // namespace Game::Shop
