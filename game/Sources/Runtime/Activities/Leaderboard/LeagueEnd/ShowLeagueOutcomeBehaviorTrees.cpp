/*
 * Assembles the outcome screens' trees from a few small node factories. Build reads the table,
 * profile and league configuration through Place and LeagueAt; the nodes then only write the
 * captured values into the view. The next-league and top-league trees run the same four steps and
 * differ in the league offset, 1 or 0, and in the title and icon they fill. The other two need
 * only the place. Showing the content comes last in these sequences, so a screen appears already
 * filled.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/ShowLeagueOutcomeBehaviorTrees.h"

#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaguePlace.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

using Label = Engine::Ref<Engine::TextLabel>;

// Accepts an empty label, so a view without that reference, or no view at all, skips the text and
// the sequence goes on.
void SetText(const Label& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Holds its own copies of the strings, because the action that uses them runs after LeagueAt has
// let go of the configuration.
struct NamedLeague {
    std::string id;
    std::string name;
};

// The league `offset` places from the profile's in its set; none (warned) when the set or
// that league is missing.
std::optional<NamedLeague> LeagueAt(const std::shared_ptr<LeaguesConfigurationProvider>& leagues, const PlayerProfile& profile,
                                    int offset) {
    const std::string setId = profile.LeagueSetId.value_or("");
    const std::string leagueId = profile.LeagueId().value_or("");
    // Kept in a local until the function returns, since `set` and `league` below refer to data
    // inside it.
    const auto configuration = leagues ? leagues->Configuration() : nullptr;
    const LeaguesSetConfiguration* set = LeaguePlace::FindSet(configuration.get(), setId);
    const int index = set ? LeaguePlace::IndexOf(*set, leagueId) : -1;
    const int target = index + offset;
    // The index needs its own test: an unknown league gives -1, and with offset 1 the target would
    // be 0, passing the set's first league off as the next one. At the upper end, index 4 in a set
    // of 5 with offset 1 gives 5 and is refused.
    if (!set || index < 0 || target < 0 || target >= static_cast<int>(set->Leagues.size())) {
        Engine::Log::Warning("League outcome: the set '{}' has no league {} from '{}'; its name and trophy are not shown.", setId, offset,
                             leagueId);
        return std::nullopt;
    }
    const auto& league = set->Leagues[static_cast<std::size_t>(target)];
    return NamedLeague{league.LeagueId.value_or(""), league.LeagueName.value_or("")};
}

// The league's name on `title` and its trophy on `icon`; a league without a trophy leaves the
// image empty (warned).
BehaviorTree::NodePtr NameAndTrophy(const std::optional<NamedLeague>& league, const LeaderboardLeagueTrophyCollection* trophies,
                                    Label title, Engine::Ref<Engine::Image> icon) {
    // Found at build time, so the raw `trophies` pointer is not captured by the action. Without a
    // league there is no lookup, and the action leaves title and icon alone.
    std::shared_ptr<Engine::Sprite> trophy;
    if (league) trophy = LeaderboardLeagueTrophyCollection::SpriteOf(trophies, league->id, "League outcome");
    return TreeNodes::Action([league, trophy, title, icon] {
        if (!league) return;
        SetText(title, league->name);
        LeaderboardLeagueTrophyCollection::Show(icon, trophy);
    });
}

// Medal and group for places 1 to 3, else the plain number; a missing medal sprite leaves the
// image as it was (warned).
template <typename View> BehaviorTree::NodePtr Rank(const Engine::Ref<View>& view, int place) {
    return TreeNodes::Action([view, place] {
        if (!view) return;
        // Place 1 maps to sprite 0 and place 3 to sprite 2. Place 4, and also 0 or a negative
        // value, falls to the plain number.
        const bool top = place >= 1 && place <= 3;
        if (top) {
            const auto index = static_cast<std::size_t>(place - 1);
            if (index < view->m_medalSprites.size() && view->m_medalImage)
                view->m_medalImage->SetSprite(view->m_medalSprites[index]);
            else
                Engine::Log::Warning("League outcome: no medal for place {}; the medal is left as it was.", place);
        }
        // Both groups are set on each run, so a screen that last showed a medal changes back to
        // the number. The choice depends on the place alone: a missing medal sprite does not
        // switch groups.
        TreeNodes::SetActive(view->m_topRank, top);
        TreeNodes::SetActive(view->m_nonTopRank, !top);
    });
}

// Works for any view type with an m_content field; the template is what joins the views, as they
// have no common base for it.
template <typename View> BehaviorTree::NodePtr Show(const Engine::Ref<View>& view) {
    return TreeNodes::Action([view] {
        if (view) TreeNodes::SetActive(view->m_content, true);
    });
}

// The place is fixed when the node is made, so a table that changes afterwards does not change the
// number shown.
template <typename View> BehaviorTree::NodePtr PlaceText(const Engine::Ref<View>& view, int place) {
    return TreeNodes::Action([view, place] {
        if (view) SetText(view->m_scoreText, std::to_string(place));
    });
}

} // namespace

void LeagueOutcomeScreenBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_leaderboardSave, container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_leaderboardLeagueTrophyCollection, container);
}

int LeagueOutcomeScreenBehaviorTree::Place() const {
    const auto& profile = Engine::Deref(m_playerProfile, "m_playerProfile");
    // The table may be missing and then counts as empty, but the profile is required because its
    // score is part of the calculation.
    return LeaguePlace::FinalPlace(m_leaderboardSave ? m_leaderboardSave->PlayersLeague() : LeagueRows{}, profile.LeagueScore());
}

BehaviorTree::NodePtr ShowLeaderboardLeagueNextLeagueBehaviorTree::Build() {
    // Called before the profile is dereferenced on the next line, since Place is where the profile
    // goes through Deref.
    const int place = Place();
    // Offset 1 relies on the set listing its leagues from lowest to highest.
    const auto next = LeagueAt(m_leaguesConfigurationProvider, *m_playerProfile, 1);
    // The title and icon below are read from the view during Build, not inside an action, so an
    // unset view must be replaced by empty references there.
    const auto view = m_view;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Rank(view, place),
        PlaceText(view, place),
        NameAndTrophy(next, m_leaderboardLeagueTrophyCollection.get(), view ? view->m_nextLeagueTitle : Label{},
                      view ? view->m_nextTrophyIcon : Engine::Ref<Engine::Image>{}),
        Show(view),
    });
}

BehaviorTree::NodePtr ShowLeaderboardLeagueTopLeagueBehaviorTree::Build() {
    const int place = Place();
    // Offset 0 is the player's own league, so this comes back empty only when the set or that
    // league cannot be found.
    const auto current = LeagueAt(m_leaguesConfigurationProvider, *m_playerProfile, 0);
    const auto view = m_view;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Rank(view, place),
        PlaceText(view, place),
        NameAndTrophy(current, m_leaderboardLeagueTrophyCollection.get(), view ? view->m_title : Label{},
                      view ? view->m_trophyIcon : Engine::Ref<Engine::Image>{}),
        Show(view),
    });
}

BehaviorTree::NodePtr ShowLeaderboardLeagueNotEnoughRankBehaviorTree::Build() {
    const auto view = m_view;
    // Place is evaluated while the list is being built, so this screen also shows the place as it
    // stood at build time. No league is looked up, so a missing configuration does not matter
    // here.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{PlaceText(view, Place()), Show(view)});
}

BehaviorTree::NodePtr ShowLeaderboardLeagueRelegationLeagueBehaviorTree::Build() {
    const auto view = m_view;
    // The screen states only the final place; the league the player drops to is not named, so
    // LeagueAt is not needed.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{PlaceText(view, Place()), Show(view)});
}

} // namespace Client::Runtime
