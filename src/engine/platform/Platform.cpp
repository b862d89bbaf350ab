/*
 * Holds process-wide state: the input signal, the pretended memory size, the frame rate settings
 * and the quit flag. The setters only store values, for the rest of the program to read. A quit
 * signal likewise only raises a flag, which has to be polled through `WasToldToQuit`.
 */
#include "engine/platform/Platform.h"

#include <SDL_cpuinfo.h>

#include <csignal>
#include <fstream>
#include <string>

namespace Engine::Platform {

namespace {

constexpr int HighestFrameRate = 60;

int pretendedMegabytes = 0;
int frameRate = HighestFrameRate;
bool waitsForDisplay = false;
// A signal handler may interrupt any instruction, so it writes only this type, which is set in one
// piece.
volatile std::sig_atomic_t quitSignalCame = 0;

void NoteQuitSignal(int signal) {
    quitSignalCame = 1;
    // Should the orderly way out hang, a second signal still ends the process.
    std::signal(signal, SIG_DFL);
}

}  // namespace

Signal<const InputEvent&>& InputReceived() {
    static Signal<const InputEvent&> received;
    return received;
}

int MemoryMegabytes() {
    return pretendedMegabytes > 0 ? pretendedMegabytes : SDL_GetSystemRAM();
}

void SetMemoryMegabytes(int megabytes) {
    pretendedMegabytes = megabytes;
}

int TargetFrameRate() {
    return frameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero or less restores 60; 144 is cut to 60, while 30 stays.
    frameRate = framesPerSecond > 0 ? std::min(framesPerSecond, HighestFrameRate) : HighestFrameRate;
}

bool VerticalSync() {
    return waitsForDisplay;
}

void SetVerticalSync(bool waits) {
    waitsForDisplay = waits;
}

void CatchQuitSignals() {
    std::signal(SIGINT, NoteQuitSignal);
    std::signal(SIGTERM, NoteQuitSignal);
}

bool WasToldToQuit() {
    return quitSignalCame != 0;
}

namespace {

/// Linux names the process that traces this one in its status; 0 is none.
bool IsTraced() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("TracerPid:")) {
            // `stoi` skips the tab between the colon and the number.
            return std::stoi(line.substr(line.find(':') + 1)) != 0;
        }
    }
    return false;
}

}  // namespace

void BreakIntoDebugger() {
    if (IsTraced()) {
        std::raise(SIGTRAP);
    }
}

}  // namespace Engine::Platform
