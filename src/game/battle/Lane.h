#pragma once

#include "game/Forward.h"

namespace Game {

/// The battlefield: a lane along +z, with the player's base at its near end.
namespace Lane {

inline constexpr float CentreX = 2.7F;

[[nodiscard]] constexpr Vector3 at(float z) {
    return {CentreX, 0, z};
}
[[nodiscard]] constexpr Vector3 at(int z) {
    return at(static_cast<float>(z));
}

inline constexpr Vector3 PlayerBase = at(16.2F);
inline constexpr Vector3 PlayerSpawn = at(20);
inline constexpr Vector3 PlayerRally = at(24);

} // namespace Lane

// The entity names that mean something to the battle. The player never sees them.
inline constexpr std::string_view PlayerBaseName = "Building_Base";
inline constexpr std::string_view EnemyBaseName = "Building_Enemy_Base";
inline constexpr std::string_view FlamerName = "Firebat";

/// While the player has this many units, nobody gets another.
inline constexpr int MaxUnits = 300;

/// In coins, or in arena coins.
[[nodiscard]] int priceOf(const Warloom::Unit& unit);
/// Sends a unit down the lane, fighting whatever it meets.
void march(Warloom::Unit& unit, int z, bool playerCommand);

} // namespace Game
