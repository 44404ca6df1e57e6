#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Writes a remaining time to the timer's label in the countdown form ("1d 2h", "00:59:05").
// Without a label nothing is written.
class SetTimerViewCommand final : public Commands::Engine::NoResponseComponentCommand<Engine::TimeSpan> {
public:
    Engine::Ref<Engine::TextLabel> m_timeText;

    void Execute(Engine::TimeSpan remaining) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetTimerViewCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_timeText); }
};

} // namespace Client::Runtime
