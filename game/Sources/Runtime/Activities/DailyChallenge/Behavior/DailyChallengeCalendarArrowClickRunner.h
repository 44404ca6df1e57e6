#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace Client::Runtime {

class CalendarPageHandler;

// The calendar's paging arrows. When created it listens to both buttons: the left arrow sets
// m_delta to -1 (a month back), the right arrow to +1, each then starts the runner, whose
// tree is the page handler executed with m_delta.
class DailyChallengeCalendarArrowClickRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    Engine::Ref<CalendarPageHandler> m_tree;
    Engine::Ref<Engine::Button> m_arrowLeft;
    Engine::Ref<Engine::Button> m_arrowRight;
    int m_delta = 0;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyChallengeCalendarArrowClickRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    BehaviorTree::NodePtr Tree() override;

private:
    void Listen(const Engine::Ref<Engine::Button>& button, int delta);
};

} // namespace Client::Runtime
