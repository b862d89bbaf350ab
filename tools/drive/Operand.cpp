/*
 * Turns the words of a script into JSON operands, compares them, and carries values between
 * scripts and the engine's reflected types. `TryEvaluate` tries the readings of a word in a fixed
 * order: remembered variable, scene name, function call, literal, then path. `Evaluate` and
 * `EvaluateStrictly` differ only in what they do when none fits. `ToOperand` reads a reflected
 * value into JSON and calls itself for nested ones, `Store` goes the other way, and `ToText` gives
 * the form used for messages and mixed comparisons.
 */
#include "tools/drive/Operand.h"

#include <compare>

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "tools/drive/ValuePath.h"

using namespace Engine;

namespace Drive {

namespace {

using Function = Json (*)(std::string_view);

Json CountActive(std::string_view className) {
    return ActiveComponents(ClassRegistry::Get(className, &TypeOf<Component>())).Count();
}

OrderedMap<std::string, Function>& Functions() {
    // Made on first use, so `AddFunction` can be called from static initialisers in other sources.
    static OrderedMap<std::string, Function> functions{{"count", &CountActive}};
    return functions;
}

std::optional<Json> ParseNumber(std::string_view word) {
    // Whole numbers are tried first and stay integers, which lets `Order` compare two of them
    // exactly instead of as 32-bit reals.
    if (const std::optional<long long> whole = Text::ParseInteger(word)) {
        return Json(*whole);
    }
    const std::optional<double> real = Text::ParseReal(word);
    return real && std::isfinite(*real) ? std::optional<Json>(*real) : std::nullopt;
}

std::optional<Json> ParseLiteral(std::string_view word) {
    if (word == "true" || word == "false" || word == "none") {
        // "none" gives a JSON null inside a filled optional. An empty optional means something
        // else: that the word is no literal.
        return word == "none" ? Json() : Json(word == "true");
    }
    Json numbers = Json::array();
    for (const std::string& piece : Text::Split(word, ',')) {
        const std::optional<Json> number = ParseNumber(piece);
        // One piece that is not a number makes the whole word no literal, so "1,2,x" is left for
        // the later readings.
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    // "1,2.5" becomes an array of two, but "5" becomes the plain number and not an array of one.
    return numbers.size() == 1 ? numbers[0] : numbers;
}

std::optional<Json> TryEvaluate(const std::string& word, const Json& variables) {
    // A letter must follow the sign, so "$5" is not taken for a variable and goes on to the other
    // readings.
    if (word.size() > 1 && word.starts_with('$') && std::isalpha(word[1])) {
        if (!variables.contains(word.substr(1))) {
            // Fails here instead of falling through, since `Evaluate` would otherwise take a
            // misspelt variable as plain text.
            throw Error("nothing is remembered as {}", word);
        }
        return variables[word.substr(1)];
    }
    if (word == "scene") {
        return Json(Scenes::ActiveName());
    }
    const std::size_t bracket = word.find('(');
    if (const Function* function = word.ends_with(')') ? Functions().Find(word.substr(0, bracket)) : nullptr) {
        // Cuts out what stands between the brackets: "count(Animator)" has 15 characters and its
        // bracket at 5, so 15 - 5 - 2 = 8 characters are passed on. A name that is not in the
        // table does not fail here but goes on to the next readings.
        return (*function)(word.substr(bracket + 1, word.size() - bracket - 2));
    }
    if (std::optional<Json> literal = ParseLiteral(word)) {
        return literal;
    }
    return ValuePath::IsMeantAsPath(word) ? std::optional(ToOperand(ValuePath(word).Get())) : std::nullopt;
}

// Gives null for an empty value and for one that is not of a class type, so callers can try one
// base after another.
template <class Base>
Base* Upcast(const Value& value) {
    const bool isClass = value && value.ValueType->Kind == TypeKind::Class;
    return static_cast<Base*>(isClass ? value.ValueType->As<ClassType>().Upcast(value.Address, TypeOf<Base>())
                                      : nullptr);
}

/// The object that a value is, or that it is a component of.
Ref<SceneObject> SceneObjectOf(const Value& value) {
    const Component* component = Upcast<Component>(value);
    return component ? &component->GetObject() : Upcast<SceneObject>(value);
}

// Scene objects, their components and assets are shown by their paths; another record becomes an
// array of its fields, without their names, in the order of its description.
Json RecordToOperand(const Value& record) {
    const auto& type = record.ValueType->As<ClassType>();
    if (const Ref<SceneObject> object = SceneObjectOf(record)) {
        return object->Path();
    }
    if (const DataAsset* asset = Upcast<DataAsset>(record)) {
        return asset->AssetPath();
    }
    Json fields = Json::array();
    for (const Member& member : type.Description().Members) {
        // Shared and weak pointers can lead back to the record that holds them, and following them
        // here could recurse without end.
        const bool mayLoop = member.ValueType->Kind == TypeKind::Shared || member.ValueType->Kind == TypeKind::Weak;
        if (member.Role == MemberRole::Field && !mayLoop) {
            fields.push_back(ToOperand(member.Get(record.Address)));
        }
    }
    return fields;
}

Json ListToOperand(const Value& list) {
    const auto& type = list.ValueType->As<ListType>();
    Json elements = Json::array();
    for (int index = 0; index < type.Count(list.Address); ++index) {
        elements.push_back(ToOperand({type.Element, type.At(list.Address, index)}));
    }
    return elements;
}

Object* FindReferent(const std::string& word, const RefType& type) {
    // A word that is a path or the name of a registered class is resolved by `ValuePath`; another
    // is looked up as the name of an object.
    const bool isPath = ValuePath::IsMeantAsPath(word) || ClassRegistry::Find(word);
    const Value found = isPath ? ValuePath(word).Get() : Value::Of(FindObject(word));
    // A component that was named itself is preferred when it fits the reference, before its
    // siblings on the same object are searched.
    if (Component* named = Upcast<Component>(found); named && type.Cast(named)) {
        return named;
    }
    const Ref<SceneObject> object = SceneObjectOf(found);
    if (!object) {
        throw Error("\"{}\" is not an object or a component", word);
    }
    const List<Ref<Component>> components = object->FindAll<Component>();
    const Ref<Component>* fitting =
        components.FindIf([&](const Ref<Component>& each) { return type.Cast(each.Get()); });
    // The first component that fits is taken. Without one the object itself is handed on, as a
    // reference to a scene object needs.
    return fitting ? fitting->GetAsObject() : object.GetAsObject();
}

/// Reals are compared as the 32-bit numbers that the game holds.
std::partial_ordering Order(const Json& left, const Json& right) {
    if (left.is_number_integer() && right.is_number_integer()) {
        return left.get<long long>() <=> right.get<long long>();
    }
    // In 32 bits a script's 0.1 equals the game's 0.1f, which it would not as a double. NaN is
    // unordered, so it is neither equal, less nor greater.
    return left.get<float>() <=> right.get<float>();
}

bool AreEqual(const Json& left, const Json& right) {
    if (left.is_number() && right.is_number()) {
        return std::is_eq(Order(left, right));
    }
    if (left.is_array() && right.is_array()) {
        // Arrays of different lengths are unequal, and the elements go through this same function,
        // so nested arrays and mixed numbers follow the same rules.
        return std::equal(left.begin(), left.end(), right.begin(), right.end(), &AreEqual);
    }
    // A label's "250" is equal to the number that a script writes for it.
    const bool isTextAndNumber = (left.is_string() && right.is_number()) || (left.is_number() && right.is_string());
    // Null may be compared with a value of another kind, so that a script can test for "none".
    // Other mixtures, such as a flag and a number, throw instead of being quietly unequal.
    if (!isTextAndNumber && !left.is_null() && !right.is_null() && left.type() != right.type()) {
        throw Error("{} and {} are of different kinds", ToText(left), ToText(right));
    }
    return ToText(left) == ToText(right);
}

}  // namespace

Json Evaluate(const std::string& word, const Json& variables) {
    // A word with no other meaning stands for itself as text.
    return TryEvaluate(word, variables).value_or(Json(word));
}

Json EvaluateStrictly(const std::string& word, const Json& variables) {
    std::optional<Json> operand = TryEvaluate(word, variables);
    // Here the last resort is to read the word as a path, never to keep it as text.
    return operand ? *operand : ToOperand(ValuePath(word).Get());
}

void Store(const std::string& word, const Json& variables, const Value& target) {
    const Type& type = *target.ValueType;
    if (type.Kind == TypeKind::Text) {
        // A text target takes the word as it is written, so "5" or "scene" is stored unchanged;
        // only a word that starts with "$" is evaluated.
        target.As<std::string>() = word.starts_with('$') ? ToText(Evaluate(word, variables)) : word;
    } else if (type.Kind != TypeKind::Reference || word == "none" || word.starts_with('@') || Assets::Exists(word)) {
        Assets::Read(Evaluate(word, variables), target);
    } else {
        const std::string name = word.starts_with('$') ? ToText(Evaluate(word, variables)) : word;
        // What remains is a reference to something in the scene, and the word, or the text of its
        // variable, is searched for as a name or path.
        type.As<RefType>().Store(target.Address, FindReferent(name, type.As<RefType>()));
    }
}

Json ToOperand(const Value& value) {
    if (!value) {
        return nullptr;
    }
    const Type& type = *value.ValueType;
    switch (type.Kind) {
        case TypeKind::Flag:
            return value.As<bool>();
        case TypeKind::Integer:
            return type.As<IntegerType>().Get(value.Address);
        case TypeKind::Enumeration:
            return type.As<IntegerType>().Names().NameOf(type.As<IntegerType>().Get(value.Address));
        case TypeKind::Float:
            // Going through the text gives the double that the short decimal form denotes, so a
            // float shown as 0.1 does not carry its extra binary digits into the operand. Text
            // that does not parse becomes NaN.
            return Text::ParseReal(Text::FromNumber(value.As<float>())).value_or(NAN);
        case TypeKind::Double:
            return value.As<double>();
        case TypeKind::Text:
            return value.As<std::string>();
        case TypeKind::Json:
            return value.As<Json>();
        case TypeKind::Class:
            return RecordToOperand(value);
        case TypeKind::List:
        case TypeKind::Optional:
            return ListToOperand(value);
        case TypeKind::Reference:
            return value.As<UntypedRef>() ? ToOperand(Value::Of(*value.As<UntypedRef>().GetAsObject())) : Json();
        case TypeKind::Shared:
        case TypeKind::Weak:
            return ToOperand(type.As<PointerType>().Load(value.Address));
        case TypeKind::Signal:
            // A signal has no value of its own to show, so it reads as the number of its
            // listeners.
            return value.As<UntypedSignal>().ListenerCount();
        case TypeKind::Map:
            break;
    }
    // Only a map gets this far. Its elements are listed and its keys dropped.
    Json elements = Json::array();
    type.As<MapType>().ForEach(value.Address, [&](const void*, void* element) {
        elements.push_back(ToOperand({type.As<MapType>().Element, element}));
    });
    return elements;
}

std::string ToText(const Json& operand) {
    if (operand.is_array()) {
        List<std::string> pieces;
        for (const Json& element : operand) {
            // Brackets keep the nesting visible: [[1,2],3] becomes "(1,2),3", where the outermost
            // array has none.
            pieces.push_back(element.is_array() ? fmt::format("({})", ToText(element)) : ToText(element));
        }
        return Text::Join(pieces, ",");
    }
    if (operand.is_number_float()) {
        return Text::FromNumber(operand.get<double>());
    }
    return operand.is_string() ? operand.get<std::string>() : (operand.is_null() ? "none" : operand.dump());
}

bool IsComparison(std::string_view word) {
    return List<std::string_view>{"==", "!=", "<", "<=", ">", ">="}.Contains(word);
}

bool Compare(const Json& left, std::string_view comparison, const Json& right) {
    if (comparison == "==" || comparison == "!=") {
        return AreEqual(left, right) == (comparison == "==");
    }
    // Equality is settled above for all kinds, but an order exists only between numbers.
    if (!left.is_number() || !right.is_number()) {
        throw Error("{} and {} are not both numbers", ToText(left), ToText(right));
    }
    const std::partial_ordering order = Order(left, right);
    // The sign is read by its characters: "<=" accepts less by its first and equal by its last, so
    // 3 <= 3 passes through the third test. With NaN all three fail.
    return (std::is_lt(order) && comparison.starts_with('<')) || (std::is_gt(order) && comparison.starts_with('>')) ||
           (std::is_eq(order) && comparison.ends_with('='));
}

bool AddFunction(std::string name, Function function) {
    // A second function of the same name replaces the first, unlike in `AddCommand`. The constant
    // result lets a call initialise a static.
    Functions()[name] = function;
    return true;
}

}  // namespace Drive
