#pragma once

#include "warloom/selection/tasks/BaseTaskUI.h"

namespace Warloom {

/// A button for a record with a task's `data`, which takes the look of `lockedData` while it is `locked`.
template <class T> class LockableTaskUI : public BaseTaskUI<T> {
protected:
    [[nodiscard]] Engine::Sprite Icon() const override {
        const T& task = this->Attributes();
        return task.locked && task.lockedData.icon ? task.lockedData.icon : task.data.icon;
    }
    [[nodiscard]] Color IconColor() const override {
        return this->Attributes().locked ? this->Attributes().lockedData.color : Color::White;
    }
    [[nodiscard]] bool IsTooltipEnabled() const override { return this->Attributes().data.tooltipEnabled; }
    [[nodiscard]] std::string TooltipDescription() const override {
        return this->Attributes().data.description;
    }
};

} // namespace Warloom
