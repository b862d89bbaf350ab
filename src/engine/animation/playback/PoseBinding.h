#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/animation/clips/AnimatedMember.h"
#include "engine/animation/clips/ClipFrames.h"

namespace Engine {

class Transform;

/// The first object below `top` whose path ends in `path`, active ones first; `top` itself for an empty path.
Ref<Transform> FindAnimatedObject(Transform& top, std::string_view path);

/// Ties channels to the objects that they drive. Each gets a slot when a clip first uses it, and keeps its object
/// from then on, wherever that is hung.
class PoseBinding {
public:
    explicit PoseBinding(Transform& top);

    int SlotCount() const { return static_cast<int>(slots.size()); }
    const ClipChannel& ChannelOf(int slot) const { return *slots[slot].Channel; }

    /// Gives slots to those of the clip's channels that have none.
    void Bind(const ClipFrames& frames);

    /// -1 for a channel without a slot.
    int SlotOf(int channel) const { return channel < std::ssize(slotOfChannel) ? slotOfChannel[channel] : -1; }

    /// What each slot held when it was bound, and holds whenever no clip drives it.
    std::span<const Vector4> RestValues() const { return restValues; }

    /// Rotations must be of unit length.
    void Write(std::span<const Vector4> values);

private:
    struct Slot {
        const ClipChannel* Channel = nullptr;
        Ref<Transform> Target;
        AnimatedMember Member;
        Vector4 Written;
    };

    void AddSlot(int channel);
    static Vector4 Read(const Slot& slot);
    /// Whether it has run code of the target's, which may have destroyed objects.
    static bool WriteSlot(Slot& slot, Transform& target, Vector4 value);
    /// Looks the slots' targets up again, but only if a scene object has been destroyed since it last did: a pose
    /// touches many objects, and a look at each one's liveness would cost a trip to memory.
    void RefreshTargets();

    Transform& top;
    std::vector<Slot> slots;
    std::vector<Transform*> liveTargets;  ///< null for those that are gone
    std::uint64_t targetsCheckedAt = 0;   ///< the count of destroyed scene objects when `liveTargets` was made
    std::vector<Vector4> restValues;
    std::vector<int> slotOfChannel;
};

}  // namespace Engine
