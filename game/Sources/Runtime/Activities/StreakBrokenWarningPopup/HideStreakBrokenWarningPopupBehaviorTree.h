/*
 * Declares the component behind the warning's close button. Two references to the scene are
 * remapped when it is cloned, while the analytics command is a shared object filled by Inject.
 */
#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopupView.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The warning's close button, a sequence: Screen_Interaction "Streak_Warning" / "Close"; the
// restart-level popup's show tree, awaited (none set: logged, skipped); the content off.
class HideStreakBrokenWarningPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    // Typed as the general argument-free tree, so this header does not depend on the restart
    // popup's own class.
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showRestartLevelPopupBehaviorTree;
    Engine::Ref<StreakBrokenWarningPopupView> m_streakBrokenWarningPopupView;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    // With the cache off a tree is built for each run, so Build looks again at which restart tree
    // is set and asks it for a fresh node.
    HideStreakBrokenWarningPopupBehaviorTree() { m_disableCache = true; }
    // Clone relies on this copy, which carries the cache setting and the injected command along
    // with the references.
    HideStreakBrokenWarningPopupBehaviorTree(const HideStreakBrokenWarningPopupBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideStreakBrokenWarningPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_showRestartLevelPopupBehaviorTree);
        map.Remap(m_streakBrokenWarningPopupView);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
