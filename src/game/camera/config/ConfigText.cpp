/*
 * Lays a JSON text over the tuning tables and writes them back out. `Deserialize` picks the text
 * and splits it into sections, which `ReadTransitions` and `ReadMode` apply entry by entry, so a
 * bad entry costs only itself. The tables must already hold "Default", because new modes are
 * copied from it and the kinds of values are checked against it.
 */
#include "engine/base/Enumeration.h"
#include "engine/base/Log.h"
#include "engine/scene/content/Content.h"
#include "engine/storage/DataFolder.h"
#include "game/camera/config/Config.h"
#include "game/camera/utilities/IO.h"
#include "game/core/profile/SuldoSerializier.h"

using namespace Engine;

namespace Game::Cameras {

namespace {

// Shares one level with the mode names, so no mode can bear this name in a text.
constexpr const char* TransitionsKey = "Transitions";

}  // namespace

std::filesystem::path Config::DefaultConfigPath() const {
    return DataFolder::IsOpen() ? DataFolder::Path() / ResourceDir / (ClassName() + ".json") : "";
}

void Config::RefreshResourceAsset() {
    // A missing file is stored as an empty text, not as none, so `Deserialize` does not look for
    // it again at each call.
    ResourceAsset = IO::ReadTextFile(Content::Folder() / ResourceDirRel / (ClassName() + ".json")).value_or("");
}

void Config::Deserialize(const std::filesystem::path& file) {
    std::string text = IO::ReadTextFile(file).value_or("");
    if (text.empty()) {
        if (!ResourceAsset) {
            RefreshResourceAsset();
        }
        text = *ResourceAsset;
    }
    if (text.empty()) {
        return;
    }

    AnyValue::Map sections;
    try {
        const AnyValue parsed = SuldoSerializier::JSONDeserialize(text);
        if (!parsed.Find<AnyValue::Map>()) {
            throw Error("it is not an object");
        }
        sections = *parsed.Find<AnyValue::Map>();
    } catch (const std::exception& fault) {
        // `sections` stays empty after a fault, so the loop below does nothing and the tables keep
        // their values.
        Log::Error("The text of {} is skipped: {}", ClassName(), fault.what());
    }

    // "Default" goes first wherever it stands, since added modes start as copies of it.
    std::stable_partition(sections.begin(), sections.end(),
                          [](const auto& entry) { return entry.first == DefaultMode; });
    for (const auto& [name, section] : sections) {
        const AnyValue::Map* entries = section.Find<AnyValue::Map>();
        if (entries && name == TransitionsKey) {
            ReadTransitions(*entries);
        } else if (entries) {
            ReadMode(name, *entries);
        }
    }
}

void Config::ReadTransitions(const AnyValue::Map& entries) {
    for (const auto& [mode, seconds] : entries) {
        try {
            // Converted before the entry is touched, so a bad value leaves the earlier time in
            // place.
            const auto time = seconds.To<float>();
            Transitions[mode] = time;
        } catch (const Error& fault) {
            Log::Error("{}: the transition time of \"{}\" is skipped: {}", ClassName(), mode, fault.what());
        }
    }
}

void Config::ReadMode(const std::string& mode, const AnyValue::Map& entries) {
    // A new mode starts with all of the values of "Default", so its section needs to list just
    // what differs.
    AddMode(mode);
    for (const auto& [key, array] : entries) {
        try {
            ReadParam(mode, key, array);
        } catch (const Error& fault) {
            Log::Error("{}: \"{}\" of \"{}\" is skipped: {}", ClassName(), key, mode, fault.what());
        }
    }
}

void Config::ReadParam(const std::string& mode, const std::string& key, const AnyValue& array) {
    const Param param = Param::Deserialize(array);
    const Param* known = FindParam(DefaultMode, key);
    // Checked before the table is written, so a refused value leaves the old one.
    if (known && known->Type() != param.Type()) {
        throw Error("it should be a {}", EnumName(known->Type()));
    }
    Params.At(mode)[key] = param;
    // A key new to "Default" goes into every table, because `StepBlend` looks up each current key
    // in the selected mode. A key new to another mode stays in that table and takes no part in
    // blends.
    if (!known && mode == DefaultMode) {
        for (auto& [name, table] : Params) {
            table[key] = param;
        }
    }
}

void Config::Serialize(const std::filesystem::path& file) const {
    AnyValue::Map sections;
    AnyValue::Map times;
    for (const auto& [mode, table] : Params) {
        AnyValue::Map entries;
        for (const auto& [key, param] : table) {
            // These are the modes' own values, so saving in the middle of a blend writes no
            // half-way numbers.
            entries[key] = param.Serialize();
        }
        sections[mode] = entries;
        times[mode] = Transitions.At(mode);
    }
    // With a single mode there is nothing to blend into, and its time is left out.
    if (Params.Count() > 1) {
        sections[TransitionsKey] = times;
    }
    IO::WriteTextFile(file, SuldoSerializier::JSONSerialize(sections));
}

}  // namespace Game::Cameras
