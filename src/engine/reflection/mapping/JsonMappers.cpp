#include "engine/reflection/mapping/JsonMappers.h"

#include <nlohmann/json.hpp>

#include "engine/reflection/mapping/MappingReader.h"
#include "engine/reflection/mapping/MappingWriter.h"

namespace Engine {

std::string PlainJson::Write(const Value& value) {
    return MappingWriter(MappingStyle::Plain).Write(value);
}

void PlainJson::Read(std::string_view text, const Value& target) {
    List<std::string> problems;
    MappingReader(ParseJson(text), MappingStyle::Plain, problems).Read(target);
}

std::string AnnotatedJson::Write(const AnyValue& value) {
    return MappingWriter(MappingStyle::Annotated).Write(value);
}

AnyValue AnnotatedJson::ReadAny(std::string_view text, List<std::string>& problems) {
    return MappingReader(ParseJson(text), MappingStyle::Annotated, problems).ReadAny();
}

bool AnnotatedJson::Read(std::string_view text, const Value& target, List<std::string>& problems) {
    const Json document = ParseJson(text);
    try {
        MappingReader(document, MappingStyle::Annotated, problems).Read(target);
    } catch (const WrongKind&) {
        throw;
    } catch (const std::exception& error) {
        problems.push_back(error.what());
        return false;
    }
    return !document.is_null();
}

}  // namespace Engine
