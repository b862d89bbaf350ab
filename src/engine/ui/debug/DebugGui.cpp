/*
 * Turns each call into Dear ImGui commands for the current frame. Drawing calls first pass through
 * InFrame, which starts ImGui's frame on demand, so no caller has to open one. Shapes and text at
 * a screen position go to the background draw list, controls at a position go into one unseen
 * window, and rows go into whichever window is open. DebugGuiSystem holds what they share: the
 * label width, the row count and the numbers that stand for textures.
 */
#include "engine/ui/debug/DebugGui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/ui/debug/DebugGuiSystem.h"

namespace Engine {

namespace {

constexpr Color BoxColor{0.08f, 0.1f, 0.15f, 0.8f};
constexpr float BoxPadding = 6.0f;

ImVec2 ToGui(Vector2 point) {
    return {point.x, point.y};
}

ImU32 ToGui(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

// Has to come before other ImGui calls, which are only valid after NewFrame. Further calls in the
// same frame change nothing.
DebugGuiSystem& InFrame() {
    DebugGuiSystem& system = SystemOf<DebugGuiSystem>();
    system.EnsureFrame();
    return system;
}

ImDrawList& Backdrop() {
    InFrame();
    return *ImGui::GetBackgroundDrawList();
}

/// Runs a control in an unseen window that covers the screen.
template <class Control>
bool AtPlace(const Rect& area, Control control) {
    InFrame();
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    // Using the same title again appends to the same window, so all placed controls share this
    // one. NoBringToFrontOnFocus keeps a click in it from raising it above the movable windows
    // that it overlaps.
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::SetCursorScreenPos(ToGui(area.Min()));
    // The position is part of the control's identity, so equal texts at different places stay
    // apart. A control that moves between frames counts as a new one and loses a press in
    // progress.
    ImGui::PushID(fmt::format("{} {}", area.x, area.y).c_str());
    const bool result = control();
    ImGui::PopID();
    ImGui::End();
    return result;
}

/// Runs an editor in the rest of a row that begins with its label.
template <class Editor>
bool InRow(const std::string& label, Editor editor) {
    DebugGuiSystem& system = InFrame();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.c_str());
    ImGui::SameLine(system.LabelWidth);
    // A negative width is measured from the right edge, so the editor fills what the label leaves.
    ImGui::SetNextItemWidth(-1.0f);
    // Editors share the hidden label "##value", so the row number tells them apart. A row keeps
    // its identity, and with it the keyboard focus, only while the same number of rows comes
    // before it in each frame.
    ImGui::PushID(system.NextRowNumber());
    const bool hasChanged = editor("##value");
    ImGui::PopID();
    return hasChanged;
}

}  // namespace

void DebugGui::Label(const Rect& area, const std::string& text, Color color) {
    ImDrawList& list = Backdrop();
    // A null font and a size of zero select ImGui's current ones. The last argument wraps lines at
    // the area's width; height is not limited.
    list.AddText(nullptr, 0.0f, ToGui(area.Min()), ToGui(color), text.c_str(), nullptr, area.width);
}

void DebugGui::Box(const Rect& area, const std::string& text) {
    Fill(area, BoxColor);
    Label(area.Grown(-BoxPadding), text);
}

void DebugGui::Box(const Rect& area, const std::string& text, float textSize) {
    Fill(area, BoxColor);
    const Rect inside = area.Grown(-BoxPadding);
    ImFont& font = *ImGui::GetFont();
    const ImVec2 size = font.CalcTextSizeA(textSize, inside.width, inside.width, text.c_str());
    // Half of the spare height goes above the text: 16 pixels of text in 40 start 12 down. Text
    // that is too tall gives a negative offset and sticks out equally at both ends.
    const Vector2 corner{inside.x, inside.y + (inside.height - size.y) / 2.0f};
    Backdrop().AddText(&font, textSize, ToGui(corner), ToGui(Color::White), text.c_str(), nullptr, inside.width);
}

bool DebugGui::Button(const Rect& area, const std::string& text) {
    return AtPlace(area, [&] { return ImGui::Button(text.c_str(), ToGui(area.Size())); });
}

bool DebugGui::Toggle(const Rect& area, const std::string& text, bool& value) {
    return AtPlace(area, [&] { return ImGui::Checkbox(text.c_str(), &value); });
}

void DebugGui::Fill(const Rect& area, Color color) {
    Backdrop().AddRectFilled(ToGui(area.Min()), ToGui(area.Max()), ToGui(color));
}

void DebugGui::Line(Vector2 from, Vector2 to, Color color, float width) {
    Backdrop().AddLine(ToGui(from), ToGui(to), ToGui(color), width);
}

void DebugGui::Picture(const Rect& area, const Texture& texture, Color tint, const Rect& region) {
    // ImGui wants the texture coordinates of the upper left corner first, but the region counts
    // from the bottom, so its top edge leads: the whole texture is passed as {0, 1} and {1, 0}.
    Backdrop().AddImage(InFrame().IdOf(texture), ToGui(area.Min()), ToGui(area.Max()), {region.x, region.Max().y},
                        {region.Max().x, region.y}, ToGui(tint));
}

void DebugGui::Window(const std::string& title, const Rect& area, const std::function<void()>& contents) {
    InFrame();
    // Place and size are applied only the first time, so later moves and resizes by hand are kept.
    ImGui::SetNextWindowPos(ToGui(area.Min()), ImGuiCond_Once);
    ImGui::SetNextWindowSize(ToGui(area.Size()), ImGuiCond_Once);
    try {
        // Begin answers false for a collapsed window, whose rows are then skipped, but End is due
        // in either case.
        if (ImGui::Begin(title.c_str())) {
            contents();
        }
    } catch (...) {
        // ImGui aborts on a window that is left open.
        ImGui::End();
        throw;
    }
    ImGui::End();
}

Vector2 DebugGui::WindowScroll() {
    InFrame();
    return {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

void DebugGui::SetLabelWidth(float pixels) {
    // Stays in force for later rows, windows and frames until it is set again.
    SystemOf<DebugGuiSystem>().LabelWidth = pixels;
}

void DebugGui::Heading(const std::string& text) {
    InFrame();
    ImGui::Separator();
    // The text goes in as an argument, since a percent sign in it would otherwise be read as a
    // format.
    ImGui::TextDisabled("%s", text.c_str());
}

void DebugGui::Label(const std::string& text) {
    InFrame();
    ImGui::TextWrapped("%s", text.c_str());
}

bool DebugGui::Button(const std::string& text) {
    // The empty label keeps the column blank, so the button lines up with the editors of other
    // rows.
    return InRow({}, [&](const char*) { return ImGui::Button(text.c_str()); });
}

bool DebugGui::Toggle(const std::string& label, bool& value) {
    return InRow(label, [&](const char* id) { return ImGui::Checkbox(id, &value); });
}

bool DebugGui::Slider(const std::string& label, float& value, float minimum, float maximum) {
    return InRow(label, [&](const char* id) {
        // Without the clamp flag, a number typed into the slider could leave the range.
        return ImGui::SliderFloat(id, &value, minimum, maximum, "%.3f", ImGuiSliderFlags_AlwaysClamp);
    });
}

bool DebugGui::Slider(const std::string& label, int& value, int minimum, int maximum) {
    return InRow(label, [&](const char* id) {
        return ImGui::SliderInt(id, &value, minimum, maximum, "%d", ImGuiSliderFlags_AlwaysClamp);
    });
}

bool DebugGui::Edit(const std::string& label, std::string& value) {
    return InRow(label, [&](const char* id) { return ImGui::InputText(id, &value); });
}

bool DebugGui::Edit(const std::string& label, Vector2& value) {
    // ImGui edits adjacent floats, so the parts pass through an array and are written back even
    // when unchanged.
    std::array parts{value.x, value.y};
    const bool hasChanged = InRow(label, [&](const char* id) { return ImGui::InputFloat2(id, parts.data()); });
    value = {parts[0], parts[1]};
    return hasChanged;
}

bool DebugGui::Edit(const std::string& label, Vector3& value) {
    std::array parts{value.x, value.y, value.z};
    const bool hasChanged = InRow(label, [&](const char* id) { return ImGui::InputFloat3(id, parts.data()); });
    value = {parts[0], parts[1], parts[2]};
    return hasChanged;
}

bool DebugGui::Choice(const std::string& label, int& index, const List<std::string>& options) {
    // These pointers borrow the options' characters, which stay put until the call below returns.
    List<const char*> texts;
    for (const std::string& option : options) {
        texts.push_back(option.c_str());
    }
    return InRow(label, [&](const char* id) { return ImGui::Combo(id, &index, texts.data(), texts.Count()); });
}

}  // namespace Engine
