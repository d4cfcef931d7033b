#pragma once

namespace Warloom {

/// Whether a new selection replaces the present one or joins it.
enum class SelectionType { single = 0, multiple = 1 };

enum class SelectedType { notSelected = 0, newlySelected = 1, alreadySelected = 2 };

/// Whether an entity left with the whole selection or by itself.
enum class DeselectedType { all = 0, single = 1 };

} // namespace Warloom
