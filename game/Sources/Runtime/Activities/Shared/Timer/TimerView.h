#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Timer/SetTimerViewCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Timer/ShowTimerViewCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Timer/StartTimerViewCommand.h"

namespace Client::Runtime {

// A countdown widget with its four commands; waking without one of them raises
// AssertionError naming the missing one.
class TimerView final : public Engine::Behaviour {
public:
    Engine::Ref<ShowTimerViewCommand> m_show;
    Engine::Ref<HideTimerViewCommand> m_hide;
    Engine::Ref<SetTimerViewCommand> m_set;
    Engine::Ref<StartTimerViewCommand> m_start;

    const Engine::Ref<ShowTimerViewCommand>& Show() const noexcept { return m_show; }
    const Engine::Ref<HideTimerViewCommand>& Hide() const noexcept { return m_hide; }
    const Engine::Ref<SetTimerViewCommand>& Set() const noexcept { return m_set; }
    // Not Start(): that name is the component's start of life, which it would hide.
    const Engine::Ref<StartTimerViewCommand>& StartCommand() const noexcept { return m_start; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<TimerView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_show);
        map.Remap(m_hide);
        map.Remap(m_set);
        map.Remap(m_start);
    }

protected:
    void Awake() override;
};

} // namespace Client::Runtime
