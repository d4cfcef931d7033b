#pragma once

#include "support/AppTest.h"
#include "warloom/match/MatchClasses.h"
#include "warloom/match/TestBuilder.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Testing {

/// A match with the services of the core alone, for what needs no entity.
class BareMatchTest : public AppTest {
protected:
    static constexpr std::string_view OneLocalSlot = "factionSlots: [{data: {isLocalPlayer: true}}]";

    void Register(Engine::ClassRegistry& classes) override { Warloom::RegisterMatchClasses(classes); }

    /// `settings` are fields of the match root and `children` are further objects, both as on one line.
    void StartMatch(std::string_view settings = OneLocalSlot, std::string_view children = "") {
        StartScene(Engine::Format(R"(
            children:
              Match:
                components:
                  GameManager: {{{0}}}
                  GameLogger: {{}}
                  GlobalEventPublisher: {{}}
                  InputManager: {{}}
                  TimeModifier: {{}}
                  GameControlsManager: {{}}
                children: {{{1}}}
            )",
                                  settings, children));
    }

    TestBuilder& AddBuilder(int slotCount) {
        GetApp();
        return TestBuilder::Create(slotCount);
    }

    Warloom::IGameManager& Match() { return Find<Warloom::IGameManager>("Match"); }
    template <class T> T& Service() { return *Engine::Ref<T>(Match().GetService<T>()); }
};

} // namespace Testing
