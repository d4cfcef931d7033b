#pragma once

#include "warloom/Forward.h"
#include "warloom/hud/contracts/MessageType.h"

namespace Warloom {

class ILoggingService;
struct MessageEventArgs;

/// A text on screen that shows one message at a time.
class ITextMessage : public virtual Engine::Tracked {
public:
    /// `source` runs the timer that hides the text, so it must not lie under what is hidden.
    virtual void Init(ISceneComponent* source, ILoggingService& logger) = 0;
    /// Replaces what is showing; messages are not queued.
    virtual void Display(const MessageEventArgs& args) = 0;
    virtual void Display(std::string message, MessageType type = MessageType::info) = 0;
    virtual void Hide() = 0;
};

} // namespace Warloom
