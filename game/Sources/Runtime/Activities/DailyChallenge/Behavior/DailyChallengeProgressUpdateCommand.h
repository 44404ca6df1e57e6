#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentAsyncCommand.h"

namespace Client::Runtime {

class DailyChallengeWindowView;
class PlayerProfile;

// Fills the current milestone's slider up to the track's progress. With R = ReceivedRewardsNum:
// complete at once when PreviousRewardProgress equals RewardProgress, or when milestone R has
// no slider (claimed track, or a track longer than the window); else slider R is tweened
// linearly to DailyChallengeTrack::Fill(R, RewardProgress) at m_fillSpeed value units a second,
// and once it is at 1 or more milestone view R shows its RewardCheckbox with its
// ReceivedRewardAlpha. The task completes on the main thread when the tween ends (or is
// killed). The token is accepted and not observed.
class DailyChallengeProgressUpdateCommand final : public Commands::Engine::ComponentAsyncCommand<> {
public:
    float m_fillSpeed = 1.0f;
    Engine::Ref<DailyChallengeWindowView> m_view;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    Engine::Task<> Execute(Engine::CancellationToken token) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyChallengeProgressUpdateCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
