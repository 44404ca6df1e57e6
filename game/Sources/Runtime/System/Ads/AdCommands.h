#pragma once

#include <string>

#include "packages/ads/AdManager/AdManager.h"
#include "packages/commands/Commands/IAsyncCommand.h"
#include "packages/commands/Commands/ICommand.h"

namespace Client::Runtime {

// Asks the ad manager for the interstitial of a placement and returns its show result. A throw
// is logged ("GetInterstitialAdShowResultCommand prepare show result failed with exception:
// <message>", then the exception) and gives the empty result.
class GetInterstitialAdShowResultCommand final : public Commands::ICommand<std::string, SolVendar::Ads::AdShowResult> {
public:
    SolVendar::Ads::AdShowResult Execute(std::string placement) override;
};

// Waits for a shown ad: logs "ShowAdCommand: WasShown = <flag>" and "ShowAdCommand: AdInfo =
// <JSON>" (error level); a result not shown warns "ShowAdCommand ad result is invalid" and
// gives false at once; otherwise the result's task's value. A failing wait is logged
// ("ShowAdCommand failed due to <message>", then the exception) and gives false.
class ShowAdCommand final : public Commands::IAsyncCommand<SolVendar::Ads::AdShowResult, bool> {
public:
    Engine::Task<bool> Execute(SolVendar::Ads::AdShowResult result, Engine::CancellationToken token) override;
};

} // namespace Client::Runtime
