#pragma once

#include "engine/base/Signal.h"
#include "game/dialog/Dialog.h"
#include "game/dialog/PausingView.h"

namespace Engine {
struct ControlBinding;
class Animator;
class Label;
}  // namespace Engine

namespace Game {
class MenuPanelManager;
}  // namespace Game

namespace Game::DialogSystem {

/// Plays dialogs over the paused game, one after another, typing a character a frame. Keep its object active.
class DialogManager final : public PausingView {
public:
    static void Describe(Engine::TypeBuilder<DialogManager>& type);

    /// Throws when there is none.
    static Engine::Ref<DialogManager> Instance();
    static bool HasInstance() { return instance != nullptr; }

    Engine::List<Dialog> Dialogs;  ///< for starts by index
    Engine::Ref<Engine::Label> DialogText;
    Engine::Ref<Engine::Label> ActorText;
    Engine::Ref<Engine::Animator> DialogPanel;
    Engine::Ref<MenuPanelManager> MenuManager;

    /// Once the last queued dialog has closed and the panel before it is back.
    Engine::Signal<> AllDialogsEnded;

    /// Plays the dialog, or queues it behind the one that is playing. One without lines is skipped.
    void StartDialog(const Dialog& dialog);
    void StartDialog(const std::string& json);
    void StartDialog(int index) { StartDialog(Dialogs[index]); }

    /// The player's tap: completes the line, or goes on from a complete one.
    void Continue();
    void ExitFromDialog();
    bool IsPlaying() const { return !dialogsStash.empty(); }
    /// None while none is playing.
    const Dialog* CurrentDialog() const { return IsPlaying() ? &dialogsStash.front() : nullptr; }
    /// The panel that the dialog under way covers, and reopens when it is over.
    Engine::Ref<Engine::Animator> PanelBeforeDialog() const { return panelBeforeDialog; }

    // For authors.
    std::string ExportedDialog;      ///< the JSON text that `ExportDialog` takes into `Dialogs`
    std::string SaveCheckedDialogs;  ///< the JSON text of the dialogs last taken out of `Dialogs`
    void ExportDialog();
    void SaveCheckedDialogsAsJson();
    /// An author's button that was never given a job: dialogs are kept with the quests that carry them.
    void SaveDialog() {}

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    void PlayFirstQueued();
    /// The hero stops, standing, as the game pauses, rather than freezing mid-stride for the talk: turned to whoever
    /// speaks to him face to face, or facing on when he is spoken to on the phone.
    void TurnHeroToSpeaker() const;
    /// The paused camera keeps its last pose; the hero is to be seen while he talks, not the wall he last passed, with
    /// whoever speaks to him face to face, or where the story sends him next.
    void FrameHero() const;
    static const Engine::ControlBinding* ContinueKeys();
    void HoldBackContinueKeys();
    /// Whether a tap at its line would reach the box: not while a window that came with it still covers it.
    bool IsBoxInSight() const;
    /// As the box comes into sight, holds back the taps that the player was making for the hero or for that window.
    void FollowSight();
    float SpareTapGrace() const;
    Engine::Routine Play(Dialog dialog);
    Engine::Routine TypeOut(std::string line);

    static inline Engine::Ref<DialogManager> instance;

    Engine::List<Dialog> dialogsStash;  ///< the first is playing
    Engine::Ref<Engine::Animator> panelBeforeDialog;
    Engine::RoutineHandle playing;
    int indexLeprica = 0;
    bool finishTyping = false;
    bool replicaFinished = false;
    bool nextLeprica = false;
    double lineBeganAt = 0.0;  ///< unscaled seconds
    bool isLineTapped = false;
    Engine::List<float> firstTapWaits;  ///< seconds from each line's start to the player's first tap on it
    bool isBoxInSight = false;
    int coveredSinceFrame = -1;          ///< the frame in which a window came over the box of the dialog under way
    double continueKeysDownAt = -1.0e9;  ///< unscaled seconds: the last time one of the keys that go on went down
    /// The quest that started the dialog names its goal only once it has started its first task, later in the frame.
    bool framesHeroAfterFrame = false;
};

}  // namespace Game::DialogSystem
