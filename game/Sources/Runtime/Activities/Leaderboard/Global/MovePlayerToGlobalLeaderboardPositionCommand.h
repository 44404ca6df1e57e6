#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/MovePlayerToGlobalLeaderboardPositionState.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/RectTransformMoveToAnchorPositionEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/TextCounterEffect.h"

namespace Client::Runtime {

struct GlobalLeaderboardConfiguration;
class LeaderboardGlobalItemView;

// The player's climb in the global ranking (the views hold the old row, the lowest Level of
// the player's rows, and the new one, the highest): the new row transparent, the spare row
// over the old one; 1000 ms; the content tweened to the new row in 0.5 + 0.2 × c s (c rows
// ranked strictly between), the rank counting from the old Position - 1 to the new rank when
// they differ and the level from the old Level + 1 to the new Level; the old row hidden,
// inertia off for the slide; then inertia on, the rows beyond D = DisplayedBotCountAroundPlayer
// below the new rank hidden (the lowest first), the new row opaque, the spare hidden, and every
// view at or below the old row's Position one place up. A cancellation during either wait ends
// it at once, completed. Waking without one of its seven scene references is an AssertionError.
class MovePlayerToGlobalLeaderboardPositionCommand final : public Engine::Behaviour {
public:
    static constexpr int DelayBeforeMove = 1000;

    std::shared_ptr<const GlobalLeaderboardConfiguration> m_globalLeaderboardConfiguration;
    Engine::Ref<Engine::RectTransform> m_contentPanel;
    Engine::Ref<LeaderboardGlobalItemView> m_dummyPlayerLeaderboardItem;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    std::shared_ptr<MovePlayerToGlobalLeaderboardPositionState> m_movePlayerToGlobalLeaderboardPositionState;
    Engine::Ref<Effects::Tween::RectTransformMoveToAnchorPositionEffect> m_effect;
    Engine::Ref<Effects::Tween::TextCounterEffect> m_textPositionCounterEffect;
    Engine::Ref<Effects::Tween::TextCounterEffect> m_textLevelCounterEffect;

    // The slide's length with `between` rows ranked between the old and the new place.
    static float DurationFor(int between) noexcept { return 0.5f + 0.2f * static_cast<float>(between); }

    Engine::Task<> Execute(std::vector<Engine::Ref<LeaderboardGlobalItemView>> views,
                           std::shared_ptr<Engine::CancellationTokenSource> source);

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<MovePlayerToGlobalLeaderboardPositionCommand>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
};

} // namespace Client::Runtime
