/*
 * Animates the player's row from its old place to its new one in the league list. Execute finds
 * the two player rows among the views, waits, lays the dummy row over the old one, then tweens the
 * content while counters run on the dummy's texts. The effects are started together and waited out
 * by time, after which a last pass renumbers the rows below the gap. The direction comes from the
 * shared state component, read at the start. Awake checks the references that Execute relies on.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/MovePlayerToLeagueLeaderboardPositionCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardRowTools.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/MovePlayerToLeagueLeaderboardPositionState.h"
#include "game/Sources/Runtime/System/Errors/AssertionError.h"

namespace Client::Runtime {

namespace {

using View = Engine::Ref<LeaderboardLeagueItemView>;
using LeaderboardRowTools::GroupOf;
using LeaderboardRowTools::RectOf;
using LeaderboardRowTools::Wait;

} // namespace

void MovePlayerToLeagueLeaderboardPositionCommand::Awake() {
    // A wiring mistake is reported at the start with the names of the object and the field, not in
    // the middle of a slide.
    const auto require = [this](bool set, const char* name) {
        if (!set)
            throw AssertionError("MovePlayerToLeagueLeaderboardPositionCommand on '" + GetGameObject().Name() +
                                 "' has no " + name + ".");
    };
    require(static_cast<bool>(m_contentPanel), "m_contentPanel");
    require(static_cast<bool>(m_dummyPlayerLeaderboardItem), "m_dummyPlayerLeaderboardItem");
    require(static_cast<bool>(m_scrollRect), "m_scrollRect");
    require(static_cast<bool>(m_movePlayerToLeagueLeaderboardPositionState),
            "m_movePlayerToLeagueLeaderboardPositionState");
    require(static_cast<bool>(m_effect), "m_effect");
    require(static_cast<bool>(m_textPositionCounterEffect), "m_textPositionCounterEffect");
    require(static_cast<bool>(m_textLevelCounterEffect), "m_textLevelCounterEffect");
}

Engine::Task<>
MovePlayerToLeagueLeaderboardPositionCommand::Execute(std::vector<View> views,
                                                      std::shared_ptr<Engine::CancellationTokenSource> source) {
    // A null source gives a token that is never cancelled, so both waits then run their full time.
    const Engine::CancellationToken token = source ? source->Token() : Engine::CancellationToken::None();
    // Read once before the first wait, so that a later reset of the state to 0 can't turn the
    // direction around.
    const int moved =
        Engine::Deref(m_movePlayerToLeagueLeaderboardPositionState, "m_movePlayerToLeagueLeaderboardPositionState")
            .Value();
    std::vector<View> players;
    for (const View& view : views)
        if (view && view->LeagueLeaderboardPlayerModel && view->LeagueLeaderboardPlayerModel->IsMe)
            players.push_back(view);
    if (players.size() < 2)
        co_return;
    const auto byPosition = [](const View& a, const View& b) {
        return a->LeagueLeaderboardPlayerModel->Position < b->LeagueLeaderboardPlayerModel->Position;
    };
    const View highest = *std::min_element(players.begin(), players.end(), byPosition);
    const View lowest = *std::max_element(players.begin(), players.end(), byPosition);
    // Place 1 is the top, so after a move up (moved = 3) the smaller Position is the new row and
    // the larger one the old. For moved = -2 the roles swap.
    const View oldView = moved >= 1 ? lowest : highest;
    const View playerView = moved >= 1 ? highest : lowest;
    // Only these handles are used after a wait: the component may be gone by then.
    const Engine::Ref<Engine::ScrollRect> scrollRef = m_scrollRect;
    const Engine::Ref<Engine::RectTransform> contentRef = m_contentPanel;
    const View dummyRef = m_dummyPlayerLeaderboardItem;
    const auto slideRef = m_effect;
    const auto positionCounterRef = m_textPositionCounterEffect;
    const auto scoreCounterRef = m_textLevelCounterEffect;

    // Transparent rather than inactive, because the row's rect is measured after the wait as the
    // slide's destination.
    GroupOf(playerView->GetGameObject()).SetAlpha(0);
    Engine::Deref(scrollRef, "m_scrollRect").SetEnabled(false);
    if (!co_await Wait(std::chrono::milliseconds(m_delayBeforeMove), token))
        co_return;
    Engine::ScrollRect& scroll = Engine::Deref(scrollRef, "m_scrollRect");
    Engine::RectTransform& content = Engine::Deref(contentRef, "m_contentPanel");

    const auto player = playerView->LeagueLeaderboardPlayerModel;
    const auto old = oldView->LeagueLeaderboardPlayerModel;
    const int p = player->Position;
    const int s = player->Score;
    // Kept as a number because the closing loop lowers old->Position too; comparing with the row
    // itself would shift the threshold halfway through.
    const int oldPosition = old->Position;

    Engine::RectTransform& playerRect = RectOf(playerView->GetGameObject());
    Engine::RectTransform& oldRect = RectOf(oldView->GetGameObject());
    const float height = playerRect.GetRect().height;
    LeaderboardLeagueItemView& dummy = Engine::Deref(dummyRef, "m_dummyPlayerLeaderboardItem");
    Engine::RectTransform& dummyRect = RectOf(dummyRef->GetGameObject());
    // The world position is copied first and the half-row lift added second, since copying the
    // position afterwards would overwrite the lift.
    dummyRect.SetPosition(oldRect.Position());
    Engine::Vector3 local = dummyRect.LocalPosition();
    local.y += 0.5f * height;
    dummyRect.SetLocalPosition(local);
    dummyRect.SetSizeDelta(oldRect.SizeDelta());
    dummy.Fill(old);
    dummy.GetGameObject().SetActive(true);

    const Engine::Transform& scrollTransform = scroll.GetTransform();
    // Both points are taken into the scroll view's space before they are subtracted. With the
    // content at y 300 and the player's row at -200 the target is 500. After a move down with rows
    // 100 high it is 400, the old row above the player being about to be hidden.
    float targetY = scrollTransform.InverseTransformPoint(content.Position()).y -
                    scrollTransform.InverseTransformPoint(playerRect.Position()).y;
    if (moved < 0)
        targetY -= height;
    const Engine::Vector2 anchored = content.AnchoredPosition();
    Effects::Tween::RectTransformMoveToAnchorPositionEffect& slide = Engine::Deref(slideRef, "m_effect");
    slide.SetFrom({anchored.x, anchored.y, 0}).SetTo({anchored.x, targetY, 0});
    // One duration drives the slide, both counters and the second wait, which keeps them in step:
    // from 6 to 2 is 4 places and 0.5 s, from 12 to 2 is 10 places and 1 s.
    const float duration = DurationFor(std::abs(p - oldPosition));
    slide.SetDuration(duration);

    if (p != oldPosition) {
        auto& counter = Engine::Deref(positionCounterRef, "m_textPositionCounterEffect");
        counter.SetTarget(dummy.PositionText());
        // A player who rises from 5 to 2 has an old-place row numbered 6, because the new row
        // above it counts too; one less gives the former place 5.
        counter.m_startValue = oldPosition - 1;
        counter.m_endValue = p;
        counter.SetDuration(duration);
        counter.Play();
    }
    auto& score = Engine::Deref(scoreCounterRef, "m_textLevelCounterEffect");
    score.SetTarget(dummy.ScoreText());
    score.m_startValue = old->Score;
    score.m_endValue = s;
    score.SetDuration(duration);
    score.Play();

    // Hidden only now that its position, size and contents have been passed on to the dummy row.
    oldView->GetGameObject().SetActive(false);
    scroll.SetInertia(false);
    scroll.SetMovementType(Engine::ScrollRect::MovementType::Elastic);
    slide.Play();
    if (!co_await Wait(std::chrono::milliseconds(static_cast<int>(duration * 1000)), token))
        co_return;

    if (playerView->Highlight())
        playerView->Highlight()->Play();
    // The real row appears in the same step in which the dummy goes, so the player is not left
    // shown twice.
    GroupOf(playerView->GetGameObject()).SetAlpha(1);
    dummyRef->GetGameObject().SetActive(false);
    // The old-place row took up a number, so the rows after it are numbered one too high: 7
    // becomes 6, and the refill shows it. Rows above the gap keep their numbers.
    for (const View& view : views) {
        if (!view || !view->LeagueLeaderboardPlayerModel || view->LeagueLeaderboardPlayerModel->Position < oldPosition)
            continue;
        view->LeagueLeaderboardPlayerModel->Position -= 1;
        view->Fill(view->LeagueLeaderboardPlayerModel);
    }
    scrollRef->SetInertia(true);
    scrollRef->SetEnabled(true);
}

// Clone copies these handles as they are, still naming the original's objects; a new handle field
// needs its line here as well.
void MovePlayerToLeagueLeaderboardPositionCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_contentPanel);
    map.Remap(m_dummyPlayerLeaderboardItem);
    map.Remap(m_scrollRect);
    map.Remap(m_movePlayerToLeagueLeaderboardPositionState);
    map.Remap(m_effect);
    map.Remap(m_textPositionCounterEffect);
    map.Remap(m_textLevelCounterEffect);
}

} // namespace Client::Runtime
