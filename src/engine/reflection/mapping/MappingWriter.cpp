#include "engine/reflection/mapping/MappingWriter.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Text.h"

namespace Engine {
namespace {

/// JSON has no word for a number that is not finite; null makes a reader fall back on its default.
template <class Real>
std::string RealText(Real real, MappingStyle style) {
    if (!std::isfinite(real)) {
        return "null";
    }
    std::string text = Text::FromNumber(real);
    if (style == MappingStyle::Annotated) {
        const bool isSingle = std::is_same_v<Real, float>;
        text = fmt::format("{:.15G}", isSingle ? Text::ParseReal(fmt::format("{:.7g}", real)).value() : real);
    }
    return text.find_first_of(".eE") == std::string::npos ? text + ".0" : text;
}

std::string TagOfSimple(const AnyValue& value) {
    if (const auto* enumerator = value.Find<AnyValue::Enumerator>()) {
        return StoredEnumerations::TagOf(*enumerator->Enumeration);
    }
    // In the order of AnyValue::Content.
    using namespace Annotations;
    constexpr std::array<std::string_view, 8> Tags{"",       FlagTag,   IntegerTag, LongTag,
                                                   FloatTag, DoubleTag, TextTag,    DateTag};
    return std::string(Tags.at(value.Held().index()));
}

/// Calls `visit` with the name and value of each stored field.
template <class Visitor>
void ForEachField(const Value& record, Visitor visit) {
    for (const Member& member : record.ValueType->As<ClassType>().Description().Members) {
        if (member.Role == MemberRole::Field && member.ValueType->Kind != TypeKind::Signal) {
            visit(member.Name, member.Get(record.Address));
        }
    }
}

template <class Visitor>
void ForEachElement(const Value& list, Visitor visit) {
    const auto& type = list.ValueType->As<ListType>();
    for (int index = 0; index < type.Count(list.Address); ++index) {
        visit(Value{type.Element, type.At(list.Address, index)});
    }
}

template <class Visitor>
void ForEachEntry(const Value& map, Visitor visit) {
    const auto& type = map.ValueType->As<MapType>();
    type.ForEach(map.Address, [&](const void* key, void* element) {
        visit(Value{type.Key, const_cast<void*>(key)}, Value{type.Element, element});
    });
}

}  // namespace

std::string MappingWriter::Write(const AnyValue& value) {
    Survey(value);
    WriteAny(value);
    return std::move(text);
}

void MappingWriter::Survey(const AnyValue& value) {
    if (const Value* described = value.Find<Value>()) {
        Survey(*described);
    } else if (const auto* array = value.Find<AnyValue::Array>()) {
        for (const AnyValue& element : *array) {
            Survey(element);
        }
    } else if (const auto* map = value.Find<AnyValue::Map>()) {
        for (const auto& [key, element] : *map) {
            Survey(element);
        }
    }
}

/// Counts the pointers to each record, since a record must know whether it needs an id before it is written.
void MappingWriter::Survey(const Value& value) {
    const TypeKind kind = value.ValueType->Kind;
    if (kind == TypeKind::Class) {
        ForEachField(value, [this](const std::string&, const Value& field) { Survey(field); });
    } else if (kind == TypeKind::List || kind == TypeKind::Optional) {
        ForEachElement(value, [this](const Value& element) { Survey(element); });
    } else if (kind == TypeKind::Map) {
        ForEachEntry(value, [this](const Value&, const Value& element) { Survey(element); });
    } else if (kind == TypeKind::Shared || kind == TypeKind::Weak) {
        const Value record = value.ValueType->As<PointerType>().Load(value.Address);
        Identity& identity = identities[record.Address];
        ++identity.Mentions;
        if (record && kind == TypeKind::Shared && ++identity.Owners == 1) {
            Survey(record);
        }
    }
}

void MappingWriter::WriteAny(const AnyValue& value) {
    const Tag tag = IsAnnotated() ? Tag::Write : Tag::Omit;
    if (value.IsNothing()) {
        Token("null");
    } else if (const Value* described = value.Find<Value>()) {
        WriteValue(*described, tag);
    } else if (const auto* array = value.Find<AnyValue::Array>()) {
        Token("[");
        for (const AnyValue& element : *array) {
            WriteAny(element);
        }
        text += ']';
    } else if (const auto* map = value.Find<AnyValue::Map>()) {
        Token("{");
        for (const auto& [key, element] : *map) {
            MapKey(key);
            WriteAny(element);
        }
        CloseObject(tag, Annotations::MapTag);
    } else {
        Token("{");
        Key(Annotations::Content);
        WriteSimple(value);
        CloseObject(tag, TagOfSimple(value));
    }
}

void MappingWriter::WriteSimple(const AnyValue& value) {
    if (const bool* flag = value.Find<bool>()) {
        Token(*flag ? "true" : "false");
    } else if (const float* single = value.Find<float>()) {
        Token(RealText(*single, style));
    } else if (const double* real = value.Find<double>()) {
        Token(RealText(*real, style));
    } else if (value.Find<int>() || value.Find<std::int64_t>()) {
        Token(value.To<std::string>());
    } else {
        Quoted(value.To<std::string>());
    }
}

void MappingWriter::WriteValue(const Value& value, Tag tag) {
    switch (value.ValueType->Kind) {
        case TypeKind::Flag:
            return WriteSimple(value.As<bool>());
        case TypeKind::Float:
            return WriteSimple(value.As<float>());
        case TypeKind::Double:
            return WriteSimple(value.As<double>());
        case TypeKind::Text:
            return Quoted(value.As<std::string>());
        case TypeKind::Integer:
        case TypeKind::Enumeration: {
            const auto& type = value.ValueType->As<IntegerType>();
            const long long number = type.Get(value.Address);
            return type.Names && IsAnnotated() ? Quoted(type.Names().NameOf(number)) : WriteSimple(number);
        }
        case TypeKind::Json:
            return Token(value.As<Json>().dump());
        case TypeKind::Class:
            return WriteRecord(value, tag);
        case TypeKind::List:
            return WriteList(value);
        case TypeKind::Optional:
            ForEachElement(value, [&](const Value& element) { WriteValue(element, tag); });
            return value.ValueType->As<ListType>().Count(value.Address) == 0 ? Token("null") : void();
        case TypeKind::Map:
            return WriteMap(value, tag);
        case TypeKind::Shared:
        case TypeKind::Weak:
            return WritePointer(value, tag);
        case TypeKind::Reference:
        case TypeKind::Signal:
            return Token("null");
    }
}

void MappingWriter::WriteRecord(const Value& record, Tag tag, int id) {
    Token("{");
    ForEachField(record, [this](const std::string& name, const Value& field) {
        Key(name);
        WriteValue(field, Tag::Omit);
    });
    if (id >= 0) {
        Key(Annotations::Id);
        Quoted(std::to_string(id));
    }
    CloseObject(tag, record.ValueType->As<ClassType>().Description().StoredName);
}

/// A record is written in full at its first owner. A weak pointer to one that nothing in the text owns is null.
void MappingWriter::WritePointer(const Value& pointer, Tag tag) {
    const auto& type = pointer.ValueType->As<PointerType>();
    const Value record = type.Load(pointer.Address);
    Identity& identity = identities[record.Address];
    const bool isFirstOwner = type.Kind == TypeKind::Shared && !identity.IsWritten;
    if (identity.Owners == 0) {
        Token("null");
    } else if (!IsAnnotated()) {
        if (identity.Mentions > 1) {
            throw Error("a shared {} cannot be written without annotations", type.Target->Name);
        }
        WriteRecord(record, Tag::Omit);
    } else if (isFirstOwner) {
        identity.IsWritten = true;
        const bool isSubclass = record.ValueType != type.Target;
        WriteRecord(record, isSubclass ? Tag::Write : tag, identity.Mentions > 1 ? IdOf(identity) : -1);
    } else {
        Token("{");
        Key(Annotations::Reference);
        Quoted(std::to_string(IdOf(identity)));
        text += '}';
    }
}

void MappingWriter::WriteList(const Value& list) {
    Token("[");
    ForEachElement(list, [this](const Value& element) { WriteValue(element, Tag::Omit); });
    text += ']';
}

void MappingWriter::WriteMap(const Value& map, Tag tag) {
    const bool hasTextKeys = map.ValueType->As<MapType>().Key->Kind == TypeKind::Text;
    if (!hasTextKeys && tag == Tag::Omit) {
        return WriteEntries(map);
    }
    Token("{");
    if (hasTextKeys) {
        ForEachEntry(map, [this](const Value& key, const Value& element) {
            MapKey(key.As<std::string>());
            WriteValue(element, Tag::Omit);
        });
    } else {
        Key(Annotations::Content);
        WriteEntries(map);
    }
    CloseObject(tag, Annotations::MapTag);
}

void MappingWriter::WriteEntries(const Value& map) {
    Token("[");
    ForEachEntry(map, [this](const Value& key, const Value& element) {
        Token("{");
        Key(Annotations::EntryKey);
        WriteValue(key, Tag::Omit);
        Key(Annotations::EntryValue);
        WriteValue(element, Tag::Omit);
        text += '}';
    });
    text += ']';
}

int MappingWriter::IdOf(Identity& identity) {
    if (identity.Id < 0) {
        identity.Id = nextId++;
    }
    return identity.Id;
}

/// Appends a value, a key or an opening bracket, after a comma where one is due.
void MappingWriter::Token(std::string_view token) {
    if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':') {
        text += ',';
    }
    text += token;
}

void MappingWriter::Quoted(std::string_view words) {
    Token(Json(words).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void MappingWriter::Key(std::string_view key) {
    Quoted(key);
    text += ':';
}

void MappingWriter::MapKey(const std::string& key) {
    Key(key.starts_with(Annotations::Mark) ? Annotations::Mark + key : key);
}

void MappingWriter::CloseObject(Tag tag, std::string_view typeName) {
    if (tag == Tag::Write) {
        Key(Annotations::Type);
        Quoted(typeName);
    }
    text += '}';
}

}  // namespace Engine
