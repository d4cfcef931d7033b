#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/entities/health/EntityHealthStateHandler.h"
#include "warloom/hud/contracts/AudioClipFetcher.h"

namespace Warloom {

class IEffectObject;
enum class InputMode : std::uint8_t;

/// Holds an entity's health and armour, kills it, and destroys its object: so it belongs on the top object.
class EntityHealth : public virtual IEntityHealth, public virtual IEntityPreInitializable {
public:
    static void Describe(Engine::Class<EntityHealth>& type);

    void OnEntityPreInit(IGameManager& newGameMgr, IEntity& owner) final;
    void Disable() override;

    bool IsInitialized() const final { return isInitialized; }
    IEntity* GetEntity() const final { return entity; }
    int MaxHealth() const final { return maxHealth; }
    int CurrHealth() const final { return currHealth; }
    int Armor() const final { return armor; }
    float HoverHealthBarY() const final { return hoverHealthBarY; }
    const HoverHealthBarData& GetHoverHealthBarData() const final { return hoverHealthBarData; }

    bool CanIncrease() const final { return canIncrease; }
    void SetCanIncrease(bool value) final { canIncrease = value; }
    bool CanDecrease() const final { return canDecrease; }
    void SetCanDecrease(bool value) final { canDecrease = value; }

    ErrorMessage CanAdd(const HealthUpdateArgs& updateArgs) const override;
    ErrorMessage Add(const HealthUpdateArgs& updateArgs) final;
    ErrorMessage AddLocal(const HealthUpdateArgs& updateArgs, bool force = false) final;
    ErrorMessage SetMax(const HealthUpdateArgs& updateArgs) final;
    ErrorMessage SetMaxLocal(const HealthUpdateArgs& updateArgs) final;

    bool IsDead() const final { return isDead; }
    IEntity* TerminatedBy() const final { return terminatedBy; }
    float DestroyObjectDelay() const override;
    ErrorMessage CanDestroy(bool upgrade, IEntity* source) const final;
    ErrorMessage Destroy(bool upgrade, IEntity* source) final;
    ErrorMessage DestroyLocal(bool upgrade, IEntity* source) final;
    void Destroy2() final;

protected:
    virtual void OnEntityHealthInit() = 0;
    /// The entity is complete and has its health.
    virtual void OnInitialHealthAdded() {}
    // Each kind announces these on the event bus.
    virtual void OnHealthUpdated(const HealthUpdateArgs& args) = 0;
    virtual void OnDestroyed(const DeadEventArgs& args) = 0;

    /// From now on its look follows `newStates`, which must be a member's.
    void ResetStates(std::vector<EntityHealthState>& newStates);

    /// A change that is not forced then leaves the value as it is, and is reported all the same.
    bool lockHealth = false;
    std::vector<EntityHealthState> states;

    IGameManager* gameMgr = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
    IResourceManager* resourceMgr = nullptr;

private:
    void HandleEntityInitiated();
    ErrorMessage Send(InputMode operation, int value, IEntity* source);
    void ShowHit();
    void ShowDestruction();
    void HideMovementMarker();
    Routine DestroyObjectAfter(float seconds);

    Ref<IEntity> entity;
    bool isInitialized = false;
    bool isDead = false;
    bool canIncrease = true;
    bool canDecrease = true;
    int maxHealth = 100;
    int currHealth = 0;
    int initialHealth = 1;
    int armor = 0;
    Ref<IEntity> terminatedBy;

    HoverHealthBarData hoverHealthBarData;
    float hoverHealthBarY = 4;
    Ref<IEffectObject> hitEffect;
    AudioClipFetcher hitAudio;
    EntityHealthStateHandler stateHandler;

    bool destroyObject = true;
    float destroyObjectDelay = 0;
    std::vector<ResourceInput> destroyAward; ///< For the faction of its killer.
    AudioClipFetcher destructionAudio;
    Ref<IEffectObject> destructionEffect;
    EntityHealthState destroyState;

    IGameLoggingService* logger = nullptr;
    IInputManager* inputMgr = nullptr;
    ISelectionManager* selectionMgr = nullptr;
    IEffectObjectPool* effectObjPool = nullptr;
    IGameAudioManager* audioMgr = nullptr;
};

} // namespace Warloom
