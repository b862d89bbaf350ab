#pragma once

#include <functional>
#include <string>

#include "engine/base/List.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace Engine {

class Texture;

/// An immediate-mode interface for tools and demos, over everything else. Call it from `OnFrame` or `OnAfterFrame`, in
/// every frame in which it should show; a frame without calls costs nothing. It works with no graphics too.
///
/// Unlike the rest of the engine it counts pixels from the **top** left, as menus are read. Editors answer true when
/// they have changed their value.
namespace DebugGui {

// At a place on the screen.

void Label(const Rect& area, const std::string& text, Color color = Color::White);
void Box(const Rect& area, const std::string& text = {});
/// A box whose text, in letters `textSize` pixels high, stands in the middle of its left edge.
void Box(const Rect& area, const std::string& text, float textSize);
bool Button(const Rect& area, const std::string& text);
bool Toggle(const Rect& area, const std::string& text, bool& value);
void Fill(const Rect& area, Color color);
void Line(Vector2 from, Vector2 to, Color color, float width = 1.0f);

/// `region` is in fractions of the texture, from its bottom left.
void Picture(const Rect& area, const Texture& texture, Color tint = Color::White, const Rect& region = {0, 0, 1, 1});

/// A window that can be moved and scrolled, and that starts at `area`. `contents` adds the rows below, while it is
/// open.
void Window(const std::string& title, const Rect& area, const std::function<void()>& contents);

/// How far, in pixels, the rows of the window being filled are scrolled.
Vector2 WindowScroll();

// Rows of a window, each with its label in a column on the left. Outside one, they go into a window titled "Debug".

void SetLabelWidth(float pixels);
void Heading(const std::string& text);
void Label(const std::string& text);
bool Button(const std::string& text);
bool Toggle(const std::string& label, bool& value);
bool Slider(const std::string& label, float& value, float minimum, float maximum);
bool Slider(const std::string& label, int& value, int minimum, int maximum);
bool Edit(const std::string& label, std::string& value);
bool Edit(const std::string& label, Vector2& value);
bool Edit(const std::string& label, Vector3& value);
bool Choice(const std::string& label, int& index, const List<std::string>& options);

}  // namespace DebugGui

}  // namespace Engine
