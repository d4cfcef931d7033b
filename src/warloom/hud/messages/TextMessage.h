#pragma once

#include "warloom/hud/contracts/ITextMessage.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Warloom {

/// A text widget with an optional frame, which hides by itself after a while. It is a field of its owner.
class TextMessage final : public virtual ITextMessage {
public:
    static void Describe(Engine::Class<TextMessage>& type);

    /// After a failed Init every message is ignored.
    void Init(ISceneComponent* owner, ILoggingService& logger) override;
    void Display(const MessageEventArgs& args) override;
    void Display(std::string message, MessageType type = MessageType::info) override;
    void Hide() override;

private:
    void SetShown(bool shown);
    Routine HideAfter(float seconds);

    Ref<SceneObject> panel;
    Ref<Engine::Text> messageDisplayText;
    bool useDuration = true;
    float defaultDuration = 3; ///< Seconds.

    Ref<ISceneComponent> source;
    RoutineHandle hideRoutine;
};

} // namespace Warloom
