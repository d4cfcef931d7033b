#pragma once

#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IInputAdder.h"
#include "warloom/match/contracts/IInputManager.h"

namespace Warloom {

/// The relay of a match on one machine: it launches every command on the spot.
class DirectInputAdder final : public virtual IInputAdder {
public:
    explicit DirectInputAdder(IGameManager& gameMgr) : inputMgr(gameMgr.GetService<IInputManager>()) {}

    void AddInput(const CommandInput& input) override { inputMgr->LaunchInput(input); }
    void AddInput(std::span<const CommandInput> inputs) override { inputMgr->LaunchInput(inputs); }

private:
    Ref<IInputManager> inputMgr;
};

} // namespace Warloom
