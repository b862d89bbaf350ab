/*
 * Builds the message for a bad list index and throws it.
 */
#include "engine/base/Error.h"

namespace Engine {

void ThrowIndexOutOfRange(long long index, std::size_t count) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}

}  // namespace Engine
