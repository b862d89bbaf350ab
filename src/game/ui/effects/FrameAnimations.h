#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Picture;
class Renderer;
class Sprite;
}  // namespace Engine

namespace Game {

/// Shows sprites in turn, for ever, also in a pause.
class GifAnimator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GifAnimator>& type);

    struct GifImage {
        static void Describe(Engine::TypeBuilder<GifImage>& type);

        Engine::Ref<Engine::Sprite> Frame;
        float Delay = 0.0f;  ///< seconds that it is shown
    };

    Engine::Ref<Engine::Picture> m_TargetImage;
    Engine::List<GifImage> m_Images;

protected:
    void OnEnable() override { StartRoutine(Animate()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Engine::Routine Animate();
};

/// Steps the texture of the renderer beside it through a grid of tiles, from left to right and top to bottom.
class sprite_sheet final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<sprite_sheet>& type);

    int _uvTieX = 1;  ///< tiles across
    int _uvTieY = 1;  ///< and down
    int _fps = 10;    ///< tiles a second

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Engine::Vector2 _size;
    Engine::Ref<Engine::Renderer> _myRenderer;
    Engine::Ref<Engine::Material> ownMaterial;  ///< so that other users of its material keep still
    int _lastIndex = -1;
};

}  // namespace Game
