#pragma once

#include "warloom/opponent/contracts/INPCComponent.h"
#include "warloom/opponent/contracts/INPCManager.h"
#include "warloom/opponent/contracts/NPCType.h"

#include <typeindex>

namespace Warloom {

/// Gathers the opponent components on its object and below it when the match starts running, registers each
/// under its contract, initialises them in order and then tells them that all are initialised.
class BasicNPCManager final : public virtual INPCManager {
public:
    static void Describe(Engine::Class<BasicNPCManager>& type);

    void Init(NPCType& newType, IGameManager& newGameMgr, IFactionManager& newFactionMgr) override;
    NPCType* Type() const override { return type; }
    IFactionManager* FactionMgr() const override { return factionMgr; }

protected:
    Engine::Component* FindComponent(const std::type_info& key, bool logMissing) override;
    std::vector<Engine::Component*> FindComponentSet(const std::type_info& key) override;

private:
    void OnDestroy() override;
    void HandleGameStartRunning();

    Ref<NPCType> type;
    std::vector<std::pair<std::type_index, Ref<INPCComponent>>> oneInstanceComponents;
    std::vector<std::pair<std::type_index, std::vector<Ref<INPCComponent>>>> multipleInstanceComponents;
    Ref<IFactionManager> factionMgr;
    Ref<IGameManager> gameMgr;
    IGameLoggingService* logger = nullptr;
};

} // namespace Warloom
