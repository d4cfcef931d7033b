#pragma once

#include "engine/ui/Text.h"

namespace Engine {

/// The window, content/ui/Notice.yaml, in which the engine tells the player something over whatever scene is
/// running. It stays across scene changes until it is dismissed.
class Notice final : public Component {
public:
    static void Describe(Class<Notice>& type);
    /// Replaces the text of one that is showing already.
    static void Show(std::string_view text);

    void Dismiss();

private:
    Ref<Text> message;
};

} // namespace Engine
