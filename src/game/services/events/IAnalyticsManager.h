/*
 * Declares two virtual calls that take plain text, and converts the more convenient forms into
 * them, so an implementer writes just those two.
 */
#pragma once

#include <string>

#include "engine/base/Enumeration.h"

namespace Common::Analytics {

enum class AnalyticEventActionType { UN, T, M, P, AM, AS, U };
enum class AnalyticValueName { TInGame, FNormal, FSpike, FPercent, Session, Retention };

/// Takes the general events: a name alone, or an action type with a named value.
class IAnalyticsManager {
public:
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(AnalyticEventActionType action, const std::string& valueName, const std::string& value) = 0;

    // A class that overrides SendEvent hides this overload and the template, so call them through
    // the interface type.
    void SendEvent(AnalyticEventActionType action, const std::string& valueName, int value) {
        SendEvent(action, valueName, std::to_string(value));
    }

    template <class Value>
    void SendEvent(AnalyticEventActionType action, AnalyticValueName valueName, const Value& value) {
        // An int goes on through the int overload, text straight to the virtual one.
        SendEvent(action, Engine::EnumName(valueName), value);
    }

protected:
    // Protected and not virtual: outside code cannot delete an object through this interface.
    ~IAnalyticsManager() = default;
};

}  // namespace Common::Analytics
