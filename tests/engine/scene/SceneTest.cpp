/*
 * Tests the life of scene objects and components: the order of hooks, resting, destruction,
 * references, parenting, poses and scene changes. Probes write each hook to a shared trace as
 * "Name.hook " and can run an action from inside it, so most tests compare the trace with an exact
 * string. Tests take the trace before the step they care about, or check only how it ends.
 * Components join and leave the frame passes at set moments, so the number and order of steps
 * matter throughout.
 */
#include "support/AppTest.h"

#include <sstream>
#include <unordered_set>

namespace Engine {
namespace {

// Lives with the app and not with a scene: it survives a scene change and is emptied by a restart.
AppStatic<std::string> trace;

/// Writes its hooks to the trace, and does what the test wants in each.
struct Probe final : Component {
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppFocus(bool) override { Note("focus"); }

    // The entry is written before the action runs, so hooks that the action sets off appear after
    // the one that caused them.
    void Note(const std::string& hook) {
        *trace += Format("{0}.{1} ", Object().Name(), hook);
        if (const auto* action = on.Find(hook)) {
            (*action)();
        }
    }

    using Component::RestInPass;
    using Component::WakeInPass;

    // The keys are the short names given to Note, such as "frame" for OnFrame; a hook without an
    // entry is only traced.
    OrderedMap<std::string, std::function<void()>> on;
};

/// Counts what it hears of the changes around its object, and does what the test wants on a child's.
struct Hearer final : Component {
    void OnParentChanged() override { ++parentChanges; }
    void OnChildrenChanged() override {
        ++childrenChanges;
        // The notice is counted first, so an action that changes other objects finds the count
        // already up to date.
        if (onChildren) {
            onChildren();
        }
    }

    int parentChanges = 0;
    int childrenChanges = 0;
    std::function<void()> onChildren;
};

// Both interfaces inherit Component virtually so that Both contains a single Component; with plain
// inheritance it would have two, and a conversion to Component would be ambiguous.
struct ILeft : virtual Component {};
struct IRight : virtual Component {
    int value = 5;
};
struct Both final : virtual ILeft, virtual IRight {};

class SceneTest : public Testing::AppTest {
protected:
    void SetUp() override { GetApp(); }
    // The scene texts below name Probe as a component, so the registry has to know the class. Both
    // is added from code alone and isn't registered.
    void Register(ClassRegistry& classes) override {
        classes.Add<Probe>();
        classes.Add<Hearer>();
    }

    static Probe& NewProbe(std::string name, SceneObject* parent = nullptr) {
        return CreateObject(std::move(name), parent).AddComponent<Probe>();
    }
    // Reading the trace empties it, so what follows starts from nothing.
    static std::string TakeTrace() { return std::exchange(*trace, {}); }
    /// The frame hooks of one frame's trace.
    std::string StepFrames() {
        // What was traced before the step is thrown away, and hooks other than ".frame" are
        // dropped. Splitting at spaces means that a probe's name must not contain one.
        TakeTrace();
        Step();
        std::istringstream words(TakeTrace());
        std::string frames;
        for (std::string word; words >> word;) {
            if (word.ends_with(".frame")) {
                frames += word + ' ';
            }
        }
        return frames;
    }
};

TEST_F(SceneTest, HooksRunInSceneOrderAndFrameOrder) {
    StartScene(R"(
        children:
          A: {components: {Probe: {}}, children: {Off: {active: false, components: {Probe: {}}}}}
          Disabled: {components: {Probe: {enabled: false}}}
          B: {components: {Probe: {}}})");
    // An inactive object's component isn't woken at all, while a disabled one on an active object
    // is woken but not enabled.
    EXPECT_EQ(TakeTrace(), "A.wake A.enable Disabled.wake B.wake B.enable ");
    // Focus reaches the disabled probe too, since it is awake, but not Off, which still sleeps.
    // The first-frame hooks come before the fixed step.
    Step();
    EXPECT_EQ(
        TakeTrace(),
        "A.focus Disabled.focus B.focus A.first B.first A.fixed B.fixed A.frame B.frame A.late B.late ");

    // Switching Off on wakes it for the first time. Switching A off then disables the whole
    // subtree, the parent before its child.
    Find("A/Off").SetActive(true);
    Find("A").SetActive(false);
    EXPECT_EQ(TakeTrace(), "Off.wake Off.enable A.disable Off.disable ");
    Step();
    // This frame has time for two fixed steps where the first had one. The first-frame hook
    // doesn't come again.
    EXPECT_EQ(TakeTrace(), "B.fixed B.fixed B.frame B.late ");
}

TEST_F(SceneTest, ASubtreeSwitchedFromTheHooksOfAnotherSwitchingRunsEachHookOnce) {
    StartScene(R"(
        children:
          A: {active: false, components: {Probe: {}}, children: {A1: {components: {Probe: {}}}, A2: {components: {Probe: {}}}}}
          B: {active: false, components: {Probe: {}}, children: {B1: {components: {Probe: {}}}}})");
    TakeTrace();
    // B is switched on while A's subtree is only half enabled, and A1 then switches B off again
    // before A2 has had its turn. Neither subtree may lose its place or run a hook twice.
    Find("A").GetComponent<Probe>()->on["enable"] = [&] { Find("B").SetActive(true); };
    Find("A/A1").GetComponent<Probe>()->on["enable"] = [&] { Find("B").SetActive(false); };
    Find("A").SetActive(true);
    EXPECT_EQ(TakeTrace(), "A.wake A.enable B.wake B.enable B1.wake B1.enable A1.wake A1.enable B.disable "
                           "B1.disable A2.wake A2.enable ");
    // B is already off, so its probes stay out of this trace.
    Find("A").SetActive(false);
    EXPECT_EQ(TakeTrace(), "A.disable A1.disable A2.disable ");
}

TEST_F(SceneTest, WhatStartsDuringAPassJoinsNextFrameAndWhatStopsLeavesAtOnce) {
    Probe& first = NewProbe("A");
    Probe& second = NewProbe("B");
    Step();
    // B leaves and joins again within the pass, which counts as a new start: it misses the rest of
    // this frame. C, created here, waits as well, and A gets no late hook after disabling itself.
    first.on["frame"] = [&] {
        second.SetEnabled(false);
        second.SetEnabled(true);
        NewProbe("C");
        first.SetEnabled(false);
    };
    TakeTrace();
    Step();
    EXPECT_TRUE(TakeTrace().ends_with("A.frame B.disable B.enable C.wake C.enable A.disable "));
    Step();
    // C has its first-frame hook now; B had its own before it was disabled and doesn't get a
    // second. B stands before C because it joined again first.
    EXPECT_EQ(TakeTrace(), "C.first B.fixed C.fixed B.fixed C.fixed B.frame C.frame B.late C.late ");
}

TEST_F(SceneTest, ARestingComponentIsPassedByAndWokenRunsInItsOwnPlace) {
    Probe& first = NewProbe("A");
    Probe& second = NewProbe("B");
    NewProbe("C");
    Step();
    // The second argument chooses how the rest ends: with false a call to WakeInPass is needed,
    // with true a move of the object ends it too.
    second.RestInPass(FramePass::frame, false);
    EXPECT_EQ(StepFrames(), "A.frame C.frame ");
    EXPECT_EQ(StepFrames(), "A.frame C.frame ");

    // Woken before the pass comes to it, it runs in that pass; woken behind it, in the next.
    first.on["frame"] = [&] { second.WakeInPass(FramePass::frame); };
    // B rests again each time it has run, so every appearance of it below needs a wake of its own.
    second.on["frame"] = [&] { second.RestInPass(FramePass::frame, false); };
    EXPECT_EQ(StepFrames(), "A.frame B.frame C.frame ");
    first.on.Erase("frame");
    // C comes after B in the pass, so the wake is too late for this frame and shows in the next.
    Find("C").GetComponent<Probe>()->on["frame"] = [&] { second.WakeInPass(FramePass::frame); };
    EXPECT_EQ(StepFrames(), "A.frame C.frame ");
    EXPECT_EQ(StepFrames(), "A.frame B.frame C.frame ");

    // Disabling wakes it, so that it keeps its place when enabled again before the pass comes to it.
    second.on.Erase("frame");
    second.RestInPass(FramePass::frame, false);
    second.SetEnabled(false);
    second.SetEnabled(true);
    EXPECT_EQ(StepFrames(), "A.frame B.frame C.frame ");
    second.RestInPass(FramePass::frame, false);
    // This time a pass goes by while B is disabled. Its place is given up, and on being enabled it
    // joins at the end, behind C.
    second.SetEnabled(false);
    EXPECT_EQ(StepFrames(), "A.frame C.frame ");
    second.SetEnabled(true);
    EXPECT_EQ(StepFrames(), "A.frame C.frame B.frame ");
}

TEST_F(SceneTest, AmongManyRestingTheWokenRunInTheirPlacesWhileAnotherLeavesTheSamePass) {
    // Enough for the pass to keep its members' rest over several words, with those that run far apart.
    constexpr int Count = 200;
    std::vector<Probe*> probes;
    for (int i = 0; i < Count; ++i) {
        probes.push_back(&NewProbe(Format("P{0}", i)));
    }
    Step();
    // Holds which probes should run, by number. The tests below change it beside the probes, and
    // expected() turns it into the trace.
    std::vector<bool> running(Count, false);
    const auto expected = [&] {
        std::string frames;
        for (int i = 0; i < Count; ++i) {
            frames += running[static_cast<std::size_t>(i)] ? Format("P{0}.frame ", i) : "";
        }
        return frames;
    };
    const auto rest = [&](int i) {
        probes[static_cast<std::size_t>(i)]->RestInPass(FramePass::frame, false);
    };
    for (int i = 0; i < Count; ++i) {
        // Leaves 3, 73 and 143 awake, which are 70 apart, so that long stretches of resting
        // members lie between them.
        if (i % 70 != 3) {
            rest(i);
        } else {
            running[static_cast<std::size_t>(i)] = true;
        }
    }
    EXPECT_EQ(StepFrames(), expected());

    // In one pass: one that runs leaves the list, and it wakes some behind it and some ahead, side by side
    // across the words' bounds and one in the last word; those behind run from the next pass on, the ahead
    // in this one.
    probes[73]->on["frame"] = [&] {
        probes[73]->SetEnabled(false);
        for (const int woken : {10, 63, 64, 127, 128, 130, 199}) {
            probes[static_cast<std::size_t>(woken)]->WakeInPass(FramePass::frame);
        }
    };
    // Number 73 stays marked for this frame because it ran before it left. Of those it woke, the
    // four ahead of it run at once.
    running[127] = running[128] = running[130] = running[199] = true;
    EXPECT_EQ(StepFrames(), expected());
    // Now 73 is gone, and 10, 63 and 64, which the pass had already gone by, run for the first
    // time since they were woken.
    running[73] = false;
    running[10] = running[63] = running[64] = true;
    EXPECT_EQ(StepFrames(), expected());

    // The list closed up behind the one that left: waking still finds each by its place, and resting
    // again passes it by.
    probes[74]->WakeInPass(FramePass::frame);
    rest(130);
    running[74] = true;
    running[130] = false;
    EXPECT_EQ(StepFrames(), expected());
    probes[73]->SetEnabled(true); // It joins at the end.
    // Its new place no longer matches its number, so it is added behind the others and
    // `running[73]` stays false.
    const std::string rejoined = expected() + "P73.frame ";
    EXPECT_EQ(StepFrames(), rejoined);
}

TEST_F(SceneTest, AComponentRestingUntilItsObjectMovesWakesWhenItsWorldPoseChanges) {
    Probe& parent = NewProbe("A");
    Probe& child = NewProbe("B", &parent.Object());
    Step();
    const auto rest = [&] { child.RestInPass(FramePass::frame, true); };
    rest();
    // The object is at the local origin already, so setting the same position mustn't count as a
    // move.
    child.Object().SetLocalPosition({}); // No change.
    EXPECT_EQ(StepFrames(), "A.frame ");
    // Turning the parent leaves the child's local pose alone but changes its world pose, and that
    // is what ends the rest.
    parent.Object().SetEulerAngles({0, 30, 0});
    EXPECT_EQ(StepFrames(), "A.frame B.frame ");
    rest();
    child.Object().SetPosition({1, 0, 0});
    EXPECT_EQ(StepFrames(), "A.frame B.frame ");
    rest();
    // With both at rest the pass has nobody to run, which must leave it empty and not stuck.
    parent.RestInPass(FramePass::frame, false);
    EXPECT_EQ(StepFrames(), "");
    // Destroying the child mustn't bring it back for a last frame, and the parent must still be
    // found by its place afterwards.
    Destroy(&child.Object());
    EXPECT_EQ(StepFrames(), "");
    parent.WakeInPass(FramePass::frame);
    EXPECT_EQ(StepFrames(), "A.frame ");
}

TEST_F(SceneTest, AMoveWakesEveryComponentOfItsObjectThatRestsUntilItMovesAndNoOther) {
    // Four components on one object, named by their digits; each case leaves some resting until it moves
    // and the others resting plainly, and a move must run exactly the first.
    using Probes = std::vector<std::pair<Probe*, char>>;
    // The index is a place in the list as it now stands, which isn't the probe's digit once an
    // entry has been erased.
    const auto untilMoved = [](const Probes& p, std::size_t i) {
        p[i].first->RestInPass(FramePass::frame, true);
    };
    struct Case {
        const char* what;
        std::function<void(Probes&)> arrange;
        std::string woken;
    };
    const std::vector<Case> cases{
        {"one", [&](Probes& p) { untilMoved(p, 2); }, "2"},
        {"the first and the last",
         [&](Probes& p) {
             untilMoved(p, 0);
             untilMoved(p, 3);
         },
         "03"},
        {"three",
         [&](Probes& p) {
             untilMoved(p, 0);
             untilMoved(p, 3);
             untilMoved(p, 1);
         },
         "013"},
        {"one, after another that rested was woken without a move",
         [&](Probes& p) {
             untilMoved(p, 0);
             // Waking it by hand ends the rest that waited for a move. It then rests plainly in
             // the loop below, and the move mustn't wake it through the arrangement it had before.
             p[0].first->WakeInPass(FramePass::frame);
             untilMoved(p, 1);
         },
         "1"},
        {"one, after a component before it left",
         [&](Probes& p) {
             untilMoved(p, 2);
             // The rest is arranged first and the earlier component leaves afterwards, so the one
             // that waits for the move has to be found although those behind the gap may shift.
             Destroy(p[0].first);
             p.erase(p.begin());
         },
         "2"},
    };
    for (const Case& test : cases) {
        SceneObject& object = CreateObject(test.what);
        Probes probes;
        std::string ran;
        for (const char id : std::string("0123")) {
            Probe& probe = object.AddComponent<Probe>();
            // The id is copied and the string is shared, so the digits collect in the order in
            // which the probes run.
            probe.on["frame"] = [&ran, id] { ran += id; };
            probes.emplace_back(&probe, id);
        }
        Step();
        test.arrange(probes);
        for (const auto& [probe, id] : probes) {
            // Whatever the case doesn't name in `woken` is put to plain rest, so a digit too many
            // after the move means that the wrong component was woken.
            if (test.woken.find(id) == std::string::npos) {
                probe->RestInPass(FramePass::frame, false);
            }
        }
        // Gives a destruction asked for in the arrangement a frame in which to take effect. The
        // step after it checks that nobody runs before the move.
        Step();
        ran.clear();
        Step();
        EXPECT_EQ(ran, "") << test.what;
        object.SetPosition({1, 2, 3});
        Step();
        EXPECT_EQ(ran, test.woken) << test.what;
        Step();
        // The string isn't cleared between the two steps, so "03" must become "0303": a move ends
        // the rest for good and not for one frame.
        EXPECT_EQ(ran, test.woken + test.woken) << test.what << ": awake after the move";
        Destroy(&object);
        // The object goes at the end of this frame, before `ran`, which its probes refer to, goes
        // out of scope.
        Step();
    }
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndHooksStillSeeTheSubtree) {
    Probe& parent = NewProbe("A");
    const Ref<Probe> child = &NewProbe("B", &parent.Object());
    const Ref<SceneObject> top = &parent.Object();
    // By then A's destroy hook has already run, and yet both references must hold: nothing is
    // freed until the whole subtree has had its hooks.
    child->on["destroy"] = [&] { EXPECT_TRUE(top && child); };
    Destroy(top);
    // Asking twice must not run the hooks twice.
    Destroy(top);
    EXPECT_TRUE(child);
    Step();
    // The frame is finished first, down to the late hooks. Then the whole subtree is disabled,
    // parents first, and only after that destroyed in the same order.
    EXPECT_TRUE(TakeTrace().ends_with("B.late A.disable B.disable A.destroy B.destroy "));
    EXPECT_FALSE(top || child);
}

TEST_F(SceneTest, AHookMayDestroyItsOwnAncestorsAndAddToWhatIsDying) {
    Probe& parent = NewProbe("A");
    Probe& child = NewProbe("B", &parent.Object());
    Ref<Probe> late;
    // This destroys the object whose hook is running, and the hooks below go further while that is
    // under way: "disable" adds a child to it and "destroy" takes the parent as well.
    child.on["frame"] = [&] { DestroyNow(&child.Object()); };
    child.on["disable"] = [&] { late = &NewProbe("C", &child.Object()); };
    child.on["destroy"] = [&] { DestroyNow(&parent.Object()); };
    Step();
    // B's own hooks come once, although destroying A covers B again. C was added to a dying object
    // and still gets its full set, ending together with A.
    EXPECT_TRUE(TakeTrace().ends_with(
        "B.disable C.wake C.enable B.destroy A.disable C.disable A.destroy C.destroy "));
    // WasSet tells a reference whose target is gone from one that never had a target, which proves
    // that C was really made.
    EXPECT_TRUE(late.WasSet() && !late);
    EXPECT_TRUE(Scene::Current().Roots().empty());
}

TEST_F(SceneTest, AnExceptionInOneHookIsAFaultAndTheFrameGoesOn) {
    // Going through an empty reference throws, and the exception leaves the hook.
    NewProbe("A").on["frame"] = [] { Ref<Probe>()->Note(""); };
    NewProbe("B");
    Step();
    // The exception costs A the rest of that one hook; B's frame hook and A's own late hook still
    // run.
    EXPECT_TRUE(TakeTrace().ends_with("A.frame B.frame A.late B.late "));
    EXPECT_EQ(Logged("OnFrame of Probe on '/A'"), 1);
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(SceneTest, ARefKeepsItsIdentityAndNeverMatchesAReusedAddress) {
    // The optional builds both objects in the same storage, so their addresses are certain to be
    // equal and only their identity can tell them apart.
    std::optional<Tracked> storage(std::in_place);
    const Ref<Tracked> old = &*storage;
    const std::unordered_set<Ref<Tracked>> set{old};
    storage.emplace();
    const Ref<Tracked> fresh = &*storage;

    // A reference whose target is gone compares equal to null, yet the next line shows that it
    // isn't equal to an empty reference.
    EXPECT_TRUE(old == nullptr && fresh != nullptr);
    EXPECT_TRUE(old != fresh && old != &*storage && old != Ref<Tracked>());
    // The set still finds the old reference after its target has died, so the hash can't depend on
    // whether the target is alive.
    EXPECT_TRUE(set.contains(old) && !set.contains(fresh));
    EXPECT_THROW((void)old->Exists(), MissingReference);
}

TEST_F(SceneTest, RefsConvertBetweenInterfacesAlsoAfterTheTargetIsFreed) {
    const Ref<ILeft> left = &CreateObject("A").AddComponent<Both>();
    const Ref<IRight> right = As<IRight>(left);
    EXPECT_EQ(As<IRight>(left)->value, 5);
    // A conversion to a class that the target doesn't have gives null and doesn't throw.
    EXPECT_EQ(As<Probe>(left), nullptr);

    DestroyNow(left);
    // Only the component was destroyed; its object A is still in the scene and can be asked.
    EXPECT_EQ(Find("A").GetComponent<IRight>(), nullptr);
    Step();
    // Converting a plain pointer to a virtual base reads the object, which is no longer possible
    // here. The references must compare equal without touching their target.
    EXPECT_TRUE(Ref<Component>(left) == right);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    SceneObject& frame = CreateObject("Frame");
    frame.SetPosition({10, 0, 0});
    frame.SetEulerAngles({0, 90, 0});
    frame.SetLocalScale(Vector3(2));
    SceneObject& object = CreateObject("Object");
    object.SetPosition({0, 0, 1});

    object.SetParent(&frame, Keep::localPose);
    // The local (0, 0, 1) is doubled by the scale to (0, 0, 2), turned by 90 degrees to (2, 0, 0)
    // and moved by 10 to x = 12.
    EXPECT_TRUE(Approximately(object.Position(), {12, 0, 0}));
    frame.SetPosition({20, 0, 0});
    // Without a second argument the world pose is kept. With the frame at 20 the object stands at
    // 22, and its inherited scale of 2 becomes its own.
    object.SetParent(nullptr);
    EXPECT_TRUE(Approximately(object.LocalPosition(), {22, 0, 0}) && object.LocalScale() == Vector3(2));
    // An object can't go under its own child, as the tree would then hold a loop.
    EXPECT_THROW(frame.SetParent(&CreateObject("Child", &frame)), std::logic_error);

    object.SetEulerAngles({120, -30, 0});
    // The -30 comes back as -30 + 360 = 330, while the 120 is kept although it is past a right
    // angle.
    EXPECT_EQ(object.EulerAngles(), Vector3(120, 330, 0));
}

TEST_F(SceneTest, ChangesAroundAnObjectReachEveryComponentWithAHookForThemHoweverLateItJoinedOrWoke) {
    // Only the defaults, so that its notices stop; then a component that hears them joins.
    SceneObject& unit = CreateObject("Unit");
    unit.AddComponent<Probe>();
    CreateObject("First", &unit);
    // These notices find nobody with a hook for them. The object may stop giving them, but has to
    // begin again when the Hearer joins.
    CreateObject("Second", &unit).SetParent(nullptr);
    Hearer& joined = unit.AddComponent<Hearer>();
    SceneObject& effect = CreateObject("Effect");
    effect.SetParent(&unit);
    effect.SetActive(false);
    effect.SetParent(nullptr);
    // Joining, being switched off and leaving are one change each; what came before the Hearer
    // isn't made up for.
    EXPECT_EQ(joined.childrenChanges, 3);

    // A hook that gives notice to another object leaves its own object giving notice still.
    SceneObject& other = CreateObject("Other");
    other.AddComponent<Probe>();
    // The nested object's parent has only a Probe, so a notice without a hearer is given in the
    // middle of Unit's own.
    joined.onChildren = [&] { CreateObject("Nested", &other); };
    CreateObject("Third", &unit);
    joined.onChildren = nullptr;
    CreateObject("Fourth", &unit);
    // Third and Fourth add one each. Fourth would be missed if the nested notice had silenced
    // Unit.
    EXPECT_EQ(joined.childrenChanges, 5);

    // One that sleeps on an inactive object at a notice hears those after it wakes.
    SceneObject& sleeper = CreateObject("Sleeper");
    sleeper.SetActive(false);
    Hearer& asleep = sleeper.AddComponent<Hearer>();
    CreateObject("Early", &sleeper);
    sleeper.SetActive(true);
    CreateObject("Late", &sleeper);
    sleeper.SetParent(&unit);
    // Early came while the object was inactive and isn't counted; Late is.
    EXPECT_EQ(asleep.childrenChanges, 1);
    EXPECT_EQ(asleep.parentChanges, 1);

    // A child destroyed leaves at the end of the frame.
    Destroy(&CreateObject("Fallen", &unit));
    // The fallen child's leaving is counted in this step. Sleeper's joining, Fallen's joining and
    // its leaving bring the count from 5 to 8.
    Step();
    EXPECT_EQ(joined.childrenChanges, 8);
}

TEST_F(SceneTest, AnObjectFindsItsPlaceAmongSiblingsThatComeGoAndMove) {
    SceneObject& parent = CreateObject("Parent");
    std::vector<SceneObject*> kids;
    for (int i = 0; i < 6; ++i) {
        kids.push_back(&CreateObject(Format("Kid{0}", i), &parent));
        EXPECT_EQ(kids.back()->SiblingIndex(), i);
    }
    const auto expectPlaces = [&](const std::string& step) {
        // Compares every child's own answer with its place in the parent's list, so an index left
        // over from before a change shows up.
        const std::vector<SceneObject*> children = parent.Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->SiblingIndex(), static_cast<int>(i)) << children[i]->Name() << " " << step;
        }
    };
    // The two leave from the front, back to front, so the other four each have to move down by
    // two.
    kids[1]->SetParent(nullptr);
    kids[0]->SetParent(nullptr);
    expectPlaces("after two before the others left");
    // The order becomes 5, 2, 3, 4.
    kids[5]->SetSiblingIndex(0);
    expectPlaces("after the last moved to the front");
    // An index past the end means the last place, which gives 5, 3, 4, 2.
    kids[2]->SetSiblingIndex(10);
    expectPlaces("after one moved past the end");
    // A child that comes back goes to the end and doesn't get its old place. With 4 gone, 5, 3, 2
    // and 0 are left.
    kids[0]->SetParent(&parent);
    kids[4]->SetParent(nullptr);
    expectPlaces("after one came back and another left");
    EXPECT_EQ(parent.Children().size(), 4U);
}

TEST_F(SceneTest, TheRootsKeepTheirOrderAndPlacesWhileManyComeAndGo) {
    // A root as well, but not in `mine`: it takes a place among the roots and is passed over when
    // the order is compared.
    SceneObject& holder = CreateObject("Holder");
    std::vector<SceneObject*> mine;
    for (int i = 0; i < 40; ++i) {
        mine.push_back(&CreateObject(Format("Root{0}", i)));
    }
    // What the scene lists of this test's own roots, in its order, with each one's place among all roots.
    const auto expectRoots = [&](const std::vector<SceneObject*>& expected, const std::string& step,
                                 bool places = true) {
        std::vector<SceneObject*> listed;
        for (SceneObject* root : Scene::Current().Roots()) {
            // The holder and other roots are left out here, but the places below are checked over
            // all the roots.
            if (std::ranges::find(mine, root) != mine.end()) {
                listed.push_back(root);
            }
        }
        EXPECT_EQ(listed, expected) << step;
        for (SceneObject* root : expected) {
            EXPECT_EQ(Scene::Current().Find(root->Name()), root) << step;
        }
        if (!places) { // Asking a root's place drops the empty slots.
            return;
        }
        const std::vector<SceneObject*> all = Scene::Current().Roots();
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i]->SiblingIndex(), static_cast<int>(i)) << all[i]->Name() << " " << step;
        }
    };
    std::vector<SceneObject*> expected = mine;
    // Both ways take the object out of the roots, one by freeing it and one by giving it a parent.
    // `mine` keeps its entry, so that an index goes on matching the number in the name.
    const auto leave = [&](std::size_t i, bool destroyed) {
        if (destroyed) {
            DestroyNow(mine[i]);
        } else {
            mine[i]->SetParent(&holder);
        }
        // After a destruction the pointer is only compared here and never followed.
        std::erase(expected, mine[i]);
    };

    // A few leave, so that the list holds a few empty slots, which reads must pass over and places count out.
    leave(3, false);
    leave(0, true);
    leave(17, false);
    // Root3 still lives under the holder, but a bare name looks among the roots.
    EXPECT_EQ(Scene::Current().Find("Root3"), nullptr);
    Probe& probe = NewProbe("Probed");
    mine.push_back(&probe.Object());
    expected.push_back(&probe.Object());
    // A search for components goes through the same list and must pass over its gaps too.
    EXPECT_EQ(Scene::Current().FindComponents<Probe>(), std::vector<Probe*>{&probe});
    // The check without places comes first because it reads the list with its gaps; the second
    // check asks for places and so closes them.
    expectRoots(expected, "after a few left", false);
    expectRoots(expected, "after a few left");

    // Most of them leave, read between, so that the empty slots are dropped on the way as they grow.
    for (std::size_t i = 4; i < 36; ++i) {
        // Root17 has left already. Of the others every third is destroyed and the rest move under
        // the holder, so both ways of leaving are mixed.
        if (i != 17) {
            leave(i, i % 3 == 0);
        }
        // Leaves the places unasked, since asking would close the gaps and keep them from piling
        // up.
        expectRoots(expected, Format("after Root{0} left", i), false);
    }
    expectRoots(expected, "after most left");
    mine[3]->SetParent(nullptr); // Back at the end.
    expected.push_back(mine[3]);
    expectRoots(expected, "after one came back");

    mine[38]->SetSiblingIndex(0);
    std::erase(expected, mine[38]);
    expected.insert(expected.begin(), mine[38]);
    expectRoots(expected, "after one moved to the front");
    // The front of all the roots, and so ahead of the holder as well, which was created before the
    // rest.
    EXPECT_EQ(Scene::Current().Roots().front(), mine[38]);
}

TEST_F(SceneTest, AWatchedObjectTellsOnceAfterEachReadingWhateverMovesIt) {
    // Keeps every notice, so that a test can check the key as well as the number of calls.
    struct Watcher final : PoseWatcher {
        void PoseMayHaveChanged(std::uint32_t key) override { told.push_back(key); }
        std::vector<std::uint32_t> told;
    };
    Watcher watcher;
    Watcher other;
    SceneObject& grandparent = CreateObject("Grandparent");
    SceneObject& parent = CreateObject("Parent", &grandparent);
    SceneObject& elsewhere = CreateObject("Elsewhere");
    SceneObject& object = CreateObject("Object", &parent);
    ASSERT_TRUE(object.WatchPose(watcher, 7));
    // An object has one watch at a time: while it is held, another watcher is turned away, and so
    // is the same watcher with a different key.
    EXPECT_FALSE(object.WatchPose(other, 7));
    EXPECT_FALSE(object.WatchPose(watcher, 8));

    // None of these reads the world pose, so the second of each tells nothing more.
    const Vector3 step(1, 0, 0);
    // The new positions are worked out from the local position on purpose, because asking for the
    // world position would count as a reading and allow a second notice.
    const std::vector<std::pair<std::string, std::function<void()>>> moves{
        {"its own position", [&] { object.SetPosition(object.LocalPosition() + step); }},
        {"its turning",
         [&] {
             object.Rotate({0, 10, 0});
         }},
        {"an ancestor's move", [&] { grandparent.SetLocalPosition(grandparent.LocalPosition() + step); }},
        {"another parent",
         [&] { object.SetParent(object.Parent() == &parent ? &elsewhere : &parent, Keep::localPose); }},
    };
    for (const auto& [name, move] : moves) {
        // Reading the world pose makes the next change worth telling again. Without it a notice
        // left from the case before would keep this one silent.
        static_cast<void>(object.Position());
        watcher.told.clear();
        move();
        move();
        EXPECT_EQ(watcher.told, std::vector<std::uint32_t>{7}) << name;
    }

    watcher.told.clear();
    // The copy is read and moved like the original, and the watcher hears nothing: a watch isn't
    // copied along with the object.
    SceneObject& copy = Instantiate(object);
    static_cast<void>(copy.Position());
    copy.SetPosition(step);
    object.StopWatchingPose();
    static_cast<void>(object.Position());
    // After a fresh reading this move would be told if the watch were still on. The last line
    // shows that the place is free for another watcher.
    object.SetPosition(step);
    EXPECT_TRUE(watcher.told.empty());
    EXPECT_TRUE(object.WatchPose(other, 1));
}

TEST_F(SceneTest, MovingAndTurningInOneLeavesAnObjectAsTheTwoSettersAndAReadingWould) {
    struct Watcher final : PoseWatcher {
        void PoseMayHaveChanged(std::uint32_t) override { ++told; }
        int told = 0;
    };
    SceneObject& parent = CreateObject("Parent");
    parent.SetPosition({3, 1, -2});
    parent.SetRotation(AngleAxis(0.7F, Axis::Up));
    parent.SetLocalScale({2, 2, 2});
    // Its length is about 1.03, the root of 0.81 + 0.25, so the test also compares what both ways
    // do with a rotation that isn't of unit length.
    const Quaternion unnormalised(0.9F, 0, 0.5F, 0);
    const Quaternion* const none = nullptr;
    // Each move is given twice, so the second one changes nothing, and the versions and notices
    // must agree in that case too. A null rotation leaves the turning as it is.
    const std::vector<std::pair<Vector3, const Quaternion*>> moves{
        {{1, 0, 2}, &unnormalised}, {{1, 0, 2}, &unnormalised}, {{1.5F, 0, 2}, none}, {{1.5F, 0, 2}, none}};
    // Runs once for roots, where local and world pose are the same, and once under a parent that
    // is moved, turned and scaled.
    for (SceneObject* const above : {static_cast<SceneObject*>(nullptr), &parent}) {
        SceneObject& moved = CreateObject("Moved", above);
        SceneObject& set = CreateObject("Set", above);
        // The children have no pose of their own, so their world position shows whether a move has
        // reached what hangs below.
        const SceneObject& movedPart = CreateObject("Part", &moved);
        const SceneObject& setPart = CreateObject("Part", &set);
        Watcher movedWatcher;
        Watcher setWatcher;
        ASSERT_TRUE(moved.WatchPose(movedWatcher, 0));
        ASSERT_TRUE(set.WatchPose(setWatcher, 0));
        static_cast<void>(movedPart.Position());
        static_cast<void>(setPart.Position());
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const auto [position, rotation] = moves[i];
            const std::string what = Format("move {0} {1}", i, above ? "under a parent" : "of a root");
            // The two objects may have different versions to begin with, so it is their growth in
            // this move that is compared.
            const std::uint32_t movedVersion = moved.PoseVersion();
            const std::uint32_t setVersion = set.PoseVersion();
            const Vector3 answer = moved.MoveTo(position, rotation);
            // The slow way that MoveTo has to match: the position, then the rotation if there is
            // one, and a reading in the first check below.
            set.SetPosition(position);
            if (rotation) {
                set.SetRotation(*rotation);
            }
            // MoveTo's answer is the world position, and asking `set` for its own is the reading
            // that puts both objects on an equal footing.
            EXPECT_EQ(answer, set.Position()) << what;
            EXPECT_EQ(moved.PoseVersion() - movedVersion, set.PoseVersion() - setVersion) << what;
            EXPECT_EQ(movedWatcher.told, setWatcher.told) << what;
            EXPECT_EQ(moved.LocalPosition(), set.LocalPosition()) << what;
            EXPECT_EQ(moved.LocalRotation(), set.LocalRotation()) << what;
            EXPECT_EQ(moved.Rotation(), set.Rotation()) << what;
            EXPECT_EQ(movedPart.Position(), setPart.Position()) << what;
        }
        // Read back, so that the next move by anyone tells too.
        const int told = movedWatcher.told;
        static_cast<void>(moved.MoveTo({4, 0, 4}, none));
        moved.SetLocalScale({3, 3, 3});
        // MoveTo tells once and reads the pose back, so the new scale tells once more. Had the
        // pose been left unread, the count would rise by one only.
        EXPECT_EQ(movedWatcher.told, told + 2) << (above ? "under a parent" : "of a root");
    }
}

TEST_F(SceneTest, TurningAPartUnderStaleAncestorsSetsWhatItWouldWithThemReadAndTheirNextMoveStillReachesIt) {
    // A unit, its model, the holder of its bar and the bar that faces the camera; the second chain has its
    // holder read before each turn, as whoever sets a rotation once did.
    struct Chain {
        // The model between unit and holder isn't kept here because nothing in the loop touches
        // it; its fixed turn still goes into the world rotation of the bar.
        SceneObject* unit;
        SceneObject* holder;
        SceneObject* bar;
    };
    const auto chain = [](const char* name) {
        SceneObject& unit = CreateObject(name);
        SceneObject& model = CreateObject("Model", &unit);
        model.SetLocalRotation(AngleAxis(0.7F, Axis::Up));
        SceneObject& holder = CreateObject("Holder", &model);
        holder.SetLocalPosition({0, 3, 0});
        SceneObject& bar = CreateObject("Bar", &holder);
        bar.SetLocalScale({1.5F, 1.5F, 1.5F});
        return Chain{&unit, &holder, &bar};
    };
    const Chain left = chain("Left");
    const Chain read = chain("Read");
    // Normalised, so that it can be compared with the world rotation the bar ends up with.
    const Quaternion camera = glm::normalize(Quaternion(0.92F, 0.38F, 0.05F, -0.02F));
    // Twelve steps go through every combination of the remainders by 3, 4 and 2 used below once.
    for (int step = 0; step < 12; ++step) {
        const std::string what = Format("step {0}", step);
        const Vector3 position(0.37F * static_cast<float>(step), 0, -1.1F * static_cast<float>(step));
        // The turning comes round after five steps, which keeps it out of step with the other
        // patterns.
        const Quaternion turn = AngleAxis(0.3F * static_cast<float>(step % 5), Axis::Up);
        for (const Chain& c : {left, read}) {
            // Set without a reading, the unit is left stale above its model and the holder.
            if (step % 3 == 0) {
                c.unit->SetLocalPosition(position);
            } else {
                static_cast<void>(c.unit->MoveTo(position, &turn));
            }
            if (step % 4 == 1) {
                c.holder->SetLocalRotation(AngleAxis(0.1F * static_cast<float>(step), Axis::Right));
            }
        }
        // The only difference between the chains: this one's ancestors are up to date when the bar
        // is turned, while the other's may be stale.
        static_cast<void>(read.holder->Rotation());
        left.bar->SetRotation(camera);
        read.bar->SetRotation(camera);
        // The local rotation is worked out from the ancestors' world rotation, so a stale one
        // would give another value here. The comparison is exact, with no tolerance.
        EXPECT_EQ(left.bar->LocalRotation(), read.bar->LocalRotation()) << what;
        if (step % 2 == 1) { // Read now and then, so that some moves find the bar fresh and some stale.
            EXPECT_EQ(left.bar->Rotation(), read.bar->Rotation()) << what;
            EXPECT_EQ(left.bar->Position(), read.bar->Position()) << what;
            EXPECT_EQ(left.holder->Position(), read.holder->Position()) << what;
        }
    }
    EXPECT_EQ(left.bar->Position(), read.bar->Position());
    // Whatever the unit, the model and the holder have done, the bar ends up facing as the camera
    // does.
    EXPECT_TRUE(Approximately(left.bar->Forward(), camera * Axis::Forward));
}

TEST_F(SceneTest, ASceneChangeKeepsKeptObjectsAndAppStaticsButARestartDoesNot) {
    Probe& kept = NewProbe("Kept");
    Scene::KeepAcrossLoads(kept.Object());
    const Ref<Probe> other = &NewProbe("Other");
    // Creates an object while the old scene is being taken down. It has to go with that scene and
    // not turn up in the new one.
    other->on["destroy"] = [] { CreateObject("Debris"); };
    GetApp().RequestScene("empty");
    // The request is only noted; the old scene lives on until the next step.
    EXPECT_TRUE(other && GetApp().IsSceneRequested());
    Step();
    // The trace still has its text after the change, as it belongs to the app, and the kept object
    // is a root of the new scene.
    EXPECT_TRUE(!other && Scene::Current().Find("Kept") && !trace->empty());
    EXPECT_EQ(Scene::Current().Find("Debris"), nullptr);

    EXPECT_THROW(LoadScene("nowhere"), ContentError);
    // A scene that can't be loaded leaves the current one in place, under its own name.
    EXPECT_EQ(GetApp().SceneName(), "empty");
    Restart();
    EXPECT_EQ(*trace, "");
}

TEST_F(SceneTest, ASceneLoadedFromAHookTakesEffectAtTheEndOfTheFrame) {
    StartScene("children: {A: {components: {Probe: {}}}, B: {components: {Probe: {}}}}");
    const std::string before = GetApp().SceneName();
    Step();
    // Each load frees the hook's own component, were it done on the spot.
    Find("A").GetComponent<Probe>()->on["frame"] = [this] { GetApp().LoadScene("empty"); };
    // A second load of the same scene, from a hook outside the frame pass, must be put off in the
    // same way and not lead to two changes.
    Find("B").GetComponent<Probe>()->on["focus"] = [this] { GetApp().LoadScene("empty"); };
    TakeTrace();
    GetApp().SetFocused(false);
    EXPECT_EQ(GetApp().SceneName(), before);
    Step();
    // A's hook asks for the new scene, and still B's frame hook and both late hooks run before
    // anything is disabled or destroyed.
    EXPECT_TRUE(
        TakeTrace().ends_with("A.frame B.frame A.late B.late A.disable B.disable A.destroy B.destroy "));
    EXPECT_EQ(GetApp().SceneName(), "empty");
    EXPECT_FALSE(GetApp().IsSceneRequested());
}

} // namespace
} // namespace Engine
