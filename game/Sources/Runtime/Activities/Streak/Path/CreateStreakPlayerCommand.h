#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPlayerView.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointsState.h"
#include "game/Sources/Runtime/Activities/Streak/States/StreakPopupStates.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::Runtime {

// Places the player's figure with the profile's avatar (an id the collection lacks shows its
// first avatar, with a warning): joined or ended, on the point of the progress shown last with
// the balloon animation; offered, on the point one win below the last milestone, unanimated.
class CreateStreakPlayerCommand final : public Commands::Engine::ComponentCommand<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    Engine::Ref<StreakPlayerView> m_streakPlayerView;
    Engine::Ref<StreakPointsState> m_streakPointsState;
    std::shared_ptr<AvatarsCollection> m_avatarsCollection;
    Engine::Ref<IsStreakEndState> m_isStreakEndState;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CreateStreakPlayerCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_streakPlayerView);
        map.Remap(m_streakPointsState);
        map.Remap(m_isStreakEndState);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
