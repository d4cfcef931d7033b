/*
 * Gives developer tools a shared start and a shared way to write their label. Init stores the
 * manager and the event publisher before it calls a start hook, so a derived tool can use both
 * there.
 */
#include "warloom/lobby/DevToolComponentBase.h"

#include "engine/ui/Text.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

void DevToolComponentBase::Describe(Engine::Class<DevToolComponentBase>& type) {
    type.Base<Engine::Component>();
    type.Field("isActive", &DevToolComponentBase::isActive);
    type.Field("roleFilter", &DevToolComponentBase::roleFilter);
    type.Field("label", &DevToolComponentBase::label);
    type.Action("OnUIInteraction", &DevToolComponentBase::OnUIInteraction);
}

void DevToolComponentBase::Init(IGameManager& manager) {
    gameMgr = &manager;
    globalEvent = manager.GetService<IGlobalEventPublisher>();
    if (manager.State() == GameStateType::running) {
        OnPostRunInit();
    } else {
        OnPreRunInit();
    }
}

void DevToolComponentBase::SetLabel(std::string_view text) {
    // The label is optional; without one the text is dropped.
    if (label) {
        label->SetText(std::string(text));
    }
}

void DevToolComponentBase::SetToggleLabel(std::string_view name) {
    // The colour is read from isActive at this moment, so a tool has to call this again after
    // flipping the flag.
    SetLabel(Format("<color={0}>{1}</color>", isActive ? "green" : "red", name));
}

} // namespace Warloom
