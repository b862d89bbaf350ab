#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Game {

enum class PopupType {
    POPUP,          ///< modal: the screen behind it is dimmed and takes no taps
    PANEL,          ///< without masks
    PANEL_SUPPORT,  ///< a toast or the like, which never counts as the top popup
};

}  // namespace Game

namespace Pellum::Framework {

/// The base of every window and overlay. It animates on unscaled time, so it works in a pause.
/// The object is made once for a scene and then only switched on and off. A subclass's statics go like this:
///
///     void PopupSpin::Show(Callback onClose) {
///         PopupSpin& popup = Summon(Instance, "PopupSpin");
///         popup.onClose = std::move(onClose);
///         popup.Open();
///     }
///
///     void PopupSpin::Dismiss() { SendAway(Instance); }
class BasePopup : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BasePopup>& type);

    using Callback = std::function<void()>;

    Engine::Ref<Engine::Transform> bgScale;  ///< the child that grows and shrinks; without one nothing is animated
    Engine::Ease animShow = Engine::Ease::Linear;
    Engine::Ease animHide = Engine::Ease::Linear;
    float animDuration = 0.75f;  ///< seconds
    Game::PopupType popupType = Game::PopupType::POPUP;
    Engine::Vector3 customScale{0.25f, 0.25f, 0.25f};  ///< from which it grows

    /// Animates it in. An override calls this, then refreshes its view.
    virtual void Init() { PopupScaleShow(); }

    /// Animates it out, then switches it off.
    virtual void Hide() { PopupScaleHide(); }

    /// It has become the top popup because another one closed.
    virtual void OnActiveInHierarchy() {}

    float AlphaValue() const { return alphaValue; }
    void SetAlphaValue(float alpha);

protected:
    /// The popup in `instance`, which is first fetched from the manager, by its template's name, if it is none.
    template <class Popup>
    static Popup& Summon(Engine::Ref<Popup>& instance, const std::string& popupName) {
        if (!instance) {
            instance = Fetch(popupName).template As<Popup>();
        }
        return *instance;
    }

    /// Hides the popup in `instance`, if there is one, and forgets it.
    template <class Popup>
    static void SendAway(Engine::Ref<Popup>& instance) {
        if (const Engine::Ref<Popup> popup = std::exchange(instance, nullptr)) {
            popup->Hide();
        }
    }

    /// Switches it on and runs `Init`.
    void Open();

    void OnCreate() override;
    void OnStart() override { AddListener(); }
    void OnEnable() override { PlaceMasks(); }
    void OnDestroy() override { RemoveListener(); }

    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void PopupScaleShow();
    virtual void PopupScaleHide();

    /// Routines that wait, then run the callback if there is one.
    static Engine::Routine DelayCallback(float time, Callback callback);
    static Engine::Routine DelayCallbackRealTime(float time, Callback callback);
    static Engine::Routine DelayCallbackEndOfFrame(Callback callback);

private:
    static Engine::Ref<BasePopup> Fetch(const std::string& popupName);
    void PlaceMasks();
    void ShowAlpha() { FadeTo(1.0f, animShow); }
    void HideAlpha() { FadeTo(0.0f, animHide); }
    void FadeTo(float alpha, Engine::Ease ease);
    void FinishHiding();

    Engine::Ref<Engine::WidgetGroup> canvasGroup;
    Engine::Tween tween;
    Engine::Tween fade;
    float alphaValue = 0.0f;
    bool hasBeenAnimated = false;
    bool isHiding = false;
};

}  // namespace Pellum::Framework

namespace Game {
using Pellum::Framework::BasePopup;
}
