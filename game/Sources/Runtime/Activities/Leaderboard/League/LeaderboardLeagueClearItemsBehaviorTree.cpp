/*
 * Builds one step that resets the league list: separators are moved out and hidden first, then the
 * rows are destroyed. References are copied at build time, but the rows are looked up at each run.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueClearItemsBehaviorTree.h"

#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

BehaviorTree::NodePtr LeaderboardLeagueClearItemsBehaviorTree::Build() {
    return TreeNodes::Action([content = m_contentTransform, holder = m_separatorTransform,
                              promotion = m_promotionSeparator, demotion = m_demotionSeparator] {
        // Handled before the content check, so the separators are hidden even without a content.
        for (const auto& separator : {promotion, demotion}) {
            if (!separator)
                continue;
            if (holder)
                separator->GetTransform().SetParent(holder.Get(), true);
            separator->SetActive(false);
        }
        if (!content)
            return;
        // Destroys each row's whole game object, not just the view component on it.
        for (const Engine::Ref<LeaderboardLeagueItemView>& row :
             content->GetGameObject().GetComponentsInChildren<LeaderboardLeagueItemView>(false))
            if (row)
                Engine::Object::Destroy(&row->GetGameObject());
    });
}

} // namespace Client::Runtime
