#pragma once

#include <utility>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/CardTemplateFactory.h"

namespace Client::Runtime {

// Creates one coins card, not yet placed.
class IShopItemFactory {
public:
    virtual ~IShopItemFactory() = default;
    virtual Engine::Ref<ShopItemView> Create() = 0;
};

// A copy of the coins card template made through the container (see CardTemplateFactory).
class ShopItemFactory final : public IShopItemFactory {
public:
    ShopItemFactory(Engine::DiContainer& container, Engine::Ref<ShopItemView> cardTemplate) : m_cards(container, std::move(cardTemplate)) {}

    Engine::Ref<ShopItemView> Create() override { return m_cards.MakeCard(); }

private:
    CardTemplateFactory<ShopItemView> m_cards;
};

} // namespace Client::Runtime
