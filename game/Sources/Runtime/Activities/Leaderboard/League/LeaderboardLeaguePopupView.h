/*
 * Gives the league's trees one place to reach the scene objects they drive: the info tree swaps
 * LeagueInfo and PopupContents, the timer tree uses GetTimerView and TimeIsOver. The view itself
 * changes nothing.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Timer/TimerView.h"

namespace Client::Runtime {

// The league part of the leaderboard scene: its title, countdown, time-is-over display, info
// popup and contents.
class LeaderboardLeaguePopupView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_titleText;
    Engine::Ref<TimerView> m_timerView;
    Engine::Ref<Engine::GameObject> m_timeIsOver;
    Engine::Ref<Engine::GameObject> m_infoObject;
    Engine::Ref<Engine::GameObject> m_popupContents;

    // An unset field comes back as an empty reference, so test it before use.
    const Engine::Ref<Engine::TextLabel>& TitleText() const noexcept { return m_titleText; }
    // A method named TimerView would hide the type of that name, which the field above uses.
    const Engine::Ref<TimerView>& GetTimerView() const noexcept { return m_timerView; }
    const Engine::Ref<Engine::GameObject>& TimeIsOver() const noexcept { return m_timeIsOver; }
    const Engine::Ref<Engine::GameObject>& LeagueInfo() const noexcept { return m_infoObject; }
    const Engine::Ref<Engine::GameObject>& PopupContents() const noexcept { return m_popupContents; }

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LeaderboardLeaguePopupView>(*this);
    }
    // A scene reference added to the class must be listed here too, or a clone keeps pointing at
    // its source's object.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_titleText);
        map.Remap(m_timerView);
        map.Remap(m_timeIsOver);
        map.Remap(m_infoObject);
        map.Remap(m_popupContents);
    }
};

} // namespace Client::Runtime
