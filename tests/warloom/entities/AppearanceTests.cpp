/*
 * Checks how units and effects look while a match runs: pooled effects, animator states and
 * speeds, clips worn during work, and the handlers that carry a model child's settings over to
 * another object. The match tests spawn units from small templates with YAML overrides, call
 * services or components directly or let time pass, and then read the animator or scene object.
 * The time modifier is reached through a shared service, so setting it also changes animators that
 * already exist. The last two tests build a small scene instead and drive the handlers by hand,
 * caching the first object before they show the next.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "warloom/MatchTest.h"
#include "warloom/entities/contracts/IAnimatorController.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/entities/model/ModelChildAnimatorHandler.h"
#include "warloom/entities/model/ModelChildRendererHandler.h"
#include "warloom/entities/model/ModelChildTransformHandler.h"
#include "warloom/match/contracts/ITimeModifier.h"

namespace Testing {
namespace {

using AppearanceTest = MatchTest;

TEST_F(AppearanceTest, AnEffectRunsFadesAndIsReusedAtTheSpeedOfTheMatch) {
    auto* fading = Template("Spark", "EffectObject: {disableTime: 1}").GetComponent<IEffectObject>();
    auto& pool = Service<IEffectObjectPool>();
    // Set before the spawn, so the effect lives its whole life at double speed: the checks below
    // fall at 0.4, 0.9 and 1.1 seconds, and by the last it has both run and faded.
    Service<ITimeModifier>().SetModifier(2, false);
    IEffectObject& effect = *pool.Spawn(fading, Vector3(1, 2, 3));
    Wait(0.4);
    EXPECT_EQ(effect.State(), EffectObjectState::running);
    Wait(0.5);
    EXPECT_EQ(effect.State(), EffectObjectState::disabling);
    Wait(0.2);
    // The pool files its active effects under "spark" in lower case, although the template is
    // called "Spark".
    EXPECT_TRUE(pool.ActiveDic().At("spark").empty());
    // Comparing addresses shows that the same object came back, not a fresh copy with equal
    // settings.
    EXPECT_EQ(pool.Spawn(fading, Vector3()), &effect);
}

TEST_F(AppearanceTest, AFlashStartsWithItsEffectsFirstSpawn) {
    auto* blinking = Template("Spark", R"(FlashEffectObject: {flashingObject: '@Glow', cycleDuration: 0.3},
        EffectObject: {enableEvent: [{call: FlashEffectObject.EnableFlash}]})",
                              "Glow: {}")
                         .GetComponent<IEffectObject>();
    const SceneObject& glow = Service<IEffectObjectPool>().Spawn(blinking, Vector3())->Object().Child(0);
    EXPECT_FALSE(glow.IsActiveSelf());
    // One and a half cycles of 0.3: the glow has been switched once, at 0.3, and is not due again
    // until 0.6, so a frame more or less cannot change the answer.
    Wait(0.45);
    EXPECT_TRUE(glow.IsActiveSelf());
}

TEST_F(AppearanceTest, AFlinchRunsToItsEndAndDeathIsFinal) {
    const auto unit =
        SpawnUnit("Dummy", Player, {},
                  "UnitAnimatorController: {damageAnimationEnabled: true, damageAnimationDuration: 0.5}");
    IAnimatorController& controller = *unit->AnimatorController();
    unit->Health()->Add({-1, nullptr});
    // Asked for during the flinch that the lost health point began. The request must not cut the
    // flinch short: at 0.3 of its 0.5 seconds the state is still inTakeDamage, and at 0.8 the unit
    // is back in idle.
    controller.SetState(AnimatorState::inProgress);
    Wait(0.3);
    EXPECT_EQ(controller.CurrState(), AnimatorState::inTakeDamage);
    Wait(0.5);
    EXPECT_TRUE(controller.GetAnimator()->GetBool("IsIdle"));

    Service<ITimeModifier>().SetModifier(0.5F, false);
    EXPECT_EQ(controller.GetAnimator()->Speed(), 0.5F);

    unit->Health()->Destroy(false, nullptr);
    // The controller and its animator are still used after the death, so this way of destroying
    // must leave them in place. Once dead, a request for idle changes neither flag.
    controller.SetState(AnimatorState::idle);
    EXPECT_TRUE(controller.GetAnimator()->GetBool("IsDead"));
    EXPECT_FALSE(controller.GetAnimator()->GetBool("IsIdle"));
}

TEST_F(AppearanceTest, AUnitsStatesSetTheParametersOfItsOwnAnimatorsController) {
    // The same parameters in another order, some of them left out, beside the usual controller.
    Write("data/test/OtherStates.yaml", "{class: AnimatorController, bools: [IsInProgress, IsMoving, "
                                        "InMvtState, IsIdle], states: {Idle: {}}}");
    const auto usual = SpawnUnit("Dummy", Player, {});
    const auto other = SpawnUnit(Template("Dummy", "UnitAnimatorController: {animator: '@Other'}",
                                          "Other: {components: {Animator: {controller: test/OtherStates}}}"),
                                 Player, {4, 0, 0});
    for (const AnimatorState state :
         {AnimatorState::moving, AnimatorState::inProgress, AnimatorState::idle}) {
        // The units take turns within each state, so a parameter position remembered from one
        // controller and used on the other would set the wrong flag here.
        for (const Ref<Unit>& unit : {usual, other}) {
            IAnimatorController& controller = *unit->AnimatorController();
            controller.SetState(state);
            const Engine::Animator& animator = *controller.GetAnimator();
            EXPECT_EQ(animator.GetBool("IsMoving"), state == AnimatorState::moving);
            EXPECT_EQ(animator.GetBool("InMvtState"), state == AnimatorState::moving);
            EXPECT_EQ(animator.GetBool("IsInProgress"), state == AnimatorState::inProgress);
            EXPECT_EQ(animator.GetBool("IsIdle"), state == AnimatorState::idle);
            // The second controller does not declare IsDead at all; reading a parameter that it
            // lacks must give false.
            EXPECT_FALSE(animator.GetBool("IsDead"));
        }
    }
}

TEST_F(AppearanceTest, AnyAnimatorOnAnEntityCanFollowTheSpeedOfTheMatch) {
    // Set before the spawn, so the component has to pick up a speed already in force as well as
    // the later change.
    Service<ITimeModifier>().SetModifier(2, false);
    const auto unit = SpawnUnit(Template("Dummy", "", R"(
        Flag: {components: {Animator: {controller: test/UnitStates, speed: 1.5}, TimeModifiedAnimator: {}}},
        Bare: {components: {TimeModifiedAnimator: {}}})"),
                                Player, {});
    // Logged once, for Bare, which has no Animator beside the component; Flag has one.
    EXPECT_EQ(Logged("[TimeModifiedAnimator] The gameobject where this component is attached must have an "
                     "'Animator' component attached to it!"),
              1);
    const Engine::Animator& flag = *Ref(unit->Object().Find("Flag")->GetComponent<Engine::Animator>());
    EXPECT_EQ(flag.Speed(), 3);
    Service<ITimeModifier>().SetModifier(0.5F, false);
    // Worked out from the animator's own speed, not from the last result: 1.5 * 0.5 = 0.75, where
    // scaling the 3 from above would give 1.5.
    EXPECT_EQ(flag.Speed(), 0.75F);
}

TEST_F(AppearanceTest, AUnitWearsItsTasksClipsOnlyWhileAtWork) {
    Write("data/Swing.yaml", "{class: AnimatorOverrideController, clips: {Work: Swing}}");
    // With 20 health the dummy falls to one strike, so the soldier's work is over well within the
    // second waited below.
    SpawnUnit("Dummy", Free, {0, 0, 1.2F}, "UnitHealth: {initialHealth: 20}");
    const auto soldier =
        SpawnUnit("Soldier", Player, {}, "UnitAttack: {progressOverrideController: {items: [Swing]}}");
    const Engine::Animator& animator = *soldier->AnimatorController()->GetAnimator();
    ASSERT_TRUE(StepUntil([&] { return animator.GetBool("IsInProgress"); }, 1));
    EXPECT_NE(animator.OverrideController(), nullptr);
    Wait(1);
    EXPECT_EQ(animator.OverrideController(), nullptr);
}

TEST_F(AppearanceTest, AUnitThatWalksOnFromItsWorkTakesItsClipsOffOnlyWhenItComesToRest) {
    Write("data/Swing.yaml", "{class: AnimatorOverrideController, clips: {Work: Swing}}");
    // Without peace time a Rival can be attacked from the start; the dummy stands a little off the
    // soldier's way to z = 30.
    StartMatch("GameManager: {peaceTimeDuration: 0}");
    const auto dummy = SpawnUnit("Dummy", Rival, {3, 0, 8}, "UnitHealth: {initialHealth: 20}");
    const auto soldier =
        SpawnUnit("Soldier", Free, {}, "UnitAttack: {progressOverrideController: {items: [Swing]}}");
    const Engine::Animator& animator = *soldier->AnimatorController()->GetAnimator();
    soldier->move({0, 0, 30}, false, true, true, false);
    ASSERT_TRUE(StepUntil([&] { return HealthOf(dummy) == 0; }, 10));
    // Long enough for the soldier to leave its strike and walk on. The clips stay on for now,
    // because it is rest that takes them off, not the end of the work.
    Wait(0.5);
    ASSERT_FALSE(soldier->IsIdle());
    EXPECT_NE(animator.OverrideController(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return soldier->IsIdle(); }, 20));
    Step(2);
    EXPECT_EQ(animator.OverrideController(), nullptr);
}

TEST_F(AppearanceTest, ACachedChildMovesWithItsModelAndIsShownAsItWasLeft) {
    StartScene("children: {Model: {children: {Arm: {position: [1, 0, 0]}, Spare: {}}}}");
    ModelChildTransformHandler arm(Find("Model"), Find("Model/Arm"), 0);
    arm.SetActiveCached(true, false);
    // Caching keeps the arm's place relative to the model. When the model then moves to z = 5, the
    // position is worked out as (1, 0, 5) without the arm being touched.
    arm.Cache();
    Find("Model").SetPosition({0, 0, 5});
    EXPECT_EQ(arm.Position(), Vector3(1, 0, 5));

    SceneObject& spare = Find("Model/Spare");
    arm.Show(spare);
    EXPECT_EQ(spare.LocalPosition(), Vector3(1, 0, 0));
    // The handler's flag and the object's own are opposites here: after SetActiveCached(true,
    // false) the handler reports active while the shown object is off, and passing false turns the
    // object on.
    EXPECT_FALSE(spare.IsActiveSelf());
    EXPECT_TRUE(arm.IsActive());
    arm.SetActiveCached(false, false);
    EXPECT_TRUE(spare.IsActiveSelf());
}

TEST_F(AppearanceTest, WhatIsSetOnACachedRendererOrAnimatorReachesTheNextOne) {
    StartScene("children: {Body: {count: 2, components: {MeshRenderer: {shape: cube}, Animator: {controller: "
               "test/UnitStates}}}}");
    ModelChildRendererHandler skin(Find<Engine::MeshRenderer>("Body"), 0);
    ModelChildAnimatorHandler motion(Find<Engine::Animator>("Body"), 0);
    skin.Cache();
    motion.Cache();
    // Set after caching and before another object is shown, so the handlers have to hold these
    // values themselves and apply them in Show.
    EXPECT_TRUE(skin.SetColor(0, Color::Red));
    EXPECT_FALSE(skin.SetMaterial(1, nullptr));
    motion.SetBool("IsMoving", true);

    skin.Show(Find<Engine::MeshRenderer>("Body (1)"));
    motion.Show(Find<Engine::Animator>("Body (1)"));
    EXPECT_EQ(Find<Engine::MeshRenderer>("Body (1)").GetColor(0), Color::Red);
    EXPECT_TRUE(Find<Engine::Animator>("Body (1)").GetBool("IsMoving"));
    // The first body's animator never received the value: what is set while cached goes to the
    // object shown next, not back to the old one.
    EXPECT_FALSE(Find<Engine::Animator>("Body").GetBool("IsMoving"));
}

} // namespace
} // namespace Testing
