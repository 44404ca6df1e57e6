/*
 * Decides whether the internet answers by racing a web request against a timer of the same length.
 * Execute rules out the cheap cases first, then starts both sides as Task<bool>, so that one
 * WhenAny can wait for them. They share one cancellation source, which ends the loser.
 */
#include "game/Sources/Runtime/System/Connection/CheckInternetConnectionCommand.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Device/Device.h"
#include "engine/Net/WebClient.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/WhenAll.h"

namespace Client::Runtime {

namespace {

// Statuses 1 to 399 count as reachable: 204 gives true, 404 gives false.
Engine::Task<bool> Answered(Engine::Task<Engine::WebResponse> sent) {
    try {
        const Engine::WebResponse response = co_await sent;
        co_return response.result == Engine::WebResult::Success && response.responseCode > 0 && response.responseCode < 400;
    } catch (const std::exception&) {
        co_return false; // cancelled after the time-out
    }
}

// Yields false however the delay ends; its bool exists only to match the type of the other racer.
Engine::Task<bool> TimedOut(Engine::CancellationToken token) {
    try {
        co_await Engine::Delay(CheckInternetConnectionCommand::Timeout, token);
    } catch (const std::exception&) {
        // the answer came first
    }
    co_return false;
}

} // namespace

Engine::Task<bool> CheckInternetConnectionCommand::Execute(Engine::CancellationToken) {
    if (Engine::Device::Reachability() == Engine::NetworkReachability::NotReachable) co_return false;
    std::string why;
    if (!Engine::IsAllowedWebUrl(CheckedUrl, &why)) {
        std::string message = "The connectivity check cannot ask ";
        message.append(CheckedUrl).append(": ").append(why);
        throw Engine::InvalidOperationError(message);
    }
    Engine::WebRequest request;
    request.method = "HEAD";
    request.url = CheckedUrl;
    request.limits.connectTimeout = Timeout;
    request.limits.totalTimeout = Timeout;
    request.limits.maxRedirects = 3;
    auto stop = std::make_shared<Engine::CancellationTokenSource>();
    Engine::Task<bool> answer = Answered(Engine::Runtime::Current().Local<Engine::WebClient>().SendAsync(std::move(request), stop->Token()));
    Engine::Task<bool> timeout = TimedOut(stop->Token());
    const std::vector<Engine::Task<bool>> race{answer, timeout};
    const Engine::Task<bool> first = co_await Engine::WhenAny(race);
    // Needed whichever side won: it ends the remaining delay after an answer, or the pending
    // request after the time-out.
    stop->Cancel();
    // Compares which task finished, not their values. A 200 after 300 ms makes `answer` first and
    // gives true; with nothing by 1000 ms the timer is first and gives false.
    co_return first == answer ? answer.Result() : false;
}

} // namespace Client::Runtime
