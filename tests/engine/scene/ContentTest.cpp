/*
 * Loads templates, assets and a scene from JSON texts held in memory and checks what arrives in
 * the objects. Classes are registered by name so that the texts can create them, and their
 * Describe functions tell which fields and methods a text may name. The fixture provides the bulb
 * assets and the template Pair before each test. The tests then derive from Pair, copy it, place
 * it in a scene, or load faulty texts and read the error.
 */
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "tests/support/WorldTest.h"

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

enum class Glow { Dim, Bright };

struct Fuse {
    virtual ~Fuse() = default;
    static void Describe(TypeBuilder<Fuse>& type) {
        type.Field("Amperes", &Fuse::Amperes);
        type.Field("Guards", &Fuse::Guards);
    }

    int Amperes = 1;
    // Points from a record back into the object tree, so copying the tree must redirect this
    // reference as well.
    Ref<SceneObject> Guards;
};

// Adds nothing of its own and inherits Describe. A copy that kept only the base class would fail
// the cast in the copy test.
struct SlowFuse : Fuse {};

class BulbKind : public DataAsset {
public:
    static void Describe(TypeBuilder<BulbKind>& type) {
        type.Field("Watts", &BulbKind::Watts);
        type.Field("Successor", &BulbKind::Successor);
    }

    float Watts = 0.0f;
    Ref<BulbKind> Successor;
};

class TestLamp : public Component {
public:
    static void Describe(TypeBuilder<TestLamp>& type) {
        type.Field("Tint", &TestLamp::Tint);
        type.Field("Fade", &TestLamp::Fade);
        type.Field("Lights", &TestLamp::Lights);
        type.Field("Levels", &TestLamp::Levels);
        type.Field("Others", &TestLamp::Others);
        type.Field("Bulb", &TestLamp::Bulb);
        type.Field("Safety", &TestLamp::Safety);
        type.Field("Switched", &TestLamp::Switched);
        type.Method("Add", [](TestLamp& self, int amount) { self.Total += amount; });
        type.Method("Adopt", [](TestLamp& self, Ref<TestLamp> other) { self.Others = {other}; });
    }

    Color Tint;
    Curve Fade;
    LayerMask Lights;
    OrderedMap<Glow, float> Levels;
    List<Ref<TestLamp>> Others;
    Ref<BulbKind> Bulb;
    std::shared_ptr<Fuse> Safety;
    Signal<int> Switched;
    // Not described, so a text cannot set it; it changes through Add alone and so counts what the
    // listeners received.
    int Total = 0;
};

REGISTER_CLASS(SlowFuse);
REGISTER_CLASS(BulbKind);
REGISTER_CLASS(TestLamp);

class ContentLoading : public WorldTest {
protected:
    ContentLoading() {
        // Strong takes over Weak's Successor along with the rest, so it ends up as its own
        // successor.
        Content::Provide("Bulbs", R"({"class": "BulbKind", "assets": {
            "Weak": {"Watts": 25, "Successor": "#Strong"}, "Strong": {"extends": "#Weak", "Watts": 100}}})");
        // Paths start from the object that holds the lamp: Twin is its child, and the dot is the
        // object itself. The first listener names no argument and gets the emitted value, while
        // the second gets its fixed 100 whatever is emitted.
        Content::Provide("Pair", R"({
            "layer": "Building",
            "components": {"TestLamp": {
                "Tint": "#FF0000", "Fade": [[0, 0], [2, 10]], "Lights": ["Terrain"], "Levels": {"Dim": 1, "Bright": 2},
                "Others": ["Twin"], "Bulb": "Bulbs#Weak", "Safety": {"class": "SlowFuse", "Guards": "Twin"},
                "Switched": [{"target": "Twin", "method": "Add"}, {"target": "Twin", "method": "Add", "argument": 100},
                             {"target": "Twin", "method": "Adopt", "argument": "."}]}},
            "children": {"Twin": {"components": {"TestLamp": {}}}, "Spare": {}}})");
    }
};

}  // namespace

TEST_F(ContentLoading, ADerivedTemplateOverridesOnlyWhatItNames) {
    const SceneObject& object = Spawn(R"({"extends": "Pair",
        "components": {"TestLamp": {"Levels": {"Bright": 5}, "Safety": {"Amperes": 16}}},
        "children": {"Spare": null, "Twin": {"position": [1, 2, 3]}}})");
    const TestLamp& lamp = *object.Find<TestLamp>();
    EXPECT_EQ(lamp.Tint, Color::Red);
    // A quarter of the way from (0, 0) to (2, 10) gives 2.5.
    EXPECT_FLOAT_EQ(lamp.Fade.Evaluate(0.5f), 2.5f);
    EXPECT_EQ(lamp.Lights, LayerMask::OfLayer(8));
    EXPECT_EQ(lamp.Levels, (OrderedMap<Glow, float>{{Glow::Dim, 1.0f}, {Glow::Bright, 5.0f}}));
    EXPECT_EQ(lamp.Safety->Amperes, 16);
    EXPECT_EQ(lamp.Bulb->Successor->Watts, 100.0f);
    EXPECT_TRUE(lamp.Bulb->Successor->Successor == lamp.Bulb->Successor);
    // The null for Spare removed that child, which leaves Twin.
    EXPECT_EQ(object.GetTransform().ChildCount(), 1);
    EXPECT_EQ(lamp.Others[0]->GetTransform().Position(), (Vector3{1, 2, 3}));
    // Twin names no layer of its own and takes that of its parent.
    EXPECT_EQ(lamp.Others[0]->GetObject().Layer(), object.Layer());
}

TEST_F(ContentLoading, ACopyPointsIntoItselfOwnsItsRecordsAndSharesAssets) {
    const TestLamp& original = *Template::Load("Pair").Find<TestLamp>();
    const TestLamp& copy = Instantiate(original);
    const Ref<TestLamp> twin = copy.Others[0];
    EXPECT_EQ(twin->GetObject().Path(), "Pair(Clone)/Twin");
    EXPECT_TRUE(copy.Safety != original.Safety && std::dynamic_pointer_cast<SlowFuse>(copy.Safety));
    EXPECT_TRUE(copy.Safety->Guards == &twin->GetObject());
    EXPECT_TRUE(copy.Bulb == original.Bulb);

    copy.Switched.Emit(7);
    // The emitted 7 from the first listener and the fixed 100 from the second.
    EXPECT_EQ(twin->Total, 107);
    EXPECT_TRUE(twin->Others[0] == &copy);
    // Listeners that still pointed into the template would have raised this total instead.
    EXPECT_EQ(original.Others[0]->Total, 0);
}

TEST_F(ContentLoading, ANestedTemplateKeepsItsOwnReferencesAndMayNameTheScene) {
    Content::Provide("Remote", R"({"components": {"TestLamp": {"Others": ["/Right/Twin", "@Pair|Twin"]}}})");
    // Remote stands before Right, so its path into Right can only be resolved once the later
    // objects exist.
    Content::Provide("scenes/Street", R"({"objects": {
        "Remote": {"extends": "Remote"}, "Left": {"extends": "Pair"}, "Right": {"extends": "Pair"}}})");
    Scenes::LoadNow("Street");
    const auto othersOf = [](const char* path) { return SceneObject::FindByPath(path)->Find<TestLamp>()->Others; };
    EXPECT_EQ(othersOf("Left")[0]->GetObject().Path(), "Left/Twin");
    EXPECT_TRUE(othersOf("Remote")[0] == othersOf("Right")[0]);
    EXPECT_TRUE(othersOf("Remote")[1]->GetObject().IsTemplate());
}

TEST_F(ContentLoading, EveryFaultNamesItsFileAndPlace) {
    // Each text goes with a piece of the message it must cause. Places in a list count from zero,
    // so Others.1 is the second entry.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"children\": }", "line 2"},
        {R"({"tag": "", "tag": ""})", "\"tag\" stands twice"},
        {R"({"children": {"A": {"colour": 1}}})", "at children.A.colour"},
        {R"({"components": {"Lantern": {}}})", "no Component class \"Lantern\""},
        {R"({"components": {"TestLamp": {"Hue": 1}}})", "TestLamp has no field \"Hue\""},
        {R"({"components": {"TestLamp": {"Levels": {"Dark": 1}}}})", "Levels.Dark: expected one of Dim, Bright"},
        {R"({"components": {"TestLamp": {"Others": ["", "Gone"]}}})", "Others.1: the path \"Gone\""},
        {R"({"components": {"TestLamp": {"Bulb": "Bulbs#Gone"}}})", "no asset \"Bulbs#Gone\""},
        {R"({"components": {"TestLamp": {"Switched": [{"target": "", "method": "Gone"}]}}})", "method \"Gone\""},
        {R"({"layer": "Roofs"})", "no layer \"Roofs\""},
        {R"({"position": [1, 2]})", "expected 3 numbers"},
        {R"({"extends": "Faulty"})", "extends itself"},
    };
    for (const auto& [text, message] : cases) {
        const auto load = [text = text] {
            // The name is reused, so each text must replace the one before. It is also the name
            // that the last case extends, which closes the circle.
            Content::Provide("Faulty", text);
            Content::Check("Faulty");
        };
        EXPECT_THAT(load, testing::ThrowsMessage<Error>(AllOf(HasSubstr("content/Faulty.json"), HasSubstr(message))));
    }
}
