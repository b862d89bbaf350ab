/*
 * Turns each noted event into one line of JSON and counts lines by searching their serialised
 * text.
 */
#include "engine/phone/Journal.h"

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/base/WallClock.h"
#include "engine/phone/local/LineFile.h"
#include "engine/reflection/Json.h"

namespace Engine::Phone::Journal {

namespace {

const LineFile File("journal.jsonl");

}  // namespace

void Write(std::string_view service, std::string_view event, const Parameters& details) {
    Json line{{"time", WallClock::Now().ToIsoText()}, {"service", service}, {"event", event}};
    for (const auto& detail : details) {
        std::visit([&](const auto& value) { line["details"][detail.first] = value; }, detail.second);
    }
    // Without indentation, and with line breaks in strings escaped, a record stays on one line.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    File.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

int Count(std::string_view text) {
    // Matches the JSON as written, so a quotation mark in a value is found only in its escaped
    // form.
    const auto mentions = [&](const std::string& line) { return Text::Contains(line, text); };
    return static_cast<int>(std::ranges::count_if(File.Read(), mentions));
}

}  // namespace Engine::Phone::Journal
