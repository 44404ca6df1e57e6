#pragma once

#include <utility>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/CardTemplateFactory.h"

namespace Client::Runtime {

// Creates one play-on offer card, not yet placed.
class IPlayOnOfferItemFactory {
public:
    // The card's buy button, which shows the price.
    static constexpr const char* BuyButtonName = "BuyButton";

    virtual ~IPlayOnOfferItemFactory() = default;
    virtual Engine::Ref<BundleItemView> Create() = 0;
};

// A copy of the play-on card template (a bundle card with its buy tree) made through the
// container (see CardTemplateFactory).
class PlayOnOfferItemFactory final : public IPlayOnOfferItemFactory {
public:
    PlayOnOfferItemFactory(Engine::DiContainer& container, Engine::Ref<BundleItemView> cardTemplate)
        : m_cards(container, std::move(cardTemplate)) {}

    Engine::Ref<BundleItemView> Create() override { return m_cards.MakeCard(); }

private:
    CardTemplateFactory<BundleItemView> m_cards;
};

} // namespace Client::Runtime
