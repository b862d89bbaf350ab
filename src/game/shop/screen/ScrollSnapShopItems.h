#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class PagedScrollView;
class SoundSource;
}  // namespace Engine

namespace Game::Shop {

/// A tab's list of entries: the one that comes to rest in the middle is selected, and a tap brings one there.
class ScrollSnapShopItems final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScrollSnapShopItems>& type);

    Engine::Ref<Engine::Transform> m_ContentHolder;  ///< its children are the pages, each with a button
    Engine::Ref<Engine::PagedScrollView> m_ScrollSnap;
    Engine::Ref<Engine::SoundSource> m_AudioClipSnap;

    void SelectionPageChangedHandle(int page);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void GoToScreen(int page);
    void SelectPage(int page) const;
    Engine::Routine SelectShownPage();
};

}  // namespace Game::Shop
