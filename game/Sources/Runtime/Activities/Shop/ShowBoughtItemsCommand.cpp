/*
 * Turns a list of rewards into the popup's visible objects and labels. Each reward's type is
 * looked up in one fixed order, and the index found picks the slot in the single or the bundle
 * array. The number of rewards alone decides which array is used. All slots of that array are
 * switched off before the matching ones are shown, so nothing from an earlier fill of the same
 * layout lingers.
 */
#include "game/Sources/Runtime/Activities/Shop/ShowBoughtItemsCommand.h"

#include <iterator>
#include <optional>
#include <string>

#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/Component.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemIds.h"
#include "game/Sources/Runtime/Activities/Shop/BoughtItemsTexts.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using TreeNodes::SetActive;

// The slot of an item type, in the order of the slots; none for other types.
std::optional<std::size_t> SlotOf(const std::string& type) {
    // The index addresses both m_singleItems and m_bundleItems, so this order, the wiring of the
    // slots and SlotCount must change together; a seventh entry alone would index past the arrays.
    // Example: HammerShopItemId gives 2.
    const char* order[] = {ShopItemIds::CoinItemId,     ShopItemIds::ShuffleShopItemId, ShopItemIds::HammerShopItemId,
                           ShopItemIds::HandShopItemId, ShopItemIds::NoAdsShopItemId,   ShopItemIds::LivesShopItemId};
    for (std::size_t i = 0; i < std::size(order); ++i)
        if (type == order[i]) return i;
    return std::nullopt;
}

// A slot without a label still shows its object, only without a text.
void Show(const ShowBoughtItemsCommand::ItemSlot& slot, const SolVendar::Rewards::Reward& reward) {
    SetActive(slot.m_object, true);
    if (slot.m_text) slot.m_text->SetText(BoughtItemsTexts::RewardText(reward));
}

} // namespace

void ShowBoughtItemsCommand::Inject(Engine::DiContainer& container) {
    NoResponseComponentCommand::Inject(container);
    Engine::ResolveIfUnset(m_productName, container);
}

void ShowBoughtItemsCommand::Execute(std::vector<SolVendar::Rewards::Reward> rewards) {
    for (const auto& image : m_images)
        if (image && image->GetTransform().Parent()) image->GetTransform().Parent()->GetGameObject().SetActive(false);
    if (rewards.size() == 1) {
        for (const ItemSlot& slot : m_singleItems) SetActive(slot.m_object, false);
        if (const auto slot = SlotOf(rewards.front().RewardType)) Show(m_singleItems[*slot], rewards.front());
        SetActive(m_singleItemGroup, true);
        return;
    }
    // An empty list takes this path too: every bundle object ends hidden and just the name may be
    // written.
    for (const ItemSlot& slot : m_bundleItems) SetActive(slot.m_object, false);
    SetActive(m_singleItemGroup, false);
    const std::string name = m_productName ? m_productName->Value() : std::string();
    if (!name.empty() && m_bundleName) m_bundleName->SetText(BoughtItemsTexts::ConvertToTitleCase(name));
    for (const auto& reward : rewards)
        if (const auto slot = SlotOf(reward.RewardType)) Show(m_bundleItems[*slot], reward);
}

void ShowBoughtItemsCommand::RemapReferences(const Engine::CloneMap& map) {
    for (auto& image : m_images) map.Remap(image);
    for (ItemSlot& slot : m_singleItems) {
        map.Remap(slot.m_object);
        map.Remap(slot.m_text);
    }
    map.Remap(m_singleItemGroup);
    for (ItemSlot& slot : m_bundleItems) {
        map.Remap(slot.m_object);
        map.Remap(slot.m_text);
    }
    map.Remap(m_bundleName);
}

} // namespace Client::Runtime
