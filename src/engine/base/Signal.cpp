/*
 * Keeps listeners in a shared vector that is copied only when it has to change while someone else
 * holds it. Changes go through Edit, which makes the list exclusive and drops listeners whose
 * owner is gone. Dispatch holds the list it started with, so listeners may connect and disconnect
 * while it runs.
 */
#include "engine/base/Signal.h"

#include <algorithm>

namespace Engine {

namespace {

ObjectId IdOf(const Object* owner) {
    return owner ? owner->Id() : ObjectId{};
}

}  // namespace

UntypedSignal& UntypedSignal::operator=(const UntypedSignal& other) {
    // Without this test, assigning a signal to itself would drop the listeners that code
    // connected.
    if (this == &other) {
        return *this;
    }
    listeners = other.listeners;
    // The list is shared at this point, so Clear works on a copy and the other signal keeps all
    // its listeners.
    Clear();
    return *this;
}

int UntypedSignal::ListenerCount() const {
    // Dead listeners stay in the list until the next edit, so they are left out here.
    return listeners ? static_cast<int>(std::ranges::count_if(*listeners, &Listener::IsAlive)) : 0;
}

void UntypedSignal::DisconnectAll(const Object* owner) {
    if (listeners) {
        // A null owner has the empty id, so passing null removes the connected listeners that have
        // no owner.
        std::erase_if(Edit(), [&](const Listener& each) { return each.Owner == IdOf(owner) && !each.IsBound; });
    }
}

void UntypedSignal::Clear() {
    if (listeners) {
        std::erase_if(Edit(), [](const Listener& each) { return !each.IsBound; });
    }
}

void UntypedSignal::Bind(const Object* target, ObjectId passed, Callback callback) {
    Edit().push_back({IdOf(target), {}, true, std::move(callback), passed});
}

void UntypedSignal::ClearBound() {
    std::erase_if(Edit(), [](const Listener& each) { return each.IsBound; });
}

void UntypedSignal::RetargetBound(const std::function<ObjectId(ObjectId)>& replacement) {
    if (!listeners) {
        return;
    }
    for (Listener& listener : Edit()) {
        // The replacement is also asked about empty ids, and must return them unchanged for an
        // ownerless listener to stay so.
        listener.Owner = replacement(listener.Owner);
        listener.Passed = replacement(listener.Passed);
    }
}

void UntypedSignal::Add(const Object* owner, FunctionKey key, Callback callback) {
    Edit().push_back({IdOf(owner), key, false, std::move(callback)});
}

void UntypedSignal::RemoveLast(const Object* owner, FunctionKey key) {
    // Ensures that the search below finds a match, since stepping past rend would be undefined.
    if (!Has(owner, key)) {
        return;
    }
    // Edit may replace the vector, so iterators are taken only from what it returns.
    Listeners& edited = Edit();
    const auto last = std::find_if(edited.rbegin(), edited.rend(),
                                   [&](const Listener& each) { return each.Owner == IdOf(owner) && each.Key == key; });
    // The base of a reverse iterator lies one element further on: for a match at index 2 it is 3,
    // and stepping once first gives 2.
    edited.erase(std::next(last).base());
}

bool UntypedSignal::Has(const Object* owner, FunctionKey key) const {
    return listeners && std::ranges::any_of(*listeners, [&](const Listener& each) {
               return each.Owner == IdOf(owner) && each.Key == key;
           });
}

void UntypedSignal::Dispatch(void* const* arguments) const {
    // Holding a second reference makes Edit copy the list, so a listener disconnected during this
    // run is still called in it.
    const std::shared_ptr<const Listeners> snapshot = listeners;
    if (!snapshot) {
        return;
    }
    for (const Listener& listener : *snapshot) {
        // Tested just before each call, because an earlier listener may have destroyed this one's
        // owner.
        if (listener.IsAlive()) {
            listener.Call(Object::WithId(listener.Owner), Object::WithId(listener.Passed), arguments);
        }
    }
}

UntypedSignal::Listeners& UntypedSignal::Edit() {
    // A list that a running dispatch or a copy also holds is left to them.
    if (listeners.use_count() != 1) {
        listeners = listeners ? std::make_shared<Listeners>(*listeners) : std::make_shared<Listeners>();
    }
    std::erase_if(*listeners, [](const Listener& each) { return !each.IsAlive(); });
    return *listeners;
}

}  // namespace Engine
