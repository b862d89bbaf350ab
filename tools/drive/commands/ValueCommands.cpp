/*
 * Gives scripts their commands for reading, changing and checking live values. Words are evaluated
 * to JSON operands, and the variables carried by the session are shared: `let` and `call` write
 * them, and `set`, `call`, `print` and `expect` can read them. `expect` is parsed into two terms
 * and a comparison, then tested once or frame by frame, running the session between tests. The
 * functions `apart`, `distance` and `turn` add geometry on top of value paths.
 */
#include "engine/base/Text.h"
#include "tools/drive/Command.h"
#include "tools/drive/Operand.h"
#include "tools/drive/Session.h"
#include "tools/drive/ValuePath.h"

using namespace Engine;

namespace Drive {

namespace {

/// A word, and the "+ N" or "- N" that may follow it, where N is a number or a `$NAME`.
struct Term {
    std::string Word;
    std::string Offset;
    bool IsOffsetTakenAway = false;
};

// At most one of the two times is set by parsing; with neither, the expectation has to hold at
// once.
struct Expectation {
    Term Left;
    std::string Comparison;
    Term Right;
    float WithinSeconds = 0.0f;
    float DuringSeconds = 0.0f;  ///< it must hold on every frame of that time
};

bool IsOffset(const std::string& word) {
    return AreNumbers({word}) || word.starts_with('$');
}

// Takes one term off the front of the words, which must not be empty, and moves the caller's span
// past it. From `a - 2 < b` it takes Word `a`, Offset `2` with IsOffsetTakenAway set, and leaves
// `< b`.
Term TakeTerm(std::span<const std::string>& words) {
    const bool hasOffset = words.size() >= 3 && (words[1] == "+" || words[1] == "-") && IsOffset(words[2]);
    Term term{words[0], hasOffset ? words[2] : "", hasOffset && words[1] == "-"};
    words = words.subspan(hasOffset ? 3 : 1);
    return term;
}

std::optional<Expectation> ParseExpectation(std::span<const std::string> words) {
    Expectation expectation{TakeTerm(words)};
    // Two words must remain, the comparison and at least one more, so that the second TakeTerm has
    // a word to take.
    if (words.size() < 2 || !IsComparison(words[0])) {
        return std::nullopt;
    }
    expectation.Comparison = words[0];
    words = words.subspan(1);
    expectation.Right = TakeTerm(words);
    const bool hasLimit = words.size() == 2 && (words[0] == "within" || words[0] == "during") && AreNumbers({words[1]});
    if (hasLimit) {
        (words[0] == "within" ? expectation.WithinSeconds : expectation.DuringSeconds) = ToNumber(words[1]);
    }
    // Leftover words that are not a proper time limit make the whole expectation invalid, rather
    // than being ignored.
    return hasLimit || words.empty() ? std::optional(expectation) : std::nullopt;
}

Json WithOffset(const Json& operand, const Term& term, const Json& variables) {
    // Without an offset the operand may be of any kind, such as a text; only adding demands
    // numbers.
    if (term.Offset.empty()) {
        return operand;
    }
    const Json offset = Evaluate(term.Offset, variables);
    if (!operand.is_number() || !offset.is_number()) {
        throw Error("{} is {}, to which {} cannot be added", term.Word, ToText(operand), term.Offset);
    }
    const double sign = term.IsOffsetTakenAway ? -1.0 : 1.0;
    // Two whole numbers stay whole, so 5 - 2 gives the integer 3, while 5 - 0.5 gives 4.5 as a
    // double.
    const bool isWhole = operand.is_number_integer() && offset.is_number_integer();
    return isWhole ? Json(operand.get<long long>() + static_cast<long long>(sign) * offset.get<long long>())
                   : Json(operand.get<double>() + sign * offset.get<double>());
}

/// Empty when the expectation holds. A path that leads nowhere is a failure too, since it may yet come to exist.
std::string FailureOf(const Expectation& expectation, const Json& variables) {
    // Errors become failure texts here, so that `within` can go on waiting through them and
    // `during` can report them like a false comparison.
    try {
        const Json left = WithOffset(EvaluateStrictly(expectation.Left.Word, variables), expectation.Left, variables);
        const Json right = WithOffset(Evaluate(expectation.Right.Word, variables), expectation.Right, variables);
        const bool holds = Compare(left, expectation.Comparison, right);
        return holds ? "" : fmt::format("found {} against {}", ToText(left), ToText(right));
    } catch (const std::exception& error) {
        return error.what();
    }
}

void ExpectThroughout(Session& session, const Arguments& words, const Expectation& expectation) {
    // Tests before each frame and once after the last: 3 frames mean 4 tests. The first failure
    // ends the command.
    for (long framesLeft = session.FramesIn(expectation.DuringSeconds);; --framesLeft) {
        if (const std::string failure = FailureOf(expectation, session.Carried().Variables); !failure.empty()) {
            throw Error("expected {}, but {}", Text::Join(words, " "), failure);
        }
        if (framesLeft <= 0) {
            return;
        }
        session.RunFrames(1);
    }
}

void Expect(Session& session, const Arguments& words) {
    const Expectation expectation = ParseExpectation(words).value();
    if (expectation.DuringSeconds > 0.0f) {
        ExpectThroughout(session, words, expectation);
        return;
    }
    // Stops at the first test that holds, so no more frames run than needed. With no frames left
    // it fails with what the latest test found; a count of 0 means one test and no frame run.
    for (long framesLeft = session.FramesIn(expectation.WithinSeconds);; --framesLeft) {
        const std::string failure = FailureOf(expectation, session.Carried().Variables);
        if (failure.empty()) {
            return;
        }
        if (framesLeft <= 0) {
            throw Error("expected {}, but {}", Text::Join(words, " "), failure);
        }
        session.RunFrames(1);
    }
}

void Set(Session& session, const Arguments& words) {
    ValuePath(words[0]).Change([&](const Value& target) { Store(words[1], session.Carried().Variables, target); });
}

void Call(Session& session, const Arguments& words) {
    // The callback's index counts the method's arguments from 0, and words[0] is the path, so
    // argument 0 comes from words[1]. Each argument is created in the type the method asks for,
    // then filled from its word.
    const Value result = ValuePath(words[0]).Call(words.Count() - 1, [&](int index, const Type& type) {
        Value argument = Value::New(type);
        Store(words[index + 1], session.Carried().Variables, argument);
        return argument;
    });
    // Each call replaces the `result` of the one before.
    session.Carried().Variables["result"] = ToOperand(result);
}

void Let(Session& session, const Arguments& words) {
    // The right side is evaluated first, so if it throws, the variable keeps its earlier value.
    session.Carried().Variables[words[0]] = EvaluateStrictly(words[1], session.Carried().Variables);
}

void Print(Session& session, const Arguments& words) {
    fmt::print("{} = {}\n", words[0], ToText(EvaluateStrictly(words[0], session.Carried().Variables)));
    // Standard output may be buffered when it is piped; flushing shows the line at once.
    std::fflush(stdout);
}

bool IsExpectation(const Arguments& words) {
    return ParseExpectation(words).has_value();
}

Vector3 PointAt(std::string_view path) {
    // The empty object stands in for the variables, so the paths given to these functions cannot
    // use the session's own.
    const Json place = EvaluateStrictly(std::string(Text::Trim(path)), Json::object());
    if (!place.is_array() || place.size() != 3) {
        throw Error("{} is not a point", path);
    }
    return {place[0].get<float>(), place[1].get<float>(), place[2].get<float>()};
}

std::pair<Vector3, Vector3> TwoPointsAt(std::string_view function, std::string_view paths) {
    // The split is at the first comma, so the first path cannot contain one. Spaces around either
    // path are trimmed by PointAt.
    const auto comma = paths.find(',');
    if (comma == std::string_view::npos) {
        throw Error("{} wants two value paths, apart by a comma: {}", function, paths);
    }
    return {PointAt(paths.substr(0, comma)), PointAt(paths.substr(comma + 1))};
}

/// How far apart, on the ground, the points that two value paths give are: `apart(A, B)`.
Json DistanceOnTheGround(std::string_view paths) {
    const auto [first, second] = TwoPointsAt("apart", paths);
    // Dropping the height makes (0, 0, 0) and (3, 5, 4) lie 5 apart here, where `distance` gives
    // about 7.07.
    return Vector3::Distance(first.WithY(0.0f), second.WithY(0.0f));
}

/// How far apart the points that two value paths give are, in space: `distance(A, B)`.
Json DistanceInSpace(std::string_view paths) {
    const auto [first, second] = TwoPointsAt("distance", paths);
    return Vector3::Distance(first, second);
}

/// How many degrees, on the ground, a component's object is turned away from a point: `turn(A, B)`, 0 when it faces the
/// point and 180 when its back is to it.
Json TurnAwayFrom(std::string_view paths) {
    const auto comma = paths.find(',');
    if (comma == std::string_view::npos) {
        throw Error("turn wants two value paths, apart by a comma: {}", paths);
    }
    // The first path must lead to the component itself, since further steps are added to it:
    // `turn(hero, door.position)` reads `hero.object.transform.forward` and `hero.position`.
    const std::string body(Text::Trim(paths.substr(0, comma)));
    const Vector3 forward = PointAt(body + ".object.transform.forward").WithY(0.0f);
    const Vector3 towards = (PointAt(paths.substr(comma + 1)) - PointAt(body + ".position")).WithY(0.0f);
    // Looking straight up or down, or standing right above or below the point, leaves no direction
    // to measure an angle from.
    if (forward.Length() <= TinyLength || towards.Length() <= TinyLength) {
        throw Error("turn has no heading on the ground: {}", paths);
    }
    return Vector3::Angle(forward, towards);
}

[[maybe_unused]] const bool isApartAdded = AddFunction("apart", DistanceOnTheGround);
[[maybe_unused]] const bool isDistanceAdded = AddFunction("distance", DistanceInSpace);
[[maybe_unused]] const bool isTurnAdded = AddFunction("turn", TurnAwayFrom);

}  // namespace

DRIVE_COMMAND("set VALUE_PATH VALUE", 2, 2, Set);
DRIVE_COMMAND("call VALUE_PATH ARGS...", 1, Command::AnyNumber, Call);
DRIVE_COMMAND("let NAME VALUE_PATH", 2, 2, Let);
DRIVE_COMMAND("print VALUE_PATH", 1, 1, Print);
// Nine words is the longest form: two terms of three, the comparison, and a limit of two, as in `a
// + 1 > b - 2 within 3`.
DRIVE_COMMAND("expect A OP B [within|during SECONDS]", 3, 9, Expect, IsExpectation);

}  // namespace Drive
