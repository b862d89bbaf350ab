/*
 * Lets tests build a canvas from JSON and work it with fingers and keys. Show must come first,
 * because the lookups by path start from the canvas it makes, and the gestures aim at the areas
 * these lookups find. Input goes through Send, which feeds one event and runs the frame that
 * handles it.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Widget.h"
#include "tests/support/WorldTest.h"

/// A test of widgets on a screen of the reference size, so that a unit is a pixel. Each gesture takes one frame.
class InterfaceTest : public WorldTest {
protected:
    using Vector2 = Engine::Vector2;

    InterfaceTest() { Engine::Screen::SetSize(1920, 1080); }

    // Size and cursor lock are static and would carry over into later tests.
    ~InterfaceTest() override {
        Engine::Screen::SetSize(1280, 720);
        Engine::Screen::SetCursorLocked(false);
    }

    /// Shows a canvas with the given "children".
    void Show(std::string_view children) {
        canvas = Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": {}}})", children));
        RunFrames(1);
    }

    // The path must exist under the canvas, since the result is used unchecked.
    Engine::SceneObject& At(std::string_view path) { return canvas->GetTransform().FindChild(path)->GetObject(); }

    template <class T>
    T& At(std::string_view path) {
        return *At(path).Find<T>();
    }

    Engine::Rect AreaOf(std::string_view path) { return At<Engine::Widget>(path).WorldArea(); }
    Vector2 CentreOf(std::string_view path) { return AreaOf(path).Center(); }

    void Down(Vector2 place, int finger = 0) { Send(FingerEvent{finger, FingerEvent::Kind::Down, place}); }
    void Move(Vector2 place, int finger = 0) { Send(FingerEvent{finger, FingerEvent::Kind::Move, place}); }
    void Up(Vector2 place, int finger = 0) { Send(FingerEvent{finger, FingerEvent::Kind::Up, place}); }
    void Key(std::string name, bool isDown) { Send(Engine::KeyEvent{std::move(name), isDown}); }

    void Tap(std::string_view path) {
        Down(CentreOf(path));
        // The centre is looked up again, so the release follows a widget that the press has moved.
        Up(CentreOf(path));
    }

    void Send(const Engine::InputEvent& event) {
        Engine::Input::Feed(event);
        RunFrames(1);
    }

    Engine::Ref<Engine::SceneObject> canvas;

private:
    using FingerEvent = Engine::FingerEvent;
};
