/*
 * Lays out the streak path from the active configuration: a start point, one big point per
 * milestone and rows of small points between them. It works in two passes, because a row is drawn
 * between anchors on the milestones at both its ends, so these have to be placed first. The second
 * pass fills the points state in path order, which makes a point's index equal to its number of
 * wins. Other code that looks points up by progress relies on that order.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/CreateStreakPointsCommand.h"

#include <cmath>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigRewardLabelCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakConst.h"

namespace Client::Runtime {
namespace {

constexpr Engine::Vector3 Up{0.0f, 1.0f, 0.0f};
constexpr float RowBow = 2.5f;

Engine::Vector3 AnchorPosition(const Engine::Ref<Engine::Transform>& anchor, const char* what) {
    return Engine::Deref(anchor, what).Position();
}

} // namespace

void CreateStreakPointsCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_streakPointsFactory, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

// Quadratic curve: t = 0 gives p0, t = 1 gives p2, and p1 only pulls the curve towards itself. At
// t = 0.5 the weights are 0.25, 0.5 and 0.25, so a control point 2.5 off the line bends the middle
// by 1.25.
Engine::Vector3 CreateStreakPointsCommand::CalculateBezierPoint(float t, Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

void CreateStreakPointsCommand::Execute() {
    const auto configuration = Engine::Deref(m_streaksConfigurationProvider, "m_streaksConfigurationProvider").ActiveConfiguration();
    if (!configuration) throw Engine::InvalidOperationError("CreateStreakPointsCommand: there is no active streak configuration.");
    IStreakPointsFactory& factory = Engine::Deref(m_streakPointsFactory, "m_streakPointsFactory");
    const Streak& streak = Engine::Deref(Engine::Deref(m_playerProfile, "m_playerProfile").Streak(), "Streak");
    Engine::Transform& parent = Engine::Deref(m_streakPointsParent, "m_streakPointsParent");
    StreakPointsState& points = Engine::Deref(m_streakPointsState, "m_streakPointsState");
    StreakPointView& first = Engine::Deref(m_firstStreakPoint, "m_firstStreakPoint");
    const Engine::Vector3 f = AnchorPosition(m_firstPointTransform, "m_firstPointTransform");

    // Has to happen before the rows are built, as the first row starts from this position.
    first.GetTransform().SetPosition(f);

    std::vector<int> keys;
    // The targets must come in ascending order, because the gaps below are differences between
    // neighbours.
    for (const auto& [target, rewards] : configuration->WinStreak) keys.push_back(target);

    std::vector<Engine::Ref<StreakPointBigView>> milestones;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int target = keys[i];
        Engine::Ref<StreakPointBigView> milestone = factory.CreateStreakPointBig();
        StreakPointBigView& view = Engine::Deref(milestone, "CreateStreakPointBig()");
        view.GetTransform().SetParent(&parent, true);
        // Milestones rise in a straight line, with the height growing by StreakPointOffset per
        // win; FirstPointXOffset is applied along Up as well, despite its name.
        view.GetTransform().SetPosition(
            f + Up * StreakConst::FirstPointXOffset + Up * (StreakConst::StreakPointOffset * static_cast<float>(target)) +
            Up * StreakConst::StreakPointExtraOffset);
        Engine::Deref(view.m_initStreakPointBigCommand, "m_initStreakPointBigCommand").Execute(target, streak.PrevProgress());
        Engine::Deref(view.m_initStreakPointBigRewardLabelCommand, "m_initStreakPointBigRewardLabelCommand").Execute(target);
        view.SetLabelStreakLevel(target);
        if (view.m_streakPointFlagViews.size() < 2)
            throw Engine::InvalidOperationError("CreateStreakPointsCommand: a milestone point needs two flags.");
        // The flags alternate by the milestone's place in the list, not by its target: flag 0 for
        // the first, flag 1 for the second.
        const bool even = i % 2 == 0;
        Engine::Deref(view.m_streakPointFlagViews[0], "flag 0").GetGameObject().SetActive(even);
        Engine::Deref(view.m_streakPointFlagViews[1], "flag 1").GetGameObject().SetActive(!even);
        for (const auto& text : view.m_levelTexts)
            if (text) text->SetText(std::to_string(target));
        milestones.push_back(milestone);
    }

    // The start point takes index 0 and must be added before any row.
    points.Add(m_firstStreakPoint);
    first.GetGameObject().SetActive(true);

    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Wins from the previous milestone, or from the start for the first one. Each gap adds gap
        // - 1 small points and one milestone. For targets 3 and 5, the small points get indices 1,
        // 2 and 4 and the milestones 3 and 5.
        const int gap = i == 0 ? keys[0] : keys[i] - keys[i - 1];
        Engine::Vector3 start;
        Engine::Vector3 end;
        float bow = 0.0f;
        // The first row keeps a bow of 0, so its control point lies on the line and the row is
        // straight. Later rows alternate between the right and the left anchors.
        if (i == 0) {
            start = first.GetTransform().Position() + Up * (1.8f * StreakConst::FirstPointXOffset);
            end = AnchorPosition(milestones[0]->m_prevPointCenter, "m_prevPointCenter");
        } else if (i % 2 == 0) {
            start = AnchorPosition(milestones[i - 1]->m_nextPointRight, "m_nextPointRight");
            end = AnchorPosition(milestones[i]->m_prevPointRight, "m_prevPointRight");
            bow = -RowBow;
        } else {
            start = AnchorPosition(milestones[i - 1]->m_nextPointLeft, "m_nextPointLeft");
            end = AnchorPosition(milestones[i]->m_prevPointLeft, "m_prevPointLeft");
            bow = RowBow;
        }
        start += Up * StreakConst::StreakPointExtraOffset;
        const Engine::Vector3 d = end - start;
        // The direction turned by 90 degrees. For a row going straight up it points to negative x,
        // so the negative bow of the right-hand rows bends them to positive x and the positive one
        // bends the others the opposite way.
        Engine::Vector3 normal{-d.y, d.x, 0.0f};
        const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y);
        // If start and end coincide there is no direction to normalise; a zero normal avoids the
        // division and leaves the row without a bow.
        normal = length > 0.00001f ? normal / length : Engine::Vector3{0.0f, 0.0f, 0.0f};
        const Engine::Vector3 control = start + d * 0.5f + normal * bow;

        // A gap of 5 gives j from 0 to 3 and t = 0, 1/3, 2/3 and 1, so the row includes both ends.
        // A gap of 1 adds no small point.
        for (int j = 0; j <= gap - 2; ++j) {
            // A row of one point has no spacing to follow: it goes halfway.
            const float t = gap == 2 ? 0.5f : static_cast<float>(j) / static_cast<float>(gap - 2);
            Engine::Ref<StreakPointView> point = factory.CreateStreakPoint();
            StreakPointView& view = Engine::Deref(point, "CreateStreakPoint()");
            view.GetTransform().SetParent(&parent, true);
            view.GetTransform().SetPosition(CalculateBezierPoint(t, start, control, end));
            if (j == 0 && view.m_spriteRenderer) view.m_spriteRenderer->SetSortingOrder(-2);
            points.Add(point);
        }
        // The milestone closes its row, so it is added after the small points although it was
        // created before them.
        points.Add(Engine::Ref<StreakPointView>(milestones[i].Get()));
    }
}

} // namespace Client::Runtime
