#pragma once

#include <memory>

#include "engine/Math/Color.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

class AvatarsCollection;

// Fills one row of the global ranking: the rank, the name, the level + 1 (levels are stored
// from 0), the avatar of the row's id (none named, or one the collection lacks: its default,
// the latter with a warning); the player's rows take m_isMeColor as their background's colour,
// the others keep theirs.
class InitGlobalLeaderboardItemCommand final
    : public Commands::Engine::NoResponseComponentCommand<std::shared_ptr<GlobalLeaderboardPlayerModel>> {
public:
    Engine::Color m_isMeColor{1, 1, 1, 1};
    Engine::Ref<Engine::Image> m_background;
    Engine::Ref<Engine::TextLabel> m_position;
    Engine::Ref<Engine::TextLabel> m_name;
    Engine::Ref<Engine::TextLabel> m_level;
    Engine::Ref<Engine::Image> m_avatar;
    std::shared_ptr<AvatarsCollection> m_avatarsCollection;

    void Inject(Engine::DiContainer& container) override;
    void Execute(std::shared_ptr<GlobalLeaderboardPlayerModel> row) override;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<InitGlobalLeaderboardItemCommand>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
