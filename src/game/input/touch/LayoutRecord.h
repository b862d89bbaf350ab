#pragma once

#include "engine/reflection/mapping/AnyValue.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace Game::Inputs {

/// A control's entry in a layout, on its way in or out, so that a control lists its keys once for both directions.
class LayoutRecord {
public:
    /// For writing.
    LayoutRecord() = default;
    /// For reading. A key that is missing leaves its field alone.
    explicit LayoutRecord(Engine::AnyValue::Map entries) : entries(std::move(entries)), isReading(true) {}

    template <class T>
    void Exchange(const std::string& key, T& field) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(field);
            Exchange(key, number);
            field = static_cast<T>(number);
        } else if (!isReading) {
            entries[key] = field;
        } else if (const Engine::AnyValue* value = entries.Find(key)) {
            field = value->To<T>();
        }
    }

    /// As "keyX" and "keyY".
    void Exchange(const std::string& key, Engine::Vector2& field);
    /// By its name in the library ui/controls/MobileResources; an unknown name gives none.
    void Exchange(const std::string& key, Engine::Ref<Engine::Texture>& field);

    const Engine::AnyValue::Map& Entries() const { return entries; }

private:
    Engine::AnyValue::Map entries;
    bool isReading = false;
};

}  // namespace Game::Inputs
