#pragma once

#include <string>
#include <string_view>

#include "engine/reflection/Type.h"

/// The values that a script speaks of, held as JSON: a number, a flag, a text (also an enumeration member's name and an
/// object's path), an array (also a vector), a record, or null for none.
namespace Drive {

/// What a word stands for: a literal, `$NAME`, `scene`, a function such as `count(Class)`, or a value path.
/// Any other word is a text.
Engine::Json Evaluate(const std::string& word, const Engine::Json& variables);

/// As `Evaluate`, but a word that would be a text is an error, so a misspelt path cannot pass for one.
Engine::Json EvaluateStrictly(const std::string& word, const Engine::Json& variables);

/// Stores what a word stands for. A reference takes a value path, an object's path, "@template" or an asset's path.
void Store(const std::string& word, const Engine::Json& variables, const Engine::Value& target);

Engine::Json ToOperand(const Engine::Value& value);
std::string ToText(const Engine::Json& operand);

bool IsComparison(std::string_view word);

/// Throws for operands of different kinds, and for an order among anything but numbers.
bool Compare(const Engine::Json& left, std::string_view comparison, const Engine::Json& right);

/// Adds `name(TEXT)` to what a word can stand for.
bool AddFunction(std::string name, Engine::Json (*function)(std::string_view text));

}  // namespace Drive
