#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace Game {

/// The server's clock, running on from its last answer.
class DateMaster final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DateMaster>& type);

    /// None when no loaded scene has one.
    static Engine::Ref<DateMaster> Instance();

    std::optional<Engine::DateTime> DateTimeNow;  ///< none until the first answer

    /// Asks the server.
    void GetTimeNow();

    /// How long ago the time that `DataMaster` stored under this key was; none when there is none.
    std::optional<Engine::TimeSpan> GetDifferenceTime(const std::string& key) const;

    /// What is left of a period ("01:30:00") that began then; never below zero.
    std::optional<Engine::TimeSpan> GetBalance(const std::string& key, const std::string& period) const;

protected:
    void OnFrame() override;

private:
    static inline Engine::Ref<DateMaster> _instance;
};

}  // namespace Game
