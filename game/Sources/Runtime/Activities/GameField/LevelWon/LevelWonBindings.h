#pragma once

namespace Engine {
class DiContainer;
}

// The game-field scene's bindings for the level-won popup and the payouts.
namespace Client::Runtime::LevelWonBindings {

// MultiplyLevelWinState (false for each load of the scene) and, unless bound already,
// RaceNotices over no banner. The league score (ILeagueScore), the piggy-bank contribution
// (IPiggyBankContribution) and the wheel tiers (IWinnersWheelConfigurations) are the
// application context's.
void BindPopupServices(Engine::DiContainer& container);

// IUpdateProgressCommand: UpdateJourneyProgressCommand or UpdateDailyChallengeProgressCommand,
// a single of the scene, injected from the scene when first resolved.
void BindJourneyPayout(Engine::DiContainer& container);
void BindDailyChallengePayout(Engine::DiContainer& container);

} // namespace Client::Runtime::LevelWonBindings
