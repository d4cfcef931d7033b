#pragma once

#include "warloom/Forward.h"

namespace Warloom {

enum class TargetPickerType { all = 0, allInList = 1, allButInList = 2 };

/// A configured filter: it takes every target, those that its options list, or those that they do not.
template <class Target, class Options> class TargetPicker {
public:
    static void Describe(Engine::Class<TargetPicker>& described) {
        described.Field("type", &TargetPicker::type);
        described.Field("options", &TargetPicker::options);
    }

    virtual ~TargetPicker() = default;

    [[nodiscard]] virtual bool IsValidTarget(const Target* target) const {
        switch (type) {
        case TargetPickerType::all: return true;
        case TargetPickerType::allInList: return IsInList(target);
        case TargetPickerType::allButInList: return !IsInList(target);
        }
        return false;
    }
    [[nodiscard]] virtual bool IsInList(const Target* target) const = 0;

    TargetPickerType type = TargetPickerType::all;
    Options options;
};

/// A picker whose options are the targets themselves, such as faction types.
template <class Target> class ListTargetPicker : public TargetPicker<Target, std::vector<Ref<Target>>> {
public:
    [[nodiscard]] bool IsInList(const Target* target) const override {
        return std::ranges::any_of(this->options,
                                   [&](const Ref<Target>& option) { return option.Get() == target; });
    }
};

} // namespace Warloom
