/*
 * Keeps the lobby's daily button in step with the player's progress. Build either returns a single
 * step that hides the content, below the unlock level, or an endless loop: note the date, redraw,
 * wait for a new date or for the progress to arrive at its final value. The redraw reads the live
 * challenge data, while the loop's steps share the last shown progress and the date of the current
 * pass.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/LobbyButton/DailyChallengeLobbyButtonBehaviorTree.h"

#include <string>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/Transform.h"
#include "engine/Time/DateTime.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using TreeNodes::Action;

// What Refresh writes to, copied into the tree's steps. Each reference may be unset, and that part
// is then skipped.
struct ButtonParts {
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::TextLabel> text;
    Engine::Ref<Engine::TextLabel> availableDays;
};

// A day without an entry counts as not started, just like one whose status is Default.
bool TodayNotStarted(const DailyChallengeData& data) {
    const DailyChallengeDayStatus* status = data.ProgressionStatus().Find(Engine::DateTime::Today());
    return !status || *status == DailyChallengeDayStatus::Default;
}

void Refresh(const DailyChallengeData& data, const ButtonParts& parts) {
    const int p = data.PreviousRewardProgress;
    const bool notStarted = TodayNotStarted(data);
    const std::optional<int> target =
        data.Milestones() ? DailyChallengeLobbyButtonBehaviorTree::Target(*data.Milestones(), p) : std::nullopt;
    if (!target) Engine::Log::Warning("Daily challenge lobby button: the profile has no milestone track; the button shows no progress");
    // With progress 4 and target 8 the bar is half full. A target of 0 counts as reached and gives
    // a full bar, which also avoids dividing by zero; no target gives an empty one.
    const float fill = !target ? 0.0f : *target == 0 ? 1.0f : static_cast<float>(p) / static_cast<float>(*target);
    if (parts.slider) parts.slider->SetValue(fill);
    if (parts.text)
        parts.text->SetText(notStarted || !target ? std::string(DailyChallengeLobbyButtonBehaviorTree::PlayText) : fmt::format("{}/{}", p, *target));
    if (parts.availableDays)
        if (Engine::Transform* parent = parts.availableDays->GetGameObject().GetTransform().Parent()) parent->GetGameObject().SetActive(notStarted);
}

} // namespace

// Picks the first target above p, so the track has to be in ascending order. With targets 3, 7 and
// 12, p = 0 gives 3, p = 3 gives 7, and p = 12 or more stays at 12. An empty track has no target.
std::optional<int> DailyChallengeLobbyButtonBehaviorTree::Target(const std::vector<DailyChallengeMilestone>& milestones, int p) {
    if (milestones.empty()) return std::nullopt;
    const int last = milestones.back().Target;
    if (p == last) return last;
    for (const DailyChallengeMilestone& milestone : milestones)
        if (milestone.Target > p) return milestone.Target;
    return last;
}

// Points a cloned button's tree at the clone's own objects. A new scene reference has to be added
// here too, or the clone would go on using the source's object.
void DailyChallengeLobbyButtonBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_buttonContent);
    map.Remap(m_progressSlider);
    map.Remap(m_progressText);
    map.Remap(m_availableDaysText);
}

void DailyChallengeLobbyButtonBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
}

BehaviorTree::NodePtr DailyChallengeLobbyButtonBehaviorTree::Build() {
    const PlayerProfile& profile = Engine::Deref(m_playerProfile, "m_playerProfile");
    const auto game = m_gameConfigurationProvider ? m_gameConfigurationProvider->Configuration() : nullptr;
    const int unlockLevel = game ? game->DailyChallengeUnlockLevel : GameConfiguration{}.DailyChallengeUnlockLevel;
    // Reaching the unlock level is enough: with 10, level 9 hides the button and level 10 shows
    // it. This branch does not watch the level afterwards, and the other one never activates the
    // content, so it relies on the content being active from the start.
    if (profile.CurrentLevel() < unlockLevel) return Action([content = m_buttonContent] { TreeNodes::SetActive(content, false); });

    const std::shared_ptr<DailyChallengeData> data = profile.DailyChallengeData();
    Engine::Deref(data, "DailyChallengeData");
    const int shownAtStart = data->PreviousRewardProgress;
    // Read once, when the tree is built; the wait below compares against this fixed value.
    const int full = data->RewardProgress();
    const auto shown = std::make_shared<int>(shownAtStart);
    // Set before each redraw, so a midnight that falls between the redraw and the wait is still
    // noticed as a change of date.
    const auto passDate = std::make_shared<Engine::DateTime>();
    const ButtonParts parts{m_progressSlider, m_progressText, m_availableDaysText};
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([shown, shownAtStart] { *shown = shownAtStart; }),
        TreeNodes::Forever(std::make_shared<BehaviorTree::Sequence>(NodeList{
            Action([passDate] { *passDate = Engine::DateTime::Today(); }),
            Action([data, parts] { Refresh(*data, parts); }),
            TreeNodes::WaitUntil([data, shown, passDate, full] {
                if (Engine::DateTime::Today() != *passDate) return true;
                const int previous = data->PreviousRewardProgress;
                // Values on the way are ignored. Built with 2 shown and 5 as the full progress, 3
                // and 4 do not redraw the button, but 5 does; it is then stored as shown, so the
                // same value does not wake the loop again.
                if (previous == *shown || previous != full) return false;
                *shown = previous;
                return true;
            }),
        })),
    });
}

} // namespace Client::Runtime
