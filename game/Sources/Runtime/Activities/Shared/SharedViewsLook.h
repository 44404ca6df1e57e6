#pragma once

#include <memory>

#include "engine/Math/Vector2.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/ShowChestRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Activities/Shared/Timer/TimerView.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"

// The shared views drawn with the look, as the screens place them (canvas units of the
// reference frame; `anchor` of the parent, `position` from there).
namespace Client::Runtime::SharedViewsLook {

// A coins counter: a dark pill with the coin icon and the number, its state on the root (its
// world position the icon's).
SoftCurrencyCounterViewState& CoinsCounter(Engine::GameObject& parent, Engine::Vector2 anchor, Engine::Vector2 position);

// A countdown: a pill with the time label; the view and its four commands on the root, the
// content (shown and hidden) the pill.
// The view's four commands on `root`, showing and hiding `content` and writing `label`; the root
// is woken once they are set.
TimerView& WireTimer(Engine::GameObject& root, Engine::GameObject& content, Engine::TextLabel& label);
TimerView& Timer(Engine::GameObject& parent, Engine::Vector2 anchor, Engine::Vector2 position);

// A chest overlay (inactive until the tree shows it) over `parent`: a dimmed backdrop, one
// chest object per level (three, growing), the rewards' row and the inactive claim-view
// template (icon over amount, appearing by a short fade). The tree on the overlay's host.
ShowChestRewardBehaviorTree& Chest(Engine::GameObject& parent, std::shared_ptr<RewardsIcons> icons);

// One picture per avatar of the collection, in a row centred at `position`.
Engine::GameObject& AvatarRow(Engine::GameObject& parent, const AvatarsCollection& avatars, Engine::Vector2 anchor,
                              Engine::Vector2 position, float side = 140);

} // namespace Client::Runtime::SharedViewsLook
