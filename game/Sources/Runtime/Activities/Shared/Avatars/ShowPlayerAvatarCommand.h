#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::Runtime {

// Shows the player's avatar: the sprite of the collection's first avatar whose id equals the
// profile's (ordinal) goes on the image. An id that no avatar carries (or none at all) throws
// InvalidOperationError and the image keeps its sprite. The profile is injected unless set.
class ShowPlayerAvatarCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<Engine::Image> m_avatarImage;
    std::shared_ptr<AvatarsCollection> m_avatarsCollection;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowPlayerAvatarCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_avatarImage); }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
