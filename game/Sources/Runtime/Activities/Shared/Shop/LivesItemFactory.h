#pragma once

#include <utility>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/CardTemplateFactory.h"

namespace Client::Runtime {

// Creates one lives card, not yet placed.
class ILivesItemFactory {
public:
    virtual ~ILivesItemFactory() = default;
    virtual Engine::Ref<ShopItemView> Create() = 0;
};

// A copy of the lives card template made through the container (see CardTemplateFactory).
class LivesItemFactory final : public ILivesItemFactory {
public:
    LivesItemFactory(Engine::DiContainer& container, Engine::Ref<ShopItemView> cardTemplate) : m_cards(container, std::move(cardTemplate)) {}

    Engine::Ref<ShopItemView> Create() override { return m_cards.MakeCard(); }

private:
    CardTemplateFactory<ShopItemView> m_cards;
};

} // namespace Client::Runtime
