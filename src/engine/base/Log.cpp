/*
 * Formats each line once and passes it to standard error, the file and the listeners in turn, all
 * under one lock. The outputs are made on first use, so logging works during static
 * initialisation. The lock is recursive, so a listener may call the log again on its own thread
 * without deadlock.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace Engine::Log {

namespace {

struct Outputs {
    std::recursive_mutex Lock;
    std::ofstream File;
    Level ConsoleLevel = Level::Warning;
    std::vector<const Listener::Callback*> Listeners;
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

// The level is the index, so the names must stay in the order of the enumeration.
std::string_view NameOf(Level level) {
    constexpr std::array Names{"info", "warning", "error"};
    return Names[static_cast<std::size_t>(level)];
}

}  // namespace

void Write(Level level, std::string_view text) {
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.Lock);
    const std::string line = fmt::format("{}: {}\n", NameOf(level), text);
    // Only the console filters: with Warning set, Info stays off it but still reaches the file and
    // the listeners.
    if (level >= outputs.ConsoleLevel) {
        std::fputs(line.c_str(), stderr);
    }
    if (outputs.File.is_open()) {
        // Flushed line by line, so that a crash does not lose what the stream still buffers.
        outputs.File << line << std::flush;
    }
    for (const Listener::Callback* listener : outputs.Listeners) {
        (*listener)(level, text);
    }
}

void OpenFile(const std::filesystem::path& file) {
    const std::scoped_lock lock(TheOutputs().Lock);
    TheOutputs().File = std::ofstream(file);
}

void SetConsoleLevel(Level level) {
    const std::scoped_lock lock(TheOutputs().Lock);
    TheOutputs().ConsoleLevel = level;
}

Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::scoped_lock lock(TheOutputs().Lock);
    // The member's address is registered, not that of the parameter, which has been moved from and
    // ends with the constructor.
    TheOutputs().Listeners.push_back(&this->callback);
}

Listener::~Listener() {
    const std::scoped_lock lock(TheOutputs().Lock);
    std::erase(TheOutputs().Listeners, &callback);
}

}  // namespace Engine::Log
