/*
 * Shows the chapter that holds the player's level, then marks the lobby's chapter as ready and
 * stores its index. The first node selects the chapter, sets the arrows and hands over to the
 * chapter tree. It is wrapped in AlwaysSuccess, so the second node runs even when showing the
 * chapter fails.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/CheckChapterCompleteBehaviorTree.h"

#include "engine/App/Runtime.h"
#include "engine/Di/DiContainer.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

void CheckChapterCompleteBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // A service without a binding is tolerated: Build checks these pointers before using them, and
    // a missing profile counts as level 0.
    m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
    m_playerProfile = container.TryResolve<PlayerProfile>();
    m_selectedChapterState = container.TryResolve<SelectedChapterState>();
}

NodePtr CheckChapterCompleteBehaviorTree::Build() {
    auto view = std::make_shared<BehaviorTree::FuncBehaviorTree<>>(
        [chapters = m_chaptersConfiguration, profile = m_playerProfile, selected = m_selectedChapterState,
         tree = m_showChapterBehaviorTree, next = m_nextButton, previous = m_previousButton]() -> NodePtr {
            // With nothing to show, an empty action stands in for the chapter tree, and the
            // sequence still goes on to the ready flag.
            if (!chapters || chapters->Count() == 0 || !tree) return TreeNodes::Action([] {});
            const int level = profile ? profile->CurrentLevel() : 0;
            int index = ChapterConfigurationExtensions::GetChapterIndex(level, *chapters)->Value();
            // Past every chapter: the last one.
            if (index < 0) index = level > 0 ? static_cast<int>(chapters->Count()) - 1 : 0;
            // Published before the chapter tree is executed, so the selection is already up to
            // date when that tree runs.
            if (selected) selected->SetValue(index);
            // With three chapters, index 0 shows only the next arrow, 1 shows both and 2 only the
            // previous one. The count is cast before the subtraction to keep the comparison
            // signed.
            if (next) next->GetGameObject().SetActive(index < static_cast<int>(chapters->Count()) - 1);
            if (previous) previous->GetGameObject().SetActive(index > 0);
            tree->m_disableCache = true;
            return tree->Execute(index);
        });
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::move(view)),
        TreeNodes::Action([ready = m_lobbyInitChapterReadyState, chapters = m_chaptersConfiguration, profile = m_playerProfile] {
            if (ready) ready->SetValue(true);
            // The chapter this visit showed, as the completion stores it.
            if (chapters && chapters->Count() > 0) {
                // Looked up again, without the fallback used for the view. A level past every
                // chapter therefore shows the last chapter but gives a negative index here, and
                // the stored value stays as it was.
                const int index = ChapterConfigurationExtensions::GetChapterIndex(profile ? profile->CurrentLevel() : 0, *chapters)->Value();
                if (index >= 0) {
                    Engine::ISettingsStore& settings = Engine::Runtime::Current().Settings();
                    settings.SetInt("current_chapter", index);
                    settings.Save();
                }
            }
        }),
    });
}

} // namespace Client::Runtime
