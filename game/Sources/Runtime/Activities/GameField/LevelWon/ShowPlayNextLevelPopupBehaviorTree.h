#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonServices.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/PlayNextLevelPopupView.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Client::Runtime {

// Shows the level-won popup; the win sequence runs it as its last step and waits for it.
// Built once per scene: the league of the profile's LeagueId, the scene's lifetime token, the
// placement, the piggy bank's availability and the level are read then. A sequence:
//  1. Screen_Shown "Win_Screen" {"source": "Game_Screen"} with the mode's game type;
//  2. unless the player has no ads, the placement's interstitial, waited for (any outcome);
//  3. GameHardWin on a hard level, else GameWin;
//  4. HardObject and HardLevelSkin on a hard level, RegularLevelSkin on a regular one;
//  5. LevelText and LevelHardText "{0}": the current level + 1 in the journey, the day of the
//     month of the challenge's date in the daily challenge, "" otherwise; both shown only in
//     the journey;
//  6. WinCoinsText = CurrencyReward;
//  7. from PiggyBankUnlockLevel on while the piggy bank is available: PiggyCountText =
//     PiggyBankLevelPassCoinsAmount, PiggyIcon on, PiggyIconFull on when it is full; else
//     PiggyIcon off;
//  8. TrophyCountText "+{0}" TrophyCount, MultiplierText "X{0}" CurrencyRewardMultiplier;
//  9. TrophyLabel on while the league is unlocked and UTC now is before LeagueStartDate plus
//     the league's LeagueTimeDuration seconds;
// 10. MultiplyButton on from the current level LevelWinMultiplierUnlockLevel - 1 on;
// 11. the popup's object on;
// 12. the no-number skin (daily challenge) or the number skin, hard or plain;
// 13. the hard or plain hexident animation;
// 14. the join-race notice from WinScreen, waited for;
// 15. outside the daily challenge the race standings started (never fails).
// The services left unset are resolved from the scene when it is injected; an unset object,
// effect or service skips its step.
class ShowPlayNextLevelPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<PlayNextLevelPopupView> m_popupView;
    std::shared_ptr<IRaceNotices> m_raceNotices;
    std::shared_ptr<LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<DailyChallengeDateState> m_dailyChallengeDateState;
    std::shared_ptr<const GameConfiguration> m_gameConfiguration;

    // The interstitial of a win: "level_completion" in the journey; in the daily challenge
    // "dc_tutorial_level_completion" for a date that is a tutorial level, else "dc_level_completion".
    static const std::string& Placement(GameMode mode, const PlayerProfile* profile, const Engine::DateTime& date);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowPlayNextLevelPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_popupView);
        map.Remap(m_playOneShotEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
