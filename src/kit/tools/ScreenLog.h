#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace UITemplate {

/// A log on the screen, which is switched off: it takes messages and shows none.
struct Debug {
    static inline Engine::Ref<Engine::Label> logText;

    static void InitLog() {}
    static void LogMessage(const std::string& /*message*/) {}
};

}  // namespace UITemplate
