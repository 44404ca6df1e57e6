/*
 * Splits showing an interstitial into two commands: the first asks for the ad and returns its
 * result, the second takes such a result and awaits the ad's end. Failures derived from
 * std::exception are turned into an empty result or false, so callers test values instead of
 * catching.
 */
#include "game/Sources/Runtime/System/Ads/AdCommands.h"

#include <exception>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

SolVendar::Ads::AdShowResult GetInterstitialAdShowResultCommand::Execute(std::string placement) {
    try {
        return SolVendar::SDK::Ads().ShowInterstitial(placement);
    } catch (const std::exception& error) {
        std::string line = "GetInterstitialAdShowResultCommand prepare show result failed with exception: ";
        line.append(error.what());
        // The text goes in as an argument, so braces inside an exception message are not read as
        // format fields.
        Engine::Log::Error("{}", line);
        Engine::Log::Exception(error);
        return {};
    }
}

Engine::Task<bool> ShowAdCommand::Execute(SolVendar::Ads::AdShowResult result, Engine::CancellationToken) {
    Engine::Log::Error("ShowAdCommand: WasShown = {}", result.WasShown ? "True" : "False");
    // A missing Info becomes a JSON null, so the line below is logged in either case.
    const Engine::Json info = result.Info ? Engine::Json(*result.Info) : Engine::Json(nullptr);
    Engine::Log::Error("ShowAdCommand: AdInfo = {}", info.dump());
    if (!result.WasShown) {
        Engine::Log::Warning("{}", "ShowAdCommand ad result is invalid");
        co_return false;
    }
    try {
        // Thrown inside the try so that a missing task is logged like a failed wait and ends in
        // the final false.
        if (!result.Task) throw Engine::ArgumentNullError("The shown ad has no task.");
        co_return co_await result.Task;
    } catch (const std::exception& error) {
        std::string line = "ShowAdCommand failed due to ";
        line.append(error.what());
        Engine::Log::Error("{}", line);
        Engine::Log::Exception(error);
    }
    co_return false;
}

} // namespace Client::Runtime
