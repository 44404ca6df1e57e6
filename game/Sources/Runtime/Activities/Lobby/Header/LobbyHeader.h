#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/Lobby/NewAvatar/NewAvatarCheckBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"

// The lobby's header on a canvas of its own above the map ("LobbyHeaderCanvas"): the profile
// button with the avatar, the name, the lives (count or infinite-lives countdown, the
// next-life countdown and the refill button, the counter opening "LivesPopup"), the coins
// counter with its plus (a press opens the shop tab); below it the no-ads button; and the
// inactive new-avatar popup template with the check tree that the feature order runs.
namespace Client::Runtime::LobbyHeader {

inline constexpr const char* CanvasName = "LobbyHeaderCanvas";
inline constexpr const char* ProfileButtonName = "ProfileButton";
inline constexpr const char* LivesButtonName = "LivesCounter";
inline constexpr const char* NoAdsButtonName = "NoAdsButton";
inline constexpr const char* NoAdsText = "No Ads";
inline constexpr const char* LivesPopupScene = "LivesPopup";
inline constexpr int SortingOrder = 10;

struct Parts {
    SoftCurrencyView& softCurrencyView;
    SoftCurrencyCounterViewState& coinsCounter;
    Engine::Ref<NewAvatarCheckBehaviorTree> newAvatarCheck;
    // No Ads and Settings, hidden while the shop or the leaderboard is shown.
    Engine::Ref<Engine::CanvasGroup> controls;
    // The lives pill.
    Engine::Ref<Engine::GameObject> lives;
};

Parts Build(Engine::SceneBuildContext& context);

} // namespace Client::Runtime::LobbyHeader
