/*
 * Carries the details with which a unit joins the match, with live references in one form and
 * entity keys in the other. ToInput and ToParams fill the members by position, so their order of
 * declaration counts.
 */
#pragma once

#include "warloom/entities/contracts/InitEntityParameters.h"

namespace Warloom {

struct InitUnitParametersInput;

struct InitUnitParameters : InitFactionEntityParameters {
    [[nodiscard]] InitUnitParametersInput ToInput() const;

    Ref<IRallypoint> rallypoint;
    Ref<IEntityComponent> creatorEntityComponent;
    bool useGotoPosition = false; ///< It walks off: to the rally point, or else to `gotoPosition`.
    Vector3 gotoPosition;
    bool isSquad = false;
    int squadCount = 0;
};

struct InitUnitParametersInput : InitFactionEntityParameters {
    [[nodiscard]] static std::optional<InitUnitParametersInput> FromJson(std::string_view text);
    [[nodiscard]] std::string ToJson() const;
    [[nodiscard]] InitUnitParameters ToParams(IInputManager& inputMgr) const;

    int rallypointEntityKey = -1;
    int creatorEntityKey = -1;
    // Picks the component on the creator entity, as the key alone only names the entity.
    std::string creatorEntityComponentCode;
    bool useGotoPosition = false;
    Vector3 gotoPosition;
    bool isSquad = false;
    int squadCount = 0;
};

} // namespace Warloom
