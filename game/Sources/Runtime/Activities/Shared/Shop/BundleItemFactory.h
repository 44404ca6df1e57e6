#pragma once

#include <utility>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/CardTemplateFactory.h"

namespace Client::Runtime {

// Creates one bundle card, not yet placed.
class IBundleItemFactory {
public:
    virtual ~IBundleItemFactory() = default;
    virtual Engine::Ref<BundleItemView> Create() = 0;
};

// A copy of the bundle card template made through the container (see CardTemplateFactory).
class BundleItemFactory final : public IBundleItemFactory {
public:
    BundleItemFactory(Engine::DiContainer& container, Engine::Ref<BundleItemView> cardTemplate) : m_cards(container, std::move(cardTemplate)) {}

    Engine::Ref<BundleItemView> Create() override { return m_cards.MakeCard(); }

private:
    CardTemplateFactory<BundleItemView> m_cards;
};

} // namespace Client::Runtime
