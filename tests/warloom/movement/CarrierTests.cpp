/*
 * Tests units that board a carrier, ride along and get out again. Transport spawns the carrier
 * under test and keeps it in a member; Passenger and Board add units that can be carried. Board
 * adds its unit directly, while other tests let units walk to the door, so boarding is covered
 * both with and without movement. Slots are handed out from a queue, and a slot with a seat shows
 * its rider while one without hides it.
 */
#include "warloom/entities/contracts/IFactionEntityHealth.h"
#include "warloom/movement/MovementTest.h"
#include "warloom/movement/carriers/CarriableUnit.h"
#include "warloom/movement/contracts/IUnitCarrier.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Testing {
namespace {

class CarrierTest : public MovementTest {
protected:
    /// Three slots, of which the first has a seat; its door is two units to its right.
    IUnitCarrier& Transport(const std::string& fields = "", int faction = Player) {
        transport =
            SpawnUnit(Template("Dummy",
                               "UnitCarrier: {code: carrier, capacity: 3, addablePositions: ['@Door'], "
                               "carrierPositions: ['@Seat'], " +
                                   fields + "}",
                               "Door: {position: [2, 0, 0]}, Seat: {position: [0, 2, 0]}"),
                      faction, {});
        return *transport->GetUnitCarrier();
    }
    Ref<Unit> Passenger(Vector3 position, int faction = Player) {
        return SpawnUnit("Dummy", faction, position, "CarriableUnit: {code: carriable}");
    }
    // Skips the walk to the door. The result is returned even when the carrier refuses it, so a
    // test has to ask IsUnitStored where that matters.
    Ref<Unit> Board(int faction = Player) {
        const Ref<Unit> unit = Passenger({5, 0, 0}, faction);
        transport->GetUnitCarrier()->Add(unit, unit->GetCarriableUnit()->GetAddableData(false));
        return unit;
    }
    static int SlotOf(const IUnit* unit) { return unit->GetCarriableUnit()->CurrSlotID(); }

    Ref<Unit> transport;
};

TEST_F(CarrierTest, UnitsChaseItBoardRideAndGetOut) {
    IUnitCarrier& carrier = Transport();
    const Ref<Unit> rider = Passenger({10, 0, 0});
    const Ref<Unit> hidden = Passenger({20, 0, 0});
    // The carrier drives off while the two are on their way, so they have to follow its door
    // instead of a fixed point.
    Send(transport, {0, 0, 5});
    for (const Ref<Unit>& unit : {rider, hidden}) {
        unit->GetCarriableUnit()->SetTarget(TargetData<IEntity>(transport), true);
    }
    ASSERT_TRUE(StepUntil([&] { return carrier.CurrAmount() == 2; }, 10));
    // The rider starts nearer and takes the slot with the seat. The second slot has none, so its
    // unit is switched off while inside.
    EXPECT_FALSE(hidden->Object().IsActive());

    Send(transport, {0, 0, 20});
    ASSERT_TRUE(Arrives(transport, {0, 0, 20}));
    // One more frame lets the rider catch up with its seat, which is 2 above the carrier at (0, 0,
    // 20).
    Step();
    EXPECT_LT(Engine::Distance(At(rider), {0, 2, 20}), 0.15F);
    EXPECT_EQ(Legs(rider).SetTargetLocal(TargetData<IEntity>(Vector3()), true), ErrorMessage::mvtDisabled);

    rider->GetCarriableUnit()->Stop(); // Must not make it miss its ejection.
    carrier.EjectAllAction(false, true);
    for (const Ref<Unit>& unit : {rider, hidden}) {
        // Both leave through the door, which has moved along: (2, 0, 0) + (0, 0, 20).
        EXPECT_LT(Engine::Distance(At(unit), {2, 0, 20}), 0.15F);
        EXPECT_EQ(unit->GetCarriableUnit()->CurrCarrier(), nullptr);
    }
    // Movement was disabled while riding. Both must be able to walk again, including the one that
    // was switched off.
    Send(rider, {10, 0, 20});
    Send(hidden, {10, 0, 25});
    EXPECT_TRUE(Arrives(rider, {10, 0, 20}) && Arrives(hidden, {10, 0, 25}));
}

TEST_F(CarrierTest, AFreedSlotGoesToTheEndAndAFullCarrierRefuses) {
    IUnitCarrier& carrier = Transport();
    // Slot 0 is taken and freed at once. It goes behind 1 and 2, so the following three units get
    // 1, 2 and 0.
    Part<CarriableUnit>(*Board()).EjectAction(true);
    EXPECT_EQ(SlotOf(Board()), 1);
    EXPECT_EQ(SlotOf(Board()), 2);
    const Ref<Unit> last = Board();
    EXPECT_EQ(SlotOf(last), 0);
    EXPECT_EQ(carrier.CanMove(Passenger({}), {}), ErrorMessage::carrierCapacityReached);
    // The carrier is full here as well, so this answer shows that the faction is checked before
    // the capacity. A missing component is likewise named first.
    EXPECT_EQ(carrier.CanMove(Passenger({}, Rival), {}), ErrorMessage::factionMismatch);
    EXPECT_EQ(carrier.CanMove(Walker({}), {}), ErrorMessage::carriableComponentMissing);
    // A unit that dies inside gives up its place, so 2 of 3 remain.
    last->Health()->Destroy(false, nullptr);
    EXPECT_EQ(carrier.CurrAmount(), 2);
}

TEST_F(CarrierTest, AUnitThatCannotBeCarriedStopsAtTheDoor) {
    IUnitCarrier& carrier = Transport();
    // This unit has no component for being carried. It is sent to the carrier as its target all
    // the same, and must stop at the door without being added.
    const Ref<Unit> unit = Walker({10, 0, 0});
    const Vector3 door = carrier.GetAddablePosition(unit);
    Legs(unit).SetTargetLocal(door, 0, {.targetAddableUnit = &carrier, .targetAddableUnitPosition = door});
    EXPECT_TRUE(Arrives(unit, door));
    EXPECT_EQ(carrier.CurrAmount(), 0);
}

TEST_F(CarrierTest, ItCallsTheClosestThatFit) {
    IUnitCarrier& carrier = Transport();
    // One of three slots is taken, so there is room for two of the three units below.
    Board();
    // They are spawned from the farthest to the nearest, so the order of spawning cannot explain
    // the result. From the carrier the distances are 9, 7 and about 5.7. From the door they would
    // be 7, about 7.3 and about 4.5, and the wrong unit would stay behind.
    const Ref<Unit> third = Passenger({9, 0, 0});
    const Ref<Unit> second = Passenger({0, 0, 7});
    const Ref<Unit> first = Passenger({4, 0, 4});
    carrier.CallUnitsAction(true);
    Wait(5);
    EXPECT_TRUE(carrier.IsUnitStored(first) && carrier.IsUnitStored(second));
    // The exact position shows that the unit left over was never sent off.
    EXPECT_EQ(At(third), Vector3(9, 0, 0));
}

TEST_F(CarrierTest, ARiderMayWalkOffWhenThatIsAllowed) {
    IUnitCarrier& carrier = Transport("allowMovementToExitCarrier: true");
    const Ref<Unit> rider = Board();
    Step();
    // The order to move is given while the unit is still inside. It takes the unit out at once and
    // reserves the destination, where a carrier without this setting would refuse.
    Send(rider, {10, 0, 10});
    EXPECT_FALSE(carrier.IsUnitStored(rider));
    EXPECT_TRUE(IsReserved({10, 0, 10}));
    EXPECT_TRUE(Arrives(rider, {10, 0, 10}));
}

// By default the units are put out alive. With ejectOnDestroy off they die and are no longer
// stored. When ejecting all units is not allowed, they neither die nor leave.
TEST_F(CarrierTest, ItsDeathFreesKillsOrKeepsItsUnits) {
    const struct {
        std::string fields;
        bool dies;
        bool stays;
    } cases[] = {
        {"", false, false}, {"ejectOnDestroy: false", true, false}, {"canEjectAllUnits: false", false, true}};
    for (const auto& [fields, dies, stays] : cases) {
        const IUnitCarrier& carrier = Transport(fields);
        // Two units, one with a seat and one hidden, so the outcome is checked for both kinds of
        // slot.
        const std::array units{Board(), Board()};
        transport->Health()->Destroy(false, nullptr);
        for (const Ref<Unit>& unit : units) {
            EXPECT_EQ(unit->Health()->IsDead(), dies) << fields;
            EXPECT_EQ(carrier.IsUnitStored(unit), stays) << fields;
        }
    }
}

TEST_F(CarrierTest, AFreeCarrierBelongsToItsPassengerWhileThatIsInside) {
    IUnitCarrier& carrier = Transport("", Free);
    // The carrier has no faction yet, but a rival unit is still turned away. The player's unit is
    // let in and brings its faction along, and the carrier is free again once that unit has left.
    EXPECT_FALSE(carrier.IsUnitStored(Board(Rival)));
    const Ref<Unit> unit = Board();
    EXPECT_EQ(transport->FactionID(), Player);
    carrier.EjectAction(unit, false, true);
    EXPECT_TRUE(transport->IsFree());
}

TEST_F(CarrierTest, OnlyItsOwnButtonsEject) {
    Write("data/test/Eject.yaml", "{class: EntityComponentTaskUIAsset, data: {code: eject, enabled: true}}");
    IUnitCarrier& carrier = Transport("ejectSingleUnitTaskUI: test/Eject");
    const Ref<Unit> unit = Board();
    // Refused are a foreign prefix, an index past the three slots, a negative one, one that is no
    // number, and an empty code.
    for (const char* code : {"other_0", "eject_3", "eject_-1", "eject_x", ""}) {
        EXPECT_FALSE(carrier.OnTaskUIClick({.data = {.code = code}})) << code;
    }
    std::span<const EntityComponentTaskUIAttributes> buttons;
    std::span<const std::string> hidden;
    ASSERT_TRUE(carrier.OnTaskUIRequest(buttons, hidden));
    // One unit is inside, so one button is offered.
    ASSERT_EQ(buttons.size(), 1U);
    // The click gets a copy of the attributes. The span owns nothing, and ejecting the unit may
    // change the list it refers to.
    EXPECT_TRUE(carrier.OnTaskUIClick(EntityComponentTaskUIAttributes(buttons[0])));
    EXPECT_FALSE(carrier.IsUnitStored(unit));
    EXPECT_EQ(unit->GetCarriableUnit()->SetTarget(nullptr, {true, false, false}), ErrorMessage::invalid);
}

} // namespace
} // namespace Testing
