/*
 * Shows one text with its frame and hides both after a delay. The delay is a routine that runs on
 * the owner given to Init, and its handle lets a new message or a call to Hide end it early.
 */
#include "warloom/hud/messages/TextMessage.h"

#include "engine/ui/Text.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/ILoggingService.h"

namespace Warloom {

void TextMessage::Describe(Engine::Class<TextMessage>& type) {
    type.Field("panel", &TextMessage::panel);
    type.Field("messageDisplayText", &TextMessage::messageDisplayText);
    type.Field("useDuration", &TextMessage::useDuration);
    type.Field("defaultDuration", &TextMessage::defaultDuration);
}

void TextMessage::Init(ISceneComponent* owner, ILoggingService& logger) {
    source = owner;
    if (logger.RequireValid(source, "[TextMessage] This class must be initialized by an object that "
                                    "implements interface 'ISceneComponent'.") &&
        logger.RequireValid(messageDisplayText, "[TextMessage] The field 'Message Display' must be assigned!",
                            owner)) {
        Hide();
    }
}

void TextMessage::Display(const MessageEventArgs& args) {
    // A message that comes while the owner is inactive is dropped, not kept for later.
    if (!source || !messageDisplayText || !source->Object().IsActive()) {
        return;
    }
    // The earlier timer would otherwise cut this message short: with a delay of 3 seconds, a
    // message that replaces another at second 2 would vanish at 3 instead of 5.
    hideRoutine.Stop();
    SetShown(true);
    messageDisplayText->SetText(args.message);
    // Without a duration the text stays until Hide is called or another message replaces it.
    if (useDuration) {
        hideRoutine = source->StartRoutine(
            HideAfter(args.customDurationEnabled ? args.customDuration : defaultDuration));
    }
}

void TextMessage::Display(std::string message, MessageType type) {
    Display({type, std::move(message)});
}

void TextMessage::Hide() {
    // HideAfter calls this from inside the routine that is stopped below, so the hiding comes
    // first.
    SetShown(false);
    hideRoutine.Stop();
}

void TextMessage::SetShown(bool shown) {
    if (panel) {
        panel->SetActive(shown);
    }
    if (messageDisplayText) {
        messageDisplayText->Object().SetActive(shown);
    }
}

Routine TextMessage::HideAfter(float seconds) {
    co_await Engine::Seconds(seconds);
    Hide();
}

} // namespace Warloom
