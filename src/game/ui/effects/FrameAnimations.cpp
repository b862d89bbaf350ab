/*
 * Holds two separate ways of playing pictures in turn. GifAnimator runs a routine that swaps whole
 * sprites, each with its own delay, and starts from the first whenever it is enabled. sprite_sheet
 * instead works out its tile from the time since the scene loaded, so sheets with the same grid
 * and rate stay in step, and moves the texture of a material copy that it makes at the start and
 * releases at the end.
 */
#include "game/ui/effects/FrameAnimations.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Picture.h"

using namespace Engine;

namespace Game {

void GifAnimator::GifImage::Describe(TypeBuilder<GifImage>& type) {
    type.Field("Frame", &GifImage::Frame);
    type.Field("Delay", &GifImage::Delay);
}

void GifAnimator::Describe(TypeBuilder<GifAnimator>& type) {
    type.Field("m_TargetImage", &GifAnimator::m_TargetImage);
    type.Field("m_Images", &GifAnimator::m_Images);
}
REGISTER_CLASS(GifAnimator);

Routine GifAnimator::Animate() {
    while (true) {
        for (int index = 0; index < m_Images.Count(); ++index) {
            m_TargetImage->Sprite = m_Images[index].Frame;
            co_await RealSeconds(m_Images[index].Delay);
        }
        // With an empty list the inner loop never waits, so without this line the routine would
        // spin for ever and hang the game.
        co_await NextFrame();
    }
}

void sprite_sheet::Describe(TypeBuilder<sprite_sheet>& type) {
    type.Field("_uvTieX", &sprite_sheet::_uvTieX);
    type.Field("_uvTieY", &sprite_sheet::_uvTieY);
    type.Field("_fps", &sprite_sheet::_fps);
    type.State("_lastIndex", &sprite_sheet::_lastIndex);
}
REGISTER_CLASS(sprite_sheet);

void sprite_sheet::OnStart() {
    _myRenderer = Find<Renderer>();
    // A grid without columns or rows would divide by zero here and again in OnFrame.
    if (!_myRenderer || _uvTieX <= 0 || _uvTieY <= 0) {
        SetEnabled(false);
        return;
    }
    _size = {1.0f / static_cast<float>(_uvTieX), 1.0f / static_cast<float>(_uvTieY)};
    ownMaterial = Assets::Copy(_myRenderer->MaterialOrStandard());
    _myRenderer->Material = ownMaterial;
}

void sprite_sheet::OnFrame() {
    if (!ownMaterial) {
        return;
    }
    // On a grid of 4 by 2 at 10 tiles a second, 1.35 s gives tile 13, which wraps to 5: column 1
    // of the lower row, so the offset becomes (0.25, 0).
    const int index = Math::TruncateToInt(Scenes::SecondsSinceLoad() * static_cast<float>(_fps)) % (_uvTieX * _uvTieY);
    // The material is written only when the tile changes; the starting value of -1 lets tile 0
    // through the first time.
    if (std::exchange(_lastIndex, index) == index) {
        return;
    }
    const int column = index % _uvTieX;
    // Tiles are numbered from the top, but the texture's offset grows from the bottom, so the row
    // is turned round.
    const int rowFromBottom = _uvTieY - 1 - index / _uvTieX;
    ownMaterial->TextureOffset = {static_cast<float>(column) * _size.x, static_cast<float>(rowFromBottom) * _size.y};
    ownMaterial->TextureScale = _size;
}

void sprite_sheet::OnDestroy() {
    if (ownMaterial) {
        Assets::Release(ownMaterial);
    }
}

}  // namespace Game
