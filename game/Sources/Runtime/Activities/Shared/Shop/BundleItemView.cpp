#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"

#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"
#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::Runtime {

void BundleItemView::Init(const SolVendar::LiveOpsSdk::ShopItem& item) {
    m_item = item;
    ShopCardTexts::Fill(m_titleText, m_priceText, item);
}

Engine::Ref<BundleItemView> PlayOnOfferItemFactory::Create() {
    Engine::GameObject& card = Engine::GameObject::Create<Engine::RectTransform>("PlayOnOffer");
    card.SetActive(false);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&card.GetTransform())) rect->SetSizeDelta({600, 220});
    Look::Panel(card);
    auto& view = card.AddComponent<BundleItemView>();
    view.m_titleText = Engine::Ref<Engine::TextLabel>(
        &Look::Label(Look::Box("Title", card.GetTransform(), {0.5f, 0.5f}, {0, 40}, {560, 80}), Look::FontSize::Body));
    view.m_priceText = Engine::Ref<Engine::TextLabel>(
        &Look::Label(Look::Box("Price", card.GetTransform(), {0.5f, 0.5f}, {0, -50}, {560, 80}), Look::FontSize::Body, Look::Palette::Accent));
    return Engine::Ref<BundleItemView>(&view);
}

} // namespace Client::Runtime
