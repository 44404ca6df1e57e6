/*
 * Builds the tree that shows the completion overlay and then finishes the streak through the
 * service.
 */
#include "game/Sources/Runtime/Activities/Streak/EventEnd/ShowCompleteStreakBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/StreakEventEndNodes.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakMilestones.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

// The provider may stay null, but the service may not: Build dereferences it.
void ShowCompleteStreakBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_streakService, container);
}

// The text is composed now and captured by value, so a later change of configuration does not
// alter it. Without a provider or configuration the title is empty. The label is set before the
// overlay goes on, and the streak is finished last, after a frame.
BehaviorTree::NodePtr ShowCompleteStreakBehaviorTree::Build() {
    const auto configuration = m_streaksConfigurationProvider ? m_streaksConfigurationProvider->ActiveConfiguration() : nullptr;
    const std::string text = StreakMilestones::CompletedText(configuration ? configuration->Title : std::string());
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        StreakEventEndNodes::SetText(m_title, [text] { return text; }),
        StreakEventEndNodes::SetActive(m_completeStreakOverlay, true),
        StreakEventEndNodes::WaitFrame(),
        Engine::Deref(m_streakService, "m_streakService").FinishStreakAsNode(),
    });
}

} // namespace Client::Runtime
