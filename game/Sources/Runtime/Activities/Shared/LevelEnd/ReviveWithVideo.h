#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/effects/Core/Effect.h"

// A lost level's revive by a rewarded video, as the end popups offer it. Built at each press:
// whether a video is cached is read then. A sequence:
//  1. Screen_Interaction `screen` / "Revive" {"details": "ad_available" or "no_ad_available"};
//  2. the connectivity check; one that throws is logged as "<message> <checkFailed>" and counts
//     as no connection;
//  3. connected: the button not interactable, `beforeVideo`, the process object on and its
//     effect restarted, the rewarded-video flow with the source "revive" awaited, the process
//     object off and its effect completed, `afterVideo`; a finished video: `watched`, else the
//     button interactable again; not connected: ConnectionLostState true.
// An unset part skips its step (no video tree: logged as "<who>: no rewarded-video tree").
namespace Client::Runtime::ReviveWithVideo {

inline constexpr const char* Source = "revive";

struct Parts {
    std::string who;
    std::string screen;
    std::string checkFailed;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> send;
    std::shared_ptr<ICheckInternetConnectionCommand> check;
    std::shared_ptr<ConnectionLostState> connectionLost;
    Engine::Ref<Engine::Selectable> button;
    Engine::Ref<Engine::GameObject> process;
    Engine::Ref<Effects::Effect<>> processEffect;
    Engine::Ref<ShowRewardedVideoTree> video;
    BehaviorTree::NodeList beforeVideo;
    BehaviorTree::NodeList afterVideo;
    std::function<void()> watched;
};

BehaviorTree::NodePtr Build(Parts parts);

} // namespace Client::Runtime::ReviveWithVideo
