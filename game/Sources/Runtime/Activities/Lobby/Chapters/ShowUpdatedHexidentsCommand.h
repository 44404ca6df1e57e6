#pragma once

#include <memory>
#include <vector>

#include "engine/Media/SkeletonAnimation.h"
#include "engine/Routines/Routine.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/HexidentView.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// The command on a hexident population's root: Execute(progress, current level (not used),
// oldOnly, withEffect), with N hexidents, previous = round(stored "previous_progress" × N) and
// target = round(progress × N):
// - oldOnly: hexidents 0 .. previous − 1 shown, nothing stored;
// - withEffect: those shown, progress stored as "previous_progress" (no save forced) and, when
//   previous differs from target, the appear routine started on this component;
// - else every hexident shown.
// Then the skeletal component (when set) is cleared, re-initialised and set to "idle", looping,
// on track 0. Without a list set in the scene, the HexidentViews under the root are the
// hexidents, in order; without a skeletal component set, the root's own is used.
//
// The appear routine: ratio 1 (0.85 from 11 new hexidents on); below a final progress of 1,
// a lead of 1.25 × ratio seconds and before each new hexident k a wait of step × ratio, the
// step starting at AnimationDelay and shrinking by 0.0075 s; ChapterProgressState := k / N,
// then hexident k appears with its effect; at the end ChapterProgressState := the final
// progress. A hexident no longer alive is skipped; the routine ends with the population.
class ShowUpdatedHexidentsCommand final : public Commands::Engine::NoResponseComponentCommand<float, int, bool, bool> {
public:
    static constexpr const char* PreviousProgressKey = "previous_progress";
    static constexpr float AnimationDelay = 0.55f;

    std::vector<Engine::Ref<HexidentView>> m_hexidents;
    Engine::Ref<Engine::SkeletonGraphic> m_skeletonGraphic;
    std::shared_ptr<::Client::Runtime::ChapterProgressState> ChapterProgressState;

    void Execute(float progress, int currentLevel, bool oldOnly, bool withEffect) override;

    // The population's hexidents, found once when no list is set.
    const std::vector<Engine::Ref<HexidentView>>& Hexidents();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowUpdatedHexidentsCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& hexident : m_hexidents) map.Remap(hexident);
        map.Remap(m_skeletonGraphic);
    }

protected:
    void Awake() override;

private:
    Engine::Routine Appear(int previous, int target, float finalProgress);
};

} // namespace Client::Runtime
