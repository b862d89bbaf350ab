#pragma once

#include "engine/base/Signal.h"
#include "engine/platform/InputEvent.h"

/// The device and the operating system, as far as the game asks about them.
namespace Engine::Platform {

/// What the player did, just before the frame that should see it. The window emits here, and so does a scripted run.
Signal<const InputEvent&>& InputReceived();

int MemoryMegabytes();

/// Lets a scripted run pretend to be on a device with this much memory.
void SetMemoryMegabytes(int megabytes);

/// The most frames a second that the loop runs: 60 at first, and never more, since some rules count frames.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Whether frames wait for the display's refresh; at first they do not.
bool VerticalSync();
void SetVerticalSync(bool waits);

/// From now on SIGINT and SIGTERM do not end the process, but make `WasToldToQuit` true.
void CatchQuitSignals();
bool WasToldToQuit();

/// Stops in the debugger that follows the process, as a breakpoint would; without one it does nothing.
void BreakIntoDebugger();

}  // namespace Engine::Platform
