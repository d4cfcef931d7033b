/*
 * Remembers the materials and colours of a model's renderer, so that another renderer can take
 * them over later. The constructor fills the slots from the first renderer. A setter changes the
 * slot and then the current renderer, if there is one. OnShow writes the slots to the renderer
 * that is current by then.
 */
#include "warloom/entities/model/ModelChildRendererHandler.h"

#include "engine/render/Material.h"
#include "warloom/match/helpers/Lists.h"

namespace Warloom {

ModelChildRendererHandler::ModelChildRendererHandler(Engine::MeshRenderer& initial, int indexKey)
    : ModelChildHandler(initial, indexKey) {
    // Slot i stands for material i, and no slot is added later, so a pointer from Find stays good.
    // Property colours are not read here: OnShow brings back those that were set through SetColor.
    for (int materialID = 0; materialID < initial.MaterialCount(); ++materialID) {
        slots.push_back({&initial.GetMaterial(materialID), initial.GetColor(materialID)});
    }
}

ModelChildRendererHandler::Slot* ModelChildRendererHandler::Find(int materialID) {
    return WarloomHelper::IsValidIndex(materialID, slots) ? &slots[static_cast<std::size_t>(materialID)]
                                                          : nullptr;
}

bool ModelChildRendererHandler::SetColor(int materialID, Color color) {
    Slot* slot = Find(materialID);
    if (!slot) {
        return false;
    }
    slot->color = color;
    if (current) {
        current->SetColor(materialID, color);
    }
    return true;
}

bool ModelChildRendererHandler::SetColor(int materialID, const std::string& propertyName, Color color) {
    Slot* slot = Find(materialID);
    if (!slot) {
        return false;
    }
    slot->propertyColors.Set(propertyName, color);
    if (current) {
        current->SetColor(materialID, propertyName, color);
    }
    return true;
}

bool ModelChildRendererHandler::SetMaterial(int materialID, Engine::Material* material) {
    Slot* slot = Find(materialID);
    if (!slot) {
        return false;
    }
    slot->material = material;
    if (current) {
        current->SetMaterial(materialID, material);
    }
    return true;
}

void ModelChildRendererHandler::OnShow() {
    // Ends at the shorter side: with three slots and a renderer of two materials, slot 2 is kept
    // but not applied.
    for (int materialID = 0; materialID < current->MaterialCount() && Find(materialID); ++materialID) {
        const Slot& slot = *Find(materialID);
        current->SetMaterial(materialID, slot.material);
        current->SetColor(materialID, slot.color);
        for (const auto& [propertyName, color] : slot.propertyColors) {
            current->SetColor(materialID, propertyName, color);
        }
    }
}

} // namespace Warloom
