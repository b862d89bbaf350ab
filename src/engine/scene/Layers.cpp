/*
 * Turns layer names, and the JSON forms of a mask, into layer numbers and bits. The names and tags
 * are read from config/Layers.json by the first call that needs them and are kept from then on, so
 * a later edit of the file has no effect on a running process. Masks find their names through
 * `Layers::Index`, so an unlisted name throws instead of quietly adding nothing.
 */
#include "engine/scene/Layers.h"

#include <nlohmann/json.hpp>

#include "engine/reflection/ContentReader.h"
#include "engine/reflection/Describe.h"
#include "engine/scene/content/Content.h"

namespace Engine {

namespace {

struct LayerTable {
    List<std::string> Names = List<std::string>(Layers::Count);
    List<std::string> Tags;
};

LayerTable ReadTable() {
    const Json document = ParseJson(Content::ReadFile("config/Layers.json"));
    LayerTable table{.Tags = ReadJson<List<std::string>>(document.at("tags"))};
    for (const auto& [name, index] : ReadJson<OrderedMap<std::string, int>>(document.at("layers"))) {
        table.Names[index] = name;
    }
    return table;
}

const LayerTable& Table() {
    static const LayerTable table = ReadTable();
    return table;
}

// Calls itself for lists and for "except". With layers A at 3 and B at 5, `{"except": ["A", "B"]}`
// first gives 8 | 32 = 40, and the complement then sets every bit but those two.
LayerMask MaskFrom(const Json& json) {
    if (json.is_array()) {
        LayerMask mask;
        for (const Json& entry : json) {
            mask = mask | MaskFrom(entry);
        }
        return mask;
    }
    if (json.contains("except")) {
        return ~MaskFrom(json["except"]);
    }
    return json == "Everything" ? LayerMask::Everything : LayerMask::Of({ReadJson<std::string>(json)});
}

}  // namespace

int Layers::Index(std::string_view name) {
    // Layers without a name hold an empty string in the table, so an empty name has to be refused
    // before the search or it could match one of them.
    const int index = name.empty() ? -1 : Table().Names.IndexOf(name);
    if (index < 0) {
        throw Error("there is no layer \"{}\"", name);
    }
    return index;
}

const std::string& Layers::Name(int index) {
    return Table().Names[index];
}

bool Layers::IsKnownTag(std::string_view tag) {
    return tag.empty() || Table().Tags.Contains(tag);
}

void LayerMask::Describe(TypeBuilder<LayerMask>& type) {
    type.Field("Bits", &LayerMask::Bits);
    type.ShortForm([](LayerMask& mask, const Json& json) {
        mask = MaskFrom(json);
        return true;
    });
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask = mask | OfLayer(Layers::Index(name));
    }
    return mask;
}

}  // namespace Engine
