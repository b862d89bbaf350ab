#pragma once

#include "engine/math/Color.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
class Label;
class Mesh;
class Texture;
}  // namespace Engine

namespace Game::Tools {

// These show only while `DebugDraw` is on.

/// Outlines every box collider at or below its object.
class DrawAllBoxColliders final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DrawAllBoxColliders>& type);

    Engine::Color m_Color = Engine::Color::White;
    bool m_Draw = false;

protected:
    void OnAfterFrame() override;
};

/// Outlines a mesh where a box or mesh collider is.
class ColliderValueGizmo final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ColliderValueGizmo>& type);

    Engine::Ref<Engine::Mesh> mesh;
    Engine::Ref<Engine::Collider> collider;
    Engine::Color Color = Engine::Color::White;

protected:
    void OnAfterFrame() override;
};

/// Shows how viewport points become pixels, with a panel near the bottom of the screen.
class Example final : public Engine::Component, public Engine::Overlay {
public:
    static void Describe(Engine::TypeBuilder<Example>& type);

    Engine::Ref<Engine::Texture> bottomPanel;

    void VPToScreenPtExample(Engine::Painter& painter) const;
    void Paint(Engine::Painter& painter) override;

protected:
    void OnCreate() override { Overlay::Add(this); }
};

// Markers, with no behaviour of their own.
class DebugController final : public Engine::Component {};
class LodEditorAll final : public Engine::Component {};
class DrawGizmoOnTransform final : public Engine::Component {};
class TestCompression final : public Engine::Component {};
class Namespace final : public Engine::Component {};

}  // namespace Game::Tools
