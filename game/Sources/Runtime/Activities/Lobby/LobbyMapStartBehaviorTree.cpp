/*
 * Brings up the lobby map as one sequence: background, islands, chapter buttons, completion check,
 * island animation and, at the end, swiping. Inject collects the shared states and the background
 * view, and Build captures them in the nodes. The islands, the buttons and the check are handed
 * over as functions that produce their nodes, so that each can be made when its turn comes instead
 * of at build.
 */
#include "game/Sources/Runtime/Activities/Lobby/LobbyMapStartBehaviorTree.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

// Sets all three alphas, not just the visible one, so that nothing left over from a level or a
// biome change stays on screen. Each group may be missing.
void ShowLobbyBackground(const Engine::Ref<BackgroundView>& view) {
    if (!view) return;
    if (view->m_backgroundCanvasGroup) view->m_backgroundCanvasGroup->SetAlpha(1.0f);
    if (view->m_nextBiomeCanvasGroup) view->m_nextBiomeCanvasGroup->SetAlpha(0.0f);
    if (view->m_levelCanvasGroup) view->m_levelCanvasGroup->SetAlpha(0.0f);
}

} // namespace

void LobbyMapStartBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
    if (!m_selectedChapterState) m_selectedChapterState = container.TryResolve<SelectedChapterState>();
    if (!m_swipeDetectionState) m_swipeDetectionState = container.TryResolve<SwipeDetectionState>();
    // The container hands out a pointer while the field is a Ref, so the view has to be wrapped
    // instead of assigned directly like the states above.
    if (!m_backgroundView)
        if (const auto view = container.TryResolve<BackgroundView>()) m_backgroundView = Engine::Ref<BackgroundView>(view.get());
}

NodePtr LobbyMapStartBehaviorTree::Build() {
    // Local copies let the lambdas below capture the values themselves and not this component.
    const auto island = m_loadChapterIslandCommand;
    const auto chapters = m_chaptersConfiguration;
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<BehaviorTree::ActionNode>([view = m_backgroundView] { ShowLobbyBackground(view); }),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([island, chapters] {
            // AlwaysSuccess is what keeps one failed island from ending the sequence: if the
            // second of three chapters fails, the third is still loaded. Each lambda owns a copy
            // of its chapter's entry, because the loop is over by the time the task runs. Without
            // a chapter configuration the list stays empty.
            NodeList islands;
            for (std::size_t i = 0; chapters && i < chapters->Count(); ++i)
                islands.push_back(std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<LoggedTaskNode>(
                    [island, pair = (*chapters->ChaptersOrder)[i]]() -> Engine::Task<> {
                        return Engine::Deref(island, "m_loadChapterIslandCommand").Execute(pair, {});
                    })));
            return std::make_shared<BehaviorTree::Sequence>(std::move(islands));
        }),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>(
            [buttons = m_initChapterButtonsBehaviorTree] { return Engine::Deref(buttons, "m_initChapterButtonsBehaviorTree").Execute(); }),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>(
            [check = m_checkChapterCompleteBehaviorTree] { return Engine::Deref(check, "m_checkChapterCompleteBehaviorTree").Execute(); }),
        std::make_shared<BehaviorTree::ActionNode>([animation = m_showChapterAnimationCommand, selected = m_selectedChapterState] {
            // The selection is read when this node runs, so a chapter chosen by the steps before
            // it is the one shown.
            if (animation && selected) animation->Execute(selected->Value());
        }),
        std::make_shared<BehaviorTree::ActionNode>([swipe = m_swipeDetectionState] {
            // Swiping is turned on last, once the islands and buttons have been dealt with. If an
            // earlier step fails, the sequence stops and this write is not reached.
            if (swipe) swipe->SetValue(true);
        }),
    });
}

} // namespace Client::Runtime
