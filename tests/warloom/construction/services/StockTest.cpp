/*
 * Checks the resource stocks of factions, the resources placed on the map and the generators that
 * fill a stock. SetUp writes three resource types and starts a match whose map knows them along
 * with gold. Tests build amounts with Of, change them through the resource manager and read them
 * from the handler that Stock finds. Affordable probes what a faction can pay, which reservations
 * and the need ratio alter without touching the stock. Mine adds a generator that produces ore
 * over time and pays out either by itself or on collection.
 */
#include "warloom/MatchTest.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/construction/resources/ResourceGenerator.h"
#include "warloom/entities/contracts/InitResourceParameters.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Testing {
namespace {

class StockTest : public MatchTest {
protected:
    // The types are written before StartMatch because the scene text refers to them by name. The
    // leading ~ in the map's list is an empty entry that the manager must step over.
    void SetUp() override {
        Write("data/Coin.yaml",
              "{class: ResourceTypeInfo, key: coin, itemType: Coin, startingAmount: {amount: 100}}");
        Write("data/Ore.yaml", "{class: ResourceTypeInfo, key: ore, hasCapacity: true, capacityType: "
                               "simpleLimit, startingAmount: {capacity: 100}}");
        // Seven of ten are used, so three are free. Unlike ore, this type names no capacityType,
        // and its amount may pass its capacity.
        Write("data/Beds.yaml", "{class: ResourceTypeInfo, key: beds, hasCapacity: true, startingAmount: "
                                "{amount: 7, capacity: 10}}");
        Write("data/Collect.yaml", "{class: EntityComponentTaskUIAsset, data: {code: collect}}");
        StartMatch("ResourceManager: {mapResourceTypes: [~, test/Gold, Coin, Ore, Beds]}");
    }

    IResourceManager& Stocks() { return Service<IResourceManager>(); }
    // An unknown key gives an input without a type, so a mistyped key shows up as an invalid
    // resource and not as a zero amount.
    ResourceInput Of(std::string_view key, int amount, int capacity = 0) {
        return {Stocks().TryGetResourceTypeWithKey(key), {amount, capacity}};
    }
    IFactionResourceHandler& Stock(std::string_view key, int faction = Player) {
        return *Stocks().FactionResources(faction)->FindHandler(Stocks().TryGetResourceTypeWithKey(key));
    }
    /// The largest cost that the player can meet.
    int Affordable(std::string_view key) {
        int amount = 0;
        // Tries costs of 1, 2, 3 and so on until one is refused. With 7 of 10 beds used, 3 passes
        // and 4 fails, so the answer is 3. The bound of 1000 ends the loop for a stock that never
        // refuses.
        while (amount < 1000 && Stocks().HasResources(Of(key, amount + 1), Player)) {
            ++amount;
        }
        return amount;
    }

    /// It makes 4 ore a second.
    ResourceGenerator& Mine(std::string_view fields) {
        return Part<ResourceGenerator>(*SpawnBuilding(
            "Building", Player, {},
            Format("ResourceGenerator: {{code: mine, collectionTaskUI: Collect, resources: [{{type: Ore, "
                   "value: {{amount: 4}}}}], {0}}}",
                   fields)));
    }
    static bool OffersCollection(IEntityComponent& mine) {
        std::span<const EntityComponentTaskUIAttributes> buttons;
        std::span<const std::string> hidden;
        // The request may succeed with an empty list, so both parts are needed.
        return mine.OnTaskUIRequest(buttons, hidden) && !buttons.empty();
    }
};

TEST_F(StockTest, OnlyASimpleLimitClipsAndTheRestComesBack) {
    constexpr int Most = std::numeric_limits<int>::max();
    struct Case {
        const char* key;
        ResourceTypeValue start, change, end;
        int reported, rest;
    };
    // The capacity changes before the amount is clipped. Ore at 90 of 100 takes 10 of 25 and
    // returns 15, but takes all 20 when the capacity grows by 20 as well. Shrinking 80 of 100 by
    // 10 and the capacity by 50 leaves 70 against 50, so 20 comes back and -30 is reported.
    for (const Case& c : {Case{"ore", {90, 100}, {25, 0}, {100, 100}, 10, 15},
                          Case{"ore", {90, 100}, {20, 20}, {110, 120}, 20, 0},
                          Case{"ore", {80, 100}, {-10, -50}, {50, 50}, -30, 20},
                          Case{"beds", {5, 10}, {1000, -15}, {1005, 0}, 1000, 0},
                          Case{"gold", {20, 0}, {-30, 0}, {0, 0}, -30, 0},
                          Case{"gold", {20, 0}, {Most, 0}, {Most, 0}, Most, 0}}) {
        SCOPED_TRACE(Format("{0} {1}", c.key, c.change.amount));
        IFactionResourceHandler& stock = Stock(c.key);
        // The start value is set before the subscription, so it does not appear in the reports.
        Stocks().SetResource(Player, Of(c.key, c.start.amount, c.start.capacity));
        // The handler writes to this round's `reports`, and several cases share one stock, so each
        // round needs a watcher of its own.
        Engine::Tracked watcher;
        std::vector<int> reports;
        stock.FactionResourceAmountUpdated.Subscribe(
            &watcher,
            [&](auto&, const ResourceUpdateEventArgs& args) { reports.push_back(args.updateValue.amount); });

        EXPECT_EQ(Stocks().UpdateResource(Player, Of(c.key, c.change.amount, c.change.capacity), true),
                  c.rest);
        EXPECT_EQ(stock.Amount(), c.end.amount);
        EXPECT_EQ(stock.Capacity(), c.end.capacity);
        // One report per update, holding the change and not the end value. Gold at 20 less 30
        // stops at 0 but reports -30; gold at 20 plus the largest int stays at that largest int
        // instead of wrapping round.
        EXPECT_EQ(reports, std::vector{c.reported});
    }
    EXPECT_EQ(Gold(Rival), 0);

    // Beds at 10 of 10 do not count as having reached a limit, since that holds for a simple
    // limit. The player's ore was left at 50 of 50 by the third case, while the rival's is still
    // empty.
    Stocks().SetResource(Player, Of("beds", 10, 10));
    EXPECT_FALSE(Stocks().HasResourceTypeReachedLimitCapacity(Stock("beds").Type(), Player));
    EXPECT_TRUE(Stocks().HasResourceTypeReachedLimitCapacity(Stock("ore").Type(), Player));
    EXPECT_FALSE(Stocks().HasResourceTypeReachedLimitCapacity(Stock("ore").Type(), Rival));
}

TEST_F(StockTest, ReservationsLowerWhatIsAffordableAndLeaveTheStock) {
    const std::vector held{Of("coin", 30), Of("beds", 0, 1)};
    Stocks().UpdateReserveResources(held, Player);
    // 100 coins less 30 held leave 70, and 3 free beds less 1 held leave 2.
    EXPECT_EQ(Affordable("coin"), 70);
    EXPECT_EQ(Affordable("beds"), 2);
    EXPECT_EQ(Stock("coin").Amount(), 100);

    Stocks().ReleaseResources(held, Player);
    Stocks().ReleaseResources(held, Player);
    EXPECT_EQ(Affordable("coin"), 100) << "a second release must not make credit";
    EXPECT_EQ(Affordable("beds"), 3);
    // The coin is affordable, but a capacity of 11 exceeds 10, and one unmet entry refuses the
    // whole list.
    EXPECT_FALSE(Stocks().HasResources(std::vector{Of("coin", 1), Of("beds", 1, 11)}, Player));

    // At a ratio of 0.5 a cost of 200 needs 100 coins. The ratio of 1.7 is held at 1; otherwise
    // just 58 would be affordable.
    Stocks().FactionResources(Player)->SetResourceNeedRatio(0.5F);
    EXPECT_EQ(Affordable("coin"), 200);
    Stocks().FactionResources(Player)->SetResourceNeedRatio(1.7F);
    EXPECT_EQ(Affordable("coin"), 100);
}

TEST_F(StockTest, TheHostHearsOfChangesToItsOwnItems) {
    ResourceInput requirement = Of("coin", 20);
    requirement.nonConsumable = true;
    // The last argument says whether to add or to take. The non-consumable entry changes no stock,
    // so the host hears of 10 coins and not of 30.
    Stocks().UpdateResource(Player, std::vector{Of("coin", 10), Of("gold", 5), requirement}, true);
    // The player has 110 coins, yet the host hears the full -500.
    Stocks().UpdateResource(Player, Of("coin", 500), false);
    Stocks().SetResource(Player, Of("coin", 3));
    // A non-consumable input does not set the stock either: it stays at 3 instead of becoming 20.
    Stocks().SetResource(Player, requirement);
    Stocks().UpdateResource(Rival, Of("coin", 8), false);
    // The free faction has no stock, which is logged, but the host still hears of the 7 coins.
    Stocks().UpdateResource(Free, Of("coin", 7), true);

    const auto coins = [](const std::vector<TestHost::ResourceChange>& changes) {
        std::vector<int> amounts;
        for (const auto& [itemType, amount] : changes) {
            EXPECT_EQ(itemType, ItemType::Coin);
            amounts.push_back(amount);
        }
        return amounts;
    };
    EXPECT_EQ(coins(Host().localChanges), (std::vector{10, -500}));
    EXPECT_EQ(coins(Host().otherChanges), (std::vector{-8, 7}));
    EXPECT_EQ(Stock("coin").Amount(), 3);
    EXPECT_EQ(Stock("coin", Rival).Amount(), 92);
    EXPECT_EQ(Logged("Faction ID '-1' does not have a resources manager"), 1);
}

TEST_F(StockTest, ATypeThatIsMissingOrNotOfTheMapIsLoggedAndChangesNothing) {
    // Made in the first match and kept, so that it can be used after the next match has started
    // without this type on its map.
    const ResourceInput coins = Of("coin", 5);
    // Keys are matched by case: the key is "coin", while "Coin" is the name of the file and of the
    // item type.
    EXPECT_EQ(Stocks().TryGetResourceTypeWithKey("Coin"), nullptr);
    EXPECT_EQ(Stocks().UpdateResource(Rival, ResourceInput{}, true), 0);
    EXPECT_EQ(Logged("with an invalid resource type!"), 1);
    EXPECT_TRUE(Host().otherChanges.empty());

    StartMatch();
    Stocks().UpdateResource(Player, coins, true);
    EXPECT_FALSE(Stocks().HasResources(coins, Player));
    // Once for the update and once for the question whether the player can pay.
    EXPECT_EQ(Logged("Resource 'coin' is not defined"), 2);
    EXPECT_TRUE(Host().localChanges.empty());
}

TEST_F(StockTest, PlacedAndCreatedResourcesAreListedUntilTheyDie) {
    StartMatch("ResourceManager: {resourcesParent: '@/Fields'}",
               "Fields: {children: {Vein: {base: test/Deposit}}}");
    Stocks().CreateResource(*Template("Deposit").GetComponent<IResource>(), {5, 0, 5}, {},
                            {{.factionID = Free, .free = true}});
    // A list of its own, so the second entry can still be compared after the first has died. The
    // placed resource comes before the created one.
    const std::vector<IResource*> resources = Stocks().AllResources();
    ASSERT_EQ(resources.size(), 2);
    EXPECT_TRUE(resources[0]->IsFree());
    EXPECT_EQ(resources[1]->Object().Position().x, 5);

    resources[0]->Health()->Destroy(false, nullptr);
    EXPECT_EQ(Stocks().AllResources(), std::vector{resources[1]});
}

TEST_F(StockTest, AGeneratorWaitsForItsCostAndCountsAsAProducerWhileItLives) {
    ResourceGenerator& mine =
        Mine("autoCollect: true, requiredResources: [{type: test/Gold, value: {amount: 2}}]");
    // There is no gold yet, so three seconds pass without any ore.
    Wait(3);
    EXPECT_EQ(Stock("ore").Amount(), 0);

    Stocks().SetResource(Player, Of("gold", 5));
    Step();
    EXPECT_EQ(Stock("ore").Amount(), 4) << "a step that was due must not wait another period";
    // The first payment left 3 gold and the second leaves 1, too little for a third, so the ore
    // stops at 8 however long the wait.
    Wait(3);
    EXPECT_EQ(Stock("ore").Amount(), 8);
    EXPECT_EQ(Gold(Player), 1);
    // With autoCollect the ore goes straight to the stock and there is nothing to click.
    EXPECT_FALSE(OffersCollection(mine));

    // Ore counts the mine as a producer; gold, which it merely consumes, does not.
    EXPECT_EQ(Stock("ore").ProducerCount(), 1);
    EXPECT_EQ(Stock("gold").ProducerCount() + Stock("ore", Rival).ProducerCount(), 0);
    mine.GetEntity()->Health()->Destroy(false, nullptr);
    EXPECT_EQ(Stock("ore").ProducerCount(), 0);
}

TEST_F(StockTest, AGeneratorPausesAtItsThresholdAndKeepsWhatTheStoreRefuses) {
    ResourceGenerator& mine =
        Mine("stopGeneratingOnThresholdMet: true, collectionThreshold: [{type: Ore, value: {amount: 10}}]");
    std::vector<int> reports;
    Bus().ResourceGeneratorCollectedGlobal.Subscribe(&listener,
                                                     [&](auto&, const ResourceAmountEventArgs& args) {
                                                         reports.push_back(args.resourceInput.value.amount);
                                                     });
    Stocks().SetResource(Player, Of("ore", 95, 100));
    // Two periods have made 8 ore, still below the threshold of 10.
    Wait(2.5);
    EXPECT_FALSE(OffersCollection(mine));
    // The third period brings 12, which meets the threshold and halts production. Without the halt
    // it would hold 24 by now.
    Wait(4);
    EXPECT_TRUE(OffersCollection(mine));
    EXPECT_FALSE(mine.OnTaskUIClick({.data = {.code = "other"}}));
    EXPECT_EQ(Stock("ore").Amount(), 95);

    // Of the 12 offered, 5 fit into 95 of 100. The other 7 stay in the generator, below the
    // threshold, so the button goes away.
    EXPECT_TRUE(mine.OnTaskUIClick({.data = {.code = "collect"}}));
    EXPECT_EQ(Stock("ore").Amount(), 100);
    EXPECT_FALSE(OffersCollection(mine));
    Stocks().SetResource(Player, Of("ore", 0, 100));
    // A direct call collects below the threshold as well, which the button does not offer.
    mine.CollectResourcesAction(false);
    EXPECT_EQ(Stock("ore").Amount(), 7);
    // The event carries what was offered for collection: 12 the first time, although the store
    // took 5.
    EXPECT_EQ(reports, (std::vector{12, 7}));
}

} // namespace
} // namespace Testing
