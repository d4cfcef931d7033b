/*
 * Copies each original entity below one parent object, prepares the copies, and maps their codes
 * to indices. Prepare runs before any lookup; afterwards IndexOf turns a code into an index and At
 * turns the index back into the copy.
 */
#include "warloom/match/commands/SpawnableTemplates.h"

#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom {

void SpawnableTemplates::Prepare(const std::vector<IEntity*>& originals, IGameManager& gameMgr) {
    SceneObject& parent = Engine::CreateObject("PrefabsParent", &gameMgr.Object());
    for (const IEntity* original : originals) {
        const int index = static_cast<int>(entityTemplates.size());
        entityTemplates.emplace_back(&Engine::Instantiate(*original, {}, original->Object().Rotation()));
        // The first template keeps the code, but a duplicate still takes up an index. Codes a, b,
        // a fill indices 0, 1 and 2, and a stays at 0.
        if (!entityCodeToTemplateIndex.try_emplace(original->Code(), index).second) {
            WarloomHelper::LogError(
                Format("[InputManager] More than one spawnable template has the code '{0}'! "
                       "'{1}' is left unused: give it a code of its own.",
                       original->Code(), original->Object().Name()));
        }
    }
    // Only now, since a template may look the others up while it is prepared.
    for (const Ref<IEntity>& entity : entityTemplates) {
        entity->InitTemplate(gameMgr);
        entity->Object().SetParent(&parent);
        entity->Object().SetLocalPosition({});
        entity->Object().SetActive(false);
    }
}

int SpawnableTemplates::IndexOf(std::string_view code) const {
    // `std::less<>` in the map lets a string_view be looked up without building a string.
    const auto found = entityCodeToTemplateIndex.find(code);
    return found == entityCodeToTemplateIndex.end() ? -1 : found->second;
}

IEntity* SpawnableTemplates::At(int index) const {
    return WarloomHelper::IsValidIndex(index, entityTemplates) ? entityTemplates[index].Get() : nullptr;
}

} // namespace Warloom
