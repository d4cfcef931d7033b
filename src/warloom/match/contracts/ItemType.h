/*
 * Gives each kind of currency and item a fixed number, and lists the same numbers a second time
 * for Engine::EnumNumbers. No two kinds share a number.
 */
#pragma once

#include "engine/core/Names.h"

namespace Warloom {

/// The kinds of currency and item. A resource type names the one that it feeds; `Wood` stands for none.
/// The names are part of stored keys and of reports: never rename one.
enum class ItemType {
    // Zero, so an ItemType that is value-initialized reads as `Wood`.
    Wood = 0,
    Exp = 1,
    Gem = 2,
    Coin = 3,
    Unit = 4,
    Energy = 5,
    Key = 6,
    Star = 7,
    Biomass = 8,
    ArenaCoin = 9,
    Dresser = 10,
    Sewing = 11,
    Knitting = 12,
    Feather = 13,
    Vase = 20,
    Flower = 21,
    Paper = 22,
    StoneStorage = 30,
    Stone = 31,
    Clay = 32,
    Trolley = 40,
    Ore = 41,
    Gold = 42,
    Mineral = 43,
    Fridge = 50,
    Milk = 51,
    AnimalFat = 52,
    SeedBag = 60,
    Bread = 61,
    Sugar = 62,
    VegetableBox = 70,
    Carrot = 71,
    Watermelon = 72,
    TournamentGift_1 = 199,
    TournamentCup = 200,
    Drawer = 800,
    BrownChest = 1000,
    FancyChest = 1001,
    TutorialChest = 1002,
    TutorialFancyChest = 1003,
    PiggyBank = 1004,
    EnergyChest = 1005,
    SimpleChest1 = 1006,
    SimpleChest2 = 1007,
    SimpleChest3 = 1008,
    SimpleChest4 = 1009,
    SpecialChest = 1010,
    Gift = 1011,
    Map = 1106,
    GoldenPassPoints = 1107,
    EventGoalsPoints = 1108,
    EventRatingPoints = 1109,
    DecorPoints = 1110,
    BoosterAccelerator = 1200,
    BoosterDuplicator = 1201,
    TAEventPoints = 1300,
    Coffee = 2000,
    CoffeeCan = 2001,
    EQ_Energy = 9999,
};

} // namespace Warloom

// Has to hold exactly the numbers of the enumerators. Nothing ties the two lists together, so a
// kind added above needs its number entered here as well. The numbers jump, for example from 13 to
// 20 and from 72 to 199, so a first and a last value would not describe them.
template <> struct Engine::EnumNumbers<Warloom::ItemType> {
    using Type = std::integer_sequence<int, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21, 22, 30, 31,
                                       32, 40, 41, 42, 43, 50, 51, 52, 60, 61, 62, 70, 71, 72, 199, 200, 800,
                                       1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011,
                                       1106, 1107, 1108, 1109, 1110, 1200, 1201, 1300, 2000, 2001, 9999>;
};
