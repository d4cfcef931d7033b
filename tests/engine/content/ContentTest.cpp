/*
 * Writes small YAML files, starts an app on them and checks the objects that come out, or the
 * mistakes that are reported. The types declared first give the content something to fill: a
 * component with many kinds of field, assets, and owned shapes. The fixture registers them under
 * the names the YAML uses. Files are written before StartScene, GetApp or Restart, so that the app
 * finds them.
 */
#include "engine/platform/Folders.h"
#include "support/AppTest.h"

#include <filesystem>

namespace Engine {
namespace {

enum class Mood { calm = 1, angry = 2 };

struct Note final : Asset {
    static constexpr std::string_view Folder = "notes";
    static std::unique_ptr<Note> Load(const std::string& bytes) {
        // Any content but "ok" makes loading fail, and the exception's text must come back inside
        // the reported mistake.
        return bytes == "ok" ? std::make_unique<Note>() : throw std::runtime_error("it is torn");
    }
};

// An asset that can refer to its own kind, which lets a file refer to itself.
struct Recipe final : DataAsset {
    static void Describe(Class<Recipe>& type) {
        type.Field("cost", &Recipe::cost);
        type.Field("next", &Recipe::next);
    }
    int cost = 0;
    Ref<Recipe> next;
};

struct Shape : Tracked {
    static void Describe(Class<Shape>& type) { type.Field("anchor", &Shape::anchor); }
    Ref<SceneObject> anchor;
};
// Adds nothing to Shape. It exists so that a list entry can choose a subclass with `class`, and so
// that a copy can be checked to keep that subclass.
struct Round final : Shape {};

// Thing derives from this virtually, and a static_cast cannot lead from a virtual base down to the
// derived class. The tests therefore go through As<Thing> to reach the fields behind a
// Ref<IThing>.
struct IThing : virtual Component {};

struct Thing final : virtual IThing {
    // What is listed here can be set from YAML and is carried over to copies. The names are those
    // that stand in the files and in the messages about mistakes.
    static void Describe(Class<Thing>& type) {
        type.Field("size", &Thing::size);
        type.Field("label", &Thing::label);
        type.Field("mood", &Thing::mood);
        type.Field("other", &Thing::other);
        type.Field("shapes", &Thing::shapes);
        type.Field("recipe", &Thing::recipe);
        type.Field("note", &Thing::note);
        type.Field("onPoke", &Thing::onPoke);
        type.Action("Grow", &Thing::Grow);
        type.Action("Follow", &Thing::Follow);
        // An empty text means that the values are fine; any other text becomes the reported
        // mistake, after the type's name.
        type.Check(
            [](const Thing& thing) -> std::string { return thing.size < 0 ? "the size is negative" : ""; });
    }
    void Grow(int by) { size += by; }
    void Follow(IThing* leader) { other = leader; }

    int size = 1;
    std::string label;
    Mood mood = Mood::calm;
    Ref<IThing> other;
    std::vector<std::unique_ptr<Shape>> shapes;
    Ref<Recipe> recipe;
    Ref<Note> note;
    // An entry without `with` passes on the number given to Invoke, as Grow needs it; one with
    // `with` passes that value instead.
    CallbackList<int> onPoke;
    // Left out of Describe on purpose for the copy test: a copy must start with 0 here, whatever
    // the original holds.
    int scratch = 0;
};

class ContentTest : public Testing::AppTest {
protected:
    void SetUp() override {
        options.contentFolders.resize(1);
        // The interface's typeface, without which no app starts.
        std::filesystem::create_directories(folder / "content");
        std::filesystem::create_directory_symlink(Folders::Assets() + "/fonts", folder / "content/fonts");
    }
    void Register(ClassRegistry& classes) override {
        classes.Add<Thing, Recipe, Round>();
        // Lets an object say `thing: 7` instead of spelling out the component and its size.
        classes.AddShorthand<Thing>("thing", "size");
    }
};

TEST_F(ContentTest, VariantsMergeOverTheirBasesAndPathsStayWithTheirFile) {
    // `$label` is filled in for each use of the template, and "@Arm" means the Arm of that same
    // use.
    Write("templates/Base.yaml", R"(
        params: {label: plain}
        components: {Thing: {size: 2, mood: angry, other: "@Arm"}}
        children:
          Arm: {components: {Thing: {label: $label}}, children: {Hand: {}}}
          Tail: {})");
    // Outer changes the size and the label but keeps the mood of its base. Hand takes the same
    // base once more, without a label of its own, and `count` makes two of it, the second being
    // "Hand (1)".
    StartScene(R"(
        children:
          Outer:
            base: Base
            thing: 7
            params: {label: outer}
            children:
              Tail: remove
              Arm/Hand: {base: Base, count: 2, step: [0, 0, 5]}
              First: {order: -1, components: {Thing: {}, Thing#2: {other: "@Outer/First:Thing#2"}}})");

    const Thing& outer = Find<Thing>("Outer");
    EXPECT_TRUE(outer.size == 7 && outer.mood == Mood::angry);
    EXPECT_EQ(As<Thing>(outer.other)->label, "outer");
    // Arm and First remain: Tail is removed and First is added.
    EXPECT_EQ(Find("Outer").ChildCount(), 2);

    const Thing& inner = Find<Thing>("Outer/Arm/Hand (1)");
    // The path stood in the template's file, so it must lead to the inner Arm and not to Outer's.
    EXPECT_EQ(inner.other->Object().Path(), "/Outer/Arm/Hand (1)/Arm");
    // Outer's parameter must not leak into a nested use of the template, which falls back to its
    // own default.
    EXPECT_EQ(As<Thing>(inner.other)->label, "plain");
    // The first copy stays at the base position and the second is one step of 5 further.
    EXPECT_EQ(inner.Object().Position().z, 5);

    // An order of -1 puts First before Arm, which has none. The path written in the scene's file
    // starts at the scene's root and picks the second Thing by "#2".
    const Thing* second = Find("Outer").Child(0).GetComponents<Thing>().at(1);
    EXPECT_TRUE(second->other == second);
}

TEST_F(ContentTest, ACopyPointsIntoItselfAndSharesAllElse) {
    // The recipe names itself as its next one, so loading must cope with a reference to an asset
    // that is still being read.
    Write("data/Stew.yaml", "{class: Recipe, cost: 3, next: Stew}");
    StartScene(R"(
        children:
          Outside: {thing: 1}
          Original:
            components:
              Thing:
                other: "@./Part"
                recipe: Stew
                shapes: [{class: Round, anchor: "@./Part"}, {anchor: "@Outside"}]
                onPoke:
                  - {call: Thing.Grow}
                  - {to: "@Outside", call: Thing.Follow, with: "@./Part"}
                  - {to: "@./Part", call: SceneObject.SetActive, with: false}
            children: {Part: {thing: 1}})");
    Thing& original = Find<Thing>("Original");
    // Both are set after loading, so the copy must take its values from the live object and not
    // from the file.
    original.size = 40;
    original.scratch = 9;

    Thing& copy = Instantiate(original);
    SceneObject* part = copy.Object().Find("Part");
    EXPECT_TRUE(copy.size == 40 && copy.scratch == 0);
    // A reference to something below the original is turned to its counterpart below the copy;
    // Outside and the recipe stay shared.
    EXPECT_EQ(&copy.other->Object(), part);
    EXPECT_TRUE(As<Round>(copy.shapes.at(0).get()) && copy.shapes[0]->anchor == part);
    EXPECT_TRUE(copy.shapes.at(1)->anchor == &Find("Outside"));
    EXPECT_TRUE(copy.recipe == original.recipe && copy.recipe->next == copy.recipe);

    // The three entries run on the copy's side: Grow makes 40 + 2 = 42, Outside follows the copy's
    // Part, and that same Part is switched off. The original and its Part stay as they were.
    copy.onPoke.Invoke(2);
    EXPECT_TRUE(copy.size == 42 && original.size == 40);
    EXPECT_TRUE(Find<Thing>("Outside").other == copy.other);
    EXPECT_TRUE(!part->IsActive() && Find("Original/Part").IsActive());

    DestroyNow(&Find("Outside"));
    // The entry whose target is gone must be passed over without stopping the list: 42 + 1 = 43.
    copy.onPoke.Invoke(1);
    EXPECT_EQ(copy.size, 43);
}

TEST_F(ContentTest, TemplatesMayReferToEachOtherInACircleAndNeverStart) {
    Write("templates/birds/Hen.yaml", "components: {Thing: {other: birds/Egg}}");
    Write("templates/birds/Egg.yaml", "components: {Thing: {other: birds/Hen}}");
    GetApp();
    // Each of the two names the other, so neither can be finished before the other is begun. The
    // checks below count on Egg coming first, though Hen was written first.
    const std::vector<SceneObject*> birds = Content::Current().Templates("birds");
    ASSERT_EQ(birds.size(), 2U);
    const Thing& egg = *birds[0]->GetComponent<Thing>();
    // Going from the egg to the hen and back must end at the same object, not at a second copy of
    // the egg.
    EXPECT_TRUE(egg.Object().Name() == "Egg" && As<Thing>(egg.other)->other == &egg);
    EXPECT_TRUE(!egg.IsActiveAndEnabled() && Instantiate(egg).IsActiveAndEnabled());
    // A path that climbs out of the content folder yields nothing here; in a field, as a case
    // below shows, it is a reported mistake.
    EXPECT_FALSE(Content::Current().Text("../../data/lock"));
}

TEST_F(ContentTest, EveryMistakeIsReportedWithItsPlace) {
    // Puts the fields on the second line, which is why the cases built with it expect "2:".
    const auto thing = [](const std::string& fields) { return "components:\n  Thing: {" + fields + "}"; };
    // A number before the text is the line to be named; where it is missing, any line will do. The
    // deep nesting and the alias that contains itself must end in a message instead of endless
    // recursion. The last case asks for 1000 times 1000 objects, which must be refused by their
    // number.
    const std::pair<std::string, std::string_view> cases[] = {
        {"a: 1\nb: [1, 2}", "2: bad YAML"},
        // Nothing after the first document goes unread.
        {"{active: true}\nname: B", "2: more follows the end of the file's content"},
        {"active: true\n---\nname: B", "3: more follows the end of the file's content"},
        {"{active: true}\njunk: [1, {", "bad YAML"},
        {"active: true\nactive: false", "2: 'active' stands twice"},
        {"\n" + std::string(5000, '['), "bad YAML"},
        {"\nx: " + std::string(200, '[') + std::string(200, ']'), "2: this is nested too deeply"},
        {"x: &self [*self]", "1: this is nested too deeply"},
        {"[1, 2]", "1: expected a map"},
        {"\nThing: {}", "2: an object has no key 'Thing'"},
        {"\nlayer: Sky", "2: expected a layer"},
        {"\nposition: [1, 2]", "2: expected a list of 3 numbers"},
        {"components:\n  Thong: {}", "2: unknown component 'Thong'"},
        {"components:\n  Recipe: {}", "2: unknown component 'Recipe'"},
        {thing("sise: 1"), "2: Thing: unknown field 'sise'"},
        {thing("size: 1.5"), "2: Thing.size: expected a whole number, found '1.5'"},
        {thing("size: -1"), "2: Thing: the size is negative"},
        {thing("mood: sad"), "2: Thing.mood: expected one of calm, angry"},
        {thing("shapes: [{anchor: '@Nose'}]"), "2: Thing.shapes.anchor: there is no object 'Nose'"},
        {thing("shapes: [{class: Recipe}]"), "2: Thing.shapes: expected a subclass of Shape"},
        {thing("other: '@/Game'"), "2: Thing.other: a template cannot refer to the scene"},
        {thing("other: Missing"), "2: Thing.other: there is no file 'templates/Missing.yaml'"},
        {thing("note: ../../data/lock"), "2: Thing.note: 'notes/../../data/lock' is no plain path"},
        {thing("note: torn.txt"), "2: Thing.note: 'notes/torn.txt' cannot be read: it is torn"},
        {thing("onPoke: [{call: Thing.Shrink}]"), "2: Thing.onPoke: Thing offers no action 'Shrink'"},
        {thing("onPoke: [{call: Thing.Follow}]"), "2: Thing.onPoke: Thing.Follow needs an argument"},
        {thing("label: $name"), "2: '$name' is not among the `params:`"},
        {"params: {a: $a}\nname: $a", "1: the parameter '$a' is defined by itself"},
        {"children:\n  A: {base: Bad}", "2: base: the bases run in a circle"},
        {"children:\n  A/B: {}", "2: the base has no object at 'A/B'"},
        {"children:\n  A: {params: {x: 1}}", "2: the base has no parameter 'x'"},
        {"children:\n  A: {count: 1000, children: {B: {count: 1000}}}", "2: this makes too many objects"},
    };
    Write("notes/torn.txt", "torn");
    for (const auto& [yaml, expected] : cases) {
        Write("templates/Bad.yaml", yaml);
        // All cases use the same file name, so the app starts afresh between writing and reading.
        Restart();
        try {
            (void)Content::Current().Template("Bad");
            // This records the failure and goes on, so one run shows all cases that go wrong.
            ADD_FAILURE() << "Accepted: " << yaml;
        } catch (const ContentError& error) {
            const std::string_view message = error.what();
            EXPECT_TRUE(message.starts_with("templates/Bad.yaml:") &&
                        message.find(expected) != std::string::npos)
                << message << "\ndoes not say: " << expected;
        }
    }
}

TEST_F(ContentTest, TheLintFindsAllMistakesEachOnce) {
    // Two mistakes in one file: the size is no number, and a mood must be given by name.
    Write("templates/Part.yaml", "components: {Thing: {size: big, mood: 1}}");
    Write("ui/Window.yaml", "components: {Thing: {other: '@/Game'}}");
    // The recipe is its own base, which counts as one mistake more.
    Write("data/Loop.yaml", "{class: Recipe, base: Loop}");
    // Part is used twice, yet its mistakes may be listed just once.
    Write("scenes/main.yaml", "children: {A: {base: Part}, B: {base: Part}, C: {base: ui/Window}}");
    GetApp();
    const std::vector<std::string> mistakes = Content::Current().CheckAll();
    // Two from Part, one from Window and one from Loop.
    EXPECT_EQ(mistakes.size(), 4U) << Join(mistakes, "\n");
    // A file under `ui` may refer to the scene, unlike a template, so the complaint is about the
    // missing object and not about the reference itself.
    EXPECT_EQ(mistakes.back(), "ui/Window.yaml:1: Thing.other: the scene has no object 'Game'");
}

} // namespace
} // namespace Engine
