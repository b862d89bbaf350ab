/*
 * Moves the colour and scale of the tab buttons toward their open or closed look, a little in each
 * frame. The tabs are in m_Images, and their order matters because m_CurrentTab is an index into
 * it. OnFrame works out afresh which tab is open, so changing the index or an observed object's
 * activity is enough to start the movement.
 */
#include "game/shop/views/TabViewController.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"

using namespace Engine;

namespace Game::Shop {

void ObserveImage::Describe(TypeBuilder<ObserveImage>& type) {
    type.Field("buttonImage", &ObserveImage::buttonImage);
    type.Field("transformImage", &ObserveImage::transformImage);
    type.Field("observeObject", &ObserveImage::observeObject);
}

REGISTER_CLASS(TabViewController);

void TabViewController::Describe(TypeBuilder<TabViewController>& type) {
    type.Field("m_AnimationDurationScale", &TabViewController::m_AnimationDurationScale);
    type.Field("m_ColorNormal", &TabViewController::m_ColorNormal);
    type.Field("m_ColorSelect", &TabViewController::m_ColorSelect);
    type.Field("m_ScaleNormal", &TabViewController::m_ScaleNormal);
    type.Field("m_ScaleSelect", &TabViewController::m_ScaleSelect);
    type.Field("m_Images", &TabViewController::m_Images);
    type.Field("m_AnimationBlocker", &TabViewController::m_AnimationBlocker);
    type.Field("m_AutoControlTabs", &TabViewController::m_AutoControlTabs);
    type.Field("m_CurrentTab", &TabViewController::m_CurrentTab);
}

void TabViewController::AddTabObserver(Ref<Picture> image, Ref<Transform> transform, Ref<SceneObject> observed) {
    m_Images.push_back({image, transform, observed});
}

void TabViewController::OnEnable() {
    DeselectAll();
}

// Snaps the buttons to the normal look without easing, the first one too. When the index decides,
// tab 0 then grows into its selected look over the next frames.
void TabViewController::DeselectAll() {
    m_CurrentTab = 0;
    for (const ObserveImage& tab : m_Images) {
        tab.buttonImage->Color = m_ColorNormal;
        tab.transformImage->SetLocalScale(m_ScaleNormal);
    }
}

void TabViewController::OnFrame() {
    if (m_AnimationBlocker && m_AnimationBlocker->IsActive()) {
        return;
    }
    // The share is of the distance still left: at a scale of 5, a frame of 0.02 s covers a tenth
    // of it, so the movement slows as it nears its end. Unscaled time keeps it going when the time
    // scale is zero.
    const float share = Time::UnscaledDelta() * m_AnimationDurationScale;
    for (int index = 0; index < m_Images.Count(); ++index) {
        const ObserveImage& tab = m_Images[index];
        // In automatic mode each tab needs an observed object, and several tabs can be open at
        // once.
        const bool isOpen = m_AutoControlTabs ? tab.observeObject->IsActive() : index == m_CurrentTab;
        tab.buttonImage->Color = Color::Lerp(tab.buttonImage->Color, isOpen ? m_ColorSelect : m_ColorNormal, share);
        tab.transformImage->SetLocalScale(
            Vector3::Lerp(tab.transformImage->LocalScale(), isOpen ? m_ScaleSelect : m_ScaleNormal, share));
    }
}

}  // namespace Game::Shop
