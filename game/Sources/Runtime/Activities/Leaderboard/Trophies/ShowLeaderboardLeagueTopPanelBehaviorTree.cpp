/*
 * Fills the league popup's top panel: the title's text, the row of trophies and the title's
 * background. Build gathers the data first, then returns a sequence of three steps that apply it
 * to the scene from captured copies. Position ties the lists together: trophy view i and title
 * background i both belong to league i of the player's set, so their order must match the
 * configuration's. Missing league data is logged, and the part it concerns is left as it was or
 * hidden.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/ShowLeaderboardLeagueTopPanelBehaviorTree.h"

#include <algorithm>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaguePlace.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void ShowLeaderboardLeagueTopPanelBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    for (auto& view : m_leaderboardLeagueTrophyViews) map.Remap(view);
    map.Remap(m_titleBg);
    map.Remap(m_leaderboardLeaguePopupView);
}

void ShowLeaderboardLeagueTopPanelBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    // May stay unset: SpriteOf accepts a null collection and warns, and the trophies then show no
    // picture.
    Engine::ResolveIfUnset(m_leaderboardLeagueTrophyCollection, container);
}

BehaviorTree::NodePtr ShowLeaderboardLeagueTopPanelBehaviorTree::Build() {
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    const std::string leagueId = Engine::Deref(profile, "m_playerProfile").LeagueId().value_or("");
    auto& leagues = Engine::Deref(m_leaguesConfigurationProvider, "m_leaguesConfigurationProvider");
    const auto active = leagues.ActiveLeagueLeaderboardConfiguration(leagueId);
    if (!active) Engine::Log::Warning("League top panel: no configuration of the league '{}'; the title is left.", leagueId);
    const std::string setId = profile->LeagueSetId.value_or("");
    const auto configuration = leagues.Configuration();
    // A league without an id still adds an entry, so the leagues after it keep their index. If the
    // set is not found the list stays empty and every trophy is hidden.
    std::vector<std::string> ids;
    if (const LeaguesSetConfiguration* set = LeaguePlace::FindSet(configuration.get(), setId))
        for (const auto& league : set->Leagues) ids.push_back(league.LeagueId.value_or(""));
    else
        Engine::Log::Warning("League top panel: no league set '{}'; no trophy is shown.", setId);
    if (m_leaderboardLeagueTrophyViews.size() > ids.size())
        Engine::Log::Warning("League top panel: {} trophies for the {} leagues of '{}'; the spare ones are hidden.",
                             m_leaderboardLeagueTrophyViews.size(), ids.size(), setId);

    // What one view is to show, settled while the tree is built so that the step has only to apply
    // it.
    struct Trophy {
        Engine::Ref<LeaderboardLeagueTrophyView> view;
        bool shown = false;
        bool current = false;
        std::shared_ptr<Engine::Sprite> sprite;
    };
    std::vector<Trophy> trophies;
    for (std::size_t i = 0; i < m_leaderboardLeagueTrophyViews.size(); ++i) {
        Trophy trophy{m_leaderboardLeagueTrophyViews[i], false, false, nullptr};
        // With five trophies and three leagues, indexes 3 and 4 fail this test, keep `shown` false
        // and look up no picture.
        if (i < ids.size()) {
            trophy.shown = true;
            trophy.current = ids[i] == leagueId;
            trophy.sprite = LeaderboardLeagueTrophyCollection::SpriteOf(m_leaderboardLeagueTrophyCollection.get(), ids[i], "League top panel");
        }
        trophies.push_back(std::move(trophy));
    }

    const auto popup = m_leaderboardLeaguePopupView;
    const auto titleBg = m_titleBg;
    const auto backgrounds = m_titleBgSprites;
    // Empty when the league has no configuration or its configuration has no name; the first step
    // then leaves the title's text alone.
    const std::optional<std::string> name = active ? active->LeagueName : std::nullopt;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([popup, name] {
            if (popup && popup->TitleText() && name) popup->TitleText()->SetText(*name);
        }),
        TreeNodes::Action([trophies] {
            for (std::size_t i = 0; i < trophies.size(); ++i) {
                const Trophy& trophy = trophies[i];
                if (!trophy.view) continue;
                // Set again here because the trophy's tooltip tree finds its league by this index.
                trophy.view->SetIndex(static_cast<int>(i));
                trophy.view->GetGameObject().SetActive(trophy.shown);
                if (!trophy.shown) continue;
                TreeNodes::SetActive(trophy.view->CurrentTrophy(), trophy.current);
                TreeNodes::SetActive(trophy.view->NotCurrentTrophy(), !trophy.current);
                // Both looks get the picture although only one is on, so switching between them
                // needs no new lookup.
                for (const auto& image : {trophy.view->CurrentTrophyImage(), trophy.view->NotCurrentTrophyImage()})
                    LeaderboardLeagueTrophyCollection::Show(image, trophy.sprite);
            }
        }),
        TreeNodes::Action([profile, ids, titleBg, backgrounds] {
            // Read again when the step runs, while the marked trophy comes from the league id read
            // in Build; the ids searched are still those of Build.
            const std::string running = profile->LeagueId().value_or("");
            const auto at = std::find(ids.begin(), ids.end(), running);
            const auto index = static_cast<std::size_t>(at - ids.begin());
            // The set may have more leagues than there are backgrounds: the third league has index
            // 2, which needs at least three. The first test also covers a league that is not in
            // the set.
            if (at == ids.end() || index >= backgrounds.size()) {
                Engine::Log::Warning("League top panel: no title background for the league '{}'; it is left.", running);
                return;
            }
            if (titleBg) titleBg->SetSprite(backgrounds[index]);
        }),
    });
}

} // namespace Client::Runtime
