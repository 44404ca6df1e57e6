#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Engine {
class Slider;
class TextLabel;
} // namespace Engine

namespace Client::Runtime {

class DailyChallengeData;
class GameConfigurationProvider;
class PlayerProfile;
struct DailyChallengeMilestone;

// The lobby's daily-challenge button, built at the lobby's start (the profile read then):
// - below DailyChallengeUnlockLevel: m_buttonContent hidden, Success; nothing else runs;
// - else, with shown = PreviousRewardProgress and full = RewardProgress read at build, a loop
//   that never ends: each pass notes the local time, refreshes the button (reading the profile
//   then), and waits until the local date is no longer the pass's, or PreviousRewardProgress
//   differs from shown and equals full (then shown := it); the next pass runs at the next tick.
// The refresh, with p = PreviousRewardProgress: the target is the last milestone's when p is
// it, else the first milestone's above p, else the last's; the slider p / target (full for a
// target of 0); the text "Play" while today is not started (no status, or Default), else
// "{p}/{target}"; the badge (m_availableDaysText's parent) active exactly while today is not
// started. Without a milestone: slider 0, "Play", a warning.
class DailyChallengeLobbyButtonBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    inline static constexpr const char* PlayText = "Play";

    Engine::Ref<Engine::GameObject> m_buttonContent;
    Engine::Ref<Engine::Slider> m_progressSlider;
    Engine::Ref<Engine::TextLabel> m_progressText;
    Engine::Ref<Engine::TextLabel> m_availableDaysText;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;

    DailyChallengeLobbyButtonBehaviorTree() { m_disableCache = true; }

    // The milestone target that progress p counts towards; none without a milestone.
    static std::optional<int> Target(const std::vector<DailyChallengeMilestone>& milestones, int p);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyChallengeLobbyButtonBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
