#pragma once

#include "engine/reflection/mapping/AnyValue.h"

// The two ways in which described values become stored text and come back. Both write compact JSON with every
// described field in order, and both read leniently: unknown members are passed over and missing ones keep their
// defaults. References to scene objects and assets are written as null.

/// Records by their field names, enumerations as numbers, and no annotations.
namespace Engine::PlainJson {

std::string Write(const Value& value);

/// Throws when the text is malformed or a member is of the wrong kind.
void Read(std::string_view text, const Value& target);

}  // namespace Engine::PlainJson

/// Whole graphs of records, which come back as the classes and with the sharing that they had.
///
/// - The top value, and a shared record of a subclass, ends with "$type". A simple top value is wrapped:
///   `{"$content":5,"$type":"System.Int32"}`. Lists are plain arrays, and enumerations are names.
/// - A record behind several `shared_ptr`s or `weak_ptr`s is written once, with an "$id", and elsewhere as
///   `{"$ref":id}`. They may come in any order.
/// - A text can only make records of classes given to `REGISTER_CLASS`, and never a component or an asset.
///
/// Reading throws on malformed JSON. After a lesser fault (an unknown "$type", a "$ref" without its "$id", a member of
/// the wrong kind) it leaves that one place empty, adds a line to `problems` and goes on.
namespace Engine::AnnotatedJson {

/// The text holds a record or map of a known kind, but not of the kind asked for.
class WrongKind final : public Error {
public:
    using Error::Error;
};

std::string Write(const AnyValue& value);

/// Builds what the tags describe. Objects without a tag become ordered maps.
AnyValue ReadAny(std::string_view text, List<std::string>& problems);

/// Reads into a value of a known type. False when the text holds null, or nothing that could be used.
bool Read(std::string_view text, const Value& target, List<std::string>& problems);

}  // namespace Engine::AnnotatedJson
