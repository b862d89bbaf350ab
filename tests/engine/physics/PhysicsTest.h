/*
 * Gives the physics tests a fixture that builds simple objects, a component that logs contact and
 * trigger events as short texts, and a matcher for points. Events reach the log while steps run,
 * and a test reads them afterwards as lines such as "begin Wall".
 */
#pragma once

#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/WorldTest.h"

// Compares by distance, not by each coordinate, and a distance equal to the tolerance still
// matches.
MATCHER_P2(IsNearPoint, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {}) against ({}, {}, {})", arg.x, arg.y, arg.z, expected.x, expected.y,
                                    expected.z);
    return Engine::Vector3::Distance(arg, expected) <= tolerance;
}

/// Writes down the contacts and triggers of its object.
class TouchLog final : public Engine::Component {
public:
    Engine::List<Engine::Contact> Begun;
    Engine::List<std::string> Lines;
    // Starts as a function that does nothing, since calling an empty std::function throws.
    std::function<void()> WhenTouched = [] {};

    // Hands over the lines and leaves none, so that the next check sees just what came since.
    // Begun is kept.
    Engine::List<std::string> Take() { return std::exchange(Lines, {}); }

protected:
    void OnContactBegin(const Engine::Contact& contact) override {
        Begun.push_back(contact);
        Note("begin", *contact.Other);
        // Called last, so that the contact is already on record if the callback switches off or
        // destroys the object.
        WhenTouched();
    }
    void OnContactEnd(const Engine::Contact& contact) override { Note("end", *contact.Other); }
    void OnTriggerEnter(Engine::Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Engine::Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, const Engine::Collider& other) {
        // Takes the name from the collider's own object, which for a collider on a child is not
        // the body's.
        Lines.push_back(fmt::format("{} {}", what, other.GetObject().Name()));
    }
};

class PhysicsTest : public WorldTest {
protected:
    using Vector3 = Engine::Vector3;

    static Engine::SceneObject& Place(const char* name, Vector3 position, Engine::Ref<Engine::Transform> parent = {}) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name, parent);
        // With a parent the position is an offset from it, without one it is a place in the world.
        object.GetTransform().SetLocalPosition(position);
        return object;
    }

    static Engine::BoxCollider& Block(const char* name, Vector3 position, Vector3 size = Vector3::One) {
        // Gets no body, so it stands as fixed scenery until a test adds one.
        auto& box = Place(name, position).Add<Engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    /// As large as the city's, with its top at 0.
    static Engine::BoxCollider& Ground() { return Block("Ground", {0, -0.5f, 0}, {800, 1, 800}); }

    /// One kilogram and half a metre in radius, without gravity.
    static Engine::RigidBody& Ball(const char* name, Vector3 position) {
        Engine::SceneObject& object = Place(name, position);
        object.Add<Engine::SphereCollider>();
        auto& body = object.Add<Engine::RigidBody>();
        body.SetUsesGravity(false);
        return body;
    }

    static Vector3 PositionOf(const Engine::Component& component) { return component.GetTransform().Position(); }
    // Adds a new log at each call, and what happened before the call is not in it.
    static TouchLog& Watch(const Engine::Component& component) { return component.GetObject().Add<TouchLog>(); }
};
