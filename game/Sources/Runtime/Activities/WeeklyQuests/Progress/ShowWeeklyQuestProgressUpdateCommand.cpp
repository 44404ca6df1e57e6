/*
 * Shows a quest's progress on its row: zero progress is written at once, while anything else is
 * handed to WeeklyBarFill to animate. The view and the quest must both be present, but the bar's
 * fill and the label are optional in the zero case.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/ShowWeeklyQuestProgressUpdateCommand.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/WeeklyBarFill.h"

namespace Client::Runtime {

Engine::Task<> ShowWeeklyQuestProgressUpdateCommand::Execute(std::shared_ptr<WeeklyQuestData> quest, Engine::CancellationToken) {
    const WeeklyQuestItemView& view = Engine::Deref(m_view, "m_view");
    const WeeklyQuestData& q = Engine::Deref(quest, "the quest");
    const Engine::Ref<Engine::Slider> bar = view.ProgressBar();
    const Engine::Ref<Engine::TextLabel> label = view.ProgressText();
    if (q.QuestProgress() == 0) {
        if (bar && bar->FillRect()) bar->FillRect()->GetGameObject().SetActive(false);
        if (label) label->SetText(fmt::format("{}/{}", q.QuestProgress(), q.Target));
        co_return;
    }
    // An earlier run at zero progress may have switched the fill off.
    if (bar && bar->FillRect()) bar->FillRect()->GetGameObject().SetActive(true);
    // Progress 3 of 5 ends at 0.6; 7 of 5 ends at 1, while the label still receives 7.
    const float end = q.QuestProgress() >= q.Target ? 1.0f : static_cast<float>(q.QuestProgress()) / static_cast<float>(q.Target);
    co_await WeeklyBarFill::Run(bar, label, end, q.Target, q.QuestProgress(), m_fillSpeed);
}

} // namespace Client::Runtime
