#pragma once

#include <utility>

namespace Engine::Physics {

template <class Signature>
class FunctionView;

/// A callback parameter that neither copies nor allocates. It must not outlive the call that it is passed to.
template <class Result, class... Arguments>
class FunctionView<Result(Arguments...)> {
public:
    template <class Callable>
    FunctionView(const Callable& callable)
        : target(&callable), call([](const void* erased, Arguments... arguments) -> Result {
              return (*static_cast<const Callable*>(erased))(std::forward<Arguments>(arguments)...);
          }) {}

    Result operator()(Arguments... arguments) const { return call(target, std::forward<Arguments>(arguments)...); }

private:
    const void* target;
    Result (*call)(const void*, Arguments...);
};

}  // namespace Engine::Physics
