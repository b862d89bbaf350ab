/*
 * Creates OpenGL framebuffers with their attachments, and binds, clears, copies and reads them.
 * Areas are turned into whole pixels by one helper, so that viewport, scissor and blit agree on
 * the edges. The methods work through the context's global state and do not restore it: the
 * framebuffer binding, viewport, scissor and depth mask stay as the last call left them.
 */
#include "engine/render/gpu/Target.h"

#include <GLES3/gl3.h>

#include "engine/base/Error.h"

namespace Engine::Gpu {

namespace {

constexpr int SampleCount = 4;

// Rounds the edges rather than the size, so that areas sharing an edge also share it in pixels: x
// 10.4 with width 5.2 gives 10 to 16. Right and Top are never less than Left and Bottom, because
// OpenGL rejects a negative width or height. They read Left and Bottom, which therefore must be
// declared first.
struct PixelBox {
    int Left;
    int Bottom;
    int Right;
    int Top;

    explicit PixelBox(const Rect& area)
        : Left(Math::RoundToInt(area.x)),
          Bottom(Math::RoundToInt(area.y)),
          Right(std::max(Left, Math::RoundToInt(area.Max().x))),
          Top(std::max(Bottom, Math::RoundToInt(area.Max().y))) {}
};

}  // namespace

void SetScissor(const std::optional<Rect>& area) {
    if (!area) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelBox box(*area);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.Left, box.Bottom, box.Right - box.Left, box.Top - box.Bottom);
}

Target::Target(int width, int height, TargetKind kind) : width(width), height(height) {
    // Bound before anything is attached, since both attach helpers work on whichever framebuffer
    // is current.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    switch (kind) {
        case TargetKind::Plain:
            texture = AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8);
            // Zero samples gives ordinary storage, so one helper serves both kinds of
            // renderbuffer.
            depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
            break;
        case TargetKind::Multisampled:
            colorSamples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, SampleCount);
            depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, SampleCount);
            break;
        case TargetKind::Shadow:
            texture = AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
            // Applies to the texture that `AttachTexture` has just left bound. OpenGL ES allows
            // linear filtering of a depth texture only in this comparison mode.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            break;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the graphics driver cannot draw into a picture of {} by {} pixels", width, height);
    }
    // Fresh storage has undefined contents, so it is cleared before its first use.
    Clear(Area(), Color::Clear);
}

Handle Target::AttachRenderbuffer(unsigned attachment, unsigned format, int samples) const {
    Handle buffer = Handle::NewRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

Handle Target::AttachTexture(unsigned attachment, unsigned format) const {
    Handle storage = Handle::NewTexture();
    glBindTexture(GL_TEXTURE_2D, storage.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, storage.Name(), 0);
    return storage;
}

void Target::Bind(const Rect& area) const {
    const PixelBox box(area);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(box.Left, box.Bottom, box.Right - box.Left, box.Top - box.Bottom);
}

void Target::Clear(const Rect& area, std::optional<Color> color) const {
    Bind(area);
    // `glClear` ignores the viewport and heeds the scissor, so a part has to be fenced off this
    // way. The scissor stays set afterwards.
    SetScissor(area == Area() ? std::nullopt : std::optional(area));
    // With depth writes masked off by an earlier draw, `glClear` would leave the depth as it was.
    glDepthMask(GL_TRUE);
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Target::CopyTo(const Target* destination, const Rect& area) const {
    const PixelBox box(area);
    // A scissor left from earlier drawing would clip the blit too.
    SetScissor(std::nullopt);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination ? destination->framebuffer.Name() : 0);
    // Both rectangles are the same because a multisampled source can be resolved only without
    // moving or scaling.
    glBlitFramebuffer(box.Left, box.Bottom, box.Right, box.Top, box.Left, box.Bottom, box.Right, box.Top,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Target::ReadPixels() const {
    Image image(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    // Rows arrive from the bottom up and are stored in that order, four bytes to a pixel.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

}  // namespace Engine::Gpu
