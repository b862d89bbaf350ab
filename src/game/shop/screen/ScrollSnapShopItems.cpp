/*
 * Ties a paged scroll list to the shop's selection, so that the page in the middle is the selected
 * entry. A tap goes through GoToScreen, which scrolls to the page, and SelectionPageChangedHandle
 * plays the snap sound and selects the entry. Opening the list selects the page already shown,
 * without the sound.
 */
#include "game/shop/screen/ScrollSnapShopItems.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/shop/screen/ShopElements.h"

using namespace Engine;

namespace Game::Shop {

REGISTER_CLASS(ScrollSnapShopItems);

void ScrollSnapShopItems::Describe(TypeBuilder<ScrollSnapShopItems>& type) {
    type.Field("m_ContentHolder", &ScrollSnapShopItems::m_ContentHolder);
    type.Field("m_ScrollSnap", &ScrollSnapShopItems::m_ScrollSnap);
    type.Field("m_AudioClipSnap", &ScrollSnapShopItems::m_AudioClipSnap);
    type.Method("SelectionPageChangedHandle", &ScrollSnapShopItems::SelectionPageChangedHandle);
}

void ScrollSnapShopItems::OnCreate() {
    for (int page = 0; page < m_ContentHolder->ChildCount(); ++page) {
        // The page number is captured by value, so each button keeps its own. Pages are counted
        // once, here: they must exist by now, each with a button, and keep their order, or a tap
        // leads to another page.
        m_ContentHolder->Child(page).Find<Button>()->Clicked.Connect(this, [this, page] { GoToScreen(page); });
    }
}

void ScrollSnapShopItems::OnEnable() {
    StartRoutine(SelectShownPage());
}

Routine ScrollSnapShopItems::SelectShownPage() {
    // The list of the last visit is shown for a moment while the shop opens on its first tab.
    co_await EndOfFrame();
    // Goes straight to SelectPage rather than through the handler, which would play the snap sound
    // on opening.
    SelectPage(m_ScrollSnap->Page());
}

void ScrollSnapShopItems::GoToScreen(int page) {
    // A tap on the page already in the middle causes no scroll and so no change of page; the
    // handler is called directly, or the tap would do nothing.
    if (page == m_ScrollSnap->Page()) {
        SelectionPageChangedHandle(page);
    } else {
        m_ScrollSnap->GoToPage(page);
    }
}

void ScrollSnapShopItems::SelectionPageChangedHandle(int page) {
    m_AudioClipSnap->Play();
    SelectPage(page);
}

void ScrollSnapShopItems::SelectPage(int page) const {
    // An empty list ends here too: page 0 is not below a count of 0.
    if (page >= m_ContentHolder->ChildCount()) {
        return;
    }
    if (const Ref<ShopItem> entry = m_ContentHolder->Child(page).Find<ShopItem>()) {
        entry->OnClick();
    }
}

}  // namespace Game::Shop
