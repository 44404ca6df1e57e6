/*
 * Extends the plain path point with the references a milestone needs, so that the points list can
 * hold both kinds through their base and a cast recovers this one. It stores and exposes scene
 * objects but switches none of them itself; commands that receive the point do that. The target
 * level is inherited from the base.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointFlagView.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointView.h"
#include "game/Sources/Runtime/Activities/Streak/Views/StreakPointHexidentView.h"

namespace Client::Runtime {

// Forward declarations are enough for the Ref fields here; code that uses the commands needs their
// own headers.
class InitStreakPointBigCommand;
class InitStreakPointBigRewardLabelCommand;

// A milestone point: its claimed and unclaimed looks, the chests by tier (0, 1, 2), its own
// dressing commands, the anchors where the rows of small points start and end, the waiting
// hexidents, the labels of its target and its flags (0 on even milestone positions, 1 on odd).
class StreakPointBigView final : public StreakPointView {
public:
    // Two looks of the same point; nothing in this class keeps them exclusive, so whoever shows
    // one has to hide the other.
    Engine::Ref<Engine::GameObject> m_doneStreakPoint;
    Engine::Ref<Engine::GameObject> m_undoneStreakPoint;
    Engine::Ref<Engine::GameObject> m_openedChestsObject;
    Engine::Ref<Engine::GameObject> m_closedChestsObject;
    // The tier is the index into both lists, so the order of entries matters and the two lists
    // must agree: entry 1 is the same tier closed and opened.
    std::vector<Engine::Ref<Engine::GameObject>> m_closedChests;
    std::vector<Engine::Ref<Engine::GameObject>> m_openedChests;
    // The full namespace is needed because the accessors below have the same names as these types
    // and hide them in the class.
    Engine::Ref<::Client::Runtime::InitStreakPointBigCommand> m_initStreakPointBigCommand;
    Engine::Ref<::Client::Runtime::InitStreakPointBigRewardLabelCommand> m_initStreakPointBigRewardLabelCommand;
    // Anchors come by side: next ones for the row that starts at this milestone, previous ones for
    // the row that ends at it, which may also arrive at the centre.
    Engine::Ref<Engine::Transform> m_nextPointRight;
    Engine::Ref<Engine::Transform> m_nextPointLeft;
    Engine::Ref<Engine::Transform> m_prevPointRight;
    Engine::Ref<Engine::Transform> m_prevPointLeft;
    Engine::Ref<Engine::Transform> m_prevPointCenter;
    // The order decides the flight: StreakFlyHexidentsCommand swaps the figures in list order and
    // curves even and odd entries to opposite sides. Empty entries are skipped but still take up
    // an index.
    std::vector<Engine::Ref<StreakPointHexidentView>> m_hexidents;
    std::vector<Engine::Ref<Engine::TextLabel>> m_levelTexts;
    // The index is the parity of the milestone's position, so position 2 uses entry 0 and position
    // 3 uses entry 1.
    std::vector<Engine::Ref<StreakPointFlagView>> m_streakPointFlagViews;

    const Engine::Ref<Engine::GameObject>& DoneStreakPoint() const noexcept { return m_doneStreakPoint; }
    const Engine::Ref<Engine::GameObject>& UndoneStreakPoint() const noexcept { return m_undoneStreakPoint; }
    const Engine::Ref<Engine::GameObject>& OpenedChestsObject() const noexcept { return m_openedChestsObject; }
    const Engine::Ref<Engine::GameObject>& ClosedChestsObject() const noexcept { return m_closedChestsObject; }
    // The lists are returned by reference, not copied; a caller that suspends while iterating
    // should take its own copy, as StreakFlyHexidentsCommand does, since the point may be
    // destroyed meanwhile.
    const std::vector<Engine::Ref<Engine::GameObject>>& ClosedChests() const noexcept { return m_closedChests; }
    const std::vector<Engine::Ref<Engine::GameObject>>& OpenedChests() const noexcept { return m_openedChests; }
    const Engine::Ref<::Client::Runtime::InitStreakPointBigCommand>& InitStreakPointBigCommand() const noexcept { return m_initStreakPointBigCommand; }
    const Engine::Ref<::Client::Runtime::InitStreakPointBigRewardLabelCommand>& InitStreakPointBigRewardLabelCommand() const noexcept {
        return m_initStreakPointBigRewardLabelCommand;
    }
    const Engine::Ref<Engine::Transform>& NextPointRight() const noexcept { return m_nextPointRight; }
    const Engine::Ref<Engine::Transform>& NextPointLeft() const noexcept { return m_nextPointLeft; }
    const Engine::Ref<Engine::Transform>& PrevPointRight() const noexcept { return m_prevPointRight; }
    const Engine::Ref<Engine::Transform>& PrevPointLeft() const noexcept { return m_prevPointLeft; }
    const Engine::Ref<Engine::Transform>& PrevPointCenter() const noexcept { return m_prevPointCenter; }
    const std::vector<Engine::Ref<StreakPointHexidentView>>& Hexidents() const noexcept { return m_hexidents; }
    const std::vector<Engine::Ref<Engine::TextLabel>>& LevelTexts() const noexcept { return m_levelTexts; }
    const std::vector<Engine::Ref<StreakPointFlagView>>& StreakPointFlagViews() const noexcept { return m_streakPointFlagViews; }

    // Overridden again so that a clone made through a base pointer keeps the milestone fields.
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakPointBigView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
