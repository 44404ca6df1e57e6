/*
 * Declares a component that holds the popup object and the analytics command, and hands both to
 * its tree when that is built.
 */
#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The info popup's close: Screen_Interaction "League" / "CloseInfo", m_infoObject hidden.
class HideLeaderboardLeagueInfoPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_infoObject;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand>
        m_sendScreenInteractionAnalyticsEventCommand;

    // The copy shares the command pointer, and its m_infoObject names the source's object until
    // RemapReferences runs on it.
    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<HideLeaderboardLeagueInfoPopupBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_infoObject); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
