#include "game/dialog/DialogManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointers/HitTest.h"
#include "game/camera/CameraManager.h"
#include "game/character/movement/AnimationController.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/SuldoSerializier.h"
#include "game/core/scenes/MenuPanelManager.h"

using namespace Engine;

namespace Game::DialogSystem {

namespace {

/// The keys that go on with a dialog; the jump button lies under its arrow.
constexpr std::string_view ContinueBinding = "Continue";
/// Seconds after the last line, and after each tap too many of those keys, in which one more is dropped rather than
/// making the hero jump: the rhythm of a player tapping through the lines. A player taps twice a line, once to see it
/// whole and once to go on, so a tap too many comes about as long after the last line as his first tap on a line came
/// after it began; the window follows the middle one of those waits, within these bounds. A hand's rhythm is loose,
/// all the more where he reads each line, and a spare tap comes up to half as late again as his usual wait.
constexpr float ShortestSpareTapGrace = 0.6f;
constexpr float LongestSpareTapGrace = 3.5f;
constexpr float SpareTapGraceOverRhythm = 1.6f;
/// A call can come while the player taps those keys for the hero, jumping and gliding, or under a window that opened
/// with it: taps made that shortly before its box came into sight are his rhythm at play, and those that follow in that
/// rhythm are held back for this moment, each, rather than passing lines that he has not read.
constexpr float TappedBeforeCallWithin = 1.0f;
constexpr float CallOverTapsGrace = 0.75f;

/// The tail of a line that is still to be typed, set in the line's place but unseen, so that the words already typed
/// keep the places that the whole line gives them. Its own colours go, since they would show it.
std::string UnseenTail(std::string_view tail) {
    std::string unseen = "<color=#00000000>";
    while (!tail.empty()) {
        const bool isColorTag = tail.starts_with("<color=") || tail.starts_with("</color>");
        const std::size_t tagEnd = isColorTag ? tail.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            tail.remove_prefix(tagEnd + 1);
            continue;
        }
        unseen += tail.front();
        tail.remove_prefix(1);
    }
    return unseen + "</color>";
}

/// Where the typing goes next after `at`: past the next character, and past a whole tag at once.
std::size_t NextTypingStop(std::string_view line, std::size_t at) {
    const std::size_t tagEnd = line[at] == '<' ? line.find('>', at) : std::string_view::npos;
    std::size_t next = tagEnd != std::string_view::npos ? tagEnd + 1 : at + 1;
    while (next < line.size() && Text::ContinuesCharacter(line[next])) {
        ++next;
    }
    return next;
}

bool HasDialogNamed(const List<Dialog>& dialogs, const std::string& name) {
    return dialogs.FindIf([&](const Dialog& dialog) { return dialog.DialogName == name; }) != nullptr;
}

}  // namespace

void DialogManager::Describe(TypeBuilder<DialogManager>& type) {
    type.Inherits<PausingView>();
    type.Priority(Priority::Managers);
    type.Field("Dialogs", &DialogManager::Dialogs);
    type.Field("DialogText", &DialogManager::DialogText);
    type.Field("ActorText", &DialogManager::ActorText);
    type.Field("DialogPanel", &DialogManager::DialogPanel);
    type.Field("MenuManager", &DialogManager::MenuManager);
    type.Field("ExportedDialog", &DialogManager::ExportedDialog);
    type.State("SaveCheckedDialogs", &DialogManager::SaveCheckedDialogs);
    type.State("indexLeprica", &DialogManager::indexLeprica);
    type.State("replicaFinished", &DialogManager::replicaFinished);
    type.Property("IsPlaying", &DialogManager::IsPlaying);
    type.Property("PanelBeforeDialog", &DialogManager::PanelBeforeDialog);
    type.Method("Continue", &DialogManager::Continue);
    type.Method("ExitFromDialog", &DialogManager::ExitFromDialog);
    type.Method("ExportDialog", &DialogManager::ExportDialog);
    type.Method("SaveCheckedDialogsAsJson", &DialogManager::SaveCheckedDialogsAsJson);
    type.Method("SaveDialog", &DialogManager::SaveDialog);
    type.Method("StartDialog", [](DialogManager& manager, int index) { manager.StartDialog(index); });
}
REGISTER_CLASS(DialogManager);

Ref<DialogManager> DialogManager::Instance() {
    if (!instance) {
        throw Error("DialogController is not initialized");
    }
    return instance;
}

void DialogManager::OnCreate() {
    instance = this;
}

void DialogManager::StartDialog(const std::string& json) {
    StartDialog(SuldoSerializier::JSONDeserialize<Dialog>(json));
}

void DialogManager::StartDialog(const Dialog& dialog) {
    if (dialog.Replics.empty() || HasDialogNamed(dialogsStash, dialog.DialogName)) {
        return;
    }
    dialogsStash.push_back(dialog);
    if (dialogsStash.Count() == 1) {
        PlayFirstQueued();
        FollowSight();
    }
}

void DialogManager::PlayFirstQueued() {
    CoreLinks::StandDialogSpeakerForTalk();
    TurnHeroToSpeaker();
    FrameHero();
    framesHeroAfterFrame = true;
    HoldPause();
    panelBeforeDialog = MenuManager->GetCurrentPanel();
    MenuManager->OpenPanel(DialogPanel);
    playing = StartRoutine(Play(dialogsStash.front()));
}

void DialogManager::OnAfterFrame() {
    FollowSight();
    if (const ControlBinding* keys = ContinueKeys();
        keys && std::ranges::any_of(keys->Keys, [](const std::string& key) { return Input::KeyDown(key); })) {
        continueKeysDownAt = Time::ExactUnscaledNow();
    }
    if (std::exchange(framesHeroAfterFrame, false) && IsPlaying()) {
        CoreLinks::StandDialogSpeakerForTalk();
        TurnHeroToSpeaker();
        FrameHero();
    }
}

void DialogManager::TurnHeroToSpeaker() const {
    const Ref<Transform> speaker = CoreLinks::DialogSpeaker();
    const Ref<Transform> hero = CoreLinks::Hero();
    const Ref<Character::AnimationController> body =
        hero ? hero->GetObject().Find<Character::AnimationController>() : nullptr;
    if (!body) {
        return;
    }
    // On a call he stops where he was going, facing on.
    body->StandFacing(speaker ? speaker->Position() : hero->Position() + hero->Forward());
}

void DialogManager::FrameHero() const {
    const Ref<Cameras::CameraManager> camera = Cameras::CameraManager::Instance();
    if (!camera) {
        return;
    }
    const Ref<Transform> goal = CoreLinks::QuestGoal();
    camera->FrameTargetAtOnce(goal ? std::optional(goal->Position()) : std::nullopt, CoreLinks::DialogSpeaker());
}

Routine DialogManager::Play(Dialog dialog) {
    for (indexLeprica = 0; indexLeprica < dialog.Replics.Count(); ++indexLeprica) {
        finishTyping = false;
        replicaFinished = false;
        nextLeprica = false;
        ActorText->SetText(dialog.Replics[indexLeprica].Actor);
        lineBeganAt = Time::ExactUnscaledNow();
        isLineTapped = false;
        co_await TypeOut(dialog.Replics[indexLeprica].Replica);
        replicaFinished = true;
        while (!nextLeprica) {
            co_await NextFrame();
        }
    }
    ExitFromDialog();
}

Routine DialogManager::TypeOut(std::string line) {
    for (std::size_t shown = 0; shown < line.size() && !finishTyping; shown = NextTypingStop(line, shown)) {
        DialogText->SetText(line.substr(0, shown) + UnseenTail(std::string_view(line).substr(shown)));
        co_await NextFrame();
    }
    DialogText->SetText(line);
}

void DialogManager::Continue() {
    if (!std::exchange(isLineTapped, true)) {
        firstTapWaits.push_back(static_cast<float>(Time::ExactUnscaledNow() - lineBeganAt));
    }
    if (replicaFinished) {
        nextLeprica = true;
    } else {
        finishTyping = true;
    }
}

void DialogManager::ExitFromDialog() {
    if (!IsPlaying()) {
        return;
    }
    MenuManager->OpenPanel(panelBeforeDialog ? panelBeforeDialog : MenuManager->FirstOpen);
    indexLeprica = 0;
    replicaFinished = false;
    finishTyping = false;
    ReleasePause();
    playing.Stop();
    dialogsStash.RemoveAt(0);
    if (IsPlaying()) {
        PlayFirstQueued();
    } else {
        HoldBackContinueKeys();
        AllDialogsEnded.Emit();
    }
}

const ControlBinding* DialogManager::ContinueKeys() {
    return SystemOf<InputSystem>().Bindings.Controls.Find(std::string(ContinueBinding));
}

void DialogManager::HoldBackContinueKeys() {
    if (const ControlBinding* keys = ContinueKeys()) {
        SystemOf<InterfaceSystem>().HeldBackKeys.HoldBack(*keys, SpareTapGrace());
    }
    firstTapWaits.clear();
}

bool DialogManager::IsBoxInSight() const {
    if (!IsPlaying() || !DialogText || !DialogPanel) {
        return false;
    }
    const Widget& line = Widget::Of(DialogText->GetObject());
    return HitTest::Reaches(line.LocalToScreen(line.Area().Center()), DialogPanel->GetObject());
}

void DialogManager::FollowSight() {
    const bool wasInSight = std::exchange(isBoxInSight, IsBoxInSight());
    if (wasInSight && !isBoxInSight && IsPlaying()) {
        coveredSinceFrame = Time::FrameCount();
    }
    const ControlBinding* keys = ContinueKeys();
    if (wasInSight || !isBoxInSight || !keys) {
        return;
    }
    // Under a window that came with it the box saw no taps, however long that window stood.
    const int coveredSince = std::exchange(coveredSinceFrame, -1);
    const bool tappedMeanwhile = std::ranges::any_of(keys->Keys, [&](const std::string& key) {
        return Input::Key(key) || (coveredSince >= 0 && Input::KeyDownFrame(key) >= coveredSince);
    });
    if (tappedMeanwhile || Time::ExactUnscaledNow() - continueKeysDownAt < TappedBeforeCallWithin) {
        SystemOf<InterfaceSystem>().HeldBackKeys.HoldBack(*keys, CallOverTapsGrace, false);
    }
}

float DialogManager::SpareTapGrace() const {
    if (firstTapWaits.empty()) {
        return ShortestSpareTapGrace;
    }
    List<float> waits = firstTapWaits;
    std::ranges::sort(waits);
    const float middle = waits[waits.Count() / 2];
    return std::clamp(middle * SpareTapGraceOverRhythm, ShortestSpareTapGrace, LongestSpareTapGrace);
}

void DialogManager::ExportDialog() {
    const auto dialog = SuldoSerializier::JSONDeserialize<Dialog>(ExportedDialog);
    if (HasDialogNamed(Dialogs, dialog.DialogName)) {
        Log::Info("Dialog {} already exists in list.", dialog.DialogName);
    } else {
        Dialogs.push_back(dialog);
        Log::Info("{} added in list.", dialog.DialogName);
    }
    ExportedDialog.clear();
}

void DialogManager::SaveCheckedDialogsAsJson() {
    List<Dialog> checked;
    for (const Dialog& dialog : Dialogs) {
        if (dialog.SaveDialog) {
            checked.push_back({dialog.DialogName, false, dialog.Replics});
        }
    }
    Dialogs.RemoveIf([](const Dialog& dialog) { return dialog.SaveDialog; });
    SaveCheckedDialogs = SuldoSerializier::JSONSerialize(checked);
}

}  // namespace Game::DialogSystem
