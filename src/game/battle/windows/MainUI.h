#pragma once

#include "game/app/l10n/SystemLanguage.h"
#include "game/app/windows/CustomPopup.h"

namespace Game {

/// The main menu: the progress within the current world, and the colony's clock.
class MainUI final : public CustomPopup {
public:
    static void Describe(Engine::Class<MainUI>& type);

    void awakeCustom();
    void onShow() override { updateView(); }
    /// A debug control.
    void levelChangeCheatClick(int i) const;

    static inline Instance<MainUI> instance;

private:
    void OnFrame() override;
    void updateView() const;

    Ref<Engine::Text> timeText;
    Ref<Engine::Slider> battleProgressSlider;
    Ref<Engine::Text> battleLevelText;
    std::int64_t shownMinute = -1; ///< Of the clock's text, counted from year 1.
    SystemLanguage shownLanguage = SystemLanguage::Unknown;
};

} // namespace Game
