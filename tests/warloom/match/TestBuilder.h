/*
 * Answers a match's questions as a lobby would, from public fields that a test may change. Create
 * makes it on an object that outlives scene loads, so it has to be called before the match starts.
 * Once the game is built, it hands over a relay for inputs, or leaves that to the test when
 * relaysAtOnce is false.
 */
#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/match/commands/DirectInputAdder.h"
#include "warloom/match/contracts/IGameBuilder.h"
#include "warloom/match/scenes/PersistentObjectRegistry.h"

namespace Testing {

/// A lobby whose answers the test sets.
class TestBuilder final : public virtual Warloom::IGameBuilder {
public:
    /// Makes one that the next match finds.
    static TestBuilder& Create(int slotCount) {
        Engine::SceneObject& object = Engine::CreateObject("Lobby");
        // Starting a match loads a scene, which would otherwise remove the object.
        Warloom::PersistentObjectRegistry::KeepAcrossLoads(object);
        auto& builder = object.AddComponent<TestBuilder>();
        for (int i = 0; i < slotCount; ++i) {
            // The first slot is the local player, so one local slot exists whenever slotCount is
            // at least 1.
            builder.slots.push_back({.name = Engine::Format("Guest {0}", i), .isLocalPlayer = i == 0});
        }
        return builder;
    }

    bool IsMaster() const override { return isMaster; }
    bool IsInputAdderReady() const override { return relay != nullptr; }
    Warloom::IInputAdder* InputAdder() const override { return relay.get(); }
    void OnInputAdderReady(std::unique_ptr<Warloom::IInputAdder> inputAdder) override {
        // The relay is stored before the event is raised, so a subscriber that asks for it finds
        // it ready. A relay from an earlier match is destroyed here.
        relay = std::move(inputAdder);
        InputAdderReady.Raise(*this);
    }
    const Warloom::GameData& Data() const override { return data; }
    int FactionSlotCount() const override { return static_cast<int>(slots.size()); }
    std::vector<Warloom::FactionSlotData> FactionSlotDataSet() const override { return slots; }
    bool ClearDefaultEntities() const override { return clearDefaultEntities; }
    std::string GameCode() const override { return "from the lobby"; }
    bool CanFreezeTimeOnPause() const override { return false; }
    void OnGameBuilt(Warloom::IGameManager& gameMgr) override {
        if (relaysAtOnce) {
            OnInputAdderReady(std::make_unique<Warloom::DirectInputAdder>(gameMgr));
        }
    }
    void OnGameLeave() override { wasLeft = true; }

    // Index 1 selects "fast", so a match with this builder starts at factor 2 unless a test
    // changes it.
    Warloom::GameData data{.timeModifierOptions = {{{"slow", 0.5F}, {"fast", 2}}, 1}};
    std::vector<Warloom::FactionSlotData> slots;
    bool isMaster = true;
    bool relaysAtOnce = true;
    bool clearDefaultEntities = false;
    bool wasLeft = false;

private:
    std::unique_ptr<Warloom::IInputAdder> relay;
};

} // namespace Testing
