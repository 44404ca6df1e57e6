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

// The chapter holding the level; the last one for a level past every chapter, else 0.
int CurrentChapter(int level, const ChaptersConfiguration& chapters) {
    if (!chapters.ChaptersOrder) return 0;
    int last = 0;
    for (std::size_t i = 0; i < chapters.Count(); ++i) {
        const auto& chapter = (*chapters.ChaptersOrder)[i].second;
        if (!chapter) continue;
        if (chapter->Contains(level)) return static_cast<int>(i);
        if (chapter->LevelTo() < level) last = static_cast<int>(i);
    }
    return last;
}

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
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_selectedChapterState) m_selectedChapterState = container.TryResolve<SelectedChapterState>();
    if (!m_backgroundView)
        if (const auto view = container.TryResolve<BackgroundView>()) m_backgroundView = Engine::Ref<BackgroundView>(view.get());
}

NodePtr LobbyMapStartBehaviorTree::Build() {
    const auto island = m_loadChapterIslandCommand;
    const auto chapters = m_chaptersConfiguration;
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<BehaviorTree::ActionNode>([view = m_backgroundView] { ShowLobbyBackground(view); }),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([island, chapters] {
            NodeList islands;
            for (std::size_t i = 0; chapters && i < chapters->Count(); ++i)
                islands.push_back(std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<LoggedTaskNode>(
                    [island, pair = (*chapters->ChaptersOrder)[i]]() -> Engine::Task<> {
                        return Engine::Deref(island, "m_loadChapterIslandCommand").Execute(pair, {});
                    })));
            return std::make_shared<BehaviorTree::Sequence>(std::move(islands));
        }),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([chapters, profile = m_playerProfile, selected = m_selectedChapterState,
                                                           tree = m_showChapterBehaviorTree, next = m_nextButton,
                                                           previous = m_previousButton]() -> NodePtr {
            if (!chapters || chapters->Count() == 0) return std::make_shared<BehaviorTree::ActionNode>([] {});
            const int index = CurrentChapter(profile ? profile->CurrentLevel() : 0, *chapters);
            // The first write only arms the chapter runner; the tree runs here.
            if (selected) selected->SetValue(index);
            if (next) next->GetGameObject().SetActive(index < static_cast<int>(chapters->Count()) - 1);
            if (previous) previous->GetGameObject().SetActive(index > 0);
            auto& view = Engine::Deref(tree, "m_showChapterBehaviorTree");
            view.m_disableCache = true;
            return view.Execute(index);
        }),
    });
}

} // namespace Client::Runtime
