/*
 * Binds the opponent type's fields to their names in content, and picks the manager template that
 * fits a type of faction.
 */
#include "warloom/opponent/contracts/NPCType.h"

#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/opponent/contracts/INPCManager.h"

namespace Warloom {

void FactionTypeFilteredNPCManagerInput::ElementInput::Describe(Engine::Class<ElementInput>& type) {
    type.Field("types", &ElementInput::types);
    // The member cannot share its content name, because template is a C++ keyword.
    type.Field("template", &ElementInput::original);
}

void FactionTypeFilteredNPCManagerInput::Describe(Engine::Class<FactionTypeFilteredNPCManagerInput>& type) {
    type.Field("allTypesTemplate", &FactionTypeFilteredNPCManagerInput::allTypesTemplate);
    type.Field("typeSpecific", &FactionTypeFilteredNPCManagerInput::typeSpecific);
}

// With entries for {A, B} and {B, C}, type B gets the first entry's template, and an unlisted D
// gets allTypesTemplate.
INPCManager* FactionTypeFilteredNPCManagerInput::GetFiltered(const FactionTypeInfo* factionType) const {
    const auto specific = std::ranges::find_if(typeSpecific, [&](const ElementInput& element) {
        return WarloomHelper::IndexOf(element.types, factionType) >= 0;
    });
    // A matching entry without a template gives null; it does not fall back to allTypesTemplate.
    const SceneObject* original = specific == typeSpecific.end() ? allTypesTemplate : specific->original;
    return original ? original->GetComponent<INPCManager>() : nullptr;
}

void NPCType::Describe(Engine::Class<NPCType>& type) {
    type.Field("_name", &NPCType::name);
    type.Field("code", &NPCType::code);
    type.Field("npcManagers", &NPCType::npcManagers);
}

} // namespace Warloom
