#pragma once

#include <memory>
#include <optional>

#include "engine/Core/Event.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"
#include "packages/commands/Commands/INoResponseAsyncCommand.h"
#include "packages/platform/GameServer/InitCallResponse.h"
#include "packages/pushnotifications/PushNotifications/IPushNotifications.h"

// The game's nodes over the platform services.
namespace Client::Runtime::SVSDKBT {

// Starts the platform and waits, within a bound, for the game server's first init-call outcome.
// - Execute: remembers the state, keeps the screen awake, turns the ad manager's debug logs
//   on, subscribes both init-call handlers, reads the reachability, runs SDK::Init, then waits
//   for the first success or failed attempt, at most 3000 ms (1 ms when the network was not
//   reachable), the delay observing the token. Ends normally either way.
// - A failed attempt (refused, cut, an error code, an unreadable answer) ends the wait at once;
//   the retries go on behind it, and the success handler stays subscribed.
// - The first outcome only: a success sets the state true, caches the response, completes the
//   wait and unsubscribes the handlers (also when the wait has already ended); a give-up logs
//   "Init call failed with error code <code>" and unsubscribes them.
// The init-call handlers keep the command alive (when a shared pointer owns it) until the first
// outcome, so an answer after the bound still counts once the node that ran it is gone.
class InitializeCommand final : public Commands::INoResponseAsyncCommand<BehaviorTree::StatePropertyPtr<bool>>,
                                public std::enable_shared_from_this<InitializeCommand> {
public:
    static constexpr int InitWaitMilliseconds = 3000;
    static constexpr int OfflineWaitMilliseconds = 1;

    Engine::Task<> Execute(BehaviorTree::StatePropertyPtr<bool> completeState, Engine::CancellationToken token) override;

private:
    void InitCompleted(const SolVendar::GameServer::InitCallResponse& response);
    void SetTaskError(std::int64_t code);
    void AttemptFailed();
    void Unsubscribe();

    BehaviorTree::StatePropertyPtr<bool> m_completeState;
    Engine::TaskCompletionSource<bool> m_completion;
    Engine::Connection m_completed;
    Engine::Connection m_failed;
    Engine::Connection m_attemptFailed;
};

// A node that runs a new InitializeCommand on `completeState`: Running while it runs, then
// Success; a failure of the command is logged and still gives Success.
BehaviorTree::NodePtr Init(BehaviorTree::StatePropertyPtr<bool> completeState);

namespace PushNotifications {

using SolVendar::PushNotifications::PermissionStatus;

// The platform's push permission, read from the push service at every read.
BehaviorTree::ReadOnlyPropertyPtr<PermissionStatus> PermissionStatusProperty();
// Asks for the permission and waits for the answer: Success when granted, else Failure.
BehaviorTree::NodePtr AskForPermissions();

} // namespace PushNotifications

namespace RemoteConfig {

// The remote float "AndroidHapticStrength" on Android, "iOSHapticStrength" elsewhere, 1 when
// missing, read at every read.
BehaviorTree::ReadOnlyPropertyPtr<float> HapticStrength();

} // namespace RemoteConfig

} // namespace Client::Runtime::SVSDKBT
