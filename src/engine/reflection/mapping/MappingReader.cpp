#include "engine/reflection/mapping/MappingReader.h"

#include <nlohmann/json.hpp>

#include "engine/reflection/mapping/JsonMappers.h"

namespace Engine {
namespace {

const Json* MemberOf(const Json& json, const std::string& key) {
    const auto found = json.find(key);
    return found == json.end() ? nullptr : &*found;
}

/// Empty when there is none.
std::string TagOf(const Json& json) {
    const Json* tag = MemberOf(json, Annotations::Type);
    return tag ? tag->get<std::string>() : std::string();
}

const Json& Unwrapped(const Json& json) {
    const Json* content = MemberOf(json, Annotations::Content);
    return content ? *content : json;
}

std::string IdText(const Json& id) {
    return id.is_string() ? id.get<std::string>() : id.dump();
}

void Require(bool isSo, const Json& json, std::string_view wanted) {
    if (!isSo) {
        throw Error("expected {}, but found a JSON {}", wanted, json.type_name());
    }
}

AnyValue ReadScalar(const Json& json) {
    Require(json.is_primitive(), json, "a simple value");
    if (json.is_null()) {
        return {};
    }
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    const bool isHuge = json.is_number_unsigned() && json.get<std::int64_t>() < 0;
    return json.is_number_float() || isHuge ? AnyValue(json.get<double>()) : AnyValue(json.get<std::int64_t>());
}

template <class Kind>
AnyValue ReadAs(const Json& json) {
    return ReadScalar(json).To<Kind>();
}

/// None when the tag names no simple kind.
std::optional<AnyValue> ReadSimple(const Json& json, std::string_view tag) {
    static constexpr std::pair<std::string_view, AnyValue (*)(const Json&)> Readers[] = {
        {Annotations::FlagTag, &ReadAs<bool>},         {Annotations::IntegerTag, &ReadAs<int>},
        {Annotations::LongTag, &ReadAs<std::int64_t>}, {Annotations::FloatTag, &ReadAs<float>},
        {Annotations::DoubleTag, &ReadAs<double>},     {Annotations::TextTag, &ReadAs<std::string>},
        {Annotations::DateTag, &ReadAs<DateTime>},
    };
    for (const auto& [known, read] : Readers) {
        if (known == tag) {
            return read(json);
        }
    }
    const IntegerType* enumeration = StoredEnumerations::Find(tag);
    if (!enumeration) {
        return std::nullopt;
    }
    const Value member = Value::New(*enumeration);
    ReadScalar(json).ConvertInto(member);
    return AnyValue::Enumerator{enumeration, enumeration->Get(member.Address)};
}

/// The class of the record that `json` holds: the declared one, or the subclass that its tag names.
const ClassType& ClassOf(const Json& json, const ClassType* declared) {
    Require(json.is_object(), json, "a record");
    const std::string tag = TagOf(json);
    if (declared && (tag.empty() || tag == declared->Description().StoredName)) {
        return *declared;
    }
    const ClassType* named = ClassRegistry::FindByStoredName(tag);
    if (declared && (tag == Annotations::MapTag || (named && !named->IsA(*declared)))) {
        throw AnnotatedJson::WrongKind("a {} is not a {}", tag, declared->Name);
    }
    if (!named) {
        throw Error("\"{}\" names no known record", tag);
    }
    return *named;
}

/// Calls `visit` with each key and value of an object that is not an annotation.
template <class Visitor>
void ForEachOwnMember(const Json& json, Visitor visit) {
    for (const auto& [key, element] : json.items()) {
        const std::size_t marks = std::min(key.find_first_not_of(Annotations::Mark), key.size());
        if (marks != 1) {
            visit(key.substr(marks == 0 ? 0 : 1), element);
        }
    }
}

}  // namespace

MappingReader::MappingReader(const Json& document, MappingStyle style, List<std::string>& problems)
    : document(document), style(style), problems(problems) {
    IndexDefinitions(document);
}

AnyValue MappingReader::ReadAny() {
    AnyValue value = ReadAny(document);
    FillRecords();
    return value;
}

void MappingReader::Read(const Value& target) {
    ReadValue(document, target);
    FillRecords();
}

template <class Step>
void MappingReader::Attempt(std::string_view place, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        if (style == MappingStyle::Plain) {
            throw Error("{}: {}", place, error.what());
        }
        problems.push_back(fmt::format("{}: {}", place, error.what()));
    }
}

void MappingReader::IndexDefinitions(const Json& json) {
    if (const Json* id = MemberOf(json, Annotations::Id)) {
        definitionsById.emplace(IdText(*id), &json);
    }
    if (json.is_structured()) {
        for (const Json& child : json) {
            IndexDefinitions(child);
        }
    }
}

void MappingReader::FillRecords() {
    for (; !unfilled.empty(); unfilled.pop_front()) {
        ReadFields(*unfilled.front(), records.at(unfilled.front()));
    }
}

AnyValue MappingReader::ReadAny(const Json& json) {
    AnyValue value;
    Attempt("a value", [&] {
        const std::string tag = TagOf(json);
        if (tag == Annotations::MapTag || (tag.empty() && !MemberOf(json, Annotations::Reference))) {
            value = ReadUntagged(Unwrapped(json));
        } else if (std::optional<AnyValue> simple = ReadSimple(Unwrapped(json), tag)) {
            value = std::move(*simple);
        } else {
            value = SharedRecord(json, nullptr);
        }
    });
    return value;
}

AnyValue MappingReader::ReadUntagged(const Json& json) {
    if (json.is_array()) {
        AnyValue::Array array;
        for (const Json& element : json) {
            array.push_back(ReadAny(element));
        }
        return array;
    }
    if (json.is_object()) {
        AnyValue::Map map;
        ForEachOwnMember(json, [&](const std::string& key, const Json& element) { map[key] = ReadAny(element); });
        return map;
    }
    return ReadScalar(json);
}

void MappingReader::ReadValue(const Json& json, const Value& target) {
    switch (target.ValueType->Kind) {
        case TypeKind::Json:
            target.As<Json>() = json;
            break;
        case TypeKind::Class:
            return ReadRecord(json, target);
        case TypeKind::List:
            return ReadList(Unwrapped(json), target);
        case TypeKind::Optional:
            return ReadOptional(json, target);
        case TypeKind::Map:
            return ReadMap(json, target);
        case TypeKind::Shared:
        case TypeKind::Weak: {
            const auto& type = target.ValueType->As<PointerType>();
            return type.Store(target.Address, json.is_null() ? Value() : SharedRecord(json, type.Target));
        }
        case TypeKind::Reference:
        case TypeKind::Signal:
            break;
        default:
            if (!json.is_null()) {
                ReadScalar(Unwrapped(json)).ConvertInto(target);
            }
    }
}

void MappingReader::ReadRecord(const Json& json, const Value& target) {
    if (json.is_null()) {
        return;
    }
    const auto& declared = target.ValueType->As<ClassType>();
    if (MemberOf(json, Annotations::Reference)) {
        throw Error("a {} is not shared, so it cannot be a reference", declared.Name);
    }
    ClassOf(json, &declared);
    ReadFields(json, target);
}

void MappingReader::ReadFields(const Json& json, const Value& target) {
    const auto& type = target.ValueType->As<ClassType>();
    for (const Member& member : type.Description().Members) {
        const Json* stored = member.Role == MemberRole::Field ? MemberOf(json, member.Name) : nullptr;
        if (stored) {
            Attempt(type.Name + "." + member.Name, [&] { ReadValue(*stored, member.Get(target.Address)); });
        }
    }
}

void MappingReader::ReadList(const Json& json, const Value& target) {
    Require(json.is_array() || json.is_null(), json, "a list");
    const auto& type = target.ValueType->As<ListType>();
    const int count = static_cast<int>(json.size());
    Require(type.Reset(target.Address, count), json, "a list of another length");
    for (int index = 0; index < count; ++index) {
        Attempt(fmt::format("element {}", index), [&] {
            ReadValue(json[index], Value{type.Element, type.At(target.Address, index)});
        });
    }
}

void MappingReader::ReadOptional(const Json& json, const Value& target) {
    const auto& type = target.ValueType->As<ListType>();
    type.Reset(target.Address, json.is_null() ? 0 : 1);
    if (!json.is_null()) {
        ReadValue(json, Value{type.Element, type.At(target.Address, 0)});
    }
}

void MappingReader::ReadMap(const Json& json, const Value& target) {
    if (const std::string tag = TagOf(json); !tag.empty() && tag != Annotations::MapTag) {
        throw AnnotatedJson::WrongKind("a {} is not a map", ClassOf(json, nullptr).Name);
    }
    const auto& type = target.ValueType->As<MapType>();
    const auto readEntry = [&](const Json& keyJson, const Json& element) {
        const Value key = Value::New(*type.Key);
        ReadValue(keyJson, key);
        ReadValue(element, Value{type.Element, type.FindOrAdd(target.Address, key.Address)});
    };

    const Json& entries = Unwrapped(json);
    Require(entries.is_structured() || entries.is_null(), entries, "a map");
    type.Clear(target.Address);
    if (entries.is_object()) {
        ForEachOwnMember(entries, [&](const std::string& key, const Json& element) {
            Attempt(key, [&] { readEntry(key, element); });
        });
        return;
    }
    for (const Json& entry : entries) {
        Attempt("an entry", [&] { readEntry(entry.at(Annotations::EntryKey), entry.at(Annotations::EntryValue)); });
    }
}

Value MappingReader::SharedRecord(const Json& json, const ClassType* declared) {
    const Json* definition = &json;
    if (const Json* reference = MemberOf(json, Annotations::Reference)) {
        const auto found = definitionsById.find(IdText(*reference));
        if (found == definitionsById.end()) {
            throw Error("no record has the id {}", reference->dump());
        }
        definition = found->second;
    }
    if (!records.contains(definition)) {
        const ClassType& type = ClassOf(*definition, declared);
        if (!type.Create) {
            throw Error("a stored text cannot make a {}", type.Name);
        }
        records.emplace(definition, Value::New(type));
        unfilled.push_back(definition);
    }
    return records.at(definition);
}

}  // namespace Engine
