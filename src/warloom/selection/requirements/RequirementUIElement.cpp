/*
 * Shows one requirement as a tinted icon with an amount, filled by OnSpawn and blanked by Despawn,
 * which switches off the two graphics but leaves the object itself active for its next use.
 */
#include "warloom/selection/requirements/RequirementUIElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

void RequirementUIElement::Describe(Engine::Class<RequirementUIElement>& type) {
    type.Base<Engine::Component>();
    type.Field("image", &RequirementUIElement::image);
    type.Field("failColor", &RequirementUIElement::failColor);
    type.Field("amountText", &RequirementUIElement::amountText);
}

const std::string& RequirementUIElement::Code() const {
    static const std::string code = "wlme_requirement_task_ui";
    return code;
}

void RequirementUIElement::Init(IGameManager& gameMgr) {
    IGameLoggingService& logger = *gameMgr.GetService<IGameLoggingService>();
    // The text is checked only after the image has passed, so with both unset just the image is
    // reported.
    if (logger.RequireValid(image, Format("[{0}] 'Image' field must be assigned!", ClassName()), this)) {
        logger.RequireValid(amountText, Format("[{0}] 'Amount Text' field must be assigned!", ClassName()),
                            this);
    }
}

void RequirementUIElement::OnSpawn(const RequirementDisplayUISpawnInput& input) {
    // An element reused under the same parent skips the move; after a real move the local scale is
    // put back to 1.
    if (input.parent != Object().Parent()) {
        Object().SetParent(input.parent);
        Object().SetLocalScale(Vector3(1));
    }
    // Both graphics have to be there, or the element stays as it is. Despawn tests the same pair.
    if (image && amountText) {
        image->SetEnabled(true);
        image->SetSprite(input.icon);
        image->SetColor(input.hasRequirement ? Color::White : failColor);
        amountText->SetEnabled(true);
        amountText->SetText(Engine::ToText(input.amount));
    }
}

void RequirementUIElement::Despawn() {
    if (image && amountText) {
        image->SetEnabled(false);
        amountText->SetEnabled(false);
    }
}

} // namespace Warloom
