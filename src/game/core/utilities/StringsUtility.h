#pragma once

#include <string>

namespace Game::StringsUtility {

/// A number short enough for a counter: 9999, 12.35k, 123.5k, 1.23M, 123.5M.
std::string FormatNumber(int num);

/// A whole amount written out in full, its thousands set apart by spaces: 9 900, 20 000, -1 250.
std::string FormatGrouped(int num);

/// A distance in whole metres, "104 M", its number and unit held together by a no-break space, so that a line that
/// wraps never leaves the unit alone on the next one.
std::string FormatMetres(int metres);

}  // namespace Game::StringsUtility
