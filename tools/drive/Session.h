#pragma once

#include <memory>

#include "engine/base/Log.h"
#include "tools/drive/Measurements.h"
#include "tools/drive/Options.h"
#include "tools/drive/Progress.h"
#include "tools/drive/Script.h"

namespace Drive {

/// One process's share of a scripted run: the application, its virtual clock, and what the script has set up.
class Session {
public:
    enum class Ending { Finished, Failed, Restart, Kill };

    Session(Options options, Progress progress);

    /// Runs from the line that the progress names until the script ends, fails or asks for a new process.
    Ending Play(const Script& script);

    /// Quits and destroys the application; errors logged on the way count.
    void Shut();

    // For commands.
    const Options& Settings() const { return options; }
    Engine::Application& App() { return *application; }
    Progress& Carried() { return progress; }
    Measurements& Figures() { return figures; }
    void RunFrames(int count);
    void RunFor(float seconds);
    /// How many frames of the virtual clock make up that time.
    long FramesIn(double seconds) const;
    void EndProcess(Ending how) { requestedEnding = how; }

private:
    void NoteError(std::string_view text);
    void NoteCreatedClasses();

    Options options;
    Progress progress;
    std::string place;
    std::optional<Ending> requestedEnding;
    Measurements figures;
    Engine::Log::Listener errorListener;
    std::unique_ptr<Engine::Application> application;
};

}  // namespace Drive
