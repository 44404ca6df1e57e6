#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Writes the name into m_text as it stands: a label that reads rich text gets it escaped, so
// a player's name with tags in it shows those tags as typed. Without a label raises
// NullReferenceError.
class SetRacerLeaderboardNameCommand final : public Commands::Engine::NoResponseComponentCommand<std::string> {
public:
    Engine::Ref<Engine::TextLabel> m_text;

    void Execute(std::string name) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetRacerLeaderboardNameCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_text); }
};

} // namespace Client::Runtime
