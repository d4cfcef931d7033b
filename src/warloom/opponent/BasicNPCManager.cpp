/*
 * Keeps two lookup tables for an NPC faction: one maps a key to a single component, the other maps
 * a key to a set of components. Init stores the match's managers and subscribes to the start of
 * the match. The handler for that event fills both tables before it initialises a component, so a
 * component's own Init can already look up the others. Before then both lookups come back empty.
 */
#include "warloom/opponent/BasicNPCManager.h"

#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

namespace {

// Searches the pairs one by one and returns the end iterator if the key is missing. As a template
// it serves both tables, whose values differ in type.
template <class Entries> auto FindEntry(Entries& entries, std::type_index key) {
    return std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == key; });
}

} // namespace

void BasicNPCManager::Describe(Engine::Class<BasicNPCManager>& type) {
    type.Base<Engine::Component>();
}

void BasicNPCManager::Init(NPCType& newType, IGameManager& newGameMgr, IFactionManager& newFactionMgr) {
    type = &newType;
    gameMgr = &newGameMgr;
    factionMgr = &newFactionMgr;
    logger = gameMgr->GetService<IGameLoggingService>();
    gameMgr->GameStartRunning.Subscribe(this, &BasicNPCManager::HandleGameStartRunning);
    oneInstanceComponents.clear();
    multipleInstanceComponents.clear();
}

void BasicNPCManager::OnDestroy() {
    // The manager is still null if Init never ran, and then there is no subscription to undo.
    if (gameMgr) {
        gameMgr->GameStartRunning.Unsubscribe(this, &BasicNPCManager::HandleGameStartRunning);
    }
}

void BasicNPCManager::HandleGameStartRunning() {
    const std::vector<INPCComponent*> components = GetComponentsInChildren<INPCComponent>();
    for (INPCComponent* component : components) {
        const std::type_index key = component->ComponentKey();
        if (component->IsSingleInstance()) {
            if (FindEntry(oneInstanceComponents, key) != oneInstanceComponents.end()) {
                // A configuration error: the first keeps the key, and the other stays out of the lookups.
                logger->LogError(
                    Format("[NPCManager - {0}] A second component '{1}' is registered under '{2}'; "
                           "the first one is kept!",
                           factionMgr->FactionID(), Engine::TypeName(typeid(*component)),
                           Engine::TypeName(component->ComponentKey())),
                    this);
                // The duplicate is left out of the table only: the loop that initialises runs over
                // the full component list and still reaches it.
                continue;
            }
            oneInstanceComponents.emplace_back(key, component);
        } else if (FindEntry(multipleInstanceComponents, key) == multipleInstanceComponents.end()) {
            // The first component with a key collects the whole set, and later ones find the entry
            // and add nothing. With three components under one key, the first stores all three and
            // the other two pass through.
            std::vector<Ref<INPCComponent>> set;
            for (INPCComponent* other : components) {
                if (!other->IsSingleInstance() && std::type_index(other->ComponentKey()) == key) {
                    set.emplace_back(other);
                }
            }
            multipleInstanceComponents.emplace_back(key, std::move(set));
        }
    }
    for (INPCComponent* component : components) {
        // These are plain pointers gathered before the loop, and the Init of an earlier component
        // may have destroyed a later one.
        if (Engine::Exists(component)) {
            component->Init(*gameMgr, *this);
        }
    }
    InitComplete.Raise(*this);
}

Engine::Component* BasicNPCManager::FindComponent(const std::type_info& key, bool logMissing) {
    if (const auto found = FindEntry(oneInstanceComponents, key); found != oneInstanceComponents.end()) {
        return found->second.Get();
    }
    if (!logMissing) {
        return nullptr;
    }
    logger->LogError(
        Format("[NPCManager - {0}] NPC Faction does not have an active instance of type '{1}' that "
               "implements the '{2}' interface!",
               factionMgr->FactionID(), Engine::TypeName(key), "INPCComponent"),
        this);
    return nullptr;
}

std::vector<Engine::Component*> BasicNPCManager::FindComponentSet(const std::type_info& key) {
    std::vector<Engine::Component*> set;
    if (const auto found = FindEntry(multipleInstanceComponents, key);
        found != multipleInstanceComponents.end()) {
        for (const Ref<INPCComponent>& component : found->second) {
            // References that have become empty are skipped, so a registered key can yield an
            // empty set without an error in the log.
            if (component) {
                set.push_back(component.Get());
            }
        }
        return set;
    }
    logger->LogError(
        Format("[NPCManager - Faction ID: {0}] NPC Faction does not have an active set of instances "
               "of type '{1}' that implement the '{2}' interface!",
               factionMgr->FactionID(), Engine::TypeName(key), "INPCComponent"),
        this);
    return set;
}

} // namespace Warloom
