// Feeds libFuzzer's texts to the JSON reader: it may refuse them, but only by throwing an Error.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/reflection/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Json document;
    try {
        document = Engine::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Engine::Error&) {
        return 0;
    }
    // What was read can be written out and read again, as a saved game is; an uncaught error fails the run.
    if (Engine::ParseJson(document.dump()) != document) {
        std::abort();
    }
    return 0;
}
