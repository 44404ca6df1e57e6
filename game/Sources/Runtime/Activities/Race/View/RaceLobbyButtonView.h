/*
 * Exposes the parts of the lobby's race button to the code that switches them as the event moves
 * on. The view holds references only: it neither tracks the event nor checks that a combination of
 * visible parts makes sense. Single objects and the two lists follow the same path, being assigned
 * through public fields, read through const accessors, copied by Clone and passed to the map by
 * RemapReferences.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Timer/TimerView.h"

namespace Client::Runtime {

// The lobby's race button: its three captions, the event countdown, the chests (places 1, 2,
// 3 under one parent) and medals by place, the attention badge and the player's racer icon.
class RaceLobbyButtonView final : public Engine::Behaviour {
public:
    // The three captions are independent objects, so showing one does not hide the others; the
    // code that picks a caption must also turn off the rest.
    Engine::Ref<Engine::GameObject> m_startEventText;
    Engine::Ref<Engine::GameObject> m_claimText;
    Engine::Ref<Engine::GameObject> m_endedText;
    Engine::Ref<::Client::Runtime::TimerView> m_timerView;
    std::vector<Engine::Ref<Engine::GameObject>> m_chests;
    std::vector<Engine::Ref<Engine::GameObject>> m_medals;
    Engine::Ref<Engine::GameObject> m_notificationIcon;
    Engine::Ref<Engine::GameObject> m_racerIcon;

    const Engine::Ref<Engine::GameObject>& StartEventText() const noexcept { return m_startEventText; }
    const Engine::Ref<Engine::GameObject>& ClaimText() const noexcept { return m_claimText; }
    const Engine::Ref<Engine::GameObject>& EndedText() const noexcept { return m_endedText; }
    const Engine::Ref<::Client::Runtime::TimerView>& TimerView() const noexcept { return m_timerView; }
    // Returns the list itself without a bounds check, so callers have to compare an index with its
    // size before using it.
    const std::vector<Engine::Ref<Engine::GameObject>>& Chests() const noexcept { return m_chests; }
    const std::vector<Engine::Ref<Engine::GameObject>>& Medals() const noexcept { return m_medals; }
    const Engine::Ref<Engine::GameObject>& NotificationIcon() const noexcept { return m_notificationIcon; }
    const Engine::Ref<Engine::GameObject>& RacerIcon() const noexcept { return m_racerIcon; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RaceLobbyButtonView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_startEventText);
        map.Remap(m_claimText);
        map.Remap(m_endedText);
        map.Remap(m_timerView);
        // Each list may have any length, including zero, in which case its loop does nothing.
        for (auto& chest : m_chests) map.Remap(chest);
        for (auto& medal : m_medals) map.Remap(medal);
        map.Remap(m_notificationIcon);
        map.Remap(m_racerIcon);
    }
};

} // namespace Client::Runtime
