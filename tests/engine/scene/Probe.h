/*
 * Gives tests a component whose hooks leave a readable record, and a fixture that starts each test
 * with that record empty. The list is static and shared by all probes, so entries of different
 * objects stand in the order in which their hooks ran.
 */
#pragma once

#include "engine/base/Text.h"
#include "tests/support/WorldTest.h"

/// Writes "name.hook" to a shared trace for every hook, and then runs whatever a test has attached to that hook.
class Probe : public Engine::Component {
public:
    static inline Engine::List<std::string> Trace;

    // Leaves an empty list behind, so a second call in a row returns "".
    static std::string TakeTrace() { return Engine::Text::Join(std::exchange(Trace, {}), " "); }

    static Probe& On(std::string name, Engine::Ref<Engine::Transform> parent = nullptr, bool isSwitchedOn = true) {
        Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name), parent);
        // Comes before Add, because a component added to an active object runs its create and
        // enable hooks at once.
        object.SetActive(isSwitchedOn);
        return object.Add<Probe>();
    }

    Engine::OrderedMap<std::string, std::function<void()>> Actions;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& hook) {
        // Written before the action, so whatever the action sets off appears after its cause.
        Trace.push_back(GetObject().Name() + "." + hook);
        if (const std::function<void()>* action = Actions.Find(hook)) {
            (*action)();
        }
    }
};

class ProbeTest : public WorldTest {
protected:
    ProbeTest() { Probe::Trace.clear(); }
};
