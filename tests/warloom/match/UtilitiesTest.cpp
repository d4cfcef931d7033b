/*
 * Tests small helpers that components hold as fields, along with some free functions. Holder has
 * one field of each kind, and Load puts it into a fresh scene with three children whose names the
 * field texts refer to. The values are thus read from content first and then used, so reading and
 * behaviour are tested together. The helpers for clock texts and indexes need no scene and run as
 * plain tests.
 */
#include "support/AppTest.h"
#include "support/Near.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/match/scenes/PersistentObjectRegistry.h"
#include "warloom/match/scenes/SceneLoader.h"
#include "warloom/match/utilities/Fetcher.h"
#include "warloom/match/utilities/FollowTransform.h"
#include "warloom/match/utilities/SceneObjectToComponentInput.h"
#include "warloom/match/utilities/SmoothInput.h"

namespace Warloom {
namespace {

struct Holder final : Engine::Component {
    // Ties the field names used in the scene texts to the members; a field not listed here could
    // not be set from Load.
    static void Describe(Engine::Class<Holder>& type) {
        type.Field("fetcher", &Holder::fetcher);
        type.Field("speed", &Holder::speed);
        type.Field("input", &Holder::input);
        type.Field("loader", &Holder::loader);
    }

    Fetcher<SceneObject> fetcher;
    SmoothSpeedRange speed;
    SceneObjectToComponentInput<Holder> input;
    SceneLoader loader;
};

class UtilitiesTest : public Testing::AppTest {
protected:
    void Register(Engine::ClassRegistry& classes) override { classes.Add<Holder>(); }

    Holder& Load(std::string_view fields) {
        // Doubled braces stand for single ones in the format text, and {0} takes the fields. For
        // "x: 1" the component reads {Holder: {x: 1}}. The fields are an argument, so their own
        // braces are copied unchanged.
        StartScene(Format(
            "children: {{H: {{components: {{Holder: {{{0}}}}}, children: {{a: {{}}, b: {{}}, c: {{}}}}}}}}",
            fields));
        return Find<Holder>("H");
    }
    static std::string FetchNames(Holder& holder, int count) {
        std::string names;
        // Tests the count before lowering it, so count 3 fetches three times and 0 gives an empty
        // text.
        while (count-- > 0) {
            names += holder.fetcher.Fetch()->Name();
        }
        return names;
    }
};

TEST_F(UtilitiesTest, FetchersKeepTheirOrder) {
    Holder& inOrder = Load("fetcher: {fetchType: inOrder, items: ['@./a', '@./b', '@./c']}");
    // The position starts at the first item and moves on before reading, so b comes first and a
    // last.
    EXPECT_EQ(FetchNames(inOrder, 3), "bca");
    // An index past the end gives null and leaves the position at a. The step back from there
    // wraps round to c.
    EXPECT_EQ(inOrder.fetcher.Fetch(3), nullptr);
    EXPECT_EQ(inOrder.fetcher.FetchPrevious()->Name(), "c");

    // With two items and no repetition the random choice has one candidate left each time. The
    // first item counts as just used, so b begins.
    EXPECT_EQ(FetchNames(Load("fetcher: {fetchType: randomNoRep, items: ['@./a', '@./b']}"), 8), "babababa");
    EXPECT_EQ(Load("").fetcher.Fetch(), nullptr);
}

TEST_F(UtilitiesTest, RangesAreReadAndNeverInverted) {
    const SmoothSpeedRange speed = Load("speed: {valueRange: [2, 10], invert: true}").speed;
    // Inverted, the range runs from 10 down to 2: 10 - 0.25 * 8 = 8. An input of 2 is limited to 1
    // and gives the lower end.
    EXPECT_EQ(speed.GetValue(0.25F), 8);
    EXPECT_EQ(speed.GetValue(2), 2);
    // The ends are put in order, so [3, 1] becomes 1 to 3 and input 1 gives 3.
    EXPECT_EQ(Load("speed: {valueRange: [3, 1]}").speed.GetValue(1), 3);
    EXPECT_THROW(Load("speed: {valueRange: [1, 2, 3]}"), Engine::ContentError);
}

TEST_F(UtilitiesTest, AComponentInputLooksAgainAndFollowsACopy) {
    Holder& holder = Load("input: '@./a'");
    // The child exists but has no Holder yet. A failed search must not be remembered, since the
    // component is added next and has to be found.
    EXPECT_FALSE(WarloomHelper::IsValid(holder.input));
    const Holder& added = Find("H/a").AddComponent<Holder>();
    EXPECT_EQ(holder.input.Output(), &added);

    const Holder& copy = Engine::Instantiate(holder);
    // The copied input must point to the copy's own child a, not to the child of the original.
    EXPECT_EQ(copy.input.Output()->Object().Parent(), &copy.Object());
}

TEST_F(UtilitiesTest, AFollowerReportsALostTargetUntilItIsReset) {
    Load("");
    int calls = 0;
    FollowTransform follower(Find("H/a"), [&] { ++calls; });
    Find("H/b").SetPosition({5, 0, 0});
    // The follower goes to the target's place plus the offset: (5, 0, 0) + (1, 3, 0) = (6, 3, 0).
    // From there the target lies at (-1, -3, 0), and without the height the view is along -x.
    follower.SetTarget(&Find("H/b"), {1, 3, 0}, true, true, true);
    follower.Update();
    EXPECT_EQ(Find("H/a").Position(), Vector3(6, 3, 0));
    EXPECT_TRUE(Testing::Near(Find("H/a").Forward(), {-1, 0, 0}));

    Engine::DestroyNow(&Find("H/b"));
    // The target is gone, so this update reports it. After the reset a further update has nothing
    // to report, which keeps the count at 1.
    follower.Update();
    follower.ResetTarget();
    follower.Update();
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilitiesTest, ASceneLoadKeepsWhatIsRegistered) {
    for (const bool loadAsync : {true, false}) {
        // The event switches off child a, which makes it visible afterwards whether the event was
        // raised.
        Holder& holder = Load(Format("loader: {{loadAsync: {0}, onSceneLoadStart: [{{to: '@./a', call: "
                                     "SceneObject.SetActive, with: false}}]}}",
                                     loadAsync ? "true" : "false"));
        const Ref<SceneObject> kept = &Find("H/a");
        PersistentObjectRegistry::KeepAcrossLoads(*kept);
        // Without a source object the request is ignored.
        holder.loader.LoadScene("empty", nullptr);
        EXPECT_FALSE(GetApp().IsSceneRequested());

        holder.loader.LoadScene("empty", &holder);
        Step();
        EXPECT_EQ(GetApp().SceneName(), "empty");
        // The start event is raised for an asynchronous load alone, so the object is inactive
        // after that one and still active after the direct load.
        EXPECT_EQ(kept->IsActive(), !loadAsync);
        // A kept object would also survive into the next round, so it is destroyed by hand. That
        // must remove it from the registry too.
        Engine::DestroyNow(kept.Get());
        EXPECT_TRUE(PersistentObjectRegistry::AllPersistentObjects().empty());
    }
}

TEST(WarloomHelperTest, WritesClockTimes) {
    // Halves go to the even second: 0.5 becomes 0, while 1.5 and 2.5 both become 2. Rounding comes
    // before the split into minutes, so 59.5 gives 01:00 and not 00:60. Minutes run on past an
    // hour: 6000 / 60 = 100. Negative input and NaN count as zero.
    const std::pair<float, const char*> cases[] = {{-3, "00:00"},    {0.5F, "00:00"},  {1.5F, "00:02"},
                                                   {2.5F, "00:02"},  {59.5F, "01:00"}, {65, "01:05"},
                                                   {6000, "100:00"}, {NAN, "00:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(WarloomHelper::TimeToString(seconds), text) << seconds;
    }
}

TEST(WarloomHelperTest, TheNextIndexWrapsFromAnywhere) {
    const std::vector<int> three(3);
    // An index outside the three items leads to 0, on either side. INT_MAX has to be handled
    // before adding 1, because that sum would overflow.
    for (const auto& [index, next] : {std::pair{0, 1}, {2, 0}, {-1, 0}, {7, 0}, {INT_MAX, 0}}) {
        EXPECT_EQ(WarloomHelper::GetNextIndex(index, three), next) << index;
    }
}

} // namespace
} // namespace Warloom
