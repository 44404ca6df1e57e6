#pragma once

#include <utility>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/CardTemplateFactory.h"

namespace Client::Runtime {

// Creates one booster card, not yet placed.
class IPowerUpItemFactory {
public:
    virtual ~IPowerUpItemFactory() = default;
    virtual Engine::Ref<ShopItemView> Create() = 0;
};

// A copy of the booster card template made through the container (see CardTemplateFactory).
class PowerUpItemFactory final : public IPowerUpItemFactory {
public:
    PowerUpItemFactory(Engine::DiContainer& container, Engine::Ref<ShopItemView> cardTemplate) : m_cards(container, std::move(cardTemplate)) {}

    Engine::Ref<ShopItemView> Create() override { return m_cards.MakeCard(); }

private:
    CardTemplateFactory<ShopItemView> m_cards;
};

} // namespace Client::Runtime
