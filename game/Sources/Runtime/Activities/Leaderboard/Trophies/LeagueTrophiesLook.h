#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeaguePopupView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/ShowLeaderboardLeagueTopPanelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"

// The league popup's trophies and reward tooltips as the leaderboard scene draws them.
namespace Client::Runtime::LeagueTrophiesLook {

// The trophies of the top panel: as many as the largest set of the built-in leagues
// configuration has leagues (1, logged, when it does not read).
int TrophyCount();

// The top panel under `root`: the title's background behind `title`, a row of trophies left of
// the countdown (the running league's ringed, the others dimmed), each tapped showing its
// reward tooltip below it, and the panel's tree, run once when the scene starts.
ShowLeaderboardLeagueTopPanelBehaviorTree& TopPanel(Engine::SceneBuildContext& context, Engine::Transform& root,
                                                    LeaderboardLeaguePopupView& popup, Engine::GameObject& title,
                                                    const std::shared_ptr<RewardsIcons>& icons);

// A row's reward tooltip over its right half, shown by a tap on the row.
void RowTooltip(Engine::GameObject& row, LeaderboardLeagueItemView& view, const std::shared_ptr<RewardsIcons>& icons);

} // namespace Client::Runtime::LeagueTrophiesLook
