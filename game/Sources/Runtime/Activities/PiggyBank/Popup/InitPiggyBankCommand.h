#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/Popup/PopupPartReferences.h"
#include "packages/liveops/Popup/Creative.h"

namespace Client::Runtime {

class LiveOpsInApps;
class ShopItemState;
class ZorvikPiggyBankContainerComponent;

// Fills the piggy popup for its item, with a, m, n the accumulated, maximum and minimum
// amounts of m_piggyBankContainer (all 0 without one):
// 1. m_shopItemState := the item;
// 2. full exactly when a = m: the full marker shown, the description "Ready to break!",
//    otherwise "Win levels to fill it!";
// 3. the minimum slider := n ÷ m (0 for a maximum of 0);
// 4. both price labels := the catalogue number of the item's current price (invariant);
// 5. a < n: the disabled buy button shown and the enabled one hidden, else the reverse;
// 6. while the store is not available, its catalogue fetch is awaited (a failure ends the
//    task with it; the labels keep the catalogue number);
// 7. both price labels := "<ISO code> <localised price>" of the item's product, or "N/A" (ShopCardParts::PriceText).
// Destroying the component closes the creative handed over and forgets it.
class InitPiggyBankCommand final : public Commands::Engine::NoResponseComponentAsyncCommand<SolVendar::LiveOpsSdk::ShopItem> {
public:
    static constexpr const char* FullText = "Ready to break!";
    static constexpr const char* NotFullText = "Win levels to fill it!";

    // Handed over by the processor.
    std::shared_ptr<SolVendar::LiveOpsSdk::Creative> m_creative;
    std::shared_ptr<LiveOpsInApps> m_inApps;

    // Template parts; AuthoredReferences (a data template's paths) are resolved on Awake.
    SolVendar::LiveOpsSdk::PopupPartReferences AuthoredReferences;
    Engine::Ref<ZorvikPiggyBankContainerComponent> m_piggyBankContainer;
    Engine::Ref<ShopItemState> m_shopItemState;
    Engine::Ref<Engine::GameObject> m_fullMarker;
    Engine::Ref<Engine::TextGraphic> m_descriptionText;
    Engine::Ref<Engine::Slider> m_minimumBreakSlider;
    Engine::Ref<Engine::TextGraphic> m_enabledPriceText;
    Engine::Ref<Engine::TextGraphic> m_disabledPriceText;
    Engine::Ref<Engine::GameObject> m_enabledBuyButton;
    Engine::Ref<Engine::GameObject> m_disabledBuyButton;

    InitPiggyBankCommand() = default;
    InitPiggyBankCommand(const InitPiggyBankCommand& other);
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitPiggyBankCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Task<> Execute(SolVendar::LiveOpsSdk::ShopItem item, Engine::CancellationToken cancellationToken) override;

    // n ÷ m as a fraction; 0 when m is 0.
    static float MinimumBreakFraction(std::uint32_t minimum, std::uint32_t maximum) noexcept;

protected:
    void Awake() override { AuthoredReferences.Resolve(*this); }
    void OnDestroy() override;

private:
    static Engine::Task<> Fill(Engine::Ref<InitPiggyBankCommand> self, SolVendar::LiveOpsSdk::ShopItem item);
    void SetPrices(const std::string& text);
};

} // namespace Client::Runtime
