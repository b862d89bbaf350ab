#pragma once

#include <deque>
#include <map>

#include "engine/reflection/mapping/Annotations.h"
#include "engine/reflection/mapping/AnyValue.h"

namespace Engine {

/// Reads one parsed document, for both mappers. The document must outlive it.
///
/// A shared record is made when it is first mentioned and filled later, from a queue. That lets references point
/// forwards and in circles, and no chain of them can exhaust the stack.
class MappingReader {
public:
    MappingReader(const Json& document, MappingStyle style, List<std::string>& problems);

    AnyValue ReadAny();

    /// Throws when the top value itself cannot be read.
    void Read(const Value& target);

private:
    template <class Step>
    void Attempt(std::string_view place, Step step);

    void IndexDefinitions(const Json& json);
    void FillRecords();

    AnyValue ReadAny(const Json& json);
    AnyValue ReadUntagged(const Json& json);

    void ReadValue(const Json& json, const Value& target);
    void ReadRecord(const Json& json, const Value& target);
    void ReadFields(const Json& json, const Value& target);
    void ReadList(const Json& json, const Value& target);
    void ReadOptional(const Json& json, const Value& target);
    void ReadMap(const Json& json, const Value& target);
    Value SharedRecord(const Json& json, const ClassType* declared);

    const Json& document;
    MappingStyle style;
    List<std::string>& problems;
    std::map<std::string, const Json*> definitionsById;
    std::map<const Json*, Value> records;
    std::deque<const Json*> unfilled;
};

}  // namespace Engine
