/*
 * Registers the `service` command, which passes a name, a mode and an optional number (0 when left
 * out) to Phone::SetMode, and the `journal` function, which returns Phone::Journal::Count for its
 * text.
 */
#include <nlohmann/json.hpp>

#include "engine/phone/Journal.h"
#include "engine/phone/LocalProviders.h"
#include "tools/drive/Command.h"
#include "tools/drive/Operand.h"

using namespace Engine;

namespace Drive {

namespace {

void SetServiceMode(Session&, const Arguments& words) {
    Phone::SetMode(words[0], words[1], words.HasIndex(2) ? ToNumber(words[2]) : 0.0);
}

[[maybe_unused]] const bool hasJournal =
    AddFunction("journal", [](std::string_view text) { return Json(Phone::Journal::Count(text)); });

}  // namespace

DRIVE_COMMAND("service NAME MODE [NUMBER]", 2, 3, SetServiceMode);

}  // namespace Drive
