#pragma once

#include <functional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/scene/System.h"

namespace Engine::Phone {

/// What the local providers share: the settings, their modes, and the answers that wait for a later frame.
class Switchboard final : public System {
public:
    struct Mode {
        std::string Name;
        double Number = 0.0;
        bool WasTold = false;
    };

    Switchboard();

    /// Runs in the next frame, or after a wait in real time, unless its owner has gone by then.
    void Later(const Object& owner, std::function<void()> answer, double seconds = 0.0);
    void Run(Phase phase) override;

    OrderedMap<std::string, std::string> Settings;
    OrderedMap<std::string, List<std::string>> KnownModes;
    OrderedMap<std::string, Mode> Modes;

private:
    struct Answer {
        Ref<const Object> Owner;
        double DueTime = 0.0;
        std::function<void()> Deliver;
    };

    List<Answer> answers;
};

inline bool IsInMode(const std::string& service, std::string_view mode) {
    return SystemOf<Switchboard>().Modes.At(service).Name == mode;
}

inline void Later(const Object& owner, std::function<void()> answer, double seconds = 0.0) {
    SystemOf<Switchboard>().Later(owner, std::move(answer), seconds);
}

/// 32 random hexadecimal digits that are drawn once and then kept under this preference key.
std::string InstallationId(const std::string& key);

}  // namespace Engine::Phone
