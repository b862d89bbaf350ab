/*
 * Runs script lines against a live application under a virtual clock. Commands get the session
 * itself and drive the game through RunFrames or ask for an ending, which Play notices before the
 * next line. Logged errors and thrown ones gather in the progress, together with the next line and
 * the time, so that another process can go on from there. Shut comes last, as the application is
 * gone after it.
 */
#include "tools/drive/Session.h"

#include <fstream>

#include "engine/base/Text.h"
#include "engine/base/WallClock.h"
#include "engine/scene/content/Content.h"
#include "engine/scene/runtime/Lifecycle.h"
#include "tools/drive/Command.h"

using namespace Engine;

namespace Drive {

namespace {

/// An error that repeats every frame would bury the first one.
constexpr std::size_t MostErrors = 20;

const DateTime FirstNoon(2025, 6, 16, 12);

std::vector<std::string> RoutineErrors() {
    std::ifstream file(Content::Folder().parent_path() / "tools/drive/routine-errors.txt");
    std::vector<std::string> texts;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !line.starts_with('#')) {
            texts.push_back(line);
        }
    }
    return texts;
}

}  // namespace

Session::Session(Options options, Progress progress)
    : options(std::move(options)),
      progress(std::move(progress)),
      errorListener([this](Log::Level level, std::string_view text) {
          if (level == Log::Level::Error) {
              NoteError(text);
          }
      }) {
    // The parameters have been moved from, so the members must be read through "this".
    const bool isFirstProcess = this->progress.WallClock == 0;
    if (isFirstProcess) {
        this->progress.AllowedErrors = RoutineErrors();
    }
    // Set before the application is built, so that its start already sees the script's time.
    WallClock::Set(isFirstProcess ? FirstNoon : DateTime::FromBinary(this->progress.WallClock));
    application = std::make_unique<Application>(this->options.Application);
}

Session::Ending Session::Play(const Script& script) {
    try {
        while (script.Lines.HasIndex(progress.NextLine) && !requestedEnding) {
            // The index moves on before the command runs: after a restart the next process begins
            // behind that line instead of repeating it.
            const ScriptLine& line = script.Lines[progress.NextLine++];
            place = fmt::format("{}:{}", script.File, line.Number);
            line.Action->Run(*this, line.Words);
        }
    } catch (const std::exception& error) {
        // Unlike logged errors, a thrown one is not compared with the allowed texts.
        progress.Errors.push_back(fmt::format("{}: {}", place, error.what()));
        requestedEnding = Ending::Failed;
    }
    progress.WallClock = WallClock::Now().ToBinary();
    NoteCreatedClasses();
    return requestedEnding.value_or(Ending::Finished);
}

void Session::Shut() {
    application->Quit();
    application.reset();
}

void Session::RunFrames(int count) {
    // A game that has quit runs no more frames: going on would let taps and waits pass without effect.
    if (count > 0 && application->HasQuit()) {
        throw Error("the game has quit, so nothing runs until a restart");
    }
    for (int frame = 0; frame < count && !application->HasQuit(); ++frame) {
        // Paused frames count and move the clock too, but TimeFrame is skipped for them.
        WallClock::Advance(TimeSpan::FromSeconds(progress.FrameSeconds));
        if (application->IsPaused()) {
            continue;
        }
        figures.TimeFrame(*application, progress.FrameSeconds, options.DrawsEveryFrame);
        if (World::Current().IsQuitRequested()) {
            application->Quit();
        }
        // Play records this error as well, so 20 entries become 21.
        if (progress.Errors.size() >= MostErrors) {
            throw Error("stopped after {} errors", progress.Errors.size());
        }
    }
}

long Session::FramesIn(double seconds) const {
    // Rounded, as a quotient can land just under a whole number. With frames of 0.02 s, 0.5 s
    // makes 25 frames and 0.009 s none.
    return std::lround(seconds / progress.FrameSeconds);
}

void Session::RunFor(float seconds) {
    RunFrames(static_cast<int>(FramesIn(seconds)));
}

void Session::NoteError(std::string_view text) {
    const auto allows = [&](const std::string& piece) { return Text::Contains(text, piece); };
    // One allowed piece anywhere in the text is enough to drop the error.
    if (std::ranges::none_of(progress.AllowedErrors, allows)) {
        progress.Errors.push_back(fmt::format("{}: {}", place, text));
    }
}

void Session::NoteCreatedClasses() {
    for (const ClassType* type : SystemOf<Lifecycle>().CreatedClasses()) {
        progress.ClassesCreated.insert(ReportedName(*type));
    }
}

}  // namespace Drive
