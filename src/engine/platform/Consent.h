#pragma once

#include <functional>
#include <string>

namespace Engine {

struct AdvertisingId {
    std::string id; ///< Empty unless tracking is allowed. Never log it in full.
    bool trackingEnabled = false;
    std::string error;
};

/// The system's consent to tracking. A desktop has none to give, so here there is an advertising id only when
/// the settings name one.
class IConsentService {
public:
    [[nodiscard]] static IConsentService& Current();
    virtual ~IConsentService() = default;

    /// `answer` runs once, in a later platform phase.
    virtual void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) = 0;
};

} // namespace Engine
