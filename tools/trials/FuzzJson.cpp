// Feeds libFuzzer's texts to the JSON reader: it may refuse them, but only by throwing an Error.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/reflection/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const Engine::Json document = Engine::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
        // What was read can be written out and read again, as a saved game is.
        Engine::ParseJson(document.dump());
    } catch (const Engine::Error&) {
    }
    return 0;
}
