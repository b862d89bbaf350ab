#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Routine.h"

namespace Pellum::Framework {

/// Lets a routine wait for an operation that answers by a callback. Keep it in a variable while it is awaited.
template <class T>
class WaitForCallback {
public:
    explicit WaitForCallback(const std::function<void(std::function<void(T)>)>& operation) {
        operation([shared = answer](T result) { *shared = std::move(result); });
    }

    bool done() const { return answer->has_value(); }
    const T& Result() const { return answer->value(); }

    Engine::Wait operator co_await() const {
        return Engine::Until([this] { return done(); });
    }

private:
    std::shared_ptr<std::optional<T>> answer = std::make_shared<std::optional<T>>();
};

}  // namespace Pellum::Framework
