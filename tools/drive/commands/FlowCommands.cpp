/*
 * Gives scripts control over the course of a run: starting, ending, pausing, waiting, and the
 * settings that hold meanwhile. Handlers act through the session, and the frame length and allowed
 * errors live in its carried state. The `on` command wraps another one: its check reads the
 * wrapped line to refuse a bad one, and its handler reads that line again and runs it only on a
 * matching screen.
 */
#include "engine/base/Text.h"
#include "engine/base/WallClock.h"
#include "engine/phone/LocalProviders.h"
#include "engine/platform/Screen.h"
#include "tools/drive/Command.h"
#include "tools/drive/FirstRun.h"
#include "tools/drive/Session.h"

using namespace Engine;

namespace Drive {

namespace {

void Start(Session& session, const Arguments& words) {
    // Taken before anything else, so that the noted load spans the setup, the app's start and its
    // first frame.
    const Measurements::Clock::time_point start = Measurements::Clock::now();
    if (!words.empty()) {
        MarkFirstRunDone();
        Phone::SetModeUnlessTold("ads", "no-fill");
    }
    session.App().Start(words.empty() ? "" : words[0]);
    session.RunFrames(1);
    session.Figures().NoteLoad(start);
}

void Restart(Session& session, const Arguments& words) {
    // Any word at all means a kill here; IsNothingOrKill has to keep other words out.
    session.EndProcess(words.empty() ? Session::Ending::Restart : Session::Ending::Kill);
}

bool IsNothingOrKill(const Arguments& words) {
    return words.empty() || words[0] == "kill";
}

void WaitSeconds(Session& session, const Arguments& words) {
    session.RunFor(ToNumber(words[0]));
}

void SetFrameRate(Session& session, const Arguments& words) {
    const double rate = ToNumber(words[0]);
    // Put as a negated range so that a NaN, for which both comparisons are false, is refused too.
    // A rate of 50 makes frames of 0.02 s.
    if (!(rate >= 1.0 && rate <= 1000.0)) {
        throw Error("a frame rate must lie between 1 and 1000 frames a second");
    }
    session.Carried().FrameSeconds = 1.0 / rate;
}

void AddHours(Session&, const Arguments& words) {
    WallClock::Advance(TimeSpan::FromHours(ToNumber(words[0])));
}

void AllowError(Session& session, const Arguments& words) {
    session.Carried().AllowedErrors.push_back(words[0]);
}

/// The widths over heights that "4:3,16:9" names; none where a word is not such a shape.
std::optional<List<float>> ToShapes(std::string_view words) {
    List<float> shapes;
    for (const std::string& whole : Text::Split(words, ',')) {
        const std::string_view word = whole;
        const std::size_t colon = word.find(':');
        const std::optional<double> width = Text::ParseReal(word.substr(0, colon));
        // Without the colon test, npos + 1 would wrap to 0 and the whole word would be read again
        // as the height: "4" would pass as 4:4.
        const std::optional<double> height =
            colon == std::string_view::npos ? std::nullopt : Text::ParseReal(word.substr(colon + 1));
        // One bad word rejects the whole list; zero, negative and NaN sides fail here, before the
        // division.
        if (!width || !height || !(*width > 0.0) || !(*height > 0.0)) {
            return std::nullopt;
        }
        shapes.push_back(static_cast<float>(*width / *height));
    }
    return shapes;
}

Arguments CommandOfShapes(const Arguments& words) {
    return Arguments(words.begin() + 1, words.end());
}

bool IsShapedCommand(const Arguments& words) {
    // A restart is seen before the script runs, to run it across processes, whatever the screen.
    if (!ToShapes(words[0]) || words[1] == "restart" || words[1] == "on") {
        return false;
    }
    ReadLine(0, CommandOfShapes(words));  // throws for a command that cannot be read, naming what is wrong with it
    return true;
}

void OnShapes(Session& session, const Arguments& words) {
    constexpr float Tolerance = 0.01f;  // of a shape's width over height: 1024 x 768 is 4:3, 1680 x 720 is 21:9
    const Vector2 screen = Screen::Size();
    const float shape = screen.x / screen.y;
    // The tolerance scales with the named shape: 1366 x 768 is about 1.779 and passes for 16:9,
    // about 1.778, while 16:10, at 1.6, does not. Dereferencing the list relies on IsShapedCommand
    // having refused unreadable shapes.
    if (ToShapes(words[0])->FindIf([&](float named) { return std::abs(shape - named) <= named * Tolerance; })) {
        const ScriptLine line = ReadLine(0, CommandOfShapes(words));
        line.Action->Run(session, line.Words);
    }
}

}  // namespace

// The minimum of two words is what lets IsShapedCommand look at words[1] unchecked.
DRIVE_COMMAND("on SHAPES COMMAND WORDS...", 2, Command::AnyNumber, OnShapes, IsShapedCommand);
DRIVE_COMMAND("start [SCENE]", 0, 1, Start);
DRIVE_COMMAND("restart [kill]", 0, 1, Restart, IsNothingOrKill);
DRIVE_COMMAND("wait SECONDS", 1, 1, WaitSeconds, AreNumbers);
DRIVE_COMMAND("frame-rate FRAMES_A_SECOND", 1, 1, SetFrameRate, AreNumbers);
DRIVE_COMMAND("clock HOURS", 1, 1, AddHours, AreNumbers);
DRIVE_COMMAND("allow-error TEXT", 1, 1, AllowError);
DRIVE_COMMAND("pause", 0, 0, [](Session& session, const Arguments&) { session.App().Pause(); });
DRIVE_COMMAND("resume", 0, 0, [](Session& session, const Arguments&) { session.App().Resume(); });
DRIVE_COMMAND("quit", 0, 0, [](Session& session, const Arguments&) { session.App().Quit(); });
DRIVE_COMMAND("measure", 0, 0, [](Session& session, const Arguments&) { session.Figures().Restart(); });

}  // namespace Drive
