/*
 * Records what the triggers queue holds at the moment the campaigns request is made. A test passes
 * in the user and a trace vector, and both the plain and the asynchronous invocation append one
 * line for the newest trigger.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "packages/liveops/RequestHandling/IRequestHandler.h"
#include "packages/liveops/User/LiveOpsUser.h"

namespace SolVendar::LiveOpsSdk::Testing {

// Stands for the campaigns call under the real triggers facade: each invocation notes the
// trigger just queued as "<name> <arguments>".
struct RecordingCampaignsHandler final : IRequestHandler {
    RecordingCampaignsHandler(std::shared_ptr<LiveOpsUser> liveOpsUser, std::vector<std::string>& trace)
        : user(std::move(liveOpsUser)), trace(trace) {}
    std::shared_ptr<LiveOpsSdk::RequestToken> RequestToken() const override { return token; }
    void AddBlockingRequestToken(std::shared_ptr<LiveOpsSdk::RequestToken>) override {}
    void Invoke() override {
        // back() needs a non-empty queue, so the trigger must be queued before the handler is
        // invoked.
        const auto& trigger = user->TriggerQueue().back();
        trace.push_back(trigger.Key + " " + Engine::DumpJson(trigger.Arguments));
    }
    Engine::Task<> InvokeAsync() override {
        // The work is done synchronously, so the trace line exists before the completed task is
        // returned.
        Invoke();
        return Engine::Task<>::CompletedTask();
    }
    std::shared_ptr<LiveOpsUser> user;
    // Held by reference, so the vector must outlive the handler.
    std::vector<std::string>& trace;
    std::shared_ptr<LiveOpsSdk::RequestToken> token = std::make_shared<LiveOpsSdk::RequestToken>(true);
};

} // namespace SolVendar::LiveOpsSdk::Testing
