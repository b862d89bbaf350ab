#pragma once

#include "tools/drive/Options.h"
#include "tools/drive/Script.h"

namespace Drive {

enum ExitCode { Passed = 0, Failed = 1, Unreadable = 2 };

/// Plays a whole script, in as many processes as its restarts ask for, and prints what went wrong.
ExitCode RunScript(const Script& script, Options options);

}  // namespace Drive
