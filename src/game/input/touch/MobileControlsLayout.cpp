/*
 * Builds, saves and edits the set of touch controls on the kit's object. A layout is a map of
 * records. Deserialize removes the old controls, then makes one control for each record whose type
 * AddControl knows, and Serialize writes the enabled ones back. The creating methods for tools
 * share AddControl or CreateControl, and set the keys before Init. LeftPanelIndex and
 * RightPanelIndex follow the master controls that tools create or remove, and loading a layout
 * resets them.
 */
#include "engine/base/Enumeration.h"
#include "engine/render/Texture.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/content/Content.h"
#include "game/camera/utilities/IO.h"
#include "game/core/profile/SuldoSerializier.h"
#include "game/input/touch/AxisControls.h"
#include "game/input/touch/Button.h"
#include "game/input/touch/Gestures.h"
#include "game/input/touch/LayoutRecord.h"
#include "game/input/touch/MobileControls.h"

using namespace Engine;

namespace Game::Inputs {

namespace {

const AnyValue::Map& EntriesOf(const AnyValue& value) {
    const AnyValue::Map* entries = value.Find<AnyValue::Map>();
    if (!entries) {
        throw Error("a touch layout and its entries must be objects");
    }
    return *entries;
}

bool IsMaster(ControlType type) {
    return type == ControlType::Stick || type == ControlType::CameraPanel;
}

}  // namespace

void MobileControls::LoadLayout(Layout layout) {
    const auto file = Content::Folder() / "config/MobileLayouts" / (EnumName(layout) + "Layout.json");
    // A file that can't be read and an empty one both end as empty text, which leaves the present
    // controls in place.
    const std::string text = Cameras::IO::ReadTextFile(file).value_or("");
    if (!text.empty()) {
        Deserialize(SuldoSerializier::JSONDeserialize(text));
    }
}

void MobileControls::Deserialize(const AnyValue& layout) {
    // Checked before anything is removed, so a layout that is not an object throws with the old
    // controls intact. A bad record throws later, when the old controls are gone and the records
    // before it are already added.
    const AnyValue::Map& records = EntriesOf(layout);
    // Uses FindAll and not GetControls, so that disabled controls go too.
    for (const Ref<BaseControl>& control : FindAll<BaseControl>()) {
        RemoveControl(*control);
    }
    LeftPanelIndex = 0;
    RightPanelIndex = 0;
    for (const auto& [index, record] : records) {
        LayoutRecord reader(EntriesOf(record));
        // Stays None when the record has no "Type", and AddControl then gives nothing, so the
        // record is skipped.
        ControlType type = ControlType::None;
        reader.Exchange("Type", type);
        if (const Ref<BaseControl> control = AddControl(type)) {
            control->DeserializeJSON(record);
            // Init comes after the record's fields are in place. A record without a "Priority"
            // keeps the one that the control has after this call.
            control->Init(touchProcessor);
            // The layout's priority holds over the one that a gesture gives itself.
            reader.Exchange("Priority", control->Priority);
        }
    }
}

AnyValue MobileControls::Serialize() const {
    AnyValue::Map records;
    int index = 0;
    for (const Ref<BaseControl>& control : GetControls()) {
        // The keys are running numbers, "0", "1" and so on, in the order of GetControls.
        // Deserialize does not look at them.
        records[std::to_string(index++)] = control->SerializeJSON();
    }
    return records;
}

Ref<BaseControl> MobileControls::AddControl(ControlType type) {
    switch (type) {
        case ControlType::Stick:
            return GetObject().Add<Stick>();
        case ControlType::CameraPanel:
            return GetObject().Add<CameraPanel>();
        case ControlType::Button:
            return GetObject().Add<Button>();
        case ControlType::Zoom:
            return GetObject().Add<Zoom>();
        case ControlType::Rotate:
            return GetObject().Add<Rotate>();
        case ControlType::Pan:
            return GetObject().Add<Pan>();
        // A layout's number is cast to ControlType unchecked, so numbers that match no control end
        // here as well as None.
        default:
            return nullptr;
    }
}

template <class Control>
Control& MobileControls::CreateControl(std::string key) {
    // The control belongs to the object, and the caller gets only a reference to it.
    Control& control = GetObject().Add<Control>();
    control.InputKey0 = std::move(key);
    control.Init(touchProcessor);
    return control;
}

Button& MobileControls::CreateButton(std::string key) {
    return CreateControl<Button>(std::move(key));
}

Zoom& MobileControls::CreateZoom(std::string key) {
    return CreateControl<Zoom>(std::move(key));
}

Rotate& MobileControls::CreateRotation(std::string key) {
    return CreateControl<Rotate>(std::move(key));
}

Pan& MobileControls::CreatePan(std::string key) {
    return CreateControl<Pan>(std::move(key));
}

Ref<BaseControl> MobileControls::CreateMasterControl(std::string keyX, std::string keyY, ControlType type,
                                                     ControlSide side) {
    // Comes before the check of the type, so asking for a type such as Button just clears the
    // side.
    RemoveMasterControl(side);
    if (!IsMaster(type)) {
        return nullptr;
    }
    // Can't be null here, as IsMaster lets through only Stick and CameraPanel, and AddControl
    // makes both.
    const Ref<BaseControl> control = AddControl(type);
    control->InputKey0 = std::move(keyX);
    control->InputKey1 = std::move(keyY);
    control->Side = side;
    control->Init(touchProcessor);
    SetPanelIndex(side, type);
    return control;
}

void MobileControls::RemoveMasterControl(ControlSide side) {
    // GetControls returns a list of its own, so disabling controls inside the loop does not
    // disturb it.
    for (const Ref<BaseControl>& control : GetControls()) {
        if (IsMaster(control->Type()) && control->Side == side) {
            RemoveControl(*control);
        }
    }
    SetPanelIndex(side, ControlType::None);
}

void MobileControls::SetPanelIndex(ControlSide side, ControlType type) {
    // A master control may have the side Arbitrary, but there is no index for that side, so
    // nothing is noted.
    if (side != ControlSide::Arbitrary) {
        (side == ControlSide::Left ? LeftPanelIndex : RightPanelIndex) = static_cast<int>(type);
    }
}

void MobileControls::RemoveControl(BaseControl& control) {
    // It stays on the object until the frame ends, and must not answer until then.
    control.SetEnabled(false);
    Destroy(Ref<Component>(&control));
}

void MobileControls::DuplicateButtonValues(Button& target, const Button& source) {
    DuplicateBasicValues(target, source);
    target.Toggle = source.Toggle;
    target.HoldDrag = source.HoldDrag;
    target.InvalidateOnDrag = source.InvalidateOnDrag;
    target.HoldTimeout = source.HoldTimeout;
    target.TextureDefault = source.TextureDefault;
    target.TexturePressed = source.TexturePressed;
}

// The keys and the priority are copied too, so both controls then answer to the same key. While
// both are enabled, FindControl picks the one that was added first, until the copy gets a key or
// priority of its own.
void MobileControls::DuplicateBasicValues(BaseControl& target, const BaseControl& source) {
    target.Position = source.Position;
    target.Size = source.Size;
    target.PreserveTextureRatio = source.PreserveTextureRatio;
    target.Side = source.Side;
    target.DisableInputGroup = source.DisableInputGroup;
    target.InputKey0 = source.InputKey0;
    target.InputKey1 = source.InputKey1;
    target.HideGUI = source.HideGUI;
    target.Priority = source.Priority;
}

}  // namespace Game::Inputs
