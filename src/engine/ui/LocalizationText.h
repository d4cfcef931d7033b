#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Text;

/// Keeps the authored text of its object in the player's language, by way of the app's translator;
/// `localized: true` in content. Not for a text that code writes.
class LocalizationText final : public Component {
public:
    /// Translates the authored text again, as after the player has chosen another language.
    void refresh() const;

private:
    void OnEnable() override;

    Ref<Text> text; ///< Absent until it is first enabled.
    std::string defaultString;
};

} // namespace Engine
