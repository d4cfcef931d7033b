#pragma once

#include "warloom/match/contracts/CommandInput.h"

#include <span>

namespace Warloom {

/// A match builder's relay. It gets every command sent here and has each launched on every instance.
class IInputAdder : public virtual Engine::Tracked {
public:
    virtual void AddInput(const CommandInput& input) = 0;
    virtual void AddInput(std::span<const CommandInput> inputs) = 0;
};

} // namespace Warloom
