#include "engine/reflection/Json.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/List.h"

namespace Engine {

Json ParseJson(std::string_view text) {
    List<List<std::string>> keysOfOpenObjects;
    const auto refuseRepeatedKeys = [&](int, Json::parse_event_t event, Json& parsed) {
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
        return Json::parse(text, refuseRepeatedKeys, true, true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw Error(std::string(message.substr(message.find("] ") + 2)));
    }
}

}  // namespace Engine
