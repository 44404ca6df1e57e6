/*
 * Runs the popup's chest bar to a star count. Execute takes the bar, its label and the last
 * chest's target, then leaves the movement and the counting label to WeeklyBarFill.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/ShowWeeklyRewardProgressUpdateCommand.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyChestBar.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/WeeklyBarFill.h"

namespace Client::Runtime {

void ShowWeeklyRewardProgressUpdateCommand::Inject(Engine::DiContainer& container) {
    WeeklyRewardProgressCommand::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

Engine::Task<> ShowWeeklyRewardProgressUpdateCommand::Execute(int stars, Engine::CancellationToken) {
    const WeeklyQuestsPopupView& view = Engine::Deref(m_view, "m_view");
    const auto& week = Engine::Deref(m_playerProfile, "m_playerProfile").WeeklyQuests();
    const Engine::Ref<Engine::Slider> bar = view.WeeklyRewardsProgressBar();
    // Stays empty when the bar or its fill rectangle is missing; the fill is then neither hidden
    // nor shown.
    const Engine::Ref<Engine::GameObject> fill = bar && bar->FillRect() ? Engine::Ref<Engine::GameObject>(bar->FillRect()->GetGameObject())
                                                                       : Engine::Ref<Engine::GameObject>();
    if (stars == 0) {
        if (fill) fill->SetActive(false);
        co_return;
    }
    // An earlier call with 0 may have hidden the fill.
    if (fill) fill->SetActive(true);
    // Without a week the target is 0.
    const int last = week ? WeeklyChestBar::LastTarget(*week) : 0;
    // For example, 6 stars with a last target of 20 run the bar to 0.3.
    co_await WeeklyBarFill::Run(bar, view.WeeklyRewardProgressText(), WeeklyChestBar::Fill(stars, last), last, stars, m_fillSpeed);
}

} // namespace Client::Runtime
