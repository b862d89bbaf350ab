/*
 * Lets a script turn the engine's navigation display on or off.
 */
#include "engine/navigation/Navigation.h"
#include "tools/drive/Command.h"

namespace Drive {

namespace {

bool IsOnOrOff(const Arguments& words) {
    return words[0] == "on" || words[0] == "off";
}

void ShowNavigation(Session&, const Arguments& words) {
    // Any word but "on" counts as off, so IsOnOrOff must reject misspellings.
    Engine::Navigation::SetShown(words[0] == "on");
}

}  // namespace

DRIVE_COMMAND("show-navigation on|off", 1, 1, ShowNavigation, IsOnOrOff);

}  // namespace Drive
