#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

/// The exception that engine and game throw. One that escapes a hook is logged, and the frame goes on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// Throws `std::out_of_range`. Out of line, so that a checked access stays a comparison and a branch.
[[noreturn]] void ThrowIndexOutOfRange(long long index, std::size_t count);

/// True in the sanitizer builds.
constexpr bool IsDebugBuild = STREETBRAWL_DEBUG_BUILD;

}  // namespace Engine
