#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {

/// Tells pointers to functions and methods apart without knowing their types. Lambdas all have the empty key.
struct FunctionKey {
    std::array<std::uintptr_t, 2> Words{};

    template <class Function>
    static FunctionKey Of(const Function& function) {
        FunctionKey key;
        if constexpr (!std::is_class_v<Function>) {
            std::memcpy(key.Words.data(), &function, sizeof function);
        }
        return key;
    }

    bool operator==(const FunctionKey&) const = default;
};

/// The list of listeners that every `Signal` keeps, whatever its arguments.
class UntypedSignal {
public:
    /// Receives the owner, the object that content passes to it (if any), and the address of each argument.
    using Callback = std::function<void(Object* owner, Object* passed, void* const* arguments)>;

    UntypedSignal() = default;

    /// A copy takes the listeners that content bound, and none that code connected.
    UntypedSignal(const UntypedSignal& other) { *this = other; }
    UntypedSignal& operator=(const UntypedSignal& other);
    UntypedSignal(UntypedSignal&&) = default;
    UntypedSignal& operator=(UntypedSignal&&) = default;

    int ListenerCount() const;
    void DisconnectAll(const Object* owner);

    /// Removes every listener that code connected; those bound in content stay.
    void Clear();

    // For the content loader and template copying.
    void Bind(const Object* target, ObjectId passed, Callback callback);
    void ClearBound();
    void RetargetBound(const std::function<ObjectId(ObjectId)>& replacement);

protected:
    void Add(const Object* owner, FunctionKey key, Callback callback);
    void RemoveLast(const Object* owner, FunctionKey key);
    bool Has(const Object* owner, FunctionKey key) const;
    void Dispatch(void* const* arguments) const;

private:
    struct Listener {
        ObjectId Owner;
        FunctionKey Key;
        bool IsBound = false;
        Callback Call;
        ObjectId Passed;

        bool IsAlive() const { return Owner == ObjectId{} || Object::IsAlive(Owner); }
    };

    using Listeners = std::vector<Listener>;

    Listeners& Edit();

    std::shared_ptr<Listeners> listeners;
};

/// A notification with any number of listeners, called in the order in which they were connected.
/// A listener ends with its owner. `Emit` calls those that were connected when it began.
template <class... Arguments>
class Signal : public UntypedSignal {
public:
    /// `listener` is a method of the owner or a lambda. It takes the signal's arguments, or none.
    template <class Owner, class Function>
    void Connect(Owner* owner, Function listener) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Add(owner, FunctionKey::Of(listener), [owner, listener](Object*, Object*, void* const* arguments) mutable {
                Invoke(listener, arguments, std::index_sequence_for<Arguments...>(), owner);
            });
        } else {
            Add(owner, FunctionKey::Of(listener), [listener](Object*, Object*, void* const* arguments) mutable {
                Invoke(listener, arguments, std::index_sequence_for<Arguments...>());
            });
        }
    }

    /// A listener without an owner lasts as long as the signal: for static functions, and lambdas in tests.
    template <class Function>
    void Connect(Function listener) {
        Connect(static_cast<Object*>(nullptr), listener);
    }

    /// Connects a method unless it is connected already.
    template <class Owner, class Method>
    void ConnectOnce(Owner* owner, Method method) {
        if (!Has(owner, FunctionKey::Of(method))) {
            Connect(owner, method);
        }
    }

    /// Removes the last connection of this method. Lambdas go with `DisconnectAll`.
    template <class Method>
    void Disconnect(const Object* owner, Method method) {
        RemoveLast(owner, FunctionKey::Of(method));
    }

    template <class Function>
    void Disconnect(Function* function) {
        RemoveLast(nullptr, FunctionKey::Of(function));
    }

    void Emit(Arguments... arguments) const {
        void* const addresses[] = {const_cast<void*>(static_cast<const void*>(&arguments))..., nullptr};
        Dispatch(addresses);
    }

private:
    template <class Function, std::size_t... Index, class... Self>
    static void Invoke(Function& listener, [[maybe_unused]] void* const* arguments, std::index_sequence<Index...>,
                       Self... self) {
        if constexpr (std::is_invocable_v<Function&, Self..., Arguments&...>) {
            std::invoke(listener, self..., *static_cast<std::remove_reference_t<Arguments>*>(arguments[Index])...);
        } else {
            std::invoke(listener, self...);
        }
    }
};

}  // namespace Engine
