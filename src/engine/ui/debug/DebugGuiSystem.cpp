/*
 * Owns Dear ImGui's context and carries its frames from input to paint. The first debug call opens
 * a frame with fresh input; Run or Paint closes it, whichever comes first, and Paint hands the
 * finished lists to the engine as triangles. ImGui counts from the top left, so heights are
 * flipped on the way in and again on the way out. Textures travel through ImGui as indices into a
 * list that is cut back to the font's sheet when a frame opens.
 */
#include "engine/ui/debug/DebugGuiSystem.h"

#include <imgui.h>

#include <bit>

#include "engine/base/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

namespace Engine {

namespace {

constexpr float FontPixels = 16.0f;
constexpr float Rounding = 4.0f;

constexpr std::pair<ImGuiKey, std::string_view> EditingKeys[]{
    {ImGuiKey_LeftArrow, "Left"}, {ImGuiKey_RightArrow, "Right"}, {ImGuiKey_Home, "Home"},
    {ImGuiKey_End, "End"},        {ImGuiKey_Delete, "Delete"},    {ImGuiKey_Backspace, "Backspace"},
    {ImGuiKey_Enter, "Return"},   {ImGuiKey_Escape, "Escape"},
};

void FeedInput(ImGuiIO& io) {
    const List<Touch>& touches = Input::Touches();
    const Vector2 position = touches.empty() ? Input::MousePosition() : touches.front().Position;
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui demands a time step above zero, even when no time has passed.
    io.DeltaTime = std::max(Time::UnscaledDelta(), TinyLength);
    // On a screen 600 high, a pointer at height 580 is at 20 for ImGui.
    io.MousePos = {position.x, Screen::Size().y - position.y};
    // In the frame in which a touch ends it still gives the position while the button is already
    // up, so the release lands on the control beneath it.
    io.MouseDown[0] = !touches.empty() && touches.front().Phase != TouchPhase::Ended;
    io.MouseWheel = Input::MouseWheel();
    io.KeyCtrl = Input::Key("Left Ctrl");
    io.KeyShift = Input::Key("Left Shift");
    for (const auto& [key, name] : EditingKeys) {
        // ImGui finds keys through this map; mapping each to its own number lets KeysDown use the
        // same constants.
        io.KeyMap[key] = key;
        io.KeysDown[key] = Input::Key(name);
    }
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

// The packed colour is taken over bit for bit, which relies on both sides ordering their channels
// alike.
List<PaintVertex> VerticesOf(const ImDrawList& list) {
    List<PaintVertex> vertices;
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        vertices.push_back({.Position = {vertex.pos.x, Screen::Size().y - vertex.pos.y, 0.0f},
                            .Uv = {vertex.uv.x, vertex.uv.y},
                            .Color = std::bit_cast<PackedColor>(vertex.col),
                            .Extra = {}});
    }
    return vertices;
}

}  // namespace

DebugGuiSystem::DebugGuiSystem() : System("debug interface", {Phase::Input}), context(ImGui::CreateContext()) {
    // Keeps ImGui from saving window positions to a file.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetStyle().WindowRounding = Rounding;
    ImGui::GetStyle().FrameRounding = Rounding;
    LoadFont();
    Overlay::Add(this);
}

DebugGuiSystem::~DebugGuiSystem() {
    ImGui::DestroyContext(context);
}

void DebugGuiSystem::LoadFont() {
    Fonts::Load();
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fonts.AddFontFromFileTTF(Fonts::FileOf(Typeface::Regular), FontPixels);
    unsigned char* bytes = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsRGBA32(&bytes, &width, &height);
    Image sheet(width, height);
    std::ranges::copy(std::as_bytes(std::span(bytes, sheet.Pixels().size_bytes())),
                      std::as_writable_bytes(sheet.Pixels()).begin());
    // The first call to IdOf, which gives the font's sheet index 0, the slot that EnsureFrame
    // preserves.
    fonts.SetTexID(IdOf(Texture::Create(std::move(sheet))));
}

void DebugGuiSystem::EnsureFrame() {
    if (!std::exchange(isInFrame, true)) {
        // Textures of the last frame are let go only here, because Paint still looks them up by
        // index after the frame has closed.
        textures.resize(1);
        rowsInFrame = 0;
        FeedInput(ImGui::GetIO());
        ImGui::NewFrame();
    }
}

void* DebugGuiSystem::IdOf(const Texture& texture) {
    textures.AddUnique(texture);
    return std::bit_cast<void*>(static_cast<std::intptr_t>(textures.IndexOf(&texture)));
}

void DebugGuiSystem::Run(Phase) {
    EndFrame();
    // Without this, the last picture would be painted again in a frame that makes no debug calls.
    hasPicture = false;
}

void DebugGuiSystem::EndFrame() {
    if (std::exchange(isInFrame, false)) {
        ImGui::Render();
        hasPicture = true;
    }
}

void DebugGuiSystem::Paint(Painter& painter) {
    // A second paint in the same frame finds ImGui's frame closed and draws the same picture
    // again.
    EndFrame();
    if (!hasPicture) {
        return;
    }
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, static_cast<std::size_t>(data.CmdListsCount))) {
        const List<PaintVertex> vertices = VerticesOf(*list);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
            const List<std::uint32_t> indices(first, first + command.ElemCount);
            const ImVec4 clip = command.ClipRect;
            Brush brush;
            brush.Texture = textures[std::bit_cast<std::intptr_t>(command.TextureId)].Get();
            // The clip holds left, top, right and bottom. On a screen 600 high, one from 100 down
            // to 250 becomes heights 350 to 500.
            brush.Clip = Rect::FromCorners({clip.x, Screen::Size().y - clip.w}, {clip.z, Screen::Size().y - clip.y});
            painter.Triangles(brush, vertices, indices);
        }
    }
}

}  // namespace Engine
