/*
 * Plays a script to its end and turns the outcome into an exit code. A script without a restart
 * command is played in the calling process; otherwise each stretch runs in a forked child, and the
 * parent loops until a child leaves no hand-over file. That file in the scratch folder is the only
 * way progress returns from a child, so its presence also tells a wanted ending from a crash.
 */
#include "tools/drive/Run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "tools/drive/Command.h"
#include "tools/drive/Session.h"

using namespace Engine;

namespace Drive {

namespace {

namespace fs = std::filesystem;

/// A folder for this run alone. It goes with the process that made it, not with that process's children.
class ScratchFolder {
public:
    ScratchFolder() : path((fs::temp_directory_path() / "streetbrawl-XXXXXX").string()) {
        if (!mkdtemp(path.data())) {
            throw Error("no temporary folder can be made in {}", fs::temp_directory_path().string());
        }
    }

    // Children leave by std::exit or a signal, neither of which unwinds the stack, so their copy
    // of this object does not delete the folder that the parent still needs.
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path operator/(std::string_view name) const { return fs::path(path) / name; }

private:
    std::string path;
};

ExitCode Conclude(const Progress& progress) {
    for (const std::string& error : progress.Errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return progress.Errors.empty() ? Passed : Failed;
}

void WriteReport(Session& session) {
    const fs::path& file = session.Settings().ReportFile;
    if (!file.empty() && !(std::ofstream(file) << session.Figures().Report(session.Carried()).dump(2) << '\n')) {
        throw Error("the report cannot be written to {}", file.string());
    }
}

/// Plays as far as this process goes. When another must follow, it leaves that one its progress in `handOver`.
ExitCode RunProcess(const Script& script, const Options& options, Progress progress, const fs::path& handOver) {
    Session session(options, std::move(progress));
    const Session::Ending ending = session.Play(script);
    if (ending == Session::Ending::Kill) {
        // Saved before the signal, since SIGKILL ends the process at once: the parent takes a kill
        // for deliberate only if this file exists.
        SaveProgress(session.Carried(), handOver);
        std::raise(SIGKILL);
    }
    WriteReport(session);
    // Errors logged while quitting still enter the progress, so this precedes both the hand-over
    // and the verdict.
    session.Shut();
    if (ending == Session::Ending::Restart) {
        SaveProgress(session.Carried(), handOver);
        return Passed;
    }
    return Conclude(session.Carried());
}

/// This process has started nothing, so each child begins as a new program would.
int RunInChild(const std::function<ExitCode()>& work) {
    const pid_t child = fork();
    if (child < 0) {
        throw Error("no new process can be started");
    }
    if (child == 0) {
        try {
            // Exiting here keeps the child from returning into the parent's loop.
            std::exit(work());
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            std::exit(Failed);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

ExitCode RunAcrossRestarts(const Script& script, const Options& options, const fs::path& handOver) {
    // The old file is removed before the next child starts, or a child that ends normally would
    // seem to ask for another.
    for (Progress progress;; fs::remove(handOver)) {
        const int status = RunInChild([&] { return RunProcess(script, options, progress, handOver); });
        const bool isDeliberateKill = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && fs::exists(handOver);
        if (WIFSIGNALED(status) && !isDeliberateKill) {
            throw Error("{}: the game died of signal {}", script.File, WTERMSIG(status));
        }
        // A deliberate kill also gives a nonzero status, hence the exception.
        if (!fs::exists(handOver) || (status != 0 && !isDeliberateKill)) {
            return status == 0 ? Passed : Failed;
        }
        progress = LoadProgress(handOver);
    }
}

}  // namespace

ExitCode RunScript(const Script& script, Options options) {
    const ScratchFolder scratch;
    // All children share this folder, so what is stored there outlasts a restart but not the run.
    if (options.Application.DataFolder.empty()) {
        options.Application.DataFolder = scratch / "data";
    }
    const fs::path handOver = scratch / "progress.json";
    // Staying in one process where that is possible keeps debuggers and profilers simple.
    const bool restarts =
        script.Lines.FindIf([](const ScriptLine& line) { return line.Action == FindCommand("restart"); });
    return restarts ? RunAcrossRestarts(script, options, handOver) : RunProcess(script, options, {}, handOver);
}

}  // namespace Drive
