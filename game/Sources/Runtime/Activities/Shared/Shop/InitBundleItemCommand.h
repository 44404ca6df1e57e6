#pragma once

#include <memory>
#include <vector>

#include "engine/Render/Sprite.h"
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

// One content layout of a bundle card: its object and its slots' images and count labels.
struct BundleItemsLayout {
    Engine::Ref<Engine::GameObject> m_layout;
    std::vector<Engine::Ref<Engine::Image>> m_images;
    std::vector<Engine::Ref<Engine::TextLabel>> m_counts;
};

// Fills a bundle card with a catalogue item:
// 1. hides the label and the three layouts, writes the item into ShopItemState;
// 2. the label rule (ShopItemTexts::ShowLabel);
// 3. downloads ItemProduct.ImageUrl onto the main image (a failure leaves it without sprite);
// 4. the layout by content count (up to 3: three slots, 4-5: five, more: six), shown and
//    filled by ShowItems; contents past the sixth are left out with a warning naming the
//    item and each content;
// 5. prices: the cost label (253, 244, 0) on a price cut, else white; a price cut shows the
//    regular "paid" product on the discounted label (its parent shown), else that parent is
//    hidden; the cost label shows the current price; "N/A" without store data.
// When the card is destroyed during the download the fill stops there. LiveOpsInApps and
// ProductLabels left unset are injected.
class InitBundleItemCommand final : public Commands::Engine::NoResponseComponentAsyncCommand<SolVendar::LiveOpsSdk::ShopItem> {
public:
    Engine::Ref<ShopItemState> m_shopItemState;
    Engine::Ref<Engine::Image> m_mainImage;
    std::shared_ptr<Engine::Sprite> m_coinsSprite;
    std::shared_ptr<Engine::Sprite> m_shuffleSprite;
    std::shared_ptr<Engine::Sprite> m_handSprite;
    std::shared_ptr<Engine::Sprite> m_hammerSprite;
    std::shared_ptr<Engine::Sprite> m_livesSprite;
    std::shared_ptr<Engine::Sprite> m_noAdsSprite;
    Engine::Ref<Engine::TextLabel> m_costText;
    Engine::Ref<Engine::TextLabel> m_costWithDiscountText;
    Engine::Ref<Engine::TextLabel> m_nameText;
    Engine::Ref<Engine::GameObject> m_labelObject;
    Engine::Ref<Engine::TextLabel> m_labelText;
    Engine::Ref<Engine::Image> m_labelImage;
    std::shared_ptr<ProductLabels> m_productLabels;
    BundleItemsLayout m_threeItemsLayout;
    BundleItemsLayout m_fiveItemsLayout;
    BundleItemsLayout m_sixItemsLayout;
    Engine::Ref<Engine::GameObject> m_clockImage;
    std::shared_ptr<LiveOpsInApps> m_liveOpsInApps;

    Engine::Task<> Execute(SolVendar::LiveOpsSdk::ShopItem item, Engine::CancellationToken cancellationToken) override;

    // Fills `layout`'s slots with the item's contents in order (at most as many as it has).
    void ShowItems(const SolVendar::LiveOpsSdk::ShopItem& item, const BundleItemsLayout& layout);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitBundleItemCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;

private:
    std::shared_ptr<Engine::Sprite> SpriteOf(const std::string& type) const;
};

} // namespace Client::Runtime
