/*
 * Prepares the restart popup's texts and marks: a reset step hides what an earlier opening may
 * have left, then a selector shows either the streak warning or, when its condition fails, the
 * lives line. Build takes the streak segment, title and chest picture once and hands them to the
 * nodes by value. The condition and the lives line read the profile when they run.
 */
#include "game/Sources/Runtime/Activities/RestartLevelPopup/InitRestartPopupBehaviorTree.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Shared/Streak/StreakMilestoneSegment.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

using namespace TreeNodes;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

// Switches the whole object that carries the label; its text is left alone.
void Show(const Engine::Ref<Engine::TextLabel>& label, bool shown) {
    if (label) label->GetGameObject().SetActive(shown);
}

} // namespace

void InitRestartPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_streakChestIcons, container);
    // An assigned configuration wins. Without a provider it stays null, and Build then uses an
    // unlock level of 0.
    if (!m_gameConfiguration)
        if (const auto provider = container.TryResolve<GameConfigurationProvider>()) m_gameConfiguration = provider->Configuration();
}

NodePtr InitRestartPopupBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const auto view = m_popupView;
    const Streak* streak = profile ? profile->Streak().get() : nullptr;
    const std::shared_ptr<const StreakConfiguration> configuration =
        StreakMilestoneSegment::ActiveConfiguration(streak, m_streaksConfigurationProvider.get(), "InitRestartPopupBehaviorTree");
    const StreakMilestoneSegment segment = StreakMilestoneSegment::Of(streak, configuration.get());
    const bool configured = configuration != nullptr;
    const std::string title = configuration ? configuration->Title : std::string();
    // Stays null without a configuration or icons; the strip then keeps the picture it has.
    const std::shared_ptr<Engine::Sprite> chest =
        configuration && m_streakChestIcons ? m_streakChestIcons->GetIconData(segment.Index, segment.Count).Closed : nullptr;
    const int unlockLevel = m_gameConfiguration ? m_gameConfiguration->StreakUnlockLevel : 0;

    // Each check that fails sends the selector on to the lives line. The streak itself is read
    // afresh here, but its progress is compared with the segment computed at build.
    const auto warns = [profile, segment, configured, unlockLevel] {
        if (!Engine::SceneManager::Current().GetSceneByName(SettingsPopupScene).IsLoaded()) return false;
        if (!profile || profile->CurrentLevel() < unlockLevel) return false;
        const auto& current = profile->Streak();
        // Inside is the number of strip items to be lit, so with 0 there is no progress to warn
        // about.
        if (!current || !current->Id() || segment.Inside <= 0) return false;
        // A streak standing exactly on the segment's last milestone gets no warning either.
        if (!configured || current->Progress() == segment.LastMilestone) return false;
        // Strictly later than now: a streak ending at this very moment counts as over.
        return current->EndDate() > Engine::DateTime::UtcNow();
    };
    // The condition guards the action: when it fails the sequence fails before touching the view,
    // which lets the selector try the lives line.
    NodePtr warning = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition(warns),
        Action([view, segment, title, chest] {
            if (!view) return;
            if (view->WarningText) view->WarningText->SetText(StreakWarning);
            Show(view->WarningText, true);
            for (const auto& object : {view->NoLivesText, view->InfinityLivesObject, view->InfinityLivesTimer, view->MinusLiveObject,
                                       view->HeartPanel})
                SetActive(object, false);
            SetActive(view->HeartOnButton, true);
            if (const auto strip = view->StreakProgressLabelView) {
                const auto& items = strip->m_streakProgressLabelItems;
                // Limited by the items the strip really has: a segment of 7 on a strip of 5 fills
                // five items and logs the warning below.
                const int shown = std::min<int>(segment.Length, static_cast<int>(items.size()));
                for (int k = 0; k < shown; ++k) {
                    const auto& item = items[static_cast<std::size_t>(k)];
                    if (!item) continue;
                    // With Inside = 2, items 0 and 1 are lit and the later ones are not.
                    SetActive(item->m_active, segment.Inside > k);
                    item->GetGameObject().SetActive(true);
                    // Applies to the segment's final position only; with a length of 4 that is
                    // item 3. A strip too short for the segment never reaches it.
                    if (k == segment.Length - 1) SetActive(item->m_inactive, false);
                }
                if (segment.Length > static_cast<int>(items.size()))
                    Engine::Log::Warning("The streak strip has {} items for a segment of {}", items.size(), segment.Length);
                if (chest && strip->m_reward) {
                    strip->m_reward->SetSprite(chest);
                    strip->m_reward->SetColor(Engine::Color::white); // the picture's own colours
                }
                strip->GetGameObject().SetActive(true);
            }
            if (view->Title) view->Title->SetText(title);
        }),
    });
    // The fallback always succeeds, so the selector does too. It hides the streak parts first, as
    // an earlier run may have shown them.
    NodePtr livesLine = Action([view, profile] {
        if (!view) return;
        SetActive(view->HeartOnButton, false);
        if (view->StreakProgressLabelView) view->StreakProgressLabelView->GetGameObject().SetActive(false);
        const bool infinite = profile && profile->HasInfiniteLives();
        // With no lives left, or no profile, the no-lives text appears in place of the reset
        // warning; infinite lives count as having lives even when the number is 0.
        if ((profile && profile->PlayerLives() > 0) || infinite) {
            if (view->WarningText) view->WarningText->SetText(BoardWillReset);
            Show(view->WarningText, true);
        } else {
            SetActive(view->NoLivesText, true);
        }
        SetActive(view->InfinityLivesObject, infinite);
        SetActive(view->InfinityLivesTimer, infinite);
        // Follows the infinite flag alone, so at zero finite lives it appears together with the
        // no-lives text.
        SetActive(view->MinusLiveObject, !infinite);
    });

    // The reset has to come first: the lives line turns on either the warning or the no-lives text
    // and doesn't turn the other off, so both could otherwise show after a second opening.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([view] {
            if (!view) return;
            Show(view->WarningText, false);
            for (const auto& object : {view->NoLivesText, view->MinusLiveObject, view->InfinityLivesObject, view->InfinityLivesTimer})
                SetActive(object, false);
        }),
        std::make_shared<BehaviorTree::Selector>(NodeList{std::move(warning), std::move(livesLine)}),
    });
}

} // namespace Client::Runtime
