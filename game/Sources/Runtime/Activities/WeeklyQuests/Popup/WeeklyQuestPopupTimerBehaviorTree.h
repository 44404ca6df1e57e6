#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

namespace Client::Runtime {

// The popup's countdown: TimerText shows the time to the week's end (the end stored when the
// tree is built, at the opening) at once and every 1000 ms after, until the clock (UTC) is past
// that end; then the close tree is started on its own run instruction. The profile is resolved
// from the scene unless set.
class WeeklyQuestPopupTimerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double TickMilliseconds = 1000;

    Engine::Ref<WeeklyQuestsPopupView> m_view;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_closeTree;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_closeRunInstruction;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyQuestPopupTimerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_view);
        map.Remap(m_closeTree);
        map.Remap(m_closeRunInstruction);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
