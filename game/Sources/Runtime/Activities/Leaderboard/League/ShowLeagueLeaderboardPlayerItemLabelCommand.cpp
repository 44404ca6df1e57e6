/*
 * Shows a promotion or demotion label when the player's place enters one of those zones. Execute
 * looks up the place, compares it with the two zone limits and with the band remembered in the
 * profile, and changes the label only when the band calls for it. Separately, Awake subscribes to
 * the list's scrolling to hide the tooltip, so the scrolling state must be injected before Awake
 * runs. The subscription belongs to one component and is dropped with it.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/ShowLeagueLeaderboardPlayerItemLabelCommand.h"

#include <fmt/format.h>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueScrollingState.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaguePlace.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Errors/AssertionError.h"

namespace Client::Runtime {

void ShowLeagueLeaderboardPlayerItemLabelCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    Engine::ResolveIfUnset(m_leaderboardSave, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_leaderboardLeagueScrollingState, container);
}

void ShowLeagueLeaderboardPlayerItemLabelCommand::Awake() {
    if (!m_text || !m_tooltip)
        throw AssertionError("ShowLeagueLeaderboardPlayerItemLabelCommand on '" + GetGameObject().Name() +
                             "' has no label text or tooltip.");
    // The handler holds a checked handle instead of this, so a scroll that arrives after the
    // component is gone does nothing.
    if (m_leaderboardLeagueScrollingState)
        m_scrolled = std::make_shared<Engine::Connection>(m_leaderboardLeagueScrollingState->Changed.Connect(
            [self = Engine::Ref<ShowLeagueLeaderboardPlayerItemLabelCommand>(*this)](Engine::Vector2) {
                if (self)
                    self->OnChanged(true);
            }));
}

void ShowLeagueLeaderboardPlayerItemLabelCommand::OnChanged(bool) {
    if (m_tooltip)
        m_tooltip->SetActive(false);
}

// The argument is not used; the place comes from the lookup.
void ShowLeagueLeaderboardPlayerItemLabelCommand::Execute(int) {
    const auto standing =
        LeaguePlace::Find(m_playerProfile, m_leaguesConfigurationProvider, m_leaderboardSave, "League label");
    if (!standing)
        return;
    PlayerProfile& profile = *m_playerProfile;
    // A reference into the profile, so the band assigned below is still known at the next call and
    // stops the label from repeating.
    LeaderboardLeaguePlayerLocation& band = profile.PrevLeaderboardLeaguePlayerLocation;
    const int place = standing->place;
    const int demotionFrom = standing->size - standing->bottomPlaces;
    // Text and arrow change even when play is false; only the effect is held back, as in the
    // highest league, which has nothing above it to promote to.
    const auto show = [this](const std::string& text, const std::shared_ptr<Engine::Sprite>& arrow, bool play) {
        m_text->SetText(text);
        if (m_arrow)
            m_arrow->SetSprite(arrow);
        if (play && m_show)
            m_show->Play();
    };
    if (place <= standing->topPlaces) {
        if (band != LeaderboardLeaguePlayerLocation::Promotion) {
            band = LeaderboardLeaguePlayerLocation::Promotion;
            show(fmt::format(PromotionFormat, standing->topPlaces), m_topArrow, !standing->highestLeague);
            return;
        }
        // Already in the promotion band, so nothing changes unless the zones overlap. With 10
        // places, top 6 and bottom 5, demotionFrom is 5 and place 6 goes on to the demotion check.
        if (place < demotionFrom)
            return;
    } else if (place < demotionFrom) {
        // Clearing the band lets a later return to either zone show its label again. With 30
        // places and 5 at the bottom, place 20 is before 25 and ends here.
        band = LeaderboardLeaguePlayerLocation::None;
        return;
    }
    if (band == LeaderboardLeaguePlayerLocation::Demotion)
        return;
    band = LeaderboardLeaguePlayerLocation::Demotion;
    show(fmt::format(DemotionFormat, standing->bottomPlaces), m_bottomArrow, !standing->lowestLeague);
}

std::shared_ptr<Engine::Component> ShowLeagueLeaderboardPlayerItemLabelCommand::Clone() const {
    auto copy = std::make_shared<ShowLeagueLeaderboardPlayerItemLabelCommand>(*this);
    // Otherwise the copy would share ownership of the original's connection and keep it open past
    // the original's OnDestroy.
    copy->m_scrolled.reset();
    return copy;
}

void ShowLeagueLeaderboardPlayerItemLabelCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_leaderboardLeagueItemView);
    map.Remap(m_text);
    map.Remap(m_show);
    map.Remap(m_arrow);
    map.Remap(m_tooltip);
    map.Remap(m_leaderboardLeagueScrollingState);
}

} // namespace Client::Runtime
