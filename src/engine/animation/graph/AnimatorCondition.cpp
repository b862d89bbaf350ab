/*
 * Turns a text such as `A && !B || C > 2` into a list of alternatives, each a list of terms, and
 * tests them against an animator's parameters. The constructor does all the parsing, so that later
 * tests only compare numbers. `Holds` and `ConsumeTriggers` share one search for the first
 * alternative whose terms all hold. `ConsumeTriggers` repeats that search, so the parameters must
 * not change between the two calls.
 */
#include "engine/animation/graph/AnimatorCondition.h"

#include "engine/animation/graph/ReadFromText.h"
#include "engine/base/Text.h"

namespace Engine {

namespace {

// The separator is first replaced by a line break, as the split takes a single character. A line
// break already in the text therefore separates too.
List<std::string> SplitAt(std::string_view text, std::string_view separator) {
    return Text::Split(Text::Replace(text, separator, "\n"), '\n');
}

}  // namespace

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& type) {
    type.ShortForm(&ReadFromText<AnimatorCondition>);
}

AnimatorCondition::AnimatorCondition(std::string_view text) {
    if (Text::Trim(text).empty()) {
        return;
    }
    for (const std::string& alternative : SplitAt(text, "||")) {
        Alternative& terms = alternatives.emplace_back();
        for (const std::string& term : SplitAt(alternative, "&&")) {
            terms.push_back(ParseTerm(Text::Trim(term)));
        }
    }
}

AnimatorCondition::Term AnimatorCondition::ParseTerm(std::string_view text) {
    // Two-letter signs come first, so that "<=" is not taken for "<".
    constexpr std::pair<std::string_view, Comparison> Signs[] = {
        {"==", Comparison::Equal},   {"!=", Comparison::NotEqual}, {"<=", Comparison::AtMost},
        {">=", Comparison::AtLeast}, {"<", Comparison::Below},     {">", Comparison::Above}};
    // The signs are tried in the order of the table, not of their place in the text. "Speed > 0.5"
    // fails the first five and gives the name "Speed", `Above` and 0.5.
    for (const auto& [sign, comparison] : Signs) {
        const std::size_t place = text.find(sign);
        if (place == std::string_view::npos) {
            continue;
        }
        const std::optional<double> operand = Text::ParseReal(Text::Trim(text.substr(place + sign.size())));
        if (!operand) {
            throw Error("The condition \"{}\" does not end in a number", text);
        }
        return {Text::Trim(text.substr(0, place)), comparison, static_cast<float>(*operand)};
    }
    // Without a sign the term tests for zero: "!ForceGet" holds at 0, and plain "GetIn" keeps the
    // defaults of `Term` and holds at anything but 0.
    return text.starts_with('!') ? Term{Text::Trim(text.substr(1)), Comparison::Equal} : Term{text};
}

void AnimatorCondition::Check(const AnimatorParameters& parameters) const {
    for (const Alternative& terms : alternatives) {
        for (const Term& term : terms) {
            parameters.Require(term.Parameter);
        }
    }
}

bool AnimatorCondition::Holds(const AnimatorParameters& parameters) const {
    return alternatives.empty() || FirstThatHolds(parameters);
}

void AnimatorCondition::ConsumeTriggers(AnimatorParameters& parameters) const {
    const Alternative* terms = FirstThatHolds(parameters);
    if (!terms) {
        return;
    }
    // Only the alternative that was found loses its triggers. With "A || B" and both set, A is
    // cleared and B stays set.
    for (const Term& term : *terms) {
        if (parameters[term.Parameter].Kind == ParameterKind::Trigger) {
            parameters.Set(term.Parameter, 0.0f);
        }
    }
}

const AnimatorCondition::Alternative* AnimatorCondition::FirstThatHolds(const AnimatorParameters& parameters) const {
    for (const Alternative& terms : alternatives) {
        if (std::ranges::all_of(terms, [&](const Term& term) { return term.Holds(parameters); })) {
            return &terms;
        }
    }
    return nullptr;
}

bool AnimatorCondition::Term::Holds(const AnimatorParameters& parameters) const {
    // Conditions see the value as it was set, not the smoothed one that blend trees use.
    const float value = parameters[Parameter].Value;
    switch (Test) {
        case Comparison::Equal:
            return value == Operand;
        case Comparison::NotEqual:
            return value != Operand;
        case Comparison::AtMost:
            return value <= Operand;
        case Comparison::AtLeast:
            return value >= Operand;
        case Comparison::Below:
            return value < Operand;
        case Comparison::Above:
            return value > Operand;
    }
    return false;
}

}  // namespace Engine
