/*
 * Looks up colours and component styles by name in the theme document. Both go through FindEntry,
 * which tells a missing name by a null pointer, so each caller decides what that means.
 */
#include "engine/ui/Theme.h"

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/reflection/ContentReader.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/content/Content.h"

namespace Engine {

namespace {

// Initialised for the call's effect, which hands FindColor over during static initialisation.
[[maybe_unused]] const bool areColorsNamed = AddColorNames(&Theme::FindColor);

const Json* FindEntry(const std::string& section, std::string_view name) {
    // A missing section throws here, unlike a missing name.
    const Json& entries = Content::Document("config/Theme").at(section);
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

std::optional<Color> Theme::FindColor(std::string_view text) {
    // An opacity may follow a blank: "amber 0.5" is amber with its alpha replaced by 0.5, and
    // "amber half" is no colour at all.
    const std::size_t blank = text.find(' ');
    const std::string_view name = text.substr(0, blank);
    const Json* entry = FindEntry("Colors", name);
    const std::optional<Color> color = Color::Parse(entry ? entry->get_ref<const std::string&>() : name);
    if (!color || blank == std::string_view::npos) {
        return color;
    }
    const std::optional<double> opacity = Text::ParseReal(text.substr(blank + 1));
    return opacity ? std::optional(color->WithAlpha(static_cast<float>(*opacity))) : std::nullopt;
}

Color Theme::ColorNamed(std::string_view text) {
    if (const std::optional<Color> color = FindColor(text)) {
        return *color;
    }
    throw Error("the theme has no colour \"{}\"", text);
}

void Theme::ApplyStyle(Component& component, std::string_view style) {
    // Styles are grouped by class name, so classes may use the same style name for different
    // entries.
    const Json* fields = FindEntry(component.Class().Name, style);
    if (!fields) {
        throw Error("the theme has no {} style \"{}\"", component.Class().Name, style);
    }
    Assets::Read(*fields, Value::Of(component));
}

}  // namespace Engine
