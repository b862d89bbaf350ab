#pragma once

#include <string>

namespace Game::StringsUtility {

/// A number short enough for a counter: 9999, 12.35k, 123.5k, 1.23M, 123.5M.
std::string FormatNumber(int num);

}  // namespace Game::StringsUtility
