#pragma once

#include <unordered_map>

#include "engine/reflection/mapping/Annotations.h"
#include "engine/reflection/mapping/AnyValue.h"

namespace Engine {

/// Writes one value as compact JSON, for both mappers. It builds the text itself, because the spelling of numbers is
/// part of the stored form.
class MappingWriter {
public:
    explicit MappingWriter(MappingStyle style) : style(style) {}

    std::string Write(const AnyValue& value);

private:
    /// Whether a value's place leaves its type open, so that it must carry a tag.
    enum class Tag { Omit, Write };

    struct Identity {
        int Owners = 0;
        int Mentions = 0;
        int Id = -1;
        bool IsWritten = false;
    };

    void Survey(const AnyValue& value);
    void Survey(const Value& value);

    void WriteAny(const AnyValue& value);
    void WriteSimple(const AnyValue& value);
    void WriteValue(const Value& value, Tag tag);
    void WriteRecord(const Value& record, Tag tag, int id = -1);
    void WritePointer(const Value& pointer, Tag tag);
    void WriteList(const Value& list);
    void WriteMap(const Value& map, Tag tag);
    void WriteEntries(const Value& map);
    int IdOf(Identity& identity);

    void Token(std::string_view token);
    void Quoted(std::string_view words);
    void Key(std::string_view key);
    void MapKey(const std::string& key);
    void CloseObject(Tag tag, std::string_view typeName);
    bool IsAnnotated() const { return style == MappingStyle::Annotated; }

    MappingStyle style;
    std::string text;
    std::unordered_map<const void*, Identity> identities;
    int nextId = 0;
};

}  // namespace Engine
