#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/RequestStoreReview.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/SupportConfig.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The send button, with the score s = the stars that are on. A sequence:
// 1. `RateUsUsed` := true.
// 2. Screen_Interaction "Rate_Us" / "{s}_stars" in Journey with {"payload": "redirect"} from
//    `RedirectToStoreMinStarsCount` on, else "no_redirect" (a send that throws is logged and
//    ends the tree there).
// 3. s ≤ `RedirectToEmailMinStarsCount`: the support mail with the default subject; s from
//    `RedirectToStoreMinStarsCount` on: the store review launched; in between nothing. A
//    missing service is logged and the tree goes on.
// 4. The close tree (the popup unloaded).
// The score, the element and the payload are taken when the tree is built (at the first press;
// the popup is a scene of its own, built anew at each opening); step 3 counts the stars when
// it runs.
class SendRateUsScoreBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::vector<Engine::Ref<Engine::GameObject>> m_stars;
    Engine::Ref<RequestStoreReview> m_requestStoreReview;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_closeTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<RateUsConfigurationProvider> m_rateUsConfigurationProvider;
    std::shared_ptr<SupportConfig> m_supportConfig;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    // The stars that are on.
    static int Score(const std::vector<Engine::Ref<Engine::GameObject>>& stars);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SendRateUsScoreBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
