#pragma once

#include "engine/ui/pointer/Control.h"

namespace Engine {

class Button final : public Control {
public:
    static void Describe(Class<Button>& type);

    /// Acts as a tap does: not at all unless it is usable.
    void Click();

    CallbackList<> Clicked;

private:
    void OnTapped() override;
};

} // namespace Engine
