/*
 * Decides what the lobby button's badge shows for the current week. Once the week is known to be
 * running, everything is hidden, and then a selector tries two conditions that also do the
 * drawing: chests ready to claim come first, finished quests second. The first with something to
 * count wins, so the badge shows one kind at a time and never their sum. With neither, both
 * conditions fail and the badge stays hidden.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/LobbyButton/WeeklyQuestsButtonNotificationBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

void ShowImage(const Engine::Ref<Engine::Image>& image, bool on) {
    if (image) image->GetGameObject().SetActive(on);
}

} // namespace

void WeeklyQuestsButtonNotificationBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_notificationObject);
    map.Remap(m_countText);
    // By reference, so the list itself is updated; the order of the icons must match that of the
    // weekly chests.
    for (auto& icon : m_chestIcons) map.Remap(icon);
    map.Remap(m_starIcon);
}

void WeeklyQuestsButtonNotificationBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr WeeklyQuestsButtonNotificationBehaviorTree::Build() {
    using namespace WeeklyQuestsNodes;
    // The nodes hold this week object, so one put into the profile later is seen only by a later
    // Build.
    const std::shared_ptr<WeeklyQuests> week = m_playerProfile ? m_playerProfile->WeeklyQuests() : nullptr;
    if (!week) return Fail(); // no week to show
    const Engine::Ref<Engine::GameObject> badge = m_notificationObject;
    const Engine::Ref<Engine::TextLabel> count = m_countText;
    const std::vector<Engine::Ref<Engine::Image>> chestIcons = m_chestIcons;
    const Engine::Ref<Engine::Image> star = m_starIcon;
    // Shared by both branches; the number is how many rewards wait, not stars or progress.
    const auto show = [badge, count](int number) {
        if (badge) badge->SetActive(true);
        if (count) count->SetText(std::to_string(number));
    };
    // The clock is read inside the test, so each check uses the current time. The badge is left as
    // it was until the end date lies ahead, because the hiding comes after this step.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        WaitUntil([week] { return Engine::Clock::Get().UtcNow() < week->EndDate(); }),
        Action([chestIcons, star, badge] {
            // The branches below only switch things on, so an icon from an earlier run would
            // remain without this reset.
            for (const auto& icon : chestIcons) ShowImage(icon, false);
            ShowImage(star, false);
            if (badge) badge->SetActive(false);
        }),
        std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{
            Condition([week, chestIcons, show] {
                // With 12 stars and targets 5 (claimed), 10 and 20, only the second chest counts:
                // `waiting` is 1, `highest` is 1, so icon 1 lights up and the badge reads "1".
                const int earned = week->EarnedStars();
                int waiting = 0;
                int highest = -1;
                const auto& chests = week->WeeklyRewards();
                for (std::size_t i = 0; i < chests.size(); ++i)
                    if (chests[i] && !chests[i]->Claimed && chests[i]->Target <= earned) {
                        ++waiting;
                        // Keeps the last matching position in the list, which is the highest chest
                        // only while the list runs from low to high targets.
                        highest = static_cast<int>(i);
                    }
                // Failing here lets the selector go on to the quests.
                if (waiting == 0) return false;
                // With fewer icons than chests, the picture is left out but the number is still
                // shown and the branch still succeeds.
                if (highest < static_cast<int>(chestIcons.size()))
                    ShowImage(chestIcons[static_cast<std::size_t>(highest)], true);
                else
                    Engine::Log::Warning("Weekly quests: the lobby button has no icon for chest {}; the badge shows none", highest);
                show(waiting);
                return true;
            }),
            Condition([week, star, show] {
                int waiting = 0;
                // A quest counts once its progress reaches the target, so 3 of 3 is enough, and it
                // stops counting when claimed. Null entries are skipped.
                for (const auto& [id, quest] : week->Quests())
                    if (quest && quest->QuestProgress() >= quest->Target && !quest->Claimed()) ++waiting;
                if (waiting == 0) return false;
                ShowImage(star, true);
                show(waiting);
                return true;
            }),
        }),
    });
}

} // namespace Client::Runtime
