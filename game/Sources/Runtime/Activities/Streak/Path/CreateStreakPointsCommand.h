#pragma once

#include <memory>

#include "engine/Math/Vector3.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Streak/Path/IStreakPointsFactory.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointsState.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::Runtime {

// Lays out the streak path of the active configuration above the first point's mark F: the
// first point at F, milestone T at 2.0 + 1.7·T + 0.45 above F (dressed for the progress shown
// last, its rewards, target and flag set), then for every milestone the row of small points
// that leads to it on a quadratic curve (the first row straight, then bowed right and left by
// turns, each row's first point drawn behind), so that entry n of the state is the point of n
// wins. A row of one point puts it halfway. Without an active configuration it fails before
// making any point.
class CreateStreakPointsCommand final : public Commands::Engine::ComponentCommand<> {
public:
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<IStreakPointsFactory> m_streakPointsFactory;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    Engine::Ref<Engine::Transform> m_streakPointsParent;
    Engine::Ref<Engine::Transform> m_firstPointTransform;
    Engine::Ref<StreakPointView> m_firstStreakPoint;
    Engine::Ref<StreakPointsState> m_streakPointsState;

    void Execute() override;

    // (1 − t)²·p0 + 2·(1 − t)·t·p1 + t²·p2, per component.
    static Engine::Vector3 CalculateBezierPoint(float t, Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CreateStreakPointsCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_streakPointsParent);
        map.Remap(m_firstPointTransform);
        map.Remap(m_firstStreakPoint);
        map.Remap(m_streakPointsState);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
