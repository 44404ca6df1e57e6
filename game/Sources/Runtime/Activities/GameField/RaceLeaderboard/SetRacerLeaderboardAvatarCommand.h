#pragma once

#include <memory>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Shows the sprite on m_image (null clears it). Without an image raises NullReferenceError.
class SetRacerLeaderboardAvatarCommand final : public Commands::Engine::NoResponseComponentCommand<std::shared_ptr<Engine::Sprite>> {
public:
    Engine::Ref<Engine::Image> m_image;

    void Execute(std::shared_ptr<Engine::Sprite> sprite) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetRacerLeaderboardAvatarCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_image); }
};

} // namespace Client::Runtime
