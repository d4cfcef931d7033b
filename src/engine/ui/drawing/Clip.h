#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Cuts off what its subtree draws, and where it can be hit, at its rectangle. A canvas with a sorting order
/// of its own escapes it.
class Clip final : public RectComponent {};

} // namespace Engine
