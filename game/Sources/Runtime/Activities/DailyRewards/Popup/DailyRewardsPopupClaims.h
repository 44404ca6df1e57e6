#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemState.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemView.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/FreeRewardTree.h"
#include "game/Sources/Runtime/Activities/Shared/Lives/ShowPlayerLivesBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// What every item's claim trees share: the collect effects (the booster's icon takes the
// item's picture), the rewarded-video flow and the popup's lives tree.
struct ClaimParts {
    Engine::Ref<Engine::Image> boosterIcon;
    Effects::EffectRef coinsEffect;
    Effects::EffectRef boosterEffect;
    Effects::EffectRef lifeEffect;
    Engine::Ref<ShowRewardedVideoTree> rewardedVideo;
    Engine::Ref<ShowPlayerLivesBehaviorTree> lives;
    Engine::Ref<BehaviorTree::Engine::BaseRunner> collectSound;
};

// The popup's claims and reminder, wired onto the objects the scene built.
namespace DailyRewardsPopupClaims {

struct SharedParts {
    Engine::GameObject& panel;
    Engine::GameObject& warning;      // the notifications warning, hidden
    Engine::GameObject& warningPanel; // its panel, which the appear effect scales in
    Engine::GameObject& checkbox;
    Engine::GameObject& checkmark;
    Engine::Button& allow; // the warning's permission button
    SoftCurrencyCounterViewState& coins;
    ShowPlayerLivesBehaviorTree& lives;
};

struct ItemParts {
    Engine::GameObject& item;
    DailyRewardItemView& view;
    DailyRewardItemState& state;
    FreeRewardTree& free;
    Engine::Button& freeButton;
    Engine::Button& videoButton;
    Engine::GameObject& progress;
};

// The collect effects, the rewarded-video flow, the checkbox's tree and the warning button's.
ClaimParts Shared(Engine::SceneBuildContext& context, const SharedParts& parts);
// The item's grant and its two claim trees, each on an object of its own below the item (so
// that hiding a button never stops the tree it started), started by the buttons.
void Item(Engine::SceneBuildContext& context, const ItemParts& parts, const ClaimParts& shared);

} // namespace DailyRewardsPopupClaims

} // namespace Client::Runtime
