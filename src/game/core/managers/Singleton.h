#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/SceneObject.h"

namespace Pellum::Framework {

/// The base of a manager that lives for the whole process; `T` is the manager's own class.
/// An override of `OnCreate` calls this one first, and still runs to its end in a second copy, which is doomed by then.
template <class T>
class SingletonDontDestroy : public Engine::Component {
public:
    /// Makes the manager, on an object of its own, when there is none.
    static Engine::Ref<T> Instance() {
        if (!instance) {
            Engine::SceneObject::Create(Engine::ShortTypeName(typeid(T)) + "_Singleton").template Add<T>();
        }
        return instance;
    }

    static bool HasInstance() { return static_cast<bool>(instance); }

protected:
    void OnCreate() override {
        if (instance) {
            Engine::Destroy(GetObject());
            return;
        }
        instance = static_cast<T*>(this);
        GetObject().KeepAlive();
    }

    /// False in a second copy.
    bool IsInstance() const { return instance == this; }

private:
    static inline Engine::Ref<T> instance;
};

/// The base of a manager that lives as long as its scene. A second copy destroys its own object.
template <class T>
class SingletonNormal : public Engine::Component {
public:
    /// None when no loaded scene has an active one.
    static Engine::Ref<T> Instance() {
        if (!instance) {
            instance = Engine::FindInScene<T>();
        }
        return instance;
    }

protected:
    void OnCreate() override {
        // A search may have found this very manager before it was created.
        if (instance && instance != this) {
            Engine::Destroy(GetObject());
            return;
        }
        instance = static_cast<T*>(this);
    }

private:
    static inline Engine::Ref<T> instance;
};

}  // namespace Pellum::Framework

namespace Game {
using Pellum::Framework::SingletonDontDestroy;
using Pellum::Framework::SingletonNormal;
}  // namespace Game
