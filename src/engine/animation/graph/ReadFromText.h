#pragma once

#include <nlohmann/json.hpp>

#include "engine/reflection/Describe.h"

namespace Engine {

/// The short form of a record that content writes as one text, which its constructor takes.
template <class Record>
bool ReadFromText(Record& record, const Json& json) {
    if (json.is_string()) {
        record = Record(json.get<std::string>());
    }
    return json.is_string();
}

}  // namespace Engine
