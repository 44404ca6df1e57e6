#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/WeeklyQuestItemView.h"

namespace Client::Runtime {

// A quest row's bar animation: a quest without progress hides the bar's fill and reads
// "0/{target}" at once; else the bar runs to progress / target (1 once the target is reached)
// at m_fillSpeed bar units a second, the label counting on and ending at "{progress}/{target}"
// (beyond the target when the quest went beyond it). The token is accepted and not observed.
class ShowWeeklyQuestProgressUpdateCommand final : public WeeklyQuestProgressCommand {
public:
    Engine::Ref<WeeklyQuestItemView> m_view;
    float m_fillSpeed = 1.0f;

    Engine::Task<> Execute(std::shared_ptr<WeeklyQuestData> quest, Engine::CancellationToken token) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowWeeklyQuestProgressUpdateCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }
};

} // namespace Client::Runtime
