/*
 * Resolves clip channels to scene objects once, then writes whole poses to them by slot number.
 * Binding a clip adds slots for new channels and records what their targets hold at that moment as
 * rest values. Values to write come in slot order. Plain pointers to the targets are cached beside
 * the references, and are looked up again after a slot is added or a scene object destroyed, even
 * in the middle of a write.
 */
#include "engine/animation/playback/PoseBinding.h"

#include "engine/base/Destructions.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Ref<Transform> FindAnimatedObject(Transform& top, std::string_view path) {
    if (const Ref<Transform> found = path.empty() ? Ref<Transform>(top) : top.FindChild(path)) {
        return found;
    }
    // The path is tried from each child in turn, depth first, so "Hips/Spine" is found under a
    // "Model" that stands between. A switched-on child is searched to the bottom before any
    // switched-off sibling, which lets the active one of two like-named models win.
    for (const bool switchedOn : {true, false}) {
        for (int index = 0; index < top.ChildCount(); ++index) {
            Transform& child = top.Child(index);
            if (child.GetObject().IsSwitchedOn() != switchedOn) {
                continue;
            }
            if (const Ref<Transform> found = FindAnimatedObject(child, path)) {
                return found;
            }
        }
    }
    return nullptr;
}

PoseBinding::PoseBinding(Transform& top) : top(top) {}

// Repeating this for a bound clip costs one table lookup per channel.
void PoseBinding::Bind(const ClipFrames& frames) {
    for (const int channel : frames.Channels()) {
        if (SlotOf(channel) < 0) [[unlikely]] {
            AddSlot(channel);
        }
    }
}

// A slot is added even when nothing is found. The search and the warning then happen once per
// channel, and writes skip the slot.
void PoseBinding::AddSlot(int number) {
    const ClipChannel& channel = ClipChannel::WithNumber(number);
    Slot slot{&channel, FindAnimatedObject(top, channel.Path)};
    if (slot.Target && channel.Kind == ChannelKind::Member) {
        slot.Member = AnimatedMember(channel.Member, slot.Target->GetObject());
        // An object that lacks the member is treated like a missing object.
        slot.Target = slot.Member ? slot.Target : nullptr;
    }
    if (slot.Target) {
        slot.Written = Read(slot);
    } else {
        Log::Warning("A clip finds no \"{}\" {} under {}", channel.Path, channel.Member, top.GetObject().Path());
    }
    // The table is indexed by channel number and may have gaps: channel 7 grows a table of 3 to 8
    // entries, and 3 to 6 hold -1.
    slotOfChannel.resize(std::max<std::size_t>(slotOfChannel.size(), number + 1), -1);
    // The count before the slot is added is the new slot's index, so this has to precede the
    // `push_back`.
    slotOfChannel[number] = SlotCount();
    restValues.push_back(slot.Written);
    slots.push_back(slot);
    // A list shorter than `slots` makes the next refresh rebuild it.
    liveTargets.clear();
}

Vector4 PoseBinding::Read(const Slot& slot) {
    switch (slot.Channel->Kind) {
        case ChannelKind::Position:
            return ToChannelValue(slot.Target->LocalPosition());
        case ChannelKind::Rotation:
            return ToChannelValue(slot.Target->LocalRotation());
        case ChannelKind::Scale:
            return ToChannelValue(slot.Target->LocalScale());
        case ChannelKind::Active:
            return {slot.Target->GetObject().IsSwitchedOn() ? 1.0f : 0.0f};
        case ChannelKind::Member:
            return slot.Member.Get();
    }
    return {};
}

// There may be fewer values than slots, but never more, since each value's index is used on
// `slots` and `liveTargets` alike.
void PoseBinding::Write(std::span<const Vector4> values) {
    RefreshTargets();
    // The bones lie apart in memory: each is asked for a few slots ahead.
    constexpr std::size_t Ahead = 4;
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (index + Ahead < values.size() && liveTargets[index + Ahead]) {
            liveTargets[index + Ahead]->Prefetch();
        }
        if (Transform* target = liveTargets[index]) {
            // Switching an object or setting a member runs code, which may destroy an object on the spot.
            if (WriteSlot(slots[index], *target, values[index])) {
                RefreshTargets();
            }
        }
    }
}

void PoseBinding::RefreshTargets() {
    if (liveTargets.size() == slots.size() && targetsCheckedAt == DestroyedSceneObjectCount()) [[likely]] {
        return;
    }
    liveTargets.clear();
    for (const Slot& slot : slots) {
        liveTargets.push_back(slot.Target.Get());
    }
    // The count is stored with the pointers, so that any later destruction makes the two differ.
    targetsCheckedAt = DestroyedSceneObjectCount();
}

bool PoseBinding::WriteSlot(Slot& slot, Transform& target, Vector4 value) {
    switch (slot.Channel->Kind) {
        case ChannelKind::Position:
            target.SetLocalPosition(AsVector(value));
            return false;
        case ChannelKind::Rotation:
            target.SetLocalPose({target.LocalPosition(), AsRotation(value), target.LocalScale()});
            return false;
        case ChannelKind::Scale:
            target.SetLocalScale(AsVector(value));
            return false;
        case ChannelKind::Active:
            // A blend of on and off lies in between, and the heavier side wins: 0.6 switches the
            // object on, 0.4 off.
            target.GetObject().SetActive(value.x >= 0.5f);
            return true;
        case ChannelKind::Member:
            // A setter may be costly, such as one that lays a panel out again.
            if (slot.Member && std::exchange(slot.Written, value) != value) {
                slot.Member.Set(value);
                return true;
            }
            return false;
    }
    return false;
}

}  // namespace Engine
