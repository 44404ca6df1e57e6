#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"

#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/BuyPlayOnOfferBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"

namespace Client::Runtime {

void BundleItemView::Init(const SolVendar::LiveOpsSdk::ShopItem& item) {
    m_item = item;
    if (m_shopItemState) m_shopItemState->SetValue(item);
    ShopCardTexts::Fill(m_titleText, m_priceText, item);
}

Engine::Ref<BundleItemView> PlayOnOfferItemFactory::Create() {
    Engine::GameObject& card = Engine::GameObject::Create<Engine::RectTransform>("PlayOnOffer");
    card.SetActive(false);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&card.GetTransform())) rect->SetSizeDelta({600, 220});
    Look::Panel(card);
    auto& view = card.AddComponent<BundleItemView>();
    view.m_shopItemState = card.AddComponent<ShopItemState>();
    view.m_titleText = Engine::Ref<Engine::TextLabel>(
        &Look::Label(Look::Box("Title", card.GetTransform(), {0.5f, 0.5f}, {0, 50}, {560, 80}), Look::FontSize::Body));

    Engine::GameObject& buyObject = Look::Box(BuyButtonName, card.GetTransform(), {0.5f, 0.5f}, {0, -45}, {320, 100});
    Engine::Button& buy = Look::Button(buyObject, "", Look::Palette::Button, Look::FontSize::Body);
    view.m_priceText = Engine::Ref<Engine::TextLabel>(buyObject.GetComponentInChildren<Engine::TextLabel>(true));
    auto& tree = card.AddComponent<BuyPlayOnOfferBehaviorTree>();
    tree.m_shopItemState = view.m_shopItemState;
    tree.m_makePlayOnPurchaseCommand = m_command;
    tree.m_clickHaptic = m_clickHaptic;
    if (m_command) tree.m_inputBlocked = m_command->m_services.InputBlocked;
    TreeButtons::RunOnClick(buy, tree, card);
    return Engine::Ref<BundleItemView>(&view);
}

} // namespace Client::Runtime
