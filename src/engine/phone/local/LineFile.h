#pragma once

#include <string>

#include "engine/base/List.h"

namespace Engine::Phone {

/// A text file in the data folder. While no folder is open, its lines live in the world's memory.
class LineFile {
public:
    explicit LineFile(std::string name) : name(std::move(name)) {}

    void Append(const std::string& line) const;
    void Clear() const;
    List<std::string> Read() const;

private:
    std::string name;
};

}  // namespace Engine::Phone
