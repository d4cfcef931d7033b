#pragma once

#include "warloom/entities/contracts/TargetPicker.h"
#include "warloom/match/contracts/WarloomDataAsset.h"

namespace Warloom {

class FactionTypeInfo;
class INPCManager;

/// The templates of opponent managers: one for particular types of faction, and one for the rest.
struct FactionTypeFilteredNPCManagerInput {
    struct ElementInput {
        static void Describe(Engine::Class<ElementInput>& type);

        std::vector<Ref<FactionTypeInfo>> types;
        Ref<SceneObject> original; ///< `template` in content.
    };

    static void Describe(Engine::Class<FactionTypeFilteredNPCManagerInput>& type);

    [[nodiscard]] INPCManager* GetFiltered(const FactionTypeInfo* factionType) const;

    Ref<SceneObject> allTypesTemplate;
    std::vector<ElementInput> typeSpecific; ///< The first that lists the type wins.
};

/// A kind of computer opponent, such as a level of difficulty.
class NPCType final : public WarloomDataAsset {
public:
    static void Describe(Engine::Class<NPCType>& type);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::string& Key() const override { return code; }
    /// Null when it has none for that type of faction.
    [[nodiscard]] INPCManager* GetNPCManagerTemplate(const FactionTypeInfo* factionType) const {
        return npcManagers.GetFiltered(factionType);
    }

private:
    std::string name = "New NPC Type";
    std::string code = "new_npc_type";
    FactionTypeFilteredNPCManagerInput npcManagers;
};

using NPCTypeTargetPicker = ListTargetPicker<NPCType>;

} // namespace Warloom
