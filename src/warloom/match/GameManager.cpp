/*
 * Starts a match, holds its services and faction slots, and decides when it is won or lost. OnWake
 * runs the start-up in a fixed order: builder, core services, registration, pre-run services,
 * faction slots, local slot, running state, post-run services. A builder supplies the slots' data
 * when there is one; otherwise the match uses its own slots. Once running, a triggered defeat
 * condition is sent out as an input, and OnFactionDefeatedLocal carries out the elimination and
 * may end the match.
 */
#include "warloom/match/GameManager.h"

#include "engine/app/App.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/hud/contracts/IGameUITextDisplayManager.h"
#include "warloom/match/contracts/IGameBuilder.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/contracts/IHostGame.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/helpers/Shortcuts.h"
#include "warloom/match/scenes/PersistentObjectRegistry.h"

namespace Warloom {

namespace {

/// The host of a match that is not part of a game.
class NoHostGame final : public IHostGame {
public:
    bool IsAutobattleOn() const override { return false; }
    bool IsBattleCameraMoving() const override { return false; }
    void OnUnitDead(IUnit&) override {}
    void OnOtherFactionResourceChange(ItemType, int) override {}
    void OnLocalFactionResourceChange(ItemType, int) override {}
};

// Lets Host() return a reference even when no host component was found, so its callers need no
// null check.
AppStatic<NoHostGame> noHostGame;

/// A service without a priority comes after all that have one.
std::int64_t InitOrder(IPreRunGameService* service) {
    const auto* prioritised = As<IPreRunGamePriorityService>(service);
    return prioritised ? prioritised->ServicePriority() : std::numeric_limits<std::int64_t>::max();
}

} // namespace

void GameManager::Describe(Engine::Class<GameManager>& type) {
    type.Base<Component>();
    type.Field("prevScene", &GameManager::prevScene);
    type.Field("gameCode", &GameManager::gameCode);
    type.Field("defeatCondition", &GameManager::defeatCondition);
    type.Field("peaceTimeDuration", &GameManager::peaceTimeDuration);
    type.Field("winGameAudio", &GameManager::winGameAudio);
    type.Field("loseGameAudio", &GameManager::loseGameAudio);
    type.Field("factionSlots", &GameManager::factionSlots);
    type.Field("randomFactionSlots", &GameManager::randomFactionSlots);
    type.Action("LeaveGame", &GameManager::LeaveGame);
    type.Check([](const GameManager& match) -> std::string {
        return WarloomHelper::IsValid(match.factionSlots)
                   ? ""
                   : "a faction slot is empty: write {} for a default one";
    });
}

// --- Start-up

void GameManager::OnWake() {
    // Looked up first so that a failure in FindBuilder can already go through it; Log writes to
    // the engine's log when it is null.
    logger = GetComponentInChildren<IGameLoggingService>();
    if (!FindBuilder()) {
        return;
    }
    WarloomHelper::Init(*this);
    // Must come before SetState, which announces the new state through the globalEvent found here.
    FindCoreServices();
    SetState(GameStateType::ready);

    // Both registries are filled before any service is initialised, so a pre-run service can look
    // up any other from its Init. Those with a later turn are found, but not yet initialised.
    if (!RegisterServices(preRunServices) || !RegisterServices(postRunServices)) {
        return;
    }
    InitPreRunServices();
    GameServicesInitialized.Raise(*this);

    if (!builder) {
        BuildOwnFactionSlots();
    } else if (!BuildFactionSlotsForBuilder()) {
        Log("[GameManager] Unable to build and start game due to logged errors.", LoggingType::error);
        return;
    }
    // Reads the list of active slots, so it has to follow the building of the slots. The builder
    // and the GameBuilt listeners come after it and find the choice made.
    ChooseLocalFactionSlot();
    if (builder) {
        builder->OnGameBuilt(*this);
    }
    GameBuilt.Raise(*this);

    StartRunning();
    // These services are initialised with the match already in the running state and with its
    // slots built.
    for (IPostRunGameService* service : postRunServices.All()) {
        service->Init(*this);
    }
    GamePostBuilt.Raise(*this);
    OnInit();
}

bool GameManager::FindBuilder() {
    const std::vector<SceneObject*> kept = PersistentObjectRegistry::AllPersistentObjects();
    if (kept.size() > 1) {
        Log(Format(
                "[{0}] There is more than one 'IGameBuilder' instance in the scene and that is not allowed. "
                "A maximum of one instance is allowed! Game will not start!",
                ClassName()),
            LoggingType::error);
        return false;
    }
    // No kept object, or one without the builder component, leaves this null, and the match then
    // builds its own slots.
    builder = kept.empty() ? nullptr : kept.front()->GetComponent<IGameBuilder>();
    if (builder) {
        clearDefaultEntities = builder->ClearDefaultEntities();
        gameCode = builder->GameCode();
    }
    return true;
}

void GameManager::FindCoreServices() {
    host = GetComponentInChildren<IHostGame>();
    inputMgr = GetComponentInChildren<IInputManager>();
    globalEvent = GetComponentInChildren<IGlobalEventPublisher>();
    audioMgr = GetComponentInChildren<IGameAudioManager>();
    gameUIText = GetComponentInChildren<IGameUITextDisplayManager>();
}

template <class Service> bool GameManager::RegisterServices(ServiceRegistry<Service>& registry) {
    for (Service* service : GetComponentsInChildren<Service>()) {
        // Add gives back the service that already holds the key, or null when the key was free.
        // The first duplicate stops the registration, and OnWake then stops as well.
        if (const Service* holder = registry.Add(*service)) {
            Log(Format("[{0}] Service with type '{1}' has more than one instance on game objects: "
                       "'{2}' && '{3}', only one is allowed!",
                       ClassName(), Engine::TypeName(service->ServiceKey()), service->Object().Name(),
                       holder->Object().Name()),
                LoggingType::error);
            return false;
        }
    }
    return true;
}

void GameManager::InitPreRunServices() {
    std::vector<IPreRunGameService*> services = preRunServices.All();
    // The sort is stable, so services of equal priority, and those without one, keep their
    // registry order. A service with priority 1 precedes one with priority 5, and one without a
    // priority follows both.
    std::ranges::stable_sort(services, {}, InitOrder);
    for (IPreRunGameService* service : services) {
        service->Init(*this);
    }
}

void GameManager::StartRunning() {
    // Loaded before GameStartRunning is raised, so a listener that calls SetPeaceTime is not
    // overwritten.
    peaceTimer = TimeModifiedTimer(peaceTimeDuration);
    GameStartRunning.Raise(*this);
    SetState(GameStateType::running);
    // Defeat conditions are handled only from here on, after the state has become running.
    if (globalEvent) {
        globalEvent->FactionSlotDefeatConditionTriggeredGlobal.Subscribe(
            this, &GameManager::HandleDefeatConditionTriggered);
    }
}

// --- Services and state

IGameService* GameManager::FindService(const std::type_info& key, ServiceStage stage, bool isOptional) {
    if (IGameService* service = stage == ServiceStage::preRun ? As<IGameService>(preRunServices.Find(key))
                                                              : postRunServices.Find(key)) {
        return service;
    }
    std::string message =
        Format("[GameManager] No service of type '{0}' has been registered!", Engine::TypeName(key));
    // The optional flag changes only the wording and the severity; the caller gets null either
    // way.
    if (isOptional) {
        message += " This is just a warning because the service is marked as optional!";
    }
    Log(message, isOptional ? LoggingType::warning : LoggingType::error);
    return nullptr;
}

IHostGame& GameManager::Host() {
    return host ? *host : *noHostGame;
}

void GameManager::Log(std::string_view message, LoggingType type) {
    if (logger) {
        logger->Log(message, this, type);
    } else {
        Engine::Log::Write(ToLogLevel(type), message);
    }
}

void GameManager::SetState(GameStateType newState) {
    // Set before the event, which carries no arguments, so that listeners who ask for the state
    // read the new one.
    state = newState;
    if (globalEvent) {
        globalEvent->RaiseGameStateUpdatedGlobal();
    }
}

void GameManager::SetPeaceTime(float time) {
    peaceTimer.Reload(time);
    // OnFrame disables the component when the peace time is over, so a new peace time has to
    // enable it again.
    SetEnabled(true);
}

void GameManager::OnFrame() {
    if (state == GameStateType::running && peaceTimer.ModifiedDecrease()) {
        SetEnabled(false);
    }
}

// --- Faction slots

std::vector<IFactionSlot*> GameManager::FactionSlots() const {
    std::vector<IFactionSlot*> slots;
    slots.reserve(factionSlots.size());
    for (const auto& slot : factionSlots) {
        // These are plain pointers; ownership stays with factionSlots, and a dropped slot must not
        // be used through an older list.
        slots.push_back(slot.get());
    }
    return slots;
}

IFactionSlot* GameManager::GetFactionSlot(int ID) const {
    return WarloomHelper::IsValidIndex(ID, factionSlots) ? factionSlots[ID].get() : nullptr;
}

void GameManager::BuildOwnFactionSlots() {
    ShuffleFactionSlots(WarloomHelper::GenerateRandomIndexList(FactionCount()));
    // The index moves on only past a kept slot, because dropping one shifts the next into its
    // place. With A, disabled B and C, B is dropped at index 1 and C then gets ID 1, so IDs have
    // no gaps and match positions.
    for (int index = 0; index < FactionCount();) {
        if (factionSlots[index]->Enabled()) {
            InitFactionSlot(index, factionSlots[index]->Data());
            ++index;
        } else {
            DropFactionSlot(index);
        }
    }
}

bool GameManager::BuildFactionSlotsForBuilder() {
    ShuffleFactionSlots(builder->Data().factionSlotIndexSeed);
    defeatCondition = builder->Data().defeatCondition;

    const std::vector<FactionSlotData> dataSet = builder->FactionSlotDataSet();
    const int wanted = builder->FactionSlotCount();
    // Each wanted slot needs both a slot here and a data set. With 4 slots, 3 data sets and 4
    // wanted, only 3 are available, and the method fails before any slot is initialised.
    if (const int available = std::min(FactionCount(), static_cast<int>(dataSet.size()));
        available < wanted) {
        Engine::Log::Error(
            Format("[GameManager] Game Builder is attempting to initialize {0} slots while there "
                   "are only {1} slots available!",
                   wanted, available));
        return false;
    }
    for (int index = 0; index < wanted; ++index) {
        InitFactionSlot(index, dataSet[index]);
    }
    // Dropping from the end leaves the kept slots at the positions that are their IDs. The lower
    // bound of 0 stops the loop at an empty list if the wanted count is negative.
    while (FactionCount() > std::max(wanted, 0)) {
        DropFactionSlot(FactionCount() - 1);
    }
    return true;
}

void GameManager::ShuffleFactionSlots(const std::vector<int>& indexSeed) {
    if (!randomFactionSlots) {
        return;
    }
    // Only the upper bound is checked. A negative entry is never above its own index, so the swap
    // below passes it over.
    const auto isTooLarge = [this](int index) { return index >= FactionCount(); };
    if (indexSeed.size() != factionSlots.size() || std::ranges::any_of(indexSeed, isTooLarge)) {
        Log("[GameManager] Unable to randomize faction slots due to an index seed list that does not match "
            "with the faction slots count. Faction slots will not be randomized!",
            LoggingType::warning);
        return;
    }
    // Deliberately not the permutation that the seed spells: every instance must apply this very rule.
    for (int index = 0; index < FactionCount(); ++index) {
        // Seed 2, 0, 1 on A, B, C swaps positions 0 and 2 and then nothing more, since 0 and 1 are
        // not above their indexes. The result is C, B, A, where the permutation would give C, A,
        // B.
        if (indexSeed[index] > index) {
            std::swap(factionSlots[index], factionSlots[indexSeed[index]]);
        }
    }
}

void GameManager::InitFactionSlot(int ID, FactionSlotData data) {
    FactionSlot& slot = *factionSlots[ID];
    slot.Init(std::move(data), ID, *this);
    if (WarloomHelper::IsActiveFaction(&slot)) {
        activeFactionSlots.push_back(&slot);
    }
}

void GameManager::DropFactionSlot(int index) {
    // The slot is told before the erase, while it is still in the list.
    factionSlots[index]->InitDestroy();
    factionSlots.erase(factionSlots.begin() + index);
}

void GameManager::ChooseLocalFactionSlot() {
    const auto claimants = WarloomHelper::FilterEntities(
        activeFactionSlots, [](const IFactionSlot* slot) { return slot->Data().isLocalPlayer; });
    if (claimants.size() > 1) {
        Log(Format(
                "[GameManager] Unable to find a single faction slot marked as the local player. Exception: "
                "{0} slots have 'isLocalPlayer' set.",
                claimants.size()),
            LoggingType::error);
    }
    if (claimants.size() != 1) {
        Log("[GameManager] There is either no local faction slot or there are more than one. The "
            "'LocalFactionSlot' property will be set to null to avoid any unwanted behaviour, please handle "
            "controls independently using the faction slots data. If this is intended, ignore this warning.",
            LoggingType::warning);
    }
    localFactionSlot = claimants.empty() ? nullptr : claimants.front();
}

// --- The end of the match

void GameManager::HandleDefeatConditionTriggered(IFactionSlot& slot, const DefeatConditionEventArgs& args) {
    // A trigger of any other kind than the one this match is played by is ignored.
    if (args.type == defeatCondition) {
        OnFactionDefeated(slot.ID());
    }
}

ErrorMessage GameManager::OnFactionDefeated(int factionID) {
    // Nothing is eliminated here: the defeat travels as an input that carries the slot's ID, and
    // the change itself is made in OnFactionDefeatedLocal.
    return inputMgr->SendInput({.sourceMode = InputMode::faction,
                                .targetMode = InputMode::factionDestroy,
                                .intValues = {factionID}});
}

ErrorMessage GameManager::OnFactionDefeatedLocal(int factionID) {
    IFactionSlot* slot = GetFactionSlot(factionID);
    if (!WarloomHelper::IsActiveFaction(slot)) {
        return ErrorMessage::inactive;
    }
    slot->UpdateState(FactionSlotState::eliminated);
    slot->UpdateRole(FactionSlotRole::client);
    // Has to precede the count of active factions below, which must no longer include the defeated
    // one.
    std::erase(activeFactionSlots, slot);
    AnnounceDefeat(*slot);

    // Defeats are still carried out and announced after the match has ended, but the outcome no
    // longer changes. The local slot's defeat loses the match however many others remain; with two
    // factions, the other's defeat leaves one and wins it.
    if (localFactionSlot && state == GameStateType::running) {
        if (slot == localFactionSlot) {
            EndMatch(GameStateType::lost, loseGameAudio);
        } else if (ActiveFactionCount() == 1) {
            EndMatch(GameStateType::won, winGameAudio);
        }
    }
    return ErrorMessage::none;
}

void GameManager::AnnounceDefeat(IFactionSlot& slot) {
    // The player's message needs a text for this defeat, while the defeat event below is raised
    // regardless.
    if (std::string text; gameUIText && gameUIText->FactionSlotDefeatToText(&slot, text)) {
        globalEvent->RaiseShowPlayerMessageGlobal(*this, {MessageType::info, text});
    }
    globalEvent->RaiseFactionSlotDefeatedGlobal(slot, {defeatCondition});
}

void GameManager::EndMatch(GameStateType outcome, AudioClipFetcher& sound) {
    if (audioMgr) {
        audioMgr->PlaySFX(sound, nullptr, false);
    }
    // Leaving the running state is what keeps a later defeat from ending the match a second time.
    SetState(outcome);
}

void GameManager::LeaveGame() {
    // With a builder the way out is left to it, and prevScene is not used.
    if (builder) {
        builder->OnGameLeave();
    } else {
        Engine::App::Current().RequestScene(prevScene);
    }
}

} // namespace Warloom
