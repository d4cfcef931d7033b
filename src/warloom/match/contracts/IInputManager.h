#pragma once

#include "warloom/match/contracts/CommandInput.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGameService.h"

#include <span>

namespace Warloom {

struct InitEntityParameters;

/// The command pipeline. It tests the authority of every order that changes the match, and launches it into
/// the `Local` twin of the operation that sent it: without a match builder, before SendInput returns.
class IInputManager : public virtual IPreRunGameService {
public:
    static constexpr int INVALID_ENTITY_KEY = -1;

    const std::type_info& ServiceKey() const override { return typeid(IInputManager); }

    /// Answers the entity's key, which is never given out again, or INVALID_ENTITY_KEY.
    virtual int RegisterEntity(IEntity* entity, const InitEntityParameters& initParams) = 0;

    // `none` says that the command was accepted, not that its operation succeeded.
    virtual ErrorMessage SendInput(CommandInput input, IEntity* source, IEntity* target,
                                   bool masterInstanceOnly = false) = 0;
    virtual ErrorMessage SendInput(CommandInput input, const std::vector<Ref<IEntity>>& source,
                                   IEntity* target, bool masterInstanceOnly = false) = 0;
    virtual ErrorMessage SendInput(CommandInput input) = 0;

    /// For relays. A malformed command is logged and ignored.
    virtual void LaunchInput(const CommandInput& input) = 0;
    virtual void LaunchInput(std::span<const CommandInput> inputs) = 0;

    [[nodiscard]] static IntValues ToIntValues(int int1, int int2 = 0) { return {int1, int2}; }

    /// Finds a dead entity too, until its object is destroyed.
    virtual bool TryGetEntityInstanceWithKey(int key, IEntity*& entity) const = 0;
    virtual bool TryGetEntityTemplateWithCode(std::string_view code, IEntity*& entity) const = 0;
};

} // namespace Warloom
