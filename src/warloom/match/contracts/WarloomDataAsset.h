#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// A data asset that commands, lists and messages can name by a text.
class WarloomDataAsset : public Engine::DataAsset {
public:
    [[nodiscard]] virtual const std::string& Key() const = 0;
};

} // namespace Warloom
