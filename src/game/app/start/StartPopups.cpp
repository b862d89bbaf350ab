/*
 * Drives the title screen with its loading bar, and a popup that sends the player to the store. On
 * the title screen, Show keeps the caller's callback and Init drops the title in from above. Only
 * when it has landed do two routines start side by side, one for the bar and one for the changing
 * texts. The bar's routine also finishes the screen: it fades the group out and then calls back.
 */
#include "game/app/start/StartPopups.h"

#include "engine/phone/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetGroup.h"
#include "engine/ui/controls/Slider.h"
#include "game/app/panels/RateGamePanel.h"
#include "game/core/keys/LocalizeKeys.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(PopupFirstLoading);

void PopupFirstLoading::Describe(TypeBuilder<PopupFirstLoading>& type) {
    type.Inherits<BasePopup>();
    type.Field("duration", &PopupFirstLoading::duration);
    type.Field("txtName", &PopupFirstLoading::txtName);
    type.Field("objLoading", &PopupFirstLoading::objLoading);
    type.Field("imgLoadingHighlight", &PopupFirstLoading::imgLoadingHighlight);
    type.Field("txtLoading", &PopupFirstLoading::txtLoading);
    type.Field("sldLoading", &PopupFirstLoading::sldLoading);
    type.Field("group", &PopupFirstLoading::group);
}

void PopupFirstLoading::Show(Callback onClose) {
    PopupFirstLoading& popup = Summon(Instance, "PopupFirstLoading");
    popup.OnClose = std::move(onClose);
    popup.Open();
}

void PopupFirstLoading::Init() {
    constexpr float TitleDelay = 1.0f;
    constexpr float DropSeconds = 0.5f;
    BasePopup::Init();
    objLoading->SetActive(false);
    // Read before the title is raised by a screen's height, because the tween has to bring it back
    // to this spot. OutBack carries it slightly past before it settles.
    const float restingHeight = txtName->LocalPosition().y;
    txtName->Move(Vector3::Up * static_cast<float>(Screen::Height()));
    Tween::MoveLocalY(*txtName, restingHeight, DropSeconds)
        .WithDelay(TitleDelay)
        .WithEase(Ease::OutBack)
        .OnComplete(this, [this] {
            objLoading->SetActive(true);
            StartRoutine(RunBar());
            StartRoutine(CycleTexts());
        });
}

Routine PopupFirstLoading::RunBar() {
    constexpr float PulseSeconds = 0.6f;
    constexpr float SecondsAfterBar = 3.5f;
    constexpr float FadeSeconds = 0.5f;
    sldLoading->SetValue(0.0f);
    Tween::Float(*this, 0.0f, 1.0f, duration, [this](float value) { sldLoading->SetValue(value); })
        .WithEase(Ease::Linear)
        .OnComplete(this, [this] {
            Tween::Fade(*imgLoadingHighlight, 0.0f, PulseSeconds).WithLoops(Tween::Forever, LoopKind::BackAndForth);
        });
    // Counted from the start of the bar, not from its end: with the default duration of 4 the fade
    // begins after 7.5 seconds and the callback comes at 8.
    co_await Seconds(duration + SecondsAfterBar);
    Tween::Fade(*group, 0.0f, FadeSeconds).OnComplete(this, [this] {
        // OnClose is emptied before the call, so the callback cannot run twice. An empty one is
        // skipped.
        if (const Callback callback = std::exchange(OnClose, {})) {
            callback();
        }
    });
}

Routine PopupFirstLoading::CycleTexts() {
    constexpr float SecondsPerText = 0.3f;
    constexpr std::array Texts{LocalizeKeys::loading_0, LocalizeKeys::loading_1, LocalizeKeys::loading_2,
                               LocalizeKeys::loading_3};
    // The loop has no end of its own. The remainder wraps the count round the four texts, so 5
    // shows the second one, and a full round takes 1.2 seconds.
    for (std::size_t shown = 0;; ++shown) {
        txtLoading->SetText(Texts[shown % Texts.size()]);
        co_await Seconds(SecondsPerText);
    }
}

REGISTER_CLASS(PopupUpdateGame);

void PopupUpdateGame::Describe(TypeBuilder<PopupUpdateGame>& type) {
    type.Inherits<BasePopup>();
    type.Method("ButtonClose", &PopupUpdateGame::ButtonClose);
    type.Method("ButtonUpdateNow", &PopupUpdateGame::ButtonUpdateNow);
}

void PopupUpdateGame::ButtonUpdateNow() {
    Phone::Device().OpenUrl(StorePageAddress());
    World::Current().RequestQuit();
}

}  // namespace Game
