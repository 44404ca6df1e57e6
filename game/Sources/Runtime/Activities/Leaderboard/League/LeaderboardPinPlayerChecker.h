#pragma once

#include <memory>

#include "engine/Core/Enum.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

HEX_ENUM(LeaderboardPlayerPinState, int, (None, 0), (Top, 1), (Bottom, 2));

// Keeps a copy of the player's row pinned to the list's top or bottom edge while the real row
// is scrolled out of view. Every frame, once SetPlayer has run and while the row exists: Top
// when the row's bottom edge is above the viewport's top edge, Bottom when its top edge is below
// the viewport's bottom edge, else None (a row partly in view is in view). Out of view while
// not pinned pins that side (the other copy hidden); out of view while pinned changes nothing;
// None while pinned hides both copies.
class LeaderboardPinPlayerChecker final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<LeaderboardLeagueItemView> m_topPinnedRow;
    Engine::Ref<LeaderboardLeagueItemView> m_bottomPinnedRow;
    Engine::Ref<Engine::RectTransform> m_playerRow;
    bool m_init = false;
    bool m_isPinned = false;

    // The node that takes the player's row from `playerItem` when it runs: its rectangle kept,
    // both copies filled with its player.
    BehaviorTree::NodePtr SetPlayer(BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<LeaderboardLeagueItemView>> playerItem);
    // The state of the row against the viewport as it stands.
    LeaderboardPlayerPinState State() const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LeaderboardPinPlayerChecker>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_scrollRect);
        map.Remap(m_topPinnedRow);
        map.Remap(m_bottomPinnedRow);
        map.Remap(m_playerRow);
    }

protected:
    void Update() override;
};

} // namespace Client::Runtime
