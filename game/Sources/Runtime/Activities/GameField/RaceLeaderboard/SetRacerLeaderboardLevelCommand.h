#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Writes the level as decimal text into m_text. Without a label raises NullReferenceError.
class SetRacerLeaderboardLevelCommand final : public Commands::Engine::NoResponseComponentCommand<int> {
public:
    Engine::Ref<Engine::TextLabel> m_text;

    void Execute(int level) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetRacerLeaderboardLevelCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_text); }
};

} // namespace Client::Runtime
