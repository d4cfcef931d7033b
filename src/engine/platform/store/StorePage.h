#pragma once

#include "engine/ui/Text.h"

namespace Engine {

/// The card that stands in for the store's page of an application, while no store's address is set. Closing
/// it is the player's return from the store: the app hears that it lost the focus and has it back, as it
/// would.
class StorePageCard final : public Component {
public:
    static void Describe(Class<StorePageCard>& type);

    /// The store's page of that application: in the browser where the settings give the store's address
    /// (`storeDetailsUrl`), else the card.
    static void Open(std::string_view applicationId);

    void Close();

private:
    Ref<Text> application;
};

} // namespace Engine
