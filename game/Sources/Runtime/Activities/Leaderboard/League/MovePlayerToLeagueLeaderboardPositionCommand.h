#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/RectTransformMoveToAnchorPositionEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/TextCounterEffect.h"

namespace Client::Runtime {

class LeaderboardLeagueItemView;
class MovePlayerToLeagueLeaderboardPositionState;

// Slides the list from the player's old place to the new one after a standings update that
// moved the player (the views hold the player's row and the old-place row):
// - the player's view made transparent, the scroll view disabled; wait m_delayBeforeMove ms;
// - the dummy row over the old-place view, filled with the old-place row; the content tweened
//   so that the player's view reaches the list's origin, in 0.5 s for up to 7 places, else
//   1.0 s, while the dummy's position counts from the old place to the new one (when they
//   differ) and its score from the old to the new; the old-place view hidden;
// - after the slide: the player's highlight, the view opaque, the dummy hidden; every view at
//   or below the old-place row's Position one place up (the gap closed, the table's rows with
//   them); inertia and the scroll view back on.
// A cancellation during either wait ends the command at once, completed, touching nothing
// more; without two player rows nothing moves. Waking without a reference is an
// AssertionError.
class MovePlayerToLeagueLeaderboardPositionCommand final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> m_contentPanel;
    Engine::Ref<LeaderboardLeagueItemView> m_dummyPlayerLeaderboardItem;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<MovePlayerToLeagueLeaderboardPositionState> m_movePlayerToLeagueLeaderboardPositionState;
    Engine::Ref<Effects::Tween::RectTransformMoveToAnchorPositionEffect> m_effect;
    Engine::Ref<Effects::Tween::TextCounterEffect> m_textPositionCounterEffect;
    Engine::Ref<Effects::Tween::TextCounterEffect> m_textLevelCounterEffect;
    int m_delayBeforeMove = 200;

    // The slide's length for a move of `places`.
    static float DurationFor(int places) noexcept { return places <= 7 ? 0.5f : 1.0f; }

    Engine::Task<> Execute(std::vector<Engine::Ref<LeaderboardLeagueItemView>> views,
                           std::shared_ptr<Engine::CancellationTokenSource> source);

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<MovePlayerToLeagueLeaderboardPositionCommand>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
};

} // namespace Client::Runtime
