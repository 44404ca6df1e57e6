#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"

#include <map>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Tasks/TaskWithResult.h"

namespace Client::Runtime {

void ShowRewardedVideoTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_checkInternetConnection) m_checkInternetConnection = container.Resolve<ICheckInternetConnectionCommand>();
    if (!m_connectionLostState) m_connectionLostState = container.Resolve<ConnectionLostState>();
}

BehaviorTree::NodePtr ShowRewardedVideoTree::Build(ShowRewardedVideoInput input) {
    using namespace BehaviorTree;
    (void)::Engine::Deref(input.ADCompleted, "ShowRewardedVideoTree ADCompleted");
    StatePropertyPtr<bool> adCompleted = input.ADCompleted;
    auto check = m_checkInternetConnection;
    auto lost = m_connectionLostState;
    auto connected = std::make_shared<StateProperty<bool>>(false);

    ReadOnlyPropertyPtr<bool> watched;
    NodePtr ad = input.InterstitialPlacement
                     ? AdsBT::ShowInterstitial(*input.InterstitialPlacement, Out(watched))
                     : AdsBT::ShowRewardedVideo(RewardedPlacement, Out(watched), ::Engine::CancellationToken::None(),
                                                std::map<std::string, ::Engine::Json>{{"type", input.Source}});
    return std::make_shared<Sequence>(NodeList{
        std::make_shared<ActionNode>([adCompleted] { adCompleted->SetValue(false); }),
        std::make_shared<TaskWithResult<bool>>(
            [check] { return ::Engine::Deref(check, "ShowRewardedVideoTree connectivity check").Execute(::Engine::CancellationToken::None()); },
            connected),
        std::make_shared<Selector>(NodeList{
            std::make_shared<ConditionNode>([connected] { return connected->Value(); }),
            std::make_shared<AlwaysFailure>(std::make_shared<ActionNode>([lost] {
                if (lost) lost->SetValue(true);
            })),
        }),
        std::move(ad),
        std::make_shared<ActionNode>([adCompleted, watched] { adCompleted->SetValue(watched->Value()); }),
    });
}

} // namespace Client::Runtime
