#pragma once

#include <memory>
#include <optional>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace Client::Runtime {

// One shop card of a single catalogue item (coins, a power-up, lives, no ads): its product and
// price labels. The least form until the store: Init writes the item's texts and keeps the
// item; buying is the store's.
class ShopItemView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_titleText;
    Engine::Ref<Engine::TextLabel> m_priceText;
    Engine::Ref<ShopItemState> m_shopItemState; // the card's item, for its buy tree

    // InitShopItemCommand's part: the card shows `item`.
    void Init(const SolVendar::LiveOpsSdk::ShopItem& item);
    const std::optional<SolVendar::LiveOpsSdk::ShopItem>& Item() const noexcept { return m_item; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopItemView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_titleText);
        map.Remap(m_priceText);
        map.Remap(m_shopItemState);
    }

private:
    std::optional<SolVendar::LiveOpsSdk::ShopItem> m_item;
};

namespace ShopCardTexts {
// A card's texts: the product id as the title, the current price with two decimals.
void Fill(const Engine::Ref<Engine::TextLabel>& title, const Engine::Ref<Engine::TextLabel>& price,
          const SolVendar::LiveOpsSdk::ShopItem& item);
} // namespace ShopCardTexts

} // namespace Client::Runtime
