#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"
#include "packages/liveops/Network/Data/ElementLayout.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace Client::Runtime {

class LiveOpsInApps;

// Fills the offer popup with its catalogue item. Execute(item):
// 1. ShopItemState := the item;
// 2. a Label neither empty nor "none" shows the label object with the label, "_" made blanks
//    (no title case);
// 3. the slot of every content image (the image's grandparent) hidden;
// 4. content i in order: without count label i or image i the warning "Index {0} is out of
//    range! m_countTexts.Count: {1}, m_images.Count: {2}" and the next; else count i := the
//    quantity, the name label := displayNameKey with blanks (when not empty), then by type:
//    "coins", "powerup_shuffle", "powerup_erase", "powerup_move", "noads": the type's sprite
//    and "x<quantity>"; "infinite_lives": the lives sprite and "x<lives text>"; another type
//    the bare quantity and the image as it is; slot i shown;
// 5. with the store not yet available its catalogue fetch is awaited first (a fault fails
//    the task);
// 6. prices (ShopCardParts::PriceText: "<ISO> <price>" of the store's data, "N/A" without): a price cut shows the
//    regular "paid" product on the discounted-cost label and the item's on the cost label;
//    otherwise the cost label alone.
// When the popup goes during the fetch the fill stops there. The store is handed by the
// opener (the popup's SpecialOfferPopupComponent), else injected.
class InitSpecialOfferCommand final : public Commands::Engine::NoResponseComponentAsyncCommand<SolVendar::LiveOpsSdk::OfferContainerLayoutValue> {
public:
    Engine::Ref<ShopItemState> m_shopItemState;
    std::vector<Engine::Ref<Engine::Image>> m_images;
    std::vector<Engine::Ref<Engine::TextLabel>> m_countTexts;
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
    std::shared_ptr<LiveOpsInApps> m_liveOpsInApps;
    SolVendar::LiveOpsSdk::PopupPartReferences AuthoredReferences; // a template's paths, resolved on Awake

    InitSpecialOfferCommand() = default;
    InitSpecialOfferCommand(const InitSpecialOfferCommand&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitSpecialOfferCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Task<> Execute(SolVendar::LiveOpsSdk::OfferContainerLayoutValue item, Engine::CancellationToken cancellationToken) override;

    // "_" made blanks, nothing else changed.
    static std::string WithBlanks(std::string text);

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override { AuthoredReferences.Resolve(*this); }

private:
    static Engine::Task<> Fill(Engine::Ref<InitSpecialOfferCommand> self, SolVendar::LiveOpsSdk::ShopItem item);
    void ShowContents(const SolVendar::LiveOpsSdk::ShopItem& item);
    void ShowPrices(const SolVendar::LiveOpsSdk::ShopItem& item);
    std::shared_ptr<Engine::Sprite> SpriteOf(const std::string& type) const;
};

} // namespace Client::Runtime
