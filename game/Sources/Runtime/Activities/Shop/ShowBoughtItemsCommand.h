#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/platform/Rewards/RewardModels.h"

namespace Client::Runtime {

// Fills the purchase-success popup with the bought rewards.
// - The parent of every image in m_images is hidden.
// - Exactly one reward: the six single objects hidden, the one of its type shown with its
//   text (BoughtItemsTexts::RewardText), then the single group shown (a reward of another type
//   shows only the empty group).
// - Any other count: the six bundle objects and the single group hidden; the bundle name, when
//   ShopItemProductNameState is not empty, its value in title case; then each reward's bundle
//   object shown with its text, in order (a later reward of a seen type overwrites the text).
class ShowBoughtItemsCommand final : public Commands::Engine::NoResponseComponentCommand<std::vector<SolVendar::Rewards::Reward>> {
public:
    // One object per item type with its text label, in the order coins, shuffle, hammer, hand,
    // ad-free, lives.
    struct ItemSlot {
        Engine::Ref<Engine::GameObject> m_object;
        Engine::Ref<Engine::TextLabel> m_text;
    };
    static constexpr std::size_t SlotCount = 6;

    std::vector<Engine::Ref<Engine::GameObject>> m_images; // each one's parent is hidden
    std::array<ItemSlot, SlotCount> m_singleItems;
    Engine::Ref<Engine::GameObject> m_singleItemGroup;
    std::array<ItemSlot, SlotCount> m_bundleItems;
    Engine::Ref<Engine::TextLabel> m_bundleName;
    std::shared_ptr<ShopItemProductNameState> m_productName;

    void Execute(std::vector<SolVendar::Rewards::Reward> rewards) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowBoughtItemsCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
