#pragma once

#include "game/economy/offers/OfferBase.h"

namespace Game {

enum class TierStatus { Unavailable, Available, Claimed };

/// One step of a progression offer: its price, its rows and its background.
struct TierData {
    static void Describe(Engine::Class<TierData>& type);

    TierData() = default;
    TierData(Game::Price price, std::vector<OfferItem> items, Engine::Sprite background)
        : _price(price), _items(std::move(items)), _background(std::move(background)) {}

    [[nodiscard]] const Game::Price& Price() const { return _price; }
    [[nodiscard]] const std::vector<OfferItem>& Items() const { return _items; }
    [[nodiscard]] const Engine::Sprite& Background() const { return _background; }

    Game::Price _price;
    std::vector<OfferItem> _items;
    Engine::Sprite _background;
};

class ITier {
public:
    virtual ~ITier() = default;

    [[nodiscard]] virtual int Id() const = 0;
    [[nodiscard]] virtual TierStatus Status() const = 0;
    /// Setting `Claimed` raises Claimed, once.
    virtual void setStatus(TierStatus value) = 0;
    [[nodiscard]] virtual const TierData& Data() const = 0;
    virtual void SetTierStatus(TierStatus value) = 0;
    [[nodiscard]] virtual bool GetClaimedStatus() const = 0;

    Engine::Event<ITier&> Claimed;
};

/// An offer of tiers that are claimed in order, each at its own price.
class ProgressionOffer final : public OfferBase {
public:
    static void Describe(Engine::Class<ProgressionOffer>& type);

    /// A tier of a progression offer; only whether it is claimed is stored.
    class Tier final : public ITier {
    public:
        Tier(int idProgressionOffer, int id, const TierData& data,
             std::function<TierStatus(const Tier&)> getStatus)
            : _getStatus(std::move(getStatus)), _idProgressionOffer(idProgressionOffer), _id(id),
              data(&data) {}

        [[nodiscard]] int Id() const override { return _id; }
        [[nodiscard]] TierStatus Status() const override { return _getStatus(*this); }
        void setStatus(TierStatus value) override;
        [[nodiscard]] const TierData& Data() const override { return *data; }
        void SetTierStatus(TierStatus value) override;
        [[nodiscard]] bool GetClaimedStatus() const override;
        /// "12[0]_CLAIMED".
        [[nodiscard]] std::string GetClaimStatusKey(int index) const {
            return Format("{0}[{1}]_CLAIMED", _idProgressionOffer, index);
        }

    private:
        std::function<TierStatus(const Tier&)> _getStatus;
        mutable std::optional<bool> _isClaimed;
        int _idProgressionOffer;
        int _id;
        const TierData* data;
    };

    [[nodiscard]] const std::vector<std::unique_ptr<Tier>>& Tiers();
    [[nodiscard]] TierStatus GetTierSatus(const Tier& tier);
    [[nodiscard]] std::optional<int> SaleValue() const override { return std::nullopt; }
    /// That of the first available tier, which a store purchase claims.
    [[nodiscard]] std::optional<OfferIAPId> StorePrice() override;
    /// A store purchase claims the first available tier.
    void buy() override;
    /// Claims the tier that was sold, also when the offer is over or shows another tier by now.
    void buy(const OfferSale& sale) override;
    void endTimer() override;
    [[nodiscard]] int claimedCount();

    std::vector<TierData> _tiersData;

protected:
    void OnLoaded() override;

private:
    [[nodiscard]] std::unique_ptr<Tier> CreateTier(const TierData& data, int index);
    void OnTierClaimed(ITier& tier);
    /// What a claim of the tier gives: its rows, and the rise of the offer rate.
    void give(const ITier& tier);

    std::vector<std::unique_ptr<Tier>> _tiers;
};

} // namespace Game
