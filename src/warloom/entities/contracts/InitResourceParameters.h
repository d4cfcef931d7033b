/*
 * Describes how a resource joins the match; both forms hold only the shared base members, so
 * converting either way copies them and resolves no entity key.
 */
#pragma once

#include "warloom/entities/contracts/InitEntityParameters.h"

namespace Warloom {

struct InitResourceParametersInput;

struct InitResourceParameters : InitEntityParameters {
    [[nodiscard]] InitResourceParametersInput ToInput() const;
};

struct InitResourceParametersInput : InitEntityParameters {
    [[nodiscard]] static std::optional<InitResourceParametersInput> FromJson(std::string_view text);
    [[nodiscard]] std::string ToJson() const;
    [[nodiscard]] InitResourceParameters ToParams(IInputManager& inputMgr) const;
};

} // namespace Warloom
