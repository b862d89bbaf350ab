#pragma once

#include <optional>

#include "engine/render/Image.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

/// A picture for materials, sprites and widgets. Code hands it in with `SetImage`; a subclass makes it from its fields
/// in `Generate`, which runs when the pixels are first needed.
class Texture : public DataAsset {
public:
    static void Describe(TypeBuilder<Texture>& type);

    /// A new asset that holds this picture.
    static Texture& Create(Image image);

    TextureFilter Filter = TextureFilter::Linear;
    TextureWrap Wrap = TextureWrap::Clamp;
    bool Mipmaps = false;  ///< keeps it from shimmering when drawn at under half its size, at twice the cost
    /// Drawing holds it at 16 bits a pixel, 5 for red, 6 for green and 5 for blue, and no alpha: half the memory, for
    /// a large opaque picture whose colours need no finer steps, such as the city map's flat colours.
    bool Compact = false;

    /// In pixels. A subclass that knows them without generating the picture says so.
    virtual int Width() const { return Pixels().Width(); }
    virtual int Height() const { return Pixels().Height(); }

    const Image& Pixels() const;
    void SetImage(Image newImage);

    /// The pixels, to be changed on the spot; the next frame shows the change.
    Image& Edit();

    /// Rises whenever the pixels change.
    int Revision() const { return revision; }

    /// Once drawing holds its own copy, lets go of pixels that `Generate` made and nothing changed since; they are made
    /// again if asked for. Only a subclass whose size is known without them allows it.
    void ReleaseGeneratedPixels() const;

    /// Whether the pixels are in memory now, rather than only in drawing's copy or not yet made.
    bool HoldsPixels() const { return image.has_value(); }

protected:
    virtual void Generate(Image& /*picture*/) const {}

    /// For a subclass that keeps its picture in another form: the next frame shows the change, and the pixels are made
    /// again from that form when next asked for.
    void NoteChange();

    /// Whether the pixels are large and seldom needed outside drawing, and `Width` and `Height` do not need them.
    virtual bool IsReleasedOnceDrawn() const { return false; }

private:
    mutable std::optional<Image> image;
    int revision = 0;
};

}  // namespace Engine
