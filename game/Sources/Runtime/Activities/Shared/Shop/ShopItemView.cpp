#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"

#include <fmt/format.h>

namespace Client::Runtime {

void ShopCardTexts::Fill(const Engine::Ref<Engine::TextLabel>& title, const Engine::Ref<Engine::TextLabel>& price,
                         const SolVendar::LiveOpsSdk::ShopItem& item) {
    if (title) title->SetText(item.ProductId);
    if (price) price->SetText(fmt::format("{:.2f}", item.CurrentPrice().UsdCurrency()));
}

void ShopItemView::Init(const SolVendar::LiveOpsSdk::ShopItem& item) {
    m_item = item;
    if (m_shopItemState) m_shopItemState->SetValue(item);
    ShopCardTexts::Fill(m_titleText, m_priceText, item);
}

} // namespace Client::Runtime
