/*
 * Checks how values turn into JSON and back through two mappers: AnnotatedJson, whose text can
 * carry types and shared references, and PlainJson, which writes bare fields. The small classes
 * here list their fields in Describe and are registered, which lets the mappers reach them by
 * name. Reading either fills an existing object through ValueOf or builds an AnyValue, whose
 * conversions are checked as well. AnnotatedJson adds the faults it can get past to a list that
 * the caller passes in, and throws on others.
 */
#include "engine/reflection/mapping/JsonMappers.h"

#include <gmock/gmock.h>

#include "engine/math/Vector.h"
#include "engine/reflection/Describe.h"

using namespace Engine;

namespace Mapped {

// The numbers matter too: PlainJson writes Angry as 1, while AnnotatedJson writes its name.
enum class Mood { Calm, Angry };

struct Step {
    static void Describe(TypeBuilder<Step>& type) {
        type.Field("Text", &Step::Text);
        type.Field("Next", &Step::Next);
    }
    // Makes Step polymorphic, which the dynamic_cast back to WalkStep needs.
    virtual ~Step() = default;

    std::string Text;
    // Weak, so that a ring of steps does not keep itself alive; something else, such as the list
    // in the tests, must own them.
    std::weak_ptr<Step> Next;
};
REGISTER_CLASS(Step);

struct WalkStep : Step {
    static void Describe(TypeBuilder<WalkStep>& type) {
        type.Inherits<Step>();
        type.Field("Goal", &WalkStep::Goal);
    }

    Vector3 Goal;
};
REGISTER_CLASS(WalkStep);

struct Diary {
    static void Describe(TypeBuilder<Diary>& type) {
        type.Field("Today", &Diary::Today);
        type.Field("Hours", &Diary::Hours);
        type.Field("Days", &Diary::Days);
    }

    Mood Today = Mood::Calm;
    double Hours = 8.0;
    List<int> Days;
};
REGISTER_CLASS(Diary);

using Steps = List<std::shared_ptr<Step>>;

TEST(AnnotatedJson, ValuesHaveOneExactSpellingAndComeBackAsTheyWere) {
    const std::pair<AnyValue, const char*> cases[] = {
        {5, R"({"$content":5,"$type":"System.Int32"})"},
        {std::int64_t{638'000'000'000'000'001}, R"({"$content":638000000000000001,"$type":"System.Int64"})"},
        {0.1f, R"({"$content":0.1,"$type":"System.Single"})"},
        {12345678.0f, R"({"$content":12345680.0,"$type":"System.Single"})"},
        {1.0, R"({"$content":1.0,"$type":"System.Double"})"},
        {double{0.3f}, R"({"$content":0.300000011920929,"$type":"System.Double"})"},
        {1e-5, R"({"$content":1E-05,"$type":"System.Double"})"},
        {true, R"({"$content":true,"$type":"System.Boolean"})"},
        {"a\"\n:", R"({"$content":"a\"\n:","$type":"System.String"})"},
        {DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc),
         R"({"$content":"2024-05-06T07:08:09.0000000Z","$type":"System.DateTime"})"},
        {Mood::Angry, R"({"$content":"Angry","$type":"Mapped.Mood"})"},
        {Diary{Mood::Angry, 2.5, {1, 2}}, R"({"Today":"Angry","Hours":2.5,"Days":[1,2],"$type":"Mapped.Diary"})"},
        {nullptr, "null"},
    };
    for (const auto& [value, text] : cases) {
        List<std::string> problems;
        EXPECT_EQ(AnnotatedJson::Write(value), text);
        // Texts are compared, not values: 12345678.0f is written with seven digits and comes back
        // as 12345680, which is then spelled the same way again.
        EXPECT_EQ(AnnotatedJson::Write(AnnotatedJson::ReadAny(text, problems)), text);
        EXPECT_THAT(problems, testing::IsEmpty());
    }
}

TEST(AnnotatedJson, MapsKeepTheirOrderAndKeysThatLookLikeAnnotations) {
    const OrderedMap<std::string, bool> byName{{"z", true}, {"$type", false}};
    const OrderedMap<int, int> byNumber{{1, 2}};
    // A key that starts with a dollar sign gets a second one, which keeps it apart from the real
    // type tag. Text keys become field names, while number keys need a list of pairs.
    EXPECT_EQ(AnnotatedJson::Write(byName), R"({"z":true,"$$type":false,"$type":"Map"})");
    EXPECT_EQ(AnnotatedJson::Write(byNumber), R"({"$content":[{"Key":1,"Value":2}],"$type":"Map"})");

    List<std::string> problems;
    // The stale entry proves that reading replaces what the map held.
    OrderedMap<std::string, bool> names{{"stale", true}};
    OrderedMap<int, int> numbers;
    EXPECT_TRUE(AnnotatedJson::Read(AnnotatedJson::Write(byName), ValueOf(names), problems));
    EXPECT_TRUE(AnnotatedJson::Read(AnnotatedJson::Write(byNumber), ValueOf(numbers), problems));
    EXPECT_EQ(names, byName);
    EXPECT_EQ(numbers, byNumber);
}

TEST(AnnotatedJson, ACyclicGraphComesBackWithItsClassesAndItsSharing) {
    const auto talk = std::make_shared<Step>();
    const auto walk = std::make_shared<WalkStep>();
    talk->Next = walk;
    walk->Next = talk;
    walk->Goal = {1, 2, 3};
    // Ids follow the order of the list. The weak Next is written as a bare reference even before
    // its target appears, so a reader must cope with references that point ahead. Only the
    // WalkStep carries a type, since the others are what the list declares.
    const std::string text = AnnotatedJson::Write(Steps{talk, walk, talk});
    EXPECT_EQ(text,
              R"([{"Text":"","Next":{"$ref":"1"},"$id":"0"},)"
              R"({"Text":"","Next":{"$ref":"0"},"Goal":{"x":1.0,"y":2.0,"z":3.0},"$id":"1","$type":"Mapped.WalkStep"},)"
              R"({"$ref":"0"}])");

    Steps steps;
    List<std::string> problems;
    ASSERT_TRUE(AnnotatedJson::Read(text, ValueOf(steps), problems));
    // These compare pointers: one object must come back in both places, not two equal copies.
    EXPECT_EQ(steps[0], steps[2]);
    EXPECT_EQ(steps[0]->Next.lock(), steps[1]);
    EXPECT_EQ(steps[1]->Next.lock(), steps[0]);
    EXPECT_EQ(dynamic_cast<WalkStep&>(*steps[1]).Goal, walk->Goal);
}

TEST(AnnotatedJson, AFaultEmptiesOnlyItsOwnPlaceAndIsReported) {
    const char* text = R"([{"$type":"No.Such"}, {"$type":"Mapped.Diary"}, {"$type":"Engine.Transform"}, {"$ref":9},
                           {"Text":[], "Next":{"$ref":1}}, {"Text":"kept", "$id":1}])";
    Steps steps;
    List<std::string> problems;
    ASSERT_TRUE(AnnotatedJson::Read(text, ValueOf(steps), problems));
    EXPECT_THAT(Steps(steps.begin(), steps.begin() + 4), testing::Each(nullptr));
    EXPECT_EQ(steps[4]->Next.lock()->Text, "kept");
    // One problem each for the unknown class, the two classes that are no Step, the reference to a
    // missing id and the array given as Text. That last one costs only the field, so the step
    // still gets its Next.
    EXPECT_EQ(problems.Count(), 5);

    Diary diary;
    // An unknown class makes the read return false, but a known class of the wrong kind throws.
    EXPECT_FALSE(AnnotatedJson::Read(R"({"$type":"No.Such"})", ValueOf(diary), problems));
    EXPECT_THROW(AnnotatedJson::Read(R"({"$type":"Mapped.Step"})", ValueOf(diary), problems), AnnotatedJson::WrongKind);
    EXPECT_TRUE(AnnotatedJson::ReadAny(R"({"$type":"Engine.Transform"})", problems).IsNothing());
    // The last text is balanced but nested 100000 deep, and has to end in an exception rather than
    // exhaust the stack.
    for (const std::string& malformed :
         {std::string(), std::string("{\"a\":"), std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_ANY_THROW(AnnotatedJson::ReadAny(malformed, problems));
    }
}

TEST(AnnotatedJson, TextWithoutTagsReadsAsOrderedMapsAndArrays) {
    List<std::string> problems;
    const AnyValue read = AnnotatedJson::ReadAny(R"({"Zoom":{"FOV":["Range",60,20.5]},"Aim":1})", problems);
    const AnyValue::Map& modes = *read.Find<AnyValue::Map>();
    EXPECT_EQ(modes.begin()->first, "Zoom");
    const AnyValue::Array& range = *modes.At("Zoom").Find<AnyValue::Map>()->At("FOV").Find<AnyValue::Array>();
    EXPECT_EQ(range[0].To<std::string>(), "Range");
    EXPECT_EQ(range[1].To<float>(), 60.0f);
    EXPECT_EQ(range[2].To<float>(), 20.5f);
}

TEST(AnyValue, ConvertsBetweenSimpleKindsOrThrows) {
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(AnyValue(2.5).To<int>(), 2);
    EXPECT_EQ(AnyValue(3.5f).To<int>(), 4);
    EXPECT_EQ(AnyValue(" 12 ").To<int>(), 12);
    EXPECT_EQ(AnyValue(true).To<float>(), 1.0f);
    EXPECT_EQ(AnyValue("TRUE").To<bool>(), true);
    EXPECT_EQ(AnyValue(7).To<std::string>(), "7");
    EXPECT_EQ(AnyValue().To<std::optional<int>>(), std::nullopt);
    EXPECT_EQ(AnyValue(1).To<std::optional<Mood>>(), Mood::Angry);
    // The first three lie outside the range of int, and the others are not whole numbers. Nothing
    // at all throws here too, although it converts to an empty optional.
    for (const AnyValue& value : {AnyValue(3e9), AnyValue(1e300), AnyValue(std::int64_t{1} << 40), AnyValue("abc"),
                                  AnyValue("1.5"), AnyValue(), AnyValue(Diary{})}) {
        EXPECT_THROW(value.To<int>(), Error);
    }
}

TEST(PlainJson, WritesBareFieldsAndReadsLenientlyButRefusesWrongKinds) {
    Diary diary{Mood::Angry, 1.0, {3}};
    EXPECT_EQ(PlainJson::Write(ValueOf(diary)), R"({"Today":1,"Hours":1.0,"Days":[3]})");

    // Unknown fields are skipped and absent ones keep their value, so Hours is still 1.0
    // afterwards.
    PlainJson::Read(R"({"Today":0,"Unknown":5})", ValueOf(diary));
    EXPECT_EQ(diary.Today, Mood::Calm);
    EXPECT_EQ(diary.Hours, 1.0);
    EXPECT_THROW(PlainJson::Read(R"({"Days":[{}]})", ValueOf(diary)), Error);
}

}  // namespace Mapped
