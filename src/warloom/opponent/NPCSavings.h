#pragma once

#include "warloom/construction/contracts/ResourceInput.h"

namespace Warloom {

class IResourceManager;

/// What an opponent component holds back of its faction's stock for something that it cannot pay for yet, so
/// that training and other buildings do not spend it as fast as it comes in. It takes nothing from the stock;
/// the holder gives it back before it tries to pay, and when it goes.
class NPCSavings {
public:
    /// Holds back what of `inputs` is consumed, unless something is held already.
    void Hold(IResourceManager* resourceMgr, int factionID, std::span<const ResourceInput> inputs);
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
};

} // namespace Warloom
