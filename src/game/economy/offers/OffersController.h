#pragma once

#include "game/app/SaveController.h"

namespace Game {

class OfferBase;
class VerticalOffers;

/// The offers, their activation and the player's offer rate: buying raises it, and an offer that runs out
/// unbought lowers it, so that buyers see dearer offers.
class OffersController final : public Engine::Component {
public:
    static void Describe(Engine::Class<OffersController>& type);

    void init();
    /// Activates every offer of the side column that may activate now.
    void ActivateOffers();
    void afterIsland(int islandId);
    void afterQuest(int questId);
    void afterEnergyCheck();
    void afterOutResources();

    /// The grant of a store purchase of an offer: to the offer and tier that its button sold (see OfferSale),
    /// or, for a purchase stored without its sale, to the offer shown last.
    static void buyOffer(int iapId, std::string_view sold = {});
    [[nodiscard]] OfferBase* find(int offerId) const;
    /// The first active offer that the store sells now for that many dollars: an offer, or the tier of one.
    [[nodiscard]] OfferBase* activeSoldFor(int iapId) const;

    static inline Instance<OffersController> instance;
    static inline AppStatic<std::string> offerShownFrom;
    static inline StoredInt offerRate{"OFFER_RATE", 5};
    /// The offer whose store button was tapped last, and the dollars that it sold it for, as earlier
    /// versions of the game kept them for a purchase stored without its sale; nothing writes them now.
    static inline StoredInt offerBeingBought{"OFFER_BEING_BOUGHT", -1};
    static inline StoredInt offerBeingBoughtFor{"OFFER_BEING_BOUGHT_FOR", -1};
    /// Dollars; an offer's price step indexes it.
    static constexpr std::array prices{1, 3, 5, 10, 20, 50};

    std::vector<Ref<OfferBase>> offers;

    [[nodiscard]] VerticalOffers* OfferButtonsContainer() const { return _offerButtons; }

private:
    void OnWake() override { instance = this; }
    void OnFirstFrame() override;
    void OnEnable() override;
    /// The grant of a purchase that does not say what it sold.
    static void buyShown(int iapId);
    void showLater(OfferBase& offer);
    static Routine afterCoroutine(Ref<OfferBase> offer);

    Ref<VerticalOffers> _offerButtons;
    bool inited = false;
};

} // namespace Game
