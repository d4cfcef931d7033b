/*
 * Turns attack orders into targets set on attack components. The LaunchAttack overloads pack an
 * order into an input for the input manager, while the LaunchAttackLocal overloads check it and
 * carry it out. A lone attacker gets the nearest place that the movement service offers; a group
 * is split by kind, and each kind shares out one set of places. Attackers that stay put are given
 * their own position, and an order of the local player is acknowledged with a sound and, on bare
 * ground, a marker.
 */
#include "warloom/entities/attack/AttackManager.h"

#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IAttackDistanceHandler.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/hud/contracts/PlayerErrorMessageWrapper.h"
#include "warloom/match/contracts/ControlType.h"
#include "warloom/match/contracts/IGameControlsManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementManager.h"

namespace Warloom {

namespace {

// Handed to the movement service for lone attackers and groups alike, so that both have their
// candidate places tested for sight by the same rule.
constexpr auto HasFreeSight = [](const PathDestinationInputData& input, Vector3 candidate) {
    return WarloomHelper::IsAttackLOSBlocked(input, candidate);
};

/// Whether the movement service can size a place for it, even if it may not walk at the moment.
bool HasLegs(const IEntity& entity) {
    return entity.MovementComponent() && entity.MovementComponent()->Controller();
}

auto DistanceFrom(const IEntity& entity) {
    // The origin is copied, so the result goes on measuring from where the entity stood at the
    // call. Distances are squared, 25 for a place 5 away, and serve only for comparison.
    return [origin = entity.Object().Position()](Vector3 position) {
        return Engine::SqrDistance(origin, position);
    };
}

/// The attackers that can attack, by kind; the kinds in the order in which they are placed.
std::vector<std::vector<Ref<IEntity>>> SplitByKind(const std::vector<Ref<IEntity>>& attackers) {
    std::vector<std::vector<Ref<IEntity>>> kinds;
    for (const auto& [code, kind] : WarloomHelper::SortEntitiesByCode(
             attackers, [](const IEntity* entity) { return entity->CanAttack(); })) {
        kinds.push_back(kind);
    }
    // Lower priorities go first, and a kind without a movement component counts as -1: priorities
    // 2, none and 0 are placed as none, 0, 2. Being stable, the sort keeps kinds of equal priority
    // in the order in which they were collected.
    std::ranges::stable_sort(kinds, {}, [](const auto& kind) {
        const IMovementComponent* movement = kind.front()->MovementComponent();
        return movement ? movement->MovementPriority() : -1;
    });
    return kinds;
}

/// Sends the attacker to the nearest of `places` that has the target in range, and takes that place out.
bool OrderToPlace(IAttackComponent& attack, std::vector<Vector3>& places, const GroupLaunchAttackData& data) {
    const auto distance = DistanceFrom(*attack.GetEntity());
    // The position is left blank until a place is chosen; the range test gets its place as a
    // separate argument.
    TargetData<IEntity> record{{}, data.targetEntity, data.targetPosition};
    auto place = places.end();
    for (auto candidate = places.begin(); candidate != places.end(); ++candidate) {
        // The cheap comparison comes first, so the range is tested only for a place that would
        // win. With squared distances 9, 16 and 25, of which 9 is out of range, 16 is taken and 25
        // is never tested.
        const bool isNearer = place == places.end() || distance(*candidate) < distance(*place);
        if (isNearer && attack.IsTargetInRange(*candidate, record)) {
            place = candidate;
        }
    }
    // A player's order is not dropped for want of range: the attacker walks to the nearest place
    // anyway. If no places are left, min_element returns the end and the attacker is turned away
    // below.
    if (place == places.end() && data.playerCommand) {
        place = std::ranges::min_element(places, {}, distance);
    }
    if (place == places.end()) {
        return false;
    }
    record.position = *place;
    const ErrorMessage answer = attack.SetTargetLocal(data.ToSetTargetInputData(record));
    // The answer attackMoveToTargetOnly counts as accepted. After any other refusal the place
    // stays in the list for the next attacker.
    if (answer != ErrorMessage::none && answer != ErrorMessage::attackMoveToTargetOnly) {
        return false;
    }
    // Taken out so that no two attackers of the kind are sent to the same place.
    places.erase(place);
    return true;
}

} // namespace

void AttackManager::Describe(Engine::Class<AttackManager>& type) {
    type.Base<ObjectPoolBase>();
    type.Field("terrainAttackEnabled", &AttackManager::terrainAttackEnabled);
    type.Field("terrainAttackKey", &AttackManager::terrainAttackKey);
    type.Field("terrainAttackTargetEffectTemplate", &AttackManager::terrainAttackTargetEffectTemplate);
    type.Field("attackMoveWithKeyEnabled", &AttackManager::attackMoveWithKeyEnabled);
    type.Field("attackMoveKey", &AttackManager::attackMoveKey);
    type.Field("attackMoveTargetEffectTemplate", &AttackManager::attackMoveTargetEffectTemplate);
}

void AttackManager::OnObjectPoolInit() {
    mvtMgr = gameMgr->GetService<IMovementManager>();
    audioMgr = gameMgr->GetService<IGameAudioManager>();
    inputMgr = gameMgr->GetService<IInputManager>();
    effectObjPool = gameMgr->GetService<IEffectObjectPool>();
    playerMsgHandler = gameMgr->GetService<IPlayerMessageHandler>();
    controls = gameMgr->GetService<IGameControlsManager>();
    if (!attackMoveWithKeyEnabled) {
        SetEnabled(false);
    }
    // Both keys are set up even if the component was just disabled, as CanAttackMoveWithKey and
    // IsTerrainAttackKeyDown query them on demand.
    controls->InitControlType(attackMoveKey);
    controls->InitControlType(terrainAttackKey);
}

bool AttackManager::CanAttackMoveWithKey() const {
    return attackMoveKey && controls->IsControlTypeEnabled(attackMoveKey);
}

bool AttackManager::IsTerrainAttackKeyDown() const {
    return terrainAttackKey && controls->IsControlTypeEnabled(terrainAttackKey);
}

bool AttackManager::CanLaunchTerrainAttack(bool allowTerrainAttack) const {
    // The setting outranks the rest: with it off, neither the order's own permission nor the key
    // allows an attack on the ground.
    return terrainAttackEnabled && (allowTerrainAttack || IsTerrainAttackKeyDown());
}

void AttackManager::Acknowledge(IAttackComponent& attack, const IFactionEntity* target,
                                Vector3 targetPosition) {
    // The marker is for ground attacks only, the sound for both. Whether the order came from the
    // local player is for the caller to check.
    if (!target) {
        effectObjPool->Spawn(terrainAttackTargetEffectTemplate, targetPosition);
    }
    audioMgr->PlaySFX(attack.OrderAudio(), attack.GetEntity());
}

// --- One attacker

ErrorMessage AttackManager::LaunchAttack(SingleLaunchAttackData data) {
    // Nothing is checked here: a missing source merely sends a zero position. The integers go by
    // position, the flags first and the mode second, so whoever unpacks the input has to keep to
    // that order.
    return inputMgr->SendInput(
        {
            .sourceMode = InputMode::entity,
            .targetMode = InputMode::attack,
            .sourcePosition = data.source ? data.source->Object().Position() : Vector3(),
            .targetPosition = data.targetPosition,
            .intValues = {static_cast<int>(data.BooleansToMask()), static_cast<int>(data.mode)},
            .opCode = std::move(data.attackTypeCode),
            .playerCommand = data.playerCommand,
        },
        data.source.Get(), data.targetEntity);
}

ErrorMessage AttackManager::LaunchAttackLocal(SingleLaunchAttackData data) {
    IEntity* attacker = data.source;
    if (!attacker) {
        logger->LogError("[AttackManager] Can not attack with an invalid entity!", this);
        return ErrorMessage::invalid;
    }
    // Asked for even if the order names an attack: an attacker without an active one is refused
    // before the name is looked up.
    IAttackComponent* attack = attacker->FirstActiveAttackComponent();
    if (!attack) {
        return ErrorMessage::attackSourceDisabled;
    }
    if (!data.targetEntity && !CanLaunchTerrainAttack(data.allowTerrainAttack)) {
        return ErrorMessage::attackTerrainDisabled;
    }
    // The named attack replaces the active one for all that follows: validity, range, place and
    // target.
    if (data.mode == LaunchAttackTypeMode::specific) {
        const auto* named = attacker->AttackComponentsDic().Find(data.attackTypeCode);
        if (!named) {
            return ErrorMessage::invalid;
        }
        attack = *named;
    }

    // Only a refusal by IsTargetValid is shown to the player; the earlier ones are just returned.
    // The acknowledgement waits for that check, so a refused order makes no sound.
    const bool isLocalPlayersOrder = data.playerCommand && WarloomHelper::IsLocalPlayerFaction(attacker);
    if (const ErrorMessage refusal = attack->IsTargetValid(data.ToSetTargetInputData());
        refusal != ErrorMessage::none) {
        if (isLocalPlayersOrder) {
            playerMsgHandler->OnErrorMessage(
                {.message = refusal, .source = attacker, .target = data.targetEntity});
        }
        return refusal;
    }
    if (isLocalPlayersOrder) {
        Acknowledge(*attack, data.targetEntity, data.targetPosition);
    }
    // One that has the target in range where it stands halts there, whatever place a formation would give
    // it. One that must walk is refused a place beyond the range, unless the player sent it, so that the
    // formation need not be laid that far: in a packed battle, units that kept up with walking targets laid
    // their formations ring after ring, a tenth of a 4,000-unit frame.
    const Vector3 standing = attacker->Object().Position();
    const TargetData<IFactionEntity> aimed{standing, data.targetEntity, data.targetPosition};
    Vector3 place = standing;
    if (attacker->CanMove() && !attack->IsTargetInRange(standing, aimed)) {
        // The limit is a circle around the aim point with the stopping distance as its radius.
        const PlaceReach inRange = data.playerCommand
                                       ? PlaceReach{}
                                       : PlaceReach{WarloomHelper::GetAttackTargetPosition(*attack, aimed),
                                                    attack->AttackDistanceHandler().GetStoppingDistance(
                                                        data.targetEntity, false, false)};
        if (!TryGetAttackPosition(attacker, *attack, data.targetEntity, data.targetPosition,
                                  data.playerCommand, place, inRange)) {
            // A failed search has left infinity in `place`, which must not reach SetTargetLocal.
            // The target is still set, from where the attacker stands.
            place = standing;
        }
    }
    return attack->SetTargetLocal(data.ToSetTargetInputData({place, data.targetEntity, data.targetPosition}));
}

bool AttackManager::TryGetAttackPosition(IEntity* attacker, IAttackComponent& attackComponent,
                                         IFactionEntity* target, Vector3 targetPosition, bool playerCommand,
                                         Vector3& attackPosition, PlaceReach reach) {
    // Stays at infinity on each path that returns false, so callers must look at the answer before
    // using the position.
    attackPosition = Vector3(Engine::Infinity);
    if (!Engine::Exists(attacker) || !attacker->CanAttack()) {
        logger->LogError(Format("[AttackManager - {0}] Can not calculate an attack position with an invalid "
                                "entity instance or a non attack entity!",
                                Engine::Exists(attacker) ? attacker->Code() : ""),
                         this);
        return false;
    }
    IAttackDistanceHandler& distances = attackComponent.AttackDistanceHandler();
    // Not an error, unlike the case above: an attack without a formation, or an entity that the
    // movement service can not size, simply has no place to be given.
    if (!distances.MovementFormation() || !HasLegs(*attacker)) {
        return false;
    }
    // A member reused as scratch storage, so the places of the previous call have to go first.
    // They would otherwise compete in the search for the nearest one.
    pathDestinations.clear();
    mvtMgr->GeneratePathDestination(*attacker, targetPosition, *distances.MovementFormation(),
                                    distances.GetStoppingDistance(target, true, false),
                                    {.playerCommand = playerCommand}, pathDestinations, HasFreeSight, reach);
    if (pathDestinations.empty()) {
        return false;
    }
    attackPosition = *std::ranges::min_element(pathDestinations, {}, DistanceFrom(*attacker));
    return true;
}

// --- A group

ErrorMessage AttackManager::LaunchAttack(GroupLaunchAttackData data) {
    return inputMgr->SendInput(
        {
            .sourceMode = InputMode::entityGroup,
            .targetMode = InputMode::attack,
            .targetPosition = data.targetPosition,
            .intValues = {static_cast<int>(data.BooleansToMask()), 0},
            .playerCommand = data.playerCommand,
        },
        data.source, data.targetEntity);
}

ErrorMessage AttackManager::LaunchAttackLocal(GroupLaunchAttackData data) {
    // Checked for the group as a whole, before anyone is given a target, so a refusal here leaves
    // no part of the order carried out.
    if (!WarloomHelper::IsValid(data.source)) {
        logger->LogError("[AttackManager] Some or all entities that are attempting to attack are invalid!",
                         this);
        return ErrorMessage::invalid;
    }
    // A group of one takes the single path, and so may halt where it stands if the target is in
    // range. In larger groups, attackers that can move are given places in the formation instead.
    if (data.source.size() == 1) {
        SingleLaunchAttackData single{data.source.front(), data.mode,           data.attackTypeCode,
                                      data.targetEntity,   data.targetPosition, data.playerCommand};
        single.SetBooleans(data.BooleansToMask());
        return LaunchAttackLocal(std::move(single));
    }
    if (!data.targetEntity && !CanLaunchTerrainAttack(data.allowTerrainAttack)) {
        return ErrorMessage::attackTerrainDisabled;
    }

    // Carried through all the kinds. It gathers those who will attack from where they stand, and
    // one spokesman, so that the order is acknowledged once however many attackers take it.
    GroupOutcome outcome;
    for (const Attackers& kind : SplitByKind(data.source)) {
        OrderSameKind(kind, data, outcome);
    }
    // Runs after the walkers have their orders, so a standing attacker becomes spokesman only if
    // no walker was accepted.
    for (IEntity* attacker : outcome.standing) {
        if (IAttackComponent* attack = attacker ? attacker->FirstActiveAttackComponent() : nullptr) {
            const Vector3 aim =
                data.targetEntity ? data.targetEntity->Object().Position() : data.targetPosition;
            attack->SetTargetLocal(
                data.ToSetTargetInputData({attacker->Object().Position(), data.targetEntity, aim}));
            outcome.spokesman = outcome.spokesman ? outcome.spokesman.Get() : attacker;
        }
    }
    if (data.playerCommand && WarloomHelper::IsLocalPlayerFaction(outcome.spokesman.Get()) &&
        outcome.spokesman->CanAttack()) {
        Acknowledge(*outcome.spokesman->FirstActiveAttackComponent(), data.targetEntity, data.targetPosition);
    }
    // Also the answer when kinds or single attackers turned the order down, so it does not tell
    // how many took it up.
    return ErrorMessage::none;
}

void AttackManager::OrderSameKind(const Attackers& attackers, const GroupLaunchAttackData& data,
                                  GroupOutcome& outcome) {
    // The first attacker speaks for its kind: the validity of the target, the formation and the
    // stopping distance are asked of it alone. If its attack refuses the target, the whole kind is
    // passed over.
    const IEntity* first = attackers.front();
    IAttackComponent* firstAttack = first ? first->FirstActiveAttackComponent() : nullptr;
    if (!firstAttack || firstAttack->IsTargetValid(data.ToSetTargetInputData()) != ErrorMessage::none) {
        return;
    }
    IAttackDistanceHandler& distances = firstAttack->AttackDistanceHandler();
    std::vector<Vector3> places;
    if (distances.MovementFormation() && HasLegs(*first)) {
        const MovementSource source{.playerCommand = data.playerCommand,
                                    .isMoveAttackRequest = data.isMoveAttackRequest};
        mvtMgr->GeneratePathDestination(attackers, data.targetPosition, *distances.MovementFormation(),
                                        distances.GetStoppingDistance(data.targetEntity, true, false), source,
                                        places, HasFreeSight);
        // Without a single place the kind gets no order, not even those of it that can not move
        // and would have attacked from where they stand.
        if (places.empty()) {
            return;
        }
    }
    // Places go first come, first served: each attacker picks the nearest suitable one among those
    // left by the attackers before it.
    for (IEntity* attacker : attackers) {
        if (!attacker || !attacker->CanAttack()) {
            continue;
        }
        // OrderToPlace has to stay to the left of the spokesman test. The other way round, the
        // evaluation would stop short once a spokesman is found, and the remaining attackers would
        // get no order.
        if (!attacker->CanMove() || !distances.MovementFormation()) {
            outcome.standing.emplace_back(attacker);
        } else if (OrderToPlace(*attacker->FirstActiveAttackComponent(), places, data) &&
                   !outcome.spokesman) {
            outcome.spokesman = attacker;
        }
    }
}

IAttackObject* AttackManager::SpawnAttackObject(IAttackObject* attackObjectTemplate,
                                                const AttackObjectSpawnInput& input) {
    IAttackObject* attackObject = Spawn(attackObjectTemplate);
    // Spawn may come back empty-handed, and the null is passed on, so callers have to test for it.
    // OnSpawn runs before the object is handed out, so the caller receives it with its input
    // already applied.
    if (attackObject) {
        attackObject->OnSpawn(input);
    }
    return attackObject;
}

} // namespace Warloom
