#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

/// The program's log: standard error, the log file and any listeners. Safe to call from any thread.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// From now on every line is also written to this file, which starts empty.
void OpenFile(const std::filesystem::path& file);

/// Lines below this level stay off standard error. At first that is `Warning`.
void SetConsoleLevel(Level level);

/// Hears every line for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback callback;
};

}  // namespace Engine::Log
