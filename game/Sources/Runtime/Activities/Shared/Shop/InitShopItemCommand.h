#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ProductLabels.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace Client::Runtime {

class LiveOpsInApps;

// Fills a single-item card with a catalogue item:
// 1. hides the label, writes the item into the card's ShopItemState;
// 2. downloads ItemProduct.ImageUrl and sets it on the item image (a failed download leaves
//    the image without a sprite);
// 3. the label rule (ShopItemTexts::ShowLabel);
// 4. by the first content's type: "coins" the quantity, boosters "x" and the quantity,
//    "infinite_lives" the lives text, each with the image at its native size; other types
//    leave count and size;
// 5. prices (ShopItemTexts::CardPriceText): a price cut shows the sale price on the discounted
//    label (its parent shown) and the regular "paid" product on the cost label; else the
//    discounted label's parent is hidden and the cost and no-discount labels show the current
//    price (the no-discount label's parent shown). Without store data a label shows the
//    catalogue's number in the invariant form.
// When the card is destroyed during the download the fill stops there. LiveOpsInApps and
// ProductLabels left unset are injected.
class InitShopItemCommand : public Commands::Engine::NoResponseComponentAsyncCommand<SolVendar::LiveOpsSdk::ShopItem> {
public:
    Engine::Ref<ShopItemState> m_shopItemState;
    Engine::Ref<Engine::Image> m_itemImage;
    Engine::Ref<Engine::TextLabel> m_countText;
    Engine::Ref<Engine::TextLabel> m_costText;
    Engine::Ref<Engine::TextLabel> m_costWithDiscountText;
    Engine::Ref<Engine::TextLabel> m_noDiscountText;
    Engine::Ref<Engine::GameObject> m_labelObject;
    Engine::Ref<Engine::Image> m_labelImage;
    Engine::Ref<Engine::TextLabel> m_labelText;
    std::shared_ptr<ProductLabels> m_productLabels;
    std::shared_ptr<LiveOpsInApps> m_liveOpsInApps;

    Engine::Task<> Execute(SolVendar::LiveOpsSdk::ShopItem item, Engine::CancellationToken cancellationToken) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitShopItemCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    // The single-card steps; false when the card went away during an await.
    Engine::Task<bool> FillCard(SolVendar::LiveOpsSdk::ShopItem item);
};

} // namespace Client::Runtime
