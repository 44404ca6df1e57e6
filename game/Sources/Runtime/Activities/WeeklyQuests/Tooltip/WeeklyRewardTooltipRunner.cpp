/*
 * Turns a click on a chest button into a run of the tooltip tree for that chest. The click handler
 * stores the index, and Tree reads it when it builds.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Tooltip/WeeklyRewardTooltipRunner.h"

#include "engine/Core/Errors.h"

namespace Client::Runtime {

void WeeklyRewardTooltipRunner::RemapReferences(const Engine::CloneMap& map) {
    BaseRunner::RemapReferences(map);
    map.Remap(m_tree);
    for (auto& button : m_chestButtons) map.Remap(button);
}

void WeeklyRewardTooltipRunner::Awake() {
    const Engine::Ref<WeeklyRewardTooltipRunner> self(*this);
    for (std::size_t i = 0; i < m_chestButtons.size(); ++i) {
        // An empty slot is skipped but keeps its number, so later buttons still match their
        // chests.
        if (!m_chestButtons[i]) continue;
        m_clicks.push_back(m_chestButtons[i]->onClick.Connect([self, index = static_cast<int>(i)] {
            if (!self) return;
            // Set before Execute, since Tree takes the index from this field.
            self->m_rewardIndex = index;
            self->Execute();
        }));
    }
}

void WeeklyRewardTooltipRunner::OnDestroy() {
    for (Engine::Connection& click : m_clicks) click.Disconnect();
    m_clicks.clear();
}

BehaviorTree::NodePtr WeeklyRewardTooltipRunner::Tree() { return Engine::Deref(m_tree, "m_tree").Execute(m_rewardIndex); }

} // namespace Client::Runtime
