#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "packages/effects/Core/Effect.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace Client::Runtime {

// One offer card of a catalogue item: its product and price labels. The least form until the
// store: Init writes the item's texts and keeps the item; buying is the store's.
class BundleItemView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_titleText;
    Engine::Ref<Engine::TextLabel> m_priceText;
    Engine::Ref<ShopItemState> m_shopItemState; // the card's item, for its buy tree

    // InitBundleItemCommand's part: the card shows `item`.
    void Init(const SolVendar::LiveOpsSdk::ShopItem& item);
    const std::optional<SolVendar::LiveOpsSdk::ShopItem>& Item() const noexcept { return m_item; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BundleItemView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_titleText);
        map.Remap(m_priceText);
        map.Remap(m_shopItemState);
    }

private:
    std::optional<SolVendar::LiveOpsSdk::ShopItem> m_item;
};

// One page dot of the offers pager: its active and passive parts.
class BundleItemDotView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_active;
    Engine::Ref<Engine::GameObject> m_passive;

    void Show(bool active) {
        if (m_active) m_active->SetActive(active);
        if (m_passive) m_passive->SetActive(!active);
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BundleItemDotView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_active);
        map.Remap(m_passive);
    }
};

// Creates one play-on offer card, not yet placed.
class IPlayOnOfferItemFactory {
public:
    // The card's buy button, which shows the price.
    static constexpr const char* BuyButtonName = "BuyButton";

    virtual ~IPlayOnOfferItemFactory() = default;
    virtual Engine::Ref<BundleItemView> Create() = 0;
};

class MakePlayOnPurchaseCommand;

// Cards drawn with the look: a panel with the product over its buy button, which shows the
// price and runs BuyPlayOnOfferBehaviorTree with `command` (its input block the command's)
// and the click haptic.
class PlayOnOfferItemFactory final : public IPlayOnOfferItemFactory {
public:
    PlayOnOfferItemFactory() = default;
    PlayOnOfferItemFactory(Engine::Ref<MakePlayOnPurchaseCommand> command, Engine::Ref<Effects::Effect<>> clickHaptic)
        : m_command(std::move(command)), m_clickHaptic(std::move(clickHaptic)) {}

    Engine::Ref<BundleItemView> Create() override;

private:
    Engine::Ref<MakePlayOnPurchaseCommand> m_command;
    Engine::Ref<Effects::Effect<>> m_clickHaptic;
};

} // namespace Client::Runtime
