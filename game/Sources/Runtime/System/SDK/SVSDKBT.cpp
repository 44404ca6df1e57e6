/*
 * Connects the platform SDK to the start-up tree: a bounded wait for the init call, the push
 * permission and a remote setting. The init command subscribes, starts the SDK, then waits for
 * whichever comes first, an answer or the time limit. The limit ends only the wait: the handlers
 * stay connected, so a late answer is still cached and still sets the complete state.
 */
#include "game/Sources/Runtime/System/SDK/SVSDKBT.h"

#include <chrono>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Render/Screen.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/WhenAll.h"
#include "game/Sources/Runtime/System/SDK/CacheInitCallResponseCommand.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Tasks/TaskWithResult.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime::SVSDKBT {

namespace {

// The bound as a task of the completion source's type, ended also by a cancelled token. (No
// coroutine waits on the source itself: one that never completes would keep itself alive.)
Engine::Task<bool> Bound(std::chrono::milliseconds wait, Engine::CancellationToken token) {
    try {
        co_await Engine::Delay(wait, token);
    } catch (const std::exception&) {
        // cancelled: the wait ends now
    }
    // The value is not read by the waiter; it only gives the task the same type as the
    // completion's.
    co_return false;
}

} // namespace

Engine::Task<> InitializeCommand::Execute(BehaviorTree::StatePropertyPtr<bool> completeState, Engine::CancellationToken token) {
    m_completeState = std::move(completeState);
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    SolVendar::SDK::Ads().SetDebugLogsEnabled(true);
    SolVendar::GameServer::GameServer& gameServer = SolVendar::SDK::GameServer();
    // The start-up drops its tree (and this command) when its scene unloads, which may come
    // before a late answer: the handlers own the command until then.
    const std::shared_ptr<InitializeCommand> self = weak_from_this().lock();
    // Connected before Init is called, so an answer given during that call is not lost.
    m_completed = gameServer.InitCallCompleted.Connect(
        [this, self](const SolVendar::GameServer::InitCallResponse& response) { InitCompleted(response); });
    m_failed = gameServer.InitCallFailed.Connect([this, self](std::int64_t code) { SetTaskError(code); });
    m_attemptFailed = gameServer.InitCallAttemptFailed.Connect([this, self] { AttemptFailed(); });
    // Without a network an answer is unlikely, so a separate limit applies; this picks the wait
    // and does not skip the init call.
    const bool reachable = Engine::Device::Reachability() != Engine::NetworkReachability::NotReachable;
    SolVendar::SDK::Init();
    const std::chrono::milliseconds wait(reachable ? InitWaitMilliseconds : OfflineWaitMilliseconds);
    // The bound ends also when the answer came first, so no timer outlives the wait.
    const std::shared_ptr<Engine::CancellationTokenSource> bound = Engine::CancellationTokenSource::CreateLinkedTokenSource(token);
    std::vector<Engine::Task<bool>> tasks{m_completion.Task(), Bound(wait, bound->Token())};
    (void)co_await Engine::WhenAny(tasks);
    bound->Cancel();
}

void InitializeCommand::InitCompleted(const SolVendar::GameServer::InitCallResponse& response) {
    // Unsubscribing first: the handlers may be the last owners of this command.
    Unsubscribe();
    // Set on success alone, and before the cache write, so a disk error cannot hold it back.
    if (m_completeState) m_completeState->SetValue(true);
    try {
        CacheInitCallResponseCommand().Execute(response);
    } catch (...) {
        // The response is already in memory by then, so a failed write costs only the copy for a
        // later run.
        Engine::Log::Exception(std::current_exception(), "Caching the init-call response failed");
    }
    // Last, so whoever was waiting finds the state set and the response cached. After a timeout or
    // a failed attempt it wakes nobody.
    m_completion.TrySetResult(true);
}

void InitializeCommand::SetTaskError(std::int64_t code) {
    Unsubscribe();
    Engine::Log::Error("Init call failed with error code {}", code);
    m_completion.TrySetResult(false);
}

void InitializeCommand::AttemptFailed() {
    // Drops this one subscription and keeps the other two. For example, if the first attempt fails
    // and a retry succeeds, the start-up has already moved on, yet InitCompleted still runs and
    // stores the response.
    m_attemptFailed.Disconnect();
    m_completion.TrySetResult(false);
}

// Releases the handlers' shared pointers to the command too; while they stay connected, command
// and handlers keep each other alive.
void InitializeCommand::Unsubscribe() {
    m_completed.Disconnect();
    m_failed.Disconnect();
    m_attemptFailed.Disconnect();
}

BehaviorTree::NodePtr Init(BehaviorTree::StatePropertyPtr<bool> completeState) {
    auto command = std::make_shared<InitializeCommand>();
    // The inner node logs a fault and reports Failure; the decorator keeps that from stopping the
    // start-up.
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<LoggedTaskNode>(
        [command, completeState = std::move(completeState)] { return command->Execute(completeState, Engine::CancellationToken::None()); }));
}

namespace PushNotifications {

BehaviorTree::ReadOnlyPropertyPtr<PermissionStatus> PermissionStatusProperty() {
    return std::make_shared<BehaviorTree::FuncStateProperty<PermissionStatus>>(
        [] { return SolVendar::SDK::PushNotifications().GetPermissionStatus(); });
}

BehaviorTree::NodePtr AskForPermissions() {
    // Carries the answer from the request to the condition: a refusal completes the request
    // normally, and only the condition turns it into Failure.
    auto granted = std::make_shared<BehaviorTree::StateProperty<bool>>(false);
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::TaskWithResult<bool>>(
            [] { return SolVendar::SDK::PushNotifications().AskForPermissionsAsync(); }, granted),
        std::make_shared<BehaviorTree::ConditionNode>([granted] { return granted->Value(); }),
    });
}

} // namespace PushNotifications

namespace RemoteConfig {

BehaviorTree::ReadOnlyPropertyPtr<float> HapticStrength() {
    return std::make_shared<BehaviorTree::FuncStateProperty<float>>([] {
        // Every system whose name does not start with "Android", desktops included, uses the iOS
        // key. Strength is 1.0 when the key has no value.
        const bool android = Engine::Device::OperatingSystem().starts_with("Android");
        return SolVendar::SDK::RemoteConfig().GetFloatWithExplicitDefaultValue(
            android ? "AndroidHapticStrength" : "iOSHapticStrength", 1.0f);
    });
}

} // namespace RemoteConfig

} // namespace Client::Runtime::SVSDKBT
