#pragma once

#include <memory>
#include <optional>

#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterPress.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterUseRecord.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/UpdateBanksBehaviorTree.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The shuffle button's press (BoosterPress::Build); its start is the shuffle, a sequence
// (ShuffleInvisibleHand read when the tree is built):
//  1. PowerUpApplying;  2. the UseShufflePowerUp haptic;
//  3. the override set to {ShuffleInvisibleHand, not for all hands} unless "savior" is pending;
//  4. ShufflePowerupsNumber - 1;  5. UseShuffleState true;  6. Item_Transaction -1 "in_game";
//  7. the hand emptied (awaited);  8. the shuffle button not interactable;
//  9. a new hand (awaited; built when the step starts, so the generator sees the shuffle and
//     deals a "random" hand leaving the override pending), the refresh count + 1;
// 10. the refresh count - 1 when above 0 (a shuffle is no refresh);  11. UseShuffleState false;
// 12. the button interactable;  13. "use_shuffle" 1;  14. UsedPowerups[Shuffle] + 1.
// Unset services skip their step.
class ShufflePowerupPressHandlerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<IConfigurationProvider<GameConfiguration>> m_gameConfigurationProvider;
    std::shared_ptr<OverrideNextHandState> m_overrideNextHandState;
    std::shared_ptr<BanksRefreshCountState> m_banksRefreshCountState;
    Engine::Ref<SoftCurrencyCounterViewState> m_softCurrencyCounterViewState;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;
    BoosterUseRecord::HapticPlayer m_playOneShotHaptic;
    BoosterUseRecord::SoundPlayer m_playOneShotEffect;
    std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> m_sendBoosterUpdateAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_sendCurrencyTransactionAnalyticsEventCommand;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<Analytics::SendShopOpenAnalyticsEventCommand> m_sendShopOpenAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<UsedPowerups> m_usedPowerups;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    std::shared_ptr<UseShuffleState> m_useShuffleState;
    Engine::Ref<UpdateBanksBehaviorTree> m_updateBanksTree;
    Engine::Ref<CleanBankBehaviorTree> m_cleanBankBehaviorTree;
    Engine::Ref<Engine::Button> m_shufflePowerupButton;

    static constexpr const char* SaviorHand = "savior";

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShufflePowerupPressHandlerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    BehaviorTree::NodePtr BuildShuffle(std::optional<std::string> invisibleHand) const;
};

} // namespace Client::Runtime
