// Random play, through the same keys and touches that a player has.

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointers/HitTest.h"
#include "engine/ui/pointers/Pointer.h"
#include "tools/drive/Command.h"
#include "tools/drive/Session.h"
#include "tools/drive/WorldWatch.h"

using namespace Engine;

namespace Drive {
namespace {

constexpr float TurnSeconds = 0.4f;
constexpr int PressFrames = 3;
constexpr std::int64_t MonkeyFinger = -2;

/// The menu's power button ends the game, and with it the run; a long run is meant to be one unbroken game.
constexpr const char* UntappedObject = "Quit";

/// How likely a key is to be down during one turn.
struct Habit {
    const char* Key;
    float Chance;
};

constexpr Habit Habits[] = {
    {"W", 0.7f},  {"A", 0.2f},  {"D", 0.2f},  {"S", 0.1f},  {"Left Shift", 0.25f}, {"Space", 0.15f},   {"C", 0.04f},
    {"E", 0.06f}, {"Q", 0.04f}, {"G", 0.02f}, {"R", 0.03f}, {"T", 0.02f},          {"Escape", 0.004f},
};

class Monkey {
public:
    /// Its dice are its own, so that it does not disturb the game's.
    explicit Monkey(Session& session) : session(session), dice(Random::Shared().NextBits()) {}

    void TakeTurn() {
        constexpr float BoardingChance = 0.06f;
        constexpr float TappingChance = 0.2f;
        constexpr float BackingOutChance = 0.3f;
        constexpr float LookingChance = 0.3f;
        // A panel has stopped the game, and most of the playing should happen outside panels.
        if (Time::Scale() == 0.0f && dice.Chance(BackingOutChance)) {
            Press("Escape");
        } else if (dice.Chance(BoardingChance)) {
            TryVehicle();
        }
        for (const Habit& habit : Habits) {
            Hold(habit.Key, dice.Chance(habit.Chance));
        }
        if (dice.Chance(TappingChance)) {
            TapSomething();
        } else if (dice.Chance(LookingChance)) {
            Look();
        }
        Run(Math::RoundToInt(TurnSeconds * FramesASecond));
        watch.Look(SecondsPlayed());
    }

    void LetGo() {
        for (const Habit& habit : Habits) {
            Hold(habit.Key, false);
        }
        Run(1);
    }

    float SecondsPlayed() const { return static_cast<float>(frames) / FramesASecond; }

private:
    static constexpr float FramesASecond = 60.0f;

    void Run(int count) {
        // A tap on the menu's exit and its "Yes" ends the game like any player's; the rest of the run would be idle.
        if (session.App().HasQuit()) {
            throw Error("the game was quit after {:.0f} seconds of random play", SecondsPlayed());
        }
        session.RunFrames(count);
        frames += count;
    }

    void Hold(const char* key, bool isDown) {
        if (isDown ? held.AddUnique(key) : held.Remove(key)) {
            Input::Feed(KeyEvent{CanonicalKeyName(key), isDown});
        }
    }

    void Press(const char* key) {
        Hold(key, true);
        Run(PressFrames);
        Hold(key, false);
        Run(1);
    }

    /// The stick would call off the walk to the door.
    void TryVehicle() {
        constexpr int WalkFrames = 120;
        LetGo();
        Press("F");
        Run(WalkFrames);
    }

    void Swipe(Vector2 from, Vector2 to) {
        Input::Feed(FingerEvent{MonkeyFinger, FingerEvent::Kind::Down, from});
        Run(PressFrames);
        Input::Feed(FingerEvent{MonkeyFinger, FingerEvent::Kind::Move, to});
        Run(PressFrames);
        Input::Feed(FingerEvent{MonkeyFinger, FingerEvent::Kind::Up, to});
    }

    void Look() {
        constexpr Vector2 Pad{0.62f, 0.55f};
        constexpr Vector2 Reach{0.15f, 0.04f};
        const Vector2 end = Pad + Vector2::Scale(dice.InsideUnitCircle(), Reach);
        Swipe(Vector2::Scale(Pad, Screen::Size()), Vector2::Scale(end, Screen::Size()));
    }

    void TapSomething() {
        SystemOf<InterfaceSystem>().Settle();
        List<Vector2> targets;
        for (const Ref<PointerHandler>& handler : FindAllInScene<PointerHandler>()) {
            const Ref<Widget> widget = handler.As<Component>()->Find<Widget>();
            const Vector2 centre = widget ? widget->LocalToScreen(widget->Area().Center()) : Vector2{};
            if (widget && widget->GetObject().Name() != UntappedObject &&
                HitTest::Reaches(centre, widget->GetObject())) {
                targets.push_back(centre);
            }
        }
        if (!targets.empty()) {
            const Vector2 target = dice.Pick(targets);
            Swipe(target, target);
        }
    }

    Session& session;
    RandomSource dice;
    List<std::string> held;
    WorldWatch watch;
    int frames = 0;
};

void PlayAtRandom(Session& session, const Arguments& words) {
    Monkey monkey(session);
    while (monkey.SecondsPlayed() < ToNumber(words[0])) {
        monkey.TakeTurn();
    }
    monkey.LetGo();
}

}  // namespace

DRIVE_COMMAND("monkey SECONDS", 1, 1, PlayAtRandom, AreNumbers);

}  // namespace Drive
