#pragma once

#include <memory>
#include <optional>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace Client::Runtime {

// One offer card of a catalogue item: its product and price labels. The least form until the
// store: Init writes the item's texts and keeps the item; buying is the store's.
class BundleItemView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_titleText;
    Engine::Ref<Engine::TextLabel> m_priceText;

    // InitBundleItemCommand's part: the card shows `item`.
    void Init(const SolVendar::LiveOpsSdk::ShopItem& item);
    const std::optional<SolVendar::LiveOpsSdk::ShopItem>& Item() const noexcept { return m_item; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BundleItemView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_titleText);
        map.Remap(m_priceText);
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
    virtual ~IPlayOnOfferItemFactory() = default;
    virtual Engine::Ref<BundleItemView> Create() = 0;
};

// Cards drawn with the look: a panel with the product and the price.
class PlayOnOfferItemFactory final : public IPlayOnOfferItemFactory {
public:
    Engine::Ref<BundleItemView> Create() override;
};

} // namespace Client::Runtime
