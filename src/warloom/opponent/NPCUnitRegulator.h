#pragma once

#include "warloom/construction/contracts/IEntityComponentTracker.h"
#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/opponent/NPCRegulator.h"
#include "warloom/opponent/contracts/NPCType.h"

namespace Warloom {

class IFactionResourceHandler;
class INPCResourceManager;
class INPCUnitCreator;
class IUnitCreator;
struct NPCLedger;
struct PendingTaskEventArgs;
template <class T> struct EntityComponentEventArgs;

class NPCUnitRegulatorData final : public NPCRegulatorData {
public:
    static void Describe(Engine::Class<NPCUnitRegulatorData>& type);

    /// The share of the population capacity that its target follows.
    [[nodiscard]] float Ratio() const { return ratioRange.RandomValue(); }

private:
    FloatRange ratioRange{0.1F, 0.2F};
};

/// On a unit template: the regulator data that an opponent uses for it, by faction type and opponent type.
class NPCUnitRegulatorDataInput final : public Engine::Component {
public:
    static void Describe(Engine::Class<NPCUnitRegulatorDataInput>& type);

    /// That of the first element whose pickers take both types, else the one for all types.
    [[nodiscard]] NPCUnitRegulatorData* GetFiltered(const FactionTypeInfo* factionType,
                                                    const NPCType* npcType) const;

private:
    struct InputElement {
        static void Describe(Engine::Class<InputElement>& type);

        Ref<NPCUnitRegulatorData> regulatorData;
        FactionTypeTargetPicker factionTypes;
        NPCTypeTargetPicker npcTypes;
    };

    Ref<NPCUnitRegulatorData> allTypes;
    std::vector<InputElement> typeSpecific;
};

/// Regulates the opponent's units of one code: follows the faction's creators that can make them and their
/// tasks, and reserves what each counted task costs until it completes or is cancelled.
class NPCUnitRegulator final : public NPCRegulator<IUnit> {
public:
    NPCUnitRegulator(const NPCUnitRegulatorData& data, IUnit& unitTemplate, IGameManager& gameMgr,
                     INPCManager& npcMgr);

    [[nodiscard]] const NPCUnitRegulatorData& Data() const { return *data; }
    [[nodiscard]] int CreatorsCount() const { return static_cast<int>(creators.size()); }
    [[nodiscard]] std::vector<IUnitCreator*> Creators() const;
    /// Launches tasks while fewer than the limit are in production; `amount` keeps what is still wanted.
    bool Create(int& amount);
    /// Adds what its counted tasks still hold back, and reports counts that no queued task explains.
    void Audit(NPCLedger& ledger) const;

private:
    /// A task that this regulator counted, until it completes or is cancelled.
    struct CountedTask {
        std::vector<ResourceInput> resources;
        bool released = false;
    };
    struct Creator {
        Ref<IUnitCreator> component;
        int taskID = -1;
        std::vector<CountedTask> counted;
    };

    void OnDisabled() override;
    void AddUnitCreator(IUnitCreator* creator);
    void RemoveUnitCreator(IUnitCreator* creator);
    Creator* FindCreator(const IUnitCreator* creator);
    void Settle(Creator& creator);
    void Release(CountedTask& task);
    /// How many of its tasks the creator's queue holds.
    [[nodiscard]] std::ptrdiff_t QueuedCount(const Creator& creator) const;

    void HandleCreatorAdded(IEntityComponentTracker<IUnitCreator>& /*tracker*/,
                            const EntityComponentEventArgs<IUnitCreator>& args);
    void HandleCreatorUpdated(IEntityComponentTracker<IUnitCreator>& /*tracker*/,
                              const EntityComponentEventArgs<IUnitCreator>& args);
    void HandleCreatorRemoved(IEntityComponentTracker<IUnitCreator>& /*tracker*/,
                              const EntityComponentEventArgs<IUnitCreator>& args);
    void HandleUnitCreatorPendingTaskAction(IPendingTaskEntityComponent& sender,
                                            const PendingTaskEventArgs& args);
    void HandleUnitInitiated(IUnit& unit);
    void HandlePopulationResourceAmountUpdated(IFactionResourceHandler& handler);

    Ref<const NPCUnitRegulatorData> data;
    float ratio;
    Ref<IEntityComponentTracker<IUnitCreator>> unitCreatorTracker;
    std::vector<Creator> creators;
    Ref<INPCUnitCreator> npcUnitCreator;
    Ref<INPCResourceManager> npcResourceMgr;
    IResourceManager* resourceMgr;
    Ref<IFactionResourceHandler> populationHandler;
};

} // namespace Warloom
