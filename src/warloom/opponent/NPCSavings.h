#pragma once

#include "warloom/construction/contracts/ResourceInput.h"

namespace Warloom {

class IResourceManager;
class NPCBuildingConstructor;

/// What an opponent component holds back of its faction's stock for something that it cannot pay for yet, so
/// that training and other buildings do not spend it as fast as it comes in. It takes nothing from the stock;
/// the holder gives it back before it tries to pay, and when it goes.
class NPCSavings {
public:
    /// Holds back what of `inputs` is consumed, unless something is held already or a repair of the
    /// constructor given to `GiveWayTo` waits: a repair is paid as it goes and could not use what is held.
    /// Whether it is held now.
    bool Hold(IResourceManager* resourceMgr, int factionID, std::span<const ResourceInput> inputs);
    /// The constructor whose repairs come first; may be none.
    void GiveWayTo(NPCBuildingConstructor* constructor) { repairs = constructor; }
    void Release();
    [[nodiscard]] const std::vector<ResourceInput>& Held() const { return held; }

    NPCSavings() = default;
    NPCSavings(const NPCSavings&) = delete;
    NPCSavings& operator=(const NPCSavings&) = delete;
    ~NPCSavings() = default;

private:
    IResourceManager* resourceMgr = nullptr;
    int factionID = 0;
    std::vector<ResourceInput> held;
    Ref<NPCBuildingConstructor> repairs;
};

} // namespace Warloom
