#pragma once

#include "warloom/construction/production/EntityComponentTaskInputBase.h"

namespace Warloom {

/// A task entry about a template that carries a T. Without one it can neither start nor complete.
template <class T> class EntityComponentTargetTaskInputBase : public EntityComponentTaskInputBase {
public:
    static void Describe(Engine::Class<EntityComponentTargetTaskInputBase>& type) {
        type.template Base<EntityComponentTaskInputBase>();
        type.Field("templateObject", &EntityComponentTargetTaskInputBase::templateObject);
    }

    SceneObject* Object() const final { return templateObject; }
    [[nodiscard]] T* TargetObject() const {
        return templateObject ? templateObject->template GetComponent<T>() : nullptr;
    }

    ErrorMessage CanComplete() override {
        return LacksTarget() ? ErrorMessage::invalid : EntityComponentTaskInputBase::CanComplete();
    }

protected:
    /// Such an entry answers `invalid` before any of its own limits.
    [[nodiscard]] bool LacksTarget() const { return IsInitialized() && !TargetObject(); }

    void OnInit() override {
        if (!TargetObject()) {
            LogError(Format("The 'Prefab Object' field must be assigned to a prefab that has a component of "
                            "type '{0}' attached to it.",
                            Engine::TypeName<T>()));
        }
    }

private:
    Ref<SceneObject> templateObject;
};

} // namespace Warloom
