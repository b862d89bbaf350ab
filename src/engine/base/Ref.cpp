/*
 * Gives each object a slot in a table and a copy of that slot's generation as its identity.
 * Destruction raises the slot's generation, so ids handed out earlier stop matching, even once
 * another object has taken the slot.
 */
#include "engine/base/Ref.h"

#include <vector>

#include "engine/base/Destructions.h"
#include "engine/base/Error.h"
#include "engine/base/TypeName.h"

namespace Engine {

namespace {

/// Slot 0 is never occupied and is at generation 1, so an empty `Ref` fails the same test as a dead one.
constinit std::uint32_t noneGeneration = 1;

constinit std::uint64_t destroyedObjects = 0;
constinit std::uint64_t destroyedSceneObjects = 0;

struct ObjectTable {
    std::vector<std::uint32_t> Generations{noneGeneration};
    std::vector<Object*> Occupants{nullptr};
    std::vector<std::uint32_t> FreeSlots;
    int ObjectsMade = 0;
};

ObjectTable& Table() {
    // Never destroyed: objects with static storage may outlive any other static.
    static ObjectTable& table = *new ObjectTable;
    return table;
}

}  // namespace

// Points at a single entry until the first object is made, so that an empty id can be tested
// before the table exists.
constinit std::uint32_t* Object::generations = &noneGeneration;

Object::Object() : instanceNumber(++Table().ObjectsMade) {
    ObjectTable& table = Table();
    if (table.FreeSlots.empty()) {
        // A new slot goes through the free list, so both cases go on alike; the first object gets
        // slot 1 at generation 1.
        table.FreeSlots.push_back(static_cast<std::uint32_t>(table.Occupants.size()));
        table.Occupants.push_back(nullptr);
        table.Generations.push_back(1);
        // Growth may move the array, and liveness tests read it through this pointer.
        generations = table.Generations.data();
    }
    id.Slot = table.FreeSlots.back();
    id.Generation = generations[id.Slot];
    table.FreeSlots.pop_back();
    table.Occupants[id.Slot] = this;
}

// Runs after the destructors of derived classes, so references still read as alive during those.
Object::~Object() {
    ++generations[id.Slot];
    ++destroyedObjects;
    Table().FreeSlots.push_back(id.Slot);
}

Object* Object::WithId(ObjectId id) {
    // The occupant's pointer is not cleared on destruction, so liveness must be tested before it
    // is read.
    return IsAlive(id) ? Table().Occupants[id.Slot] : nullptr;
}

std::uint64_t DestroyedObjectCount() {
    return destroyedObjects;
}

std::uint64_t DestroyedSceneObjectCount() {
    return destroyedSceneObjects;
}

void CountDestroyedSceneObject() {
    ++destroyedSceneObjects;
}

int Object::LivingCount() {
    // The last 1 is slot 0: 5 slots with 1 free leave 3 living objects.
    return static_cast<int>(Table().Occupants.size() - Table().FreeSlots.size()) - 1;
}

void ThrowNoneUsed(const std::type_info& pointerType) {
    std::string name = FullTypeName(pointerType);
    // The caller passes the type of a pointer, which T allows even when incomplete; this drops the
    // trailing asterisk.
    name.pop_back();
    throw Error("used a reference to a {} that is unset or destroyed", name);
}

}  // namespace Engine
