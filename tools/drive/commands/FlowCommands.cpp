#include "engine/base/WallClock.h"
#include "engine/phone/LocalProviders.h"
#include "tools/drive/Command.h"
#include "tools/drive/FirstRun.h"
#include "tools/drive/Session.h"

using namespace Engine;

namespace Drive {

namespace {

void Start(Session& session, const Arguments& words) {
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

}  // namespace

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
