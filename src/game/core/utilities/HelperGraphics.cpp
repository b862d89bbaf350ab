/*
 * The helpers that need the interface, the network or the renderer: a typewriter effect for
 * labels, a picture download and texture copies. DoText works out beforehand where each character
 * ends and lets a tween count through those places. The texture functions create a new texture and
 * leave their source unchanged.
 */
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/network/HttpRequest.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/core/utilities/Helper.h"

using namespace Engine;

namespace Pellum::Framework::Helper {
namespace {

/// For each count of characters from 0 to all, the bytes that they take.
List<std::size_t> PrefixLengths(const std::string& text) {
    List<std::size_t> lengths;
    // The loop runs on to the terminating zero, which starts a character as well and so adds the
    // full length. "aé" takes 3 bytes and gives 0, 1 and 3.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (!Text::ContinuesCharacter(text[at])) {
            lengths.push_back(at);
        }
    }
    return lengths;
}

}  // namespace

Tween DoText(Ref<Label> label, const std::string& text, float speed, bool ignoreTimeScale) {
    if (!label || text.empty()) {
        return {};
    }
    label->SetText("");
    const List<std::size_t> lengths = PrefixLengths(text);
    const int characters = lengths.Count() - 1;
    // The tween outlives this call, so the text and its lengths are captured by value. Cutting at
    // these lengths never splits a character.
    const auto show = [label, text, lengths](int count) { label->SetText(text.substr(0, lengths[count])); };
    // The duration grows with the text: 20 characters at 0.05 take one second.
    const Tween typing = Tween::Int(*label, 0, characters, static_cast<float>(characters) * speed, show);
    return ignoreTimeScale ? typing.Unscaled() : typing;
}

// The parameters are taken by value because the routine is suspended while it waits, and
// references could outlive what they refer to.
Routine LoadTextureFromWeb(std::string url, std::function<void(Ref<Texture>)> done) {
    constexpr float PollSeconds = 0.033f;
    HttpRequest request(url);
    while (!request.IsDone()) {
        // Real seconds let the download finish while the game's time is stopped.
        co_await RealSeconds(PollSeconds);
    }
    const HttpResponse& response = request.Response();
    std::optional<Image> image = response.Succeeded() ? Image::Decode(response.Body) : std::nullopt;
    if (!image) {
        Log::Error("{}, URL:{}", response.Succeeded() ? "The answer is not a picture" : response.Error, url);
    }
    // Called after a failure too, with null, so whoever waits for the picture learns that none
    // will come.
    done(image ? &Texture::Create(std::move(*image)) : nullptr);
}

Texture& GetTextureReadable(const Texture& texture) {
    // What a camera has drawn is read back through the graphics system; other textures hand over
    // their own pixels.
    const auto* drawn = dynamic_cast<const RenderTexture*>(&texture);
    return Texture::Create(drawn ? SystemOf<Graphics>().ReadPixels(*drawn) : texture.Pixels());
}

Texture& ToTexture2D(const Texture& texture) {
    return Texture::Create(Image(texture.Width(), texture.Height()));
}

}  // namespace Pellum::Framework::Helper
