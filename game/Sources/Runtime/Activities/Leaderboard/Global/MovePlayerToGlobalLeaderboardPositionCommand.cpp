/*
 * Animates the player's climb through a list that holds both an old and a new row for the player.
 * Execute picks the two rows out of the views, lays a spare row over the old one, then slides the
 * content while two counters run on the spare row. Afterwards it trims the list and closes the gap
 * in the ranks. The work is a coroutine with two waits. Inject must have supplied the state before
 * Awake checks it, unless it was set beforehand.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Global/MovePlayerToGlobalLeaderboardPositionCommand.h"

#include <algorithm>
#include <chrono>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/LeaderboardGlobalItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardRowTools.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/System/Errors/AssertionError.h"

namespace Client::Runtime {

namespace {

using View = Engine::Ref<LeaderboardGlobalItemView>;
using LeaderboardRowTools::Wait;

Engine::RectTransform& RectOf(const View& view) { return LeaderboardRowTools::RectOf(view->GetGameObject()); }

void SetAlpha(const View& view, float alpha) { LeaderboardRowTools::GroupOf(view->GetGameObject()).SetAlpha(alpha); }

} // namespace

void MovePlayerToGlobalLeaderboardPositionCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_movePlayerToGlobalLeaderboardPositionState, container);
}

void MovePlayerToGlobalLeaderboardPositionCommand::Awake() {
    // A missing reference throws here rather than halfway through the animation. The configuration
    // is not checked, as Execute falls back to 0 without it.
    const auto require = [this](bool set, const char* name) {
        if (!set)
            throw AssertionError("MovePlayerToGlobalLeaderboardPositionCommand on '" + GetGameObject().Name() +
                                 "' has no " + name + ".");
    };
    require(static_cast<bool>(m_contentPanel), "m_contentPanel");
    require(static_cast<bool>(m_dummyPlayerLeaderboardItem), "m_dummyPlayerLeaderboardItem");
    require(static_cast<bool>(m_scrollRect), "m_scrollRect");
    require(static_cast<bool>(m_movePlayerToGlobalLeaderboardPositionState),
            "m_movePlayerToGlobalLeaderboardPositionState");
    require(static_cast<bool>(m_effect), "m_effect");
    require(static_cast<bool>(m_textPositionCounterEffect), "m_textPositionCounterEffect");
    require(static_cast<bool>(m_textLevelCounterEffect), "m_textLevelCounterEffect");
}

Engine::Task<>
MovePlayerToGlobalLeaderboardPositionCommand::Execute(std::vector<View> views,
                                                      std::shared_ptr<Engine::CancellationTokenSource> source) {
    // Both parameters are taken by value, so the coroutine frame keeps them alive over the waits.
    // Without a source the move cannot be cancelled.
    const Engine::CancellationToken token = source ? source->Token() : Engine::CancellationToken::None();
    std::vector<View> players;
    for (const View& view : views)
        if (view && view->GlobalLeaderboardPlayerModel && view->GlobalLeaderboardPlayerModel->IsMe)
            players.push_back(view);
    // With fewer than two player's rows there is no old place to start from.
    if (players.size() < 2)
        co_return;
    const auto byLevel = [](const View& a, const View& b) {
        return a->GlobalLeaderboardPlayerModel->Level < b->GlobalLeaderboardPlayerModel->Level;
    };
    const View oldView = *std::min_element(players.begin(), players.end(), byLevel);
    const View newView = *std::max_element(players.begin(), players.end(), byLevel);
    const auto target = *std::min_element(players.begin(), players.end(), [](const View& a, const View& b) {
        return a->GlobalLeaderboardPlayerModel->Position < b->GlobalLeaderboardPlayerModel->Position;
    });
    const int targetRank = target->GlobalLeaderboardPlayerModel->Position;
    const int targetLevel = target->GlobalLeaderboardPlayerModel->Level;
    const auto old = oldView->GlobalLeaderboardPlayerModel;
    const int oldPosition = old->Position;
    const int around =
        m_globalLeaderboardConfiguration ? m_globalLeaderboardConfiguration->DisplayedBotCountAroundPlayer : 0;
    // Only these handles are used after a wait: the component may be gone by then.
    const Engine::Ref<Engine::ScrollRect> scrollRef = m_scrollRect;
    const Engine::Ref<Engine::RectTransform> contentRef = m_contentPanel;
    const View dummyRef = m_dummyPlayerLeaderboardItem;
    const auto slideRef = m_effect;
    const auto positionCounterRef = m_textPositionCounterEffect;
    const auto levelCounterRef = m_textLevelCounterEffect;

    // Transparent, not inactive: the row keeps its place, which is read below as the goal of the
    // slide.
    SetAlpha(newView, 0);
    LeaderboardGlobalItemView& dummy = Engine::Deref(dummyRef, "m_dummyPlayerLeaderboardItem");
    Engine::RectTransform& dummyRect = RectOf(dummyRef);
    dummyRect.SetPosition(RectOf(oldView).Position());
    dummyRect.SetSizeDelta(RectOf(oldView).SizeDelta());
    dummy.Fill(old);
    dummy.GetGameObject().SetActive(true);
    if (!co_await Wait(std::chrono::milliseconds(DelayBeforeMove), token))
        co_return;

    Engine::ScrollRect& scroll = Engine::Deref(scrollRef, "m_scrollRect");
    Engine::RectTransform& content = Engine::Deref(contentRef, "m_contentPanel");
    const Engine::Transform& view = scroll.GetTransform();
    // Both points are expressed in the scroll view's own space, so their difference is a distance
    // in its units. Content at 300 and the row at -500 give 800.
    const float y =
        view.InverseTransformPoint(content.Position()).y - view.InverseTransformPoint(RectOf(newView).Position()).y;
    // Counts listed rows, not ranks: from 50 to 46 with rows at 47, 48 and 49 gives 3 and a slide
    // of 1.1 s; a rank without a row adds nothing.
    const int between = static_cast<int>(std::count_if(views.begin(), views.end(), [&](const View& v) {
        return v && v->GlobalLeaderboardPlayerModel && v->GlobalLeaderboardPlayerModel->Position > targetRank &&
               v->GlobalLeaderboardPlayerModel->Position < oldPosition;
    }));
    const float duration = DurationFor(between);
    auto& slide = Engine::Deref(slideRef, "m_effect");
    const Engine::Vector2 anchored = content.AnchoredPosition();
    slide.SetFrom({anchored.x, anchored.y, 0}).SetTo({anchored.x, y, 0});
    slide.SetDuration(duration);
    if (oldPosition != targetRank) {
        auto& counter = Engine::Deref(positionCounterRef, "m_textPositionCounterEffect");
        counter.SetTarget(dummy.PositionText());
        counter.m_startValue = oldPosition - 1;
        counter.m_endValue = targetRank;
        counter.SetDuration(duration);
        counter.Play();
    }
    auto& level = Engine::Deref(levelCounterRef, "m_textLevelCounterEffect");
    level.SetTarget(dummy.LevelText());
    level.m_startValue = old->Level + 1;
    level.m_endValue = targetLevel;
    level.SetDuration(duration);
    level.Play();
    // The spare row now stands for it; being inactive also keeps it out of the trimming below.
    oldView->GetGameObject().SetActive(false);
    // Leftover scroll speed would pull against the tween.
    scroll.SetInertia(false);
    slide.Play();
    if (!co_await Wait(std::chrono::milliseconds(static_cast<int>(duration * 1000)), token))
        co_return;

    // Reached through the handle, as the `scroll` reference dates from before the wait.
    scrollRef->SetInertia(true);
    std::vector<View> below;
    for (const View& v : views)
        if (v && v->GetGameObject().ActiveSelf() && v->GlobalLeaderboardPlayerModel &&
            v->GlobalLeaderboardPlayerModel->Position > targetRank)
            below.push_back(v);
    std::sort(below.begin(), below.end(), [](const View& a, const View& b) {
        return a->GlobalLeaderboardPlayerModel->Position > b->GlobalLeaderboardPlayerModel->Position;
    });
    // Hides from the worst rank upwards until `around` rows are left: with 5 rows and 3 wanted, i
    // stops at 2. i never exceeds the size, so the unsigned subtraction cannot wrap.
    for (std::size_t i = 0; below.size() - i > static_cast<std::size_t>(std::max(around, 0)); ++i)
        below[i]->GetGameObject().SetActive(false);
    SetAlpha(newView, 1);
    dummyRef->GetGameObject().SetActive(false);
    for (const View& v : views) {
        if (!v || !v->GlobalLeaderboardPlayerModel || v->GlobalLeaderboardPlayerModel->Position < oldPosition)
            continue;
        // The update shifted opponents at or below the old rank down by one to make room for the
        // old row; with that row gone they move back, for example from 51 to 50. Fill then redraws
        // the rank.
        v->GlobalLeaderboardPlayerModel->Position -= 1;
        v->Fill(v->GlobalLeaderboardPlayerModel);
    }
}

void MovePlayerToGlobalLeaderboardPositionCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_contentPanel);
    map.Remap(m_dummyPlayerLeaderboardItem);
    map.Remap(m_scrollRect);
    map.Remap(m_effect);
    map.Remap(m_textPositionCounterEffect);
    map.Remap(m_textLevelCounterEffect);
}

} // namespace Client::Runtime
