/*
 * Runs animators on a small controller and a worker model, through real frames of a scene. Most
 * tests call Start, set parameters or play a state, let time pass with Wait in seconds or Step in
 * frames, and read the state back. Blows records the events that the Attack clip fires, and
 * StateWatch records what a component sees of the state in its own frame. The expected numbers
 * follow from the clip lengths noted above AnimatorTest and from the controller that Start writes.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Workers.h"
#include "engine/render/MeshRenderer.h"

#include "support/AppTest.h"
#include "support/Near.h"

namespace {

using namespace Engine;

struct Blows final : Component {
    static void Describe(Class<Blows>& type) { type.Action("Strike", &Blows::Strike); }

    void Strike() {
        if (struck) {
            struck->push_back(this);
        }
        // Destroys the object from inside the animator's own event call. It has to come last,
        // since this component goes with the object and no member may be touched afterwards.
        if (++count == fatal) {
            DestroyNow(&Object());
        }
    }

    int count = 0;
    // The count is at least 1 when compared, so -1 means that no blow is fatal.
    int fatal = -1;
    std::vector<const Blows*>* struck = nullptr; ///< Where each blow is noted, in the order they land.
};

/// What its frames saw of the animator's state; with `rests`, it rests between the animator's changes.
struct StateWatch final : Component {
    static void Describe(Class<StateWatch>& type) { type.Field("rests", &StateWatch::rests); }

    void OnWake() override {
        if (rests) {
            // A resting watch gets no frames of its own, so this request is what brings it back
            // after a change.
            GetComponent<Animator>()->WakeOnStateChange(*this, FramePass::frame);
        }
    }
    void OnFrame() override {
        const Animator& animator = *GetComponent<Animator>();
        seen = animator.StateName() + (animator.IsInTransition() ? " fading" : "");
        if (rests) {
            // Rests again after every frame it sees, so each further look needs a new wake.
            RestInPass(FramePass::frame, false);
        }
    }

    bool rests = false;
    std::string seen;
};

/// The worker's clips last: Idle 2 s, Walk 0.6 s, Attack 0.6 s, Work 0.8 s, Death 1 s.
class AnimatorTest : public Testing::AppTest {
protected:
    void Register(ClassRegistry& classes) override { classes.Add<Blows, StateWatch>(); }

    // Run plays Walk at double speed, so it lasts 0.3 s instead of 0.6. Attack strikes halfway,
    // 0.3 s in, and returns to Idle after two playings, 1.2 s. Death can cut in from any state and
    // does not loop.
    Animator& Start() {
        Write("data/Unit.yaml", R"(
            class: AnimatorController
            bools: [Moving, Dead, Busy]
            triggers: [Strike]
            states:
              Idle:
                transitions: [{to: Run, when: {Moving: true}, seconds: 0.5}, {to: Attack, when: {Strike: true}, seconds: 0}]
              Run: {clip: Walk, speed: 2, transitions: [{to: Idle, when: {Moving: false}}]}
              Attack: {onEnter: {Busy: true}, onExit: {Busy: false}, transitions: [{to: Idle, after: 2, seconds: 0}]}
              Death: {loop: false}
            fromAnyState: [{to: Death, when: {Dead: true}, seconds: 0}])");
        StartScene(R"(
            children:
              Unit:
                model: worker.glb
                components:
                  Animator: {controller: Unit, events: [{clip: Attack, at: 0.5, calls: [{call: Blows.Strike}]}]}
                  Blows: {}
                children:
                  Muzzle: {node: Muzzle, components: {ModelNode: {link: follows}}})");
        return Find<Animator>("Unit");
    }
};

TEST_F(AnimatorTest, TheOldStateIsCurrentUntilTheFadeEnds) {
    Animator& animator = Start();
    Wait(1);
    // One second into the two seconds of Idle.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5F, 0.001F);
    animator.SetBool("Moving", true);
    // A name the controller does not declare is ignored and reads back as false.
    animator.SetBool("Unknown", true);
    EXPECT_TRUE(animator.GetBool("Moving") && !animator.GetBool("Unknown"));
    // The fade takes 0.5 s: at 0.3 s Idle is still the current state, and at 0.6 s Run has taken
    // over.
    Wait(0.3);
    EXPECT_TRUE(animator.IsInState("Idle") && animator.IsInTransition());
    Wait(0.3);
    EXPECT_TRUE(animator.IsInState("Run") && !animator.IsInTransition());
    EXPECT_FLOAT_EQ(animator.StateLength(), 0.3F);

    const float before = animator.NormalizedTime();
    // At half speed the 0.3 s of Run take 0.6 s, so this wait adds exactly one playing.
    animator.SetSpeed(0.5F);
    Wait(0.6);
    EXPECT_NEAR(animator.NormalizedTime() - before, 1, 0.001F);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndTheStateReportsBackAndCallsItsEvents) {
    Animator& animator = Start();
    animator.SetTrigger("Strike");
    // The trigger can be read until a transition uses it, which happens in the next step.
    EXPECT_TRUE(animator.GetBool("Strike"));
    Step();
    EXPECT_TRUE(animator.IsInState("Attack") && animator.GetBool("Busy") && !animator.GetBool("Strike"));
    // The event is due at 0.3 s, so nothing has struck yet at 0.2.
    Wait(0.2);
    EXPECT_EQ(Find<Blows>("Unit").count, 0);
    // Long enough for both playings, with blows at 0.3 s and 0.9 s, and for the return to Idle,
    // which clears Busy through onExit.
    Wait(3);
    EXPECT_EQ(Find<Blows>("Unit").count, 2);
    EXPECT_TRUE(animator.IsInState("Idle") && !animator.GetBool("Busy"));

    // The third blow destroys the unit while its animator is calling events. The animator
    // reference is dead after the wait, so the check goes through the scene.
    Find<Blows>("Unit").fatal = 3;
    animator.Play("Attack");
    Wait(1);
    EXPECT_EQ(Scene::Current().Find("Unit"), nullptr);
}

TEST_F(AnimatorTest, DeathCutsIntoAFadeAndHoldsItsLastPose) {
    Animator& animator = Start();
    animator.SetBool("Moving", true);
    // Three frames leave the half-second fade from Idle to Run unfinished, so Death has to
    // interrupt it.
    Step(3);
    const Vector3 standing = Find("Unit/Muzzle").Position();
    animator.SetBool("Dead", true);
    Step();
    EXPECT_EQ(animator.StateName(), "Death");
    Wait(1.2);
    const Vector3 lying = Find("Unit/Muzzle").Position();
    Wait(0.4);
    // Time runs on past the end of a clip that does not loop, 1.2 + 0.4 = 1.6 playings of one
    // second, while the pose stays at the last one.
    EXPECT_NEAR(animator.NormalizedTime(), 1.6F, 0.001F);
    EXPECT_TRUE(Testing::Near(Find("Unit/Muzzle").Position(), lying));
    // Shows that the body did fall; otherwise two equal positions would prove nothing.
    EXPECT_FALSE(Testing::Near(lying, standing, 0.5F));

    animator.Play("Idle");
    animator.PlayFrom("Death", 2); // A fall that was under way goes on from where it was.
    Step();
    EXPECT_TRUE(Testing::Near(Find("Unit/Muzzle").Position(), lying));
}

TEST_F(AnimatorTest, AnOverrideSwapsTheClipAndKeepsTheProgress) {
    Animator& animator = Start();
    Write("data/Mining.yaml", "{class: AnimatorOverrideController, clips: {Attack: Work}}");
    animator.Play("Attack");
    Wait(0.2);
    animator.SetOverrideController(&Content::Current().Load<AnimatorOverrideController>("Mining"));
    EXPECT_FLOAT_EQ(animator.StateLength(), 0.8F);
    // Progress is kept as a fraction, not in seconds: 0.2 s of 0.6 is a third and stays a third of
    // the 0.8 s clip, where keeping the seconds would give a quarter.
    EXPECT_NEAR(animator.NormalizedTime(), 1.0F / 3, 0.001F);
    animator.SetOverrideController(nullptr);
    EXPECT_FLOAT_EQ(animator.StateLength(), 0.6F);

    // Playing an unknown state logs an error and leaves the current one running.
    animator.Play("Dance");
    EXPECT_EQ(Logged("has no state 'Dance'"), 1);
    EXPECT_EQ(animator.StateName(), "Attack");
}

TEST_F(AnimatorTest, AStateEnteredAfterItsRendererWentHasNoClip) {
    Animator& animator = Start();
    // The renderer has to go before Play, since the state looks for its clip when it is entered.
    DestroyNow(animator.GetComponent<MeshRenderer>());
    animator.Play("Attack");
    EXPECT_FLOAT_EQ(animator.StateLength(), 1) << "a state without a clip lasts a second";
}

// The running animators' states lie side by side: the one that leaves hands its place to another, and each
// keeps its own state through that.
TEST_F(AnimatorTest, ADisabledAnimatorKeepsItsStateAndTheOthersTheirs) {
    Animator& first = Start();
    Wait(0.5);
    // The copy starts Idle from the beginning: it runs 0.5 s and then 1 s, which gives 0.75 of the
    // clip below. The first animator stops after 1 s in all, at 0.5.
    Animator& second = *Instantiate(first.Object()).GetComponent<Animator>();
    second.SetBool("Busy", true);
    Wait(0.5);
    first.SetEnabled(false);
    // A parameter set while the animator is disabled is kept, but it starts no transition until
    // the animator is enabled again.
    first.SetBool("Moving", true);
    Wait(1);
    EXPECT_NEAR(first.NormalizedTime(), 0.5F, 0.02F);
    EXPECT_NEAR(second.NormalizedTime(), 0.75F, 0.02F);
    EXPECT_TRUE(first.IsInState("Idle") && !first.GetBool("Busy"));
    EXPECT_TRUE(second.GetBool("Busy") && !second.GetBool("Moving"));

    first.SetEnabled(true);
    Wait(0.6);
    EXPECT_TRUE(first.IsInState("Run"));
    EXPECT_TRUE(second.IsInState("Idle") && second.GetBool("Busy"));
}

// The animators step on several threads; their events and their watchers' wakes must still follow the
// order of the roster, frame by frame, as on one thread.
TEST_F(AnimatorTest, ManyAnimatorsCallTheirEventsInTheRostersOrderOnFourThreads) {
    const int threadsBefore = Workers::Count();
    Workers::SetCount(4);
    Animator& first = Start();
    std::vector<Animator*> animators{&first};
    std::vector<const Blows*> struck;
    std::vector<const Blows*> expected;
    for (int i = 1; i < 1500; ++i) {
        animators.push_back(Instantiate(first.Object()).GetComponent<Animator>());
    }
    for (std::size_t i = 0; i < animators.size(); ++i) {
        animators[i]->GetComponent<Blows>()->struck = &struck;
        // Struck in waves, so that each frame's blows fall on animators spread over the roster.
        animators[i]->PlayFrom("Attack", 0.013F + static_cast<float>(i % 7) * 0.07F);
    }
    int crowdedFrames = 0;
    for (int frame = 0; frame < 15; ++frame) { // All within the attack's first playing.
        std::vector<float> before;
        for (const Animator* animator : animators) {
            before.push_back(animator->NormalizedTime());
        }
        struck.clear();
        Step();
        expected.clear();
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // The rounded value rises in the frame that passes 0.5: going from 0.48 to 0.53 turns
            // 0 into 1. Landing exactly on 0.5 still gives 0, so that blow is expected one frame
            // later.
            if (std::ceil(animators[i]->NormalizedTime() - 0.5F) > std::ceil(before[i] - 0.5F)) {
                expected.push_back(animators[i]->GetComponent<Blows>());
            }
        }
        // Compares the order as well as the members, since expected is filled in the order of the
        // roster.
        ASSERT_EQ(struck, expected) << "frame " << frame;
        crowdedFrames += struck.size() > 100 ? 1 : 0;
    }
    Workers::SetCount(threadsBefore);
    // Guards the test itself: with few blows in a frame, the order could come out right by chance.
    EXPECT_GE(crowdedFrames, 5);
}

TEST_F(AnimatorTest, AControllerWithAWrongNameIsRefused) {
    GetApp();
    int written = 0;
    // One mistake each: no states at all, a transition to a missing state, an undeclared parameter
    // in a condition, another in onEnter, and a speed of zero.
    for (const char* states :
         {"{}", "{A: {transitions: [{to: B}]}}", "{A: {transitions: [{to: A, when: {X: true}}]}}",
          "{A: {onEnter: {X: true}}}", "{A: {speed: 0}}"}) {
        const std::string name = Format("Wrong{0}", ++written);
        Write(Format("data/{0}.yaml", name), Format("class: AnimatorController\nstates: {0}", states));
        EXPECT_THROW((void)Content::Current().Load<AnimatorController>(name), ContentError) << states;
    }
}

TEST_F(AnimatorTest, AWatcherThatRestsIsWokenByEveryChangeOfTheStateOrTheFade) {
    Animator& animator = Start();
    Scene::Current().Find("Unit")->AddComponent<StateWatch>([](StateWatch& watch) { watch.rests = true; });
    Scene::Current().Find("Unit")->AddComponent<StateWatch>();
    const std::vector<StateWatch*> watches = Scene::Current().Find("Unit")->GetComponents<StateWatch>();
    ASSERT_EQ(watches.size(), 2U);
    // The first watch rests and the second looks every frame, so a missed wake shows up as a
    // difference between them. A failed ASSERT leaves only this lambda, and the test goes on.
    const auto stepAndCompare = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            ASSERT_EQ(watches[0]->seen, watches[1]->seen) << "frame " << frame;
        }
    };
    stepAndCompare(3);
    animator.SetBool("Moving", true); // A fade of half a second into Run, and its end.
    stepAndCompare(40);
    EXPECT_EQ(watches[0]->seen, "Run");
    animator.SetBool("Moving", false);
    stepAndCompare(3);
    animator.SetTrigger("Strike"); // No fade, then back after two playings.
    stepAndCompare(90);
    // Play changes the state without a transition, and that has to wake the resting watch too.
    animator.Play("Death");
    stepAndCompare(2);
    EXPECT_EQ(watches[0]->seen, "Death");
}

} // namespace
