#include "game/camera/debug/Profiler.h"

#include <fmt/core.h>

#include <chrono>
#include <map>
#include <optional>

namespace Game::Cameras::Profiler {

namespace {

using Clock = std::chrono::steady_clock;

struct Stopwatch {
    Clock::time_point Started;
    std::optional<Clock::time_point> Stopped;
};

std::map<std::string, Stopwatch> timeSegments;

}  // namespace

void Start(const std::string& name) {
    timeSegments[name] = {Clock::now(), std::nullopt};
}

void Stop(const std::string& name) {
    const auto found = timeSegments.find(name);
    if (found != timeSegments.end() && !found->second.Stopped) {
        found->second.Stopped = Clock::now();
    }
}

Engine::List<std::string> GetResults() {
    using namespace std::chrono_literals;
    Engine::List<std::string> lines;
    for (const auto& [name, watch] : timeSegments) {
        const Clock::duration elapsed = watch.Stopped.value_or(Clock::now()) - watch.Started;
        lines.push_back(fmt::format("{} {} [ms] | {} [us]", name, elapsed / 1ms, elapsed / 1us));
    }
    return lines;
}

}  // namespace Game::Cameras::Profiler
