#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Picture;
}

namespace Game::Shop {

/// One tab's button, and the object that it shows.
struct ObserveImage {
    static void Describe(Engine::TypeBuilder<ObserveImage>& type);

    Engine::Ref<Engine::Picture> buttonImage;
    Engine::Ref<Engine::Transform> transformImage;
    Engine::Ref<Engine::SceneObject> observeObject;
};

/// Eases the button of the open tab to its selected look, and the others back.
class TabViewController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TabViewController>& type);

    float m_AnimationDurationScale = 5.0f;  ///< the share of the way that is covered in a second
    Engine::Color m_ColorNormal = Engine::Color::White;
    Engine::Color m_ColorSelect = Engine::Color::White;
    Engine::Vector3 m_ScaleNormal = Engine::Vector3::One;
    Engine::Vector3 m_ScaleSelect = Engine::Vector3::One;
    Engine::List<ObserveImage> m_Images;
    Engine::Ref<Engine::SceneObject> m_AnimationBlocker;  ///< nothing moves while this is active
    bool m_AutoControlTabs = true;  ///< a tab is open while its object is active, rather than by `m_CurrentTab`
    int m_CurrentTab = 0;

    void AddTabObserver(Engine::Ref<Engine::Picture> image, Engine::Ref<Engine::Transform> transform,
                        Engine::Ref<Engine::SceneObject> observed = nullptr);
    void Clear() { m_Images.clear(); }
    void DeselectAll();

protected:
    void OnStart() override { tempObserver = {}; }
    void OnEnable() override;
    void OnFrame() override;

private:
    ObserveImage tempObserver;  ///< a tab being put together
};

}  // namespace Game::Shop
