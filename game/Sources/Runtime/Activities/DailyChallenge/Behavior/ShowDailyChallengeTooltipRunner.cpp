/*
 * Connects each set button to m_tree on enable and drops the connections on disable, so that a
 * click hands the tree that button's index.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowDailyChallengeTooltipRunner.h"

#include "engine/Core/Errors.h"

namespace Client::Runtime {

void ShowDailyChallengeTooltipRunner::RemapReferences(const Engine::CloneMap& map) {
    BaseRunner::RemapReferences(map);
    map.Remap(m_tree);
    for (auto& button : m_buttons) map.Remap(button);
}

void ShowDailyChallengeTooltipRunner::OnEnable() {
    const Engine::Ref<ShowDailyChallengeTooltipRunner> self(*this);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        // An unset entry keeps its place: with button 1 unset, button 2 still sends 2.
        if (!m_buttons[i]) continue;
        m_clicks.push_back(m_buttons[i]->onClick.Connect([self, index = static_cast<int>(i)] {
            if (!self) return;
            // Tree() returns m_node, so it is filled before Execute runs.
            self->m_node = Engine::Deref(self->m_tree, "m_tree").Execute(index);
            self->Execute();
        }));
    }
}

void ShowDailyChallengeTooltipRunner::OnDisable() {
    for (Engine::Connection& click : m_clicks) click.Disconnect();
    m_clicks.clear();
}

} // namespace Client::Runtime
