#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// The state of one child of a model, kept apart from whatever shows that child at the moment.
class IModelChild {
public:
    virtual ~IModelChild() = default;

    [[nodiscard]] virtual bool IsRenderering() const = 0;
};

/// Stores every change, applies it at once while a T is bound, and applies all of them to the next T.
template <class T> class ModelChildHandler : public virtual IModelChild {
public:
    /// The child's index within its model.
    [[nodiscard]] int IndexKey() const { return indexKey; }
    bool IsRenderering() const final { return current != nullptr; }

    void Show(T& shown) {
        current = &shown;
        OnShow();
    }
    void Cache() { current = nullptr; }

protected:
    ModelChildHandler(T& initial, int indexKey) : current(&initial), indexKey(indexKey) {}

    virtual void OnShow() = 0;

    Ref<T> current;

private:
    int indexKey;
};

} // namespace Warloom
