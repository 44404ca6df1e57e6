/*
 * Builds shop cards in code instead of from templates. Both factories go through one helper that
 * creates the panel, its item state and two labels, and differ in view type, name, size and price
 * colour.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopItemFactories.h"

#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::Runtime {

namespace {

// A card's panel with its two labels (product above, price below), inactive.
template <typename TView>
Engine::Ref<TView> MakeCard(const std::string& name, Engine::Vector2 size, Engine::Color priceColor) {
    // The object is switched off before any component is added, so the view is not active while
    // its references are still unset. TView must offer m_shopItemState, m_titleText and
    // m_priceText.
    Engine::GameObject& card = Engine::GameObject::Create<Engine::RectTransform>(name);
    card.SetActive(false);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&card.GetTransform())) rect->SetSizeDelta(size);
    Look::Panel(card);
    auto& view = card.AddComponent<TView>();
    view.m_shopItemState = Engine::Ref<ShopItemState>(&card.AddComponent<ShopItemState>());
    // Label corners are fractions of the card, meeting at half height. On the 460 by 260 bundle
    // card the title spans heights 130 to 234 and the price 26 to 130, each 23 units in from the
    // sides.
    view.m_titleText = Engine::Ref<Engine::TextLabel>(
        &Look::Label(Look::Stretched("Title", card.GetTransform(), {0.05f, 0.5f}, {0.95f, 0.9f}), Look::FontSize::Small));
    view.m_priceText = Engine::Ref<Engine::TextLabel>(
        &Look::Label(Look::Stretched("Price", card.GetTransform(), {0.05f, 0.1f}, {0.95f, 0.5f}), Look::FontSize::Body, priceColor));
    return Engine::Ref<TView>(&view);
}

} // namespace

Engine::Ref<ShopItemView> LookShopItemFactory::Create() { return MakeCard<ShopItemView>(m_name, m_size, m_priceColor); }

Engine::Ref<BundleItemView> LookBundleItemFactory::Create() {
    return MakeCard<BundleItemView>("BundleItem", {460, 260}, Look::Palette::Accent);
}

} // namespace Client::Runtime
