/*
 * Runs the library's parser over a text while a callback sees each parse event, so that deep
 * nesting and repeated keys stop the parse at once.
 */
#include "engine/reflection/Json.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/List.h"

namespace Engine {

Json ParseJson(std::string_view text) {
    // Whatever walks a document recurses, so a damaged text must not be able to exhaust the stack.
    static constexpr int DeepestNesting = 256;
    // Holds one list of keys per object still open, the innermost last. A key is compared only
    // within its own object: {"a": {"a": 1}} passes, {"a": 1, "a": 2} throws.
    List<List<std::string>> keysOfOpenObjects;
    const auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > DeepestNesting) {
            throw Error("the text is nested more than {} deep", DeepestNesting);
        }
        if (event == Json::parse_event_t::object_start) {
            keysOfOpenObjects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            keysOfOpenObjects.pop_back();
        } else if (event == Json::parse_event_t::key &&
                   !keysOfOpenObjects.back().AddUnique(parsed.get<std::string>())) {
            throw Error("the key {} stands twice in one object", parsed.dump());
        }
        return true;
    };
    try {
        // The two flags make malformed text throw and comments be skipped.
        return Json::parse(text, check, true, true);
    } catch (const Json::exception& error) {
        // The library's messages start with a bracketed exception name, which is cut off here.
        const std::string_view message = error.what();
        throw Error(std::string(message.substr(message.find("] ") + 2)));
    }
}

}  // namespace Engine
