/*
 * Keeps twenty or more random objects in a small space, changes one at random each frame and again
 * whenever a contact begins, and after every frame compares what a query finds with what the scene
 * says is running. The changes made from inside callbacks hit the physics in the middle of
 * reporting contacts.
 */
#include "engine/physics/WheelCollider.h"
#include "engine/physics/joints/Joints.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace Engine;

namespace {

// Small enough that twenty objects of about a metre keep touching.
constexpr float Reach = 3.0f;

Vector3 RandomPlace() {
    return {Random::Range(-Reach, Reach), Random::Range(0.0f, Reach), Random::Range(-Reach, Reach)};
}

bool HasChance(float chance) {
    return Random::Range(0.0f, 1.0f) < chance;
}

/// Does to a heap of objects, at random and also from inside contacts, everything that a game may do.
class PhysicsSystemTest : public PhysicsTest {
protected:
    void AddObject() {
        SceneObject& object = Place("Thing", RandomPlace());
        // Listed before Any is called below, which needs a list that is not empty. The draw may
        // therefore return this very object.
        objects.push_back(object);
        (HasChance(0.5f) ? static_cast<Collider&>(object.Add<BoxCollider>()) : object.Add<CapsuleCollider>())
            .SetTrigger(HasChance(0.2f));
        object.Add<TouchLog>().WhenTouched = [this] { Meddle(); };
        if (HasChance(0.2f)) {
            object.Add<WheelCollider>();
        }
        if (HasChance(0.7f)) {
            object.Add<RigidBody>();
        }
        if (const Ref<RigidBody> partner = Any().Find<RigidBody>(); partner && HasChance(0.2f)) {
            object.Add<HingeJoint>().SetConnectedBody(partner);
        }
    }

    // The upper bound is exclusive. The pick is dereferenced, so the test drops dead references
    // and refills the list before it meddles.
    SceneObject& Any() { return *objects[Random::Range(0, objects.Count())]; }

    void Meddle() {
        SceneObject& object = Any();
        Transform& other = Any().GetTransform();
        const Ref<RigidBody> body = object.Find<RigidBody>();
        // Gives 0 to 8. Deeds 0 to 5 work with or without a body, while 6 to 8 add one if it is
        // missing, and otherwise 6 destroys it and 7 and 8 set whether it is kinematic.
        const int deed = Random::Range(0, 9);
        if (deed == 0) {
            // An inactive object is always switched on, an active one is switched off half the
            // time.
            object.SetActive(!object.IsSwitchedOn() || HasChance(0.5f));
        } else if (deed == 1) {
            // An object can't hang below its own descendant, so in that case it is detached
            // instead.
            object.GetTransform().SetParent(other.IsInside(object.GetTransform()) || HasChance(0.5f) ? nullptr
                                                                                                     : &other);
        } else if (deed == 2) {
            object.GetTransform().SetPosition(RandomPlace());
        } else if (deed == 3) {
            object.Find<Collider>()->SetEnabled(HasChance(0.8f));
        } else if (deed == 4) {
            Destroy(object);
        } else if (deed == 5) {
            object.Find<Collider>()->SetTrigger(HasChance(0.3f));
        } else if (!body) {
            object.Add<RigidBody>();
        } else if (deed == 6) {
            Destroy(Ref<Component>(body));
        } else {
            body->SetKinematic(HasChance(0.3f));
        }
    }

    List<Ref<SceneObject>> objects;
};

}  // namespace

TEST_F(PhysicsSystemTest, StaysOneWithTheSceneThroughAnyChanges) {
    Ground();
    for (int frame = 0; frame < 1500; ++frame) {
        objects.RemoveIf([](const Ref<SceneObject>& object) { return !object; });
        while (objects.Count() < 20) {
            AddObject();
        }
        Meddle();
        RunFrames(1);
        for (const Ref<Collider>& collider : FindAllInScene<Collider>()) {
            // A tiny sphere at the collider's own position must find it exactly when it runs. This
            // catches both a shape left behind in the physics and one that is missing or in the
            // wrong place.
            const bool isFound = Physics::OverlapSphere(PositionOf(*collider), 0.01f).Contains(collider);
            ASSERT_EQ(isFound, collider->IsRunning()) << "in frame " << frame;
        }
    }
}
