/*
 * Holds what the touch controls share: following a finger, saving and loading a layout, and
 * blocking an input group while held. `Init` has to come before the first update, because touches
 * are read through the processor that it stores. Each update first runs `DetectTouches`, which
 * subclasses may replace, and then acts on the two touch indices that it leaves behind. Touches
 * count their height from the bottom of the screen and layouts from the top, so `FromTop` stands
 * between them.
 */
#include "game/input/touch/BaseControl.h"

#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/debug/DebugGui.h"
#include "game/input/InputManager.h"
#include "game/input/touch/LayoutRecord.h"

using namespace Engine;

namespace Game::Inputs {

void BaseControl::Describe(TypeBuilder<BaseControl>& type) {
    type.Field("Position", &BaseControl::Position);
    type.Field("Size", &BaseControl::Size);
    type.Field("PreserveTextureRatio", &BaseControl::PreserveTextureRatio);
    type.Field("Side", &BaseControl::Side);
    type.Field("DisableInputGroup", &BaseControl::DisableInputGroup);
    type.State("TouchIndex", &BaseControl::TouchIndex);
    type.State("TouchIndexAux", &BaseControl::TouchIndexAux);
    type.Field("InputKey0", &BaseControl::InputKey0);
    type.Field("InputKey1", &BaseControl::InputKey1);
    type.Field("HideGUI", &BaseControl::HideGUI);
    type.Field("Priority", &BaseControl::Priority);
}

// Only the address is kept, so the processor must outlive the control's updates. Old indices are
// dropped, as they refer to slots of the earlier one.
void BaseControl::Init(const TouchProcessor& processor) {
    touchProcessor = &processor;
    TouchIndex = NoTouch;
    TouchIndexAux = NoTouch;
}

AnyValue BaseControl::SerializeJSON() {
    LayoutRecord record;
    Exchange(record);
    return record.Entries();
}

void BaseControl::DeserializeJSON(const AnyValue& record) {
    const AnyValue::Map* entries = record.Find<AnyValue::Map>();
    if (!entries) {
        throw Error("a touch control's record is not an object");
    }
    LayoutRecord reader(*entries);
    Exchange(reader);
}

// Saving and loading both run through this list, so a key added here takes part in both.
void BaseControl::Exchange(LayoutRecord& record) {
    // A local copy: whatever a record holds under "Type" cannot change the control's kind.
    ControlType type = Type();
    record.Exchange("Position", Position);
    record.Exchange("Size", Size);
    record.Exchange("PreserveTextureRatio", PreserveTextureRatio);
    record.Exchange("Side", Side);
    record.Exchange("Type", type);
    record.Exchange("InputGroup", DisableInputGroup);
    record.Exchange("TouchIndex", TouchIndex);
    record.Exchange("TouchIndexAux", TouchIndexAux);
    record.Exchange("InputKey0", InputKey0);
    record.Exchange("InputKey1", InputKey1);
    record.Exchange("HideGUI", HideGUI);
    record.Exchange("Priority", Priority);
}

// One of the two handlers runs on every update, not just when the finger changes, so both must
// bear being repeated.
void BaseControl::GameUpdate() {
    DetectTouches();
    if (TouchIndex != NoTouch || TouchIndexAux != NoTouch) {
        OnTouchDown();
    } else {
        OnTouchUp();
    }
}

// A control that is switched off while held would otherwise leave its input group blocked.
void BaseControl::OnDisable() {
    OnTouchUp();
}

void BaseControl::DetectTouches() {
    // The side is asked again because a new finger may take over the slot in the frame after a lift.
    if (TouchIndex != NoTouch && !StartedOnSide(TouchAt(TouchIndex))) {
        TouchIndex = NoTouch;
    }
    // The lowest matching slot wins, and a finger already held is kept.
    for (int index = 0; index < ActiveTouchCount() && TouchIndex == NoTouch; ++index) {
        if (StartedOnSide(TouchAt(index))) {
            TouchIndex = index;
        }
    }
}

bool BaseControl::StartedOnSide(const SimTouch& touch) const {
    // The start position decides, so a finger may cross the middle without being lost. On a screen
    // 1920 pixels wide, a start at exactly 960 counts as right.
    const ControlSide side = touch.StartPosition.x < Screen::Size().x / 2.0f ? ControlSide::Left : ControlSide::Right;
    return touch.IsValid() && (Side == ControlSide::Arbitrary || Side == side);
}

Rect BaseControl::Area() const {
    // On a 1920 by 1080 screen, position (0.75, 0.5) with size (0.25, 0.25) spans (1440, 540) to
    // (1920, 810).
    return Rect::FromCorners(Vector2::Scale(Position, Screen::Size()), Vector2::Scale(Position + Size, Screen::Size()));
}

bool BaseControl::StartedInside(const SimTouch& touch) const {
    return touch.IsValid() && Area().Contains(FromTop(touch.StartPosition));
}

Vector2 BaseControl::FromTop(Vector2 position) {
    return {position.x, Screen::Size().y - position.y};
}

void BaseControl::DrawPicture(Rect area, Ref<Texture> texture) const {
    if (!texture) {
        return;
    }
    if (PreserveTextureRatio) {
        const Vector2 pixels{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        // The smaller scale makes the whole picture fit. A 64 by 64 texture in a 200 by 100 area
        // is scaled by 1.5625 and drawn 100 by 100 in the centre.
        const Vector2 half = pixels * std::min(area.width / pixels.x, area.height / pixels.y) / 2.0f;
        area = Rect::FromCorners(area.Center() - half, area.Center() + half);
    }
    DebugGui::Picture(area, *texture);
}

void BaseControl::OnTouchDown() {
    if (DisableInputGroup != InputGroup::None) {
        // The hub is remembered so that the same one gets its group back. `DisableInputGroup` must
        // not change in the meantime, since the release reads it again.
        blockedHub = InputManager::Instance();
        blockedHub->EnableInputGroup(DisableInputGroup, false);
    }
}

void BaseControl::OnTouchUp() {
    // Set only by this control's own block, so an idle control does not switch on a group that
    // something else has switched off.
    if (blockedHub) {
        blockedHub->EnableInputGroup(DisableInputGroup, true);
        blockedHub = nullptr;
    }
}

}  // namespace Game::Inputs
