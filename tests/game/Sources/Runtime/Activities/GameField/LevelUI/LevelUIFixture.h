#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Client::Runtime::Testing {

inline std::chrono::milliseconds VirtualNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Engine::Clock::Get().Monotonic());
}

// Counts its plays.
struct PlayCounter final : Effects::PlayableEffect<> {
    int plays = 0;
    Engine::Task<> PlayAsync() override {
        ++plays;
        return Engine::Task<>::CompletedTask();
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayCounter>(*this); }
};

// Records each sound with the virtual time it was asked for.
struct TimedSounds final : Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect> {
    std::vector<std::pair<PlayOneShotEffectIds::SoundEffect, std::chrono::milliseconds>> played;
    Engine::Task<> PlayAsync(PlayOneShotEffectIds::SoundEffect sound) override {
        played.emplace_back(sound, VirtualNow());
        return Engine::Task<>::CompletedTask();
    }
    std::vector<std::chrono::milliseconds> Times(PlayOneShotEffectIds::SoundEffect sound) const {
        std::vector<std::chrono::milliseconds> times;
        // The binding named played hides the member of the same name inside the loop, so the
        // member has to be reached through this.
        for (const auto& [played, at] : this->played)
            if (played == sound) times.push_back(at);
        return times;
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<TimedSounds>(*this); }
};

// A tree that records the virtual times it was started at.
struct RecordingTree final : BehaviorTree::Engine::ComponentBehaviorTree<> {
    // Held by shared pointer so that a copy made by Clone appends to the same list the test reads.
    std::shared_ptr<std::vector<std::chrono::milliseconds>> runs = std::make_shared<std::vector<std::chrono::milliseconds>>();
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RecordingTree>(*this); }

protected:
    BehaviorTree::NodePtr Build() override {
        // Captures the list itself and not the component, so the node does not depend on the
        // component's lifetime.
        return std::make_shared<BehaviorTree::ActionNode>([runs = runs] { runs->push_back(VirtualNow()); });
    }
};

} // namespace Client::Runtime::Testing
