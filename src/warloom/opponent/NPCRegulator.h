/*
 * Keeps a live tally of one kind of entity for an opponent. Entities enter through the Add methods
 * or a faction change, and leave on death, on a faction change or through RemoveExisting. Each
 * change of a count goes through RaiseAmountUpdated, which tells listeners of the difference. Idle
 * events move an entity between two lists, from which SendIdleFirst picks whom to send. Disable
 * must run before the owner drops the regulator.
 */
#pragma once

#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Validity.h"
#include "warloom/opponent/NPCRegulatorData.h"
#include "warloom/opponent/contracts/INPCManager.h"
#include "warloom/opponent/contracts/INPCRegulator.h"

namespace Warloom {

/// Counts an opponent's entities of kind T (IUnit or IBuilding) made from one template code, with those in
/// production, between bounds drawn once from its data.
template <class T> class NPCRegulator : public virtual INPCRegulator {
public:
    // Bounds are drawn here and then kept, because the data draws anew at each read. targetCount
    // copies the minimum already drawn, which works because minTargetAmount is declared before it.
    NPCRegulator(const NPCRegulatorData& data, T& regulatedTemplate, IGameManager& gameMgr,
                 INPCManager& npcMgr)
        : globalEvent(gameMgr.GetService<IGlobalEventPublisher>()), factionMgr(npcMgr.FactionMgr()),
          regulatedTemplate(&regulatedTemplate), maxTargetAmount(data.MaxAmount()),
          minTargetAmount(data.MinAmount()), maxPendingAmount(data.MaxPendingAmount()),
          targetCount(minTargetAmount) {
        globalEvent->EntityFactionUpdateCompleteGlobal.Subscribe(this,
                                                                 &NPCRegulator::HandleFactionUpdateComplete);
    }

    int Count() const final { return count; }
    int CurrPendingAmount() const final { return currPendingAmount; }
    // Any one of three limits stops production: the drawn maximum, the faction's own limit for
    // this template, or too many under way. With a maximum of 10 and at most 2 pending, 4 made and
    // 2 pending already answers true.
    bool HasReachedMaxAmount() const final {
        if (count >= maxTargetAmount) {
            return true;
        }
        if (factionMgr && regulatedTemplate && factionMgr->HasReachedLimit(*regulatedTemplate)) {
            return true;
        }
        return currPendingAmount >= maxPendingAmount;
    }
    bool HasReachedMinAmount() const final { return count >= minTargetAmount; }
    bool HasTargetCount() const final { return count >= targetCount; }
    int MaxPendingAmount() const final { return maxPendingAmount; }
    int MaxTargetAmount() const final { return maxTargetAmount; }
    int MinTargetAmount() const final { return minTargetAmount; }
    int TargetCount() const final { return targetCount; }
    T* Template() const final { return regulatedTemplate.Get(); }
    [[nodiscard]] const std::string& Code() const { return codeOfTemplate; }

    // Clamps to the drawn bounds: with 2 and 12, a request for 0 gives 2, 20 gives 12 and 5 stays
    // 5. Listeners are raised with zero changes, so they must not take a raise as proof that a
    // count moved.
    void UpdateTargetCount(int newTarget) final {
        targetCount = newTarget < minTargetAmount   ? minTargetAmount
                      : newTarget > maxTargetAmount ? maxTargetAmount
                                                    : newTarget;
        RaiseAmountUpdated(0, 0);
    }

    [[nodiscard]] const std::vector<Ref<T>>& Instances() const { return instances; }
    [[nodiscard]] const std::vector<Ref<T>>& IdleInstances() const { return idleInstances; }
    [[nodiscard]] const std::vector<Ref<T>>& NonIdleInstances() const { return nonIdleInstances; }
    [[nodiscard]] std::vector<Ref<T>> InstancesIdleFirst() const {
        std::vector<Ref<T>> all = idleInstances;
        all.insert(all.end(), nonIdleInstances.begin(), nonIdleInstances.end());
        return all;
    }
    /// Offers its valid entities, idle ones first, to `send` until it has sent `wanted` of them or `target`
    /// is gone, and answers how many it sent. `send` answers whether it sent the one offered.
    template <class Target, class Send> int SendIdleFirst(const Target* target, int wanted, Send send) const {
        int sent = 0;
        // InstancesIdleFirst returns a copy, so `send` may trigger idle changes or removals
        // without disturbing the walk. A `wanted` of zero or less sends nobody.
        for (const Ref<T>& instance : InstancesIdleFirst()) {
            if (sent >= wanted || !Engine::Exists(target)) {
                break;
            }
            if (WarloomHelper::IsValid(instance.Get()) && send(*instance)) {
                ++sent;
            }
        }
        return sent;
    }

    void AddExisting(T* instance) {
        if (Add(instance)) {
            (instance->IsIdle() ? idleInstances : nonIdleInstances).emplace_back(instance);
        }
    }
    /// It joins an idle list only with its first idle change.
    void AddNewlyCreated(T* instance) { Add(instance); }
    // The same entity must pass the same test in RemovePending, or the pending count stays raised.
    void AddPending(const IEntity* entity) {
        if (CanPendingInstanceBeRegulated(entity)) {
            RaiseAmountUpdated(0, 1);
        }
    }
    void RemovePending(const IEntity* entity) {
        if (CanPendingInstanceBeRegulated(entity)) {
            RaiseAmountUpdated(0, -1);
        }
    }
    void RemoveExisting(T* instance) {
        // An entity that is not listed ends here, so a second removal, such as a death after a
        // faction change, cannot lower the count twice.
        if (std::erase(instances, instance) == 0) {
            return;
        }
        std::erase(idleInstances, instance);
        std::erase(nonIdleInstances, instance);
        if (Engine::Exists(instance)) {
            if (IEntityHealth* health = instance->Health()) {
                health->EntityDead.Unsubscribe(this, &NPCRegulator::HandleInstanceDead);
            }
            instance->EntityEnterIdle.Unsubscribe(this, &NPCRegulator::HandleInstanceEnterIdle);
            instance->EntityExitIdle.Unsubscribe(this, &NPCRegulator::HandleInstanceExitIdle);
        }
        RaiseAmountUpdated(-1, 0);
    }

    /// Ends every subscription, those to its instances included. Its owner drops it afterwards.
    void Disable() {
        // OnDisabled runs while the regulator still counts as existing, so an override can do its
        // own cleanup before Expire ends the subscriptions.
        if (Exists()) {
            OnDisabled();
            Expire();
        }
    }

protected:
    virtual void OnDisabled() {}
    // Looks at validity and code but not at faction, unlike the test for finished instances;
    // callers have to pass only what this opponent has under way.
    [[nodiscard]] virtual bool CanPendingInstanceBeRegulated(const IEntity* entity) const {
        return WarloomHelper::IsValid(entity) && entity->Code() == codeOfTemplate;
    }
    [[nodiscard]] virtual bool CanInstanceBeRegulated(const IEntity* entity) const {
        return WarloomHelper::IsValid(entity) && WarloomHelper::IsSameFaction(factionMgr.Get(), entity) &&
               entity->Code() == codeOfTemplate;
    }

    // Both counters change before the event is raised, so a listener that reads Count() or
    // CurrPendingAmount() sees the new values.
    void RaiseAmountUpdated(int countChange, int pendingChange) {
        count += countChange;
        currPendingAmount += pendingChange;
        AmountUpdated.Raise(*this, {countChange, pendingChange});
    }

    Ref<IGlobalEventPublisher> globalEvent;
    Ref<IFactionManager> factionMgr;

private:
    bool Add(T* instance) {
        if (!CanInstanceBeRegulated(instance)) {
            return false;
        }
        instances.emplace_back(instance);
        RaiseAmountUpdated(1, 0);
        // Listeners of the raise above may have destroyed the entity or disabled this regulator.
        // Both are checked again before subscribing, and the false answer keeps AddExisting from
        // touching the entity.
        if (!Engine::Exists(instance) || !Exists()) {
            return false;
        }
        if (IEntityHealth* health = instance->Health()) {
            health->EntityDead.Subscribe(this, &NPCRegulator::HandleInstanceDead);
        }
        instance->EntityEnterIdle.Subscribe(this, &NPCRegulator::HandleInstanceEnterIdle);
        instance->EntityExitIdle.Subscribe(this, &NPCRegulator::HandleInstanceExitIdle);
        return true;
    }

    void HandleInstanceDead(IEntity& entity) { RemoveExisting(As<T>(&entity)); }
    void HandleInstanceEnterIdle(IEntity& entity) {
        T* instance = As<T>(&entity);
        // Events from an entity that is no longer listed are ignored, so it cannot slip back into
        // an idle list.
        if (std::find(instances.begin(), instances.end(), instance) != instances.end()) {
            std::erase(nonIdleInstances, instance);
            idleInstances.emplace_back(instance);
        }
    }
    void HandleInstanceExitIdle(IEntity& entity) {
        T* instance = As<T>(&entity);
        if (std::find(instances.begin(), instances.end(), instance) != instances.end()) {
            std::erase(idleInstances, instance);
            nonIdleInstances.emplace_back(instance);
        }
    }
    void HandleFactionUpdateComplete(IEntity& entity) {
        if (T* instance = As<T>(&entity)) {
            // Removing first avoids counting an entity twice if it was listed already. The add
            // then tests the faction again, so one that went to another faction stays out and one
            // that joined comes in.
            RemoveExisting(instance);
            AddNewlyCreated(instance);
        }
    }

    Ref<T> regulatedTemplate;
    // Reads the member above, not the constructor's parameter, so regulatedTemplate must stay
    // declared before it. The code is kept as a copy and can be compared without touching the
    // template.
    std::string codeOfTemplate = regulatedTemplate ? regulatedTemplate->Code() : std::string();
    int maxTargetAmount;
    int minTargetAmount;
    int maxPendingAmount;
    int count = 0;
    int targetCount;
    int currPendingAmount = 0;
    std::vector<Ref<T>> instances;
    std::vector<Ref<T>> idleInstances;
    std::vector<Ref<T>> nonIdleInstances;
};

} // namespace Warloom
