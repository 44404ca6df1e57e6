/*
 * Plays the weekly-quests popup through the running application: a test installs a week in the
 * profile, enters the lobby, opens the popup by a tap and waits for its progress display to rest.
 * SetWeek writes straight to the profile, so quests, chests and stars already shown can be set to
 * any state without the service or a configuration. The waiting helpers poll the scene frame by
 * frame, and the lookup helpers read the rows and recorded events afterwards. SetWeek belongs
 * before the opening, and the row lookups need the popup loaded.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Time/TimeSpan.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupNames.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupView.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/ShowWeeklyQuestsProgressBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsPopupScene.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {

// The real lobby with a fixture week in the profile (the feature introduced already unless a
// test says otherwise); the popup opened from the lobby's button where it is drawn.
struct WeeklyQuestsPopupTest : EndToEndTest {
    // The application's own profile, not a separate one, so what a test writes here is what the
    // lobby and popup show.
    std::shared_ptr<PlayerProfile> profile = App<PlayerProfile>();

    // Tests fill this by position: {"A", 5, 10, 4, 2} is a quest for 10 stars, at 4 of 5 and last
    // shown at 2. {"A"} alone is an untouched quest with the defaults.
    struct QuestSpec {
        std::string id;
        int target = 5;
        int stars = 10;
        int progress = 0;
        int previous = 0;
        bool claimed = false;
        std::string description = "Do it {n} times";
    };
    // The target is a number of stars, unlike the percentages in the configuration: Chests({40,
    // 60, 90}) makes a bar that ends at 90.
    struct ChestSpec {
        int target = 10;
        OrderedMap<std::string, int> rewards{{"coins", 100}};
    };

    WeeklyQuestsPopupTest() { profile->WeeklyQuests()->Unlocked = true; }

    WeeklyQuests& Week() { return *profile->WeeklyQuests(); }
    // Installs the week, ending `left` from now, with its chests and the chests carried.
    void SetWeek(const std::vector<QuestSpec>& quests, const std::vector<ChestSpec>& chests, Engine::TimeSpan left = Engine::TimeSpan::FromDays(3),
                 std::vector<std::shared_ptr<WeeklyRewardData>> carried = {}, int shownStars = 0) {
        OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> map;
        for (const QuestSpec& q : quests) {
            auto quest = std::make_shared<WeeklyQuestData>(q.id, q.target, q.stars, q.description);
            quest->SetQuestProgress(q.progress);
            quest->SetPreviousQuestProgress(q.previous);
            quest->SetClaimed(q.claimed);
            map.Set(q.id, quest);
        }
        std::vector<std::shared_ptr<WeeklyRewardData>> rewards;
        for (std::size_t i = 0; i < chests.size(); ++i) {
            auto chest = std::make_shared<WeeklyRewardData>();
            chest->Target = chests[i].target;
            chest->Rewards = chests[i].rewards;
            // The level is the chest's place in the list, from 0, so the chests must be given in
            // rising order of target.
            chest->ChestLevel = static_cast<int>(i);
            rewards.push_back(chest);
        }
        Week().Set(std::move(map), std::move(rewards), clock->UtcNow() + left, 1, std::move(carried), 1);
        // Set after the new week is installed, so that it applies to that week. With 15 shown and
        // a 20-star quest completing, the chest bar runs from 15 to 35.
        Week().SetPreviousWeeklyRewardProgress(shownStars);
    }
    static std::vector<ChestSpec> Chests(std::vector<int> targets) {
        std::vector<ChestSpec> chests;
        for (int target : targets) chests.push_back({target, {{"coins", 100}}});
        return chests;
    }

    // Empty while no popup is loaded. OverlayUp tests for that, but ListOrder and Row dereference
    // the view at once.
    Engine::Ref<WeeklyQuestsPopupView> View() { return Scenes().FindObjectOfType<WeeklyQuestsPopupView>(true); }
    template <typename T>
    Engine::Ref<T> InPopup() {
        return Scenes().FindObjectOfType<T>(true);
    }
    bool Open() { return Loaded(WeeklyQuestsPopupNames::Scene); }
    // The progress display has run to its end (or waits on the player's claim).
    bool DisplayIdle() {
        // A missing display or instruction counts as not idle, so a popup that has just loaded is
        // not taken for one that has finished. Success and Failure both count as the end.
        const auto display = InPopup<ShowWeeklyQuestsProgressBehaviorTree>();
        if (!display) return false;
        const auto instruction = display->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        return instruction && instruction->Status() != BehaviorTree::NodeStatus::Running;
    }
    bool OverlayUp() {
        // Each step is tested before the next, so this can be polled while the popup is still
        // loading or already gone, and then gives false.
        const auto view = View();
        return view && view->WeeklyRewardClaimOverlay() && view->WeeklyRewardClaimOverlay()->ActiveSelf();
    }

    // The lobby's button tapped where it is drawn; the popup drawn with its title.
    void OpenFromTheButton() {
        // What the lobby shows first (a new avatar, say) may cover the button a while.
        ASSERT_TRUE(RunUntil([&] {
            // Filled in by the search but not used: what matters is whether the button can be
            // found.
            Engine::Vector2 at;
            return static_cast<bool>(eye.FindTextControl("Quests", at));
        }, 1000)) << "the button never came free";
        ASSERT_TRUE(eye.TapText("Quests"));
        ASSERT_TRUE(RunUntil([&] { return Open() && eye.Shows(WeeklyQuestsPopupScene::Title); }, 200)) << "the popup never opened";
    }
    // Frames until the display is over and nothing waits on the player.
    void Settle() {
        // Stops at a claim overlay too, because the display cannot go on until the player claims.
        // A test with several chests therefore calls this once for each chest and once more for
        // the end.
        ASSERT_TRUE(RunUntil([&] { return DisplayIdle() || OverlayUp(); }, 2000)) << "the display never came to rest";
        // One more frame lets the changes of the last one take effect before the test reads or
        // taps the screen.
        Frame();
    }
    void Close() {
        ASSERT_TRUE(eye.TapText(WeeklyQuestsPopupScene::CloseText));
        // The scene unloads some frames after the tap; opening again before that could find the
        // old popup.
        ASSERT_TRUE(RunUntil([&] { return !Open(); }, 200)) << "the popup never closed";
    }

    // The shown rows' quest ids in list order.
    std::vector<std::string> ListOrder() {
        std::vector<std::string> ids;
        Engine::Transform& list = *View()->QuestItemsParent();
        // The order of the children is the order of the list. Children without a row component and
        // inactive rows are left out.
        for (int i = 0; i < list.ChildCount(); ++i)
            if (const auto row = list.GetChild(i).GetGameObject().GetComponent<WeeklyQuestItemView>(); row && row->GetGameObject().ActiveSelf())
                ids.push_back(row->QuestID);
        return ids;
    }
    // Unlike ListOrder this finds inactive rows as well. A row that hangs under another parent at
    // the moment is not found and the result is empty, so code that polls during the display must
    // test it before use.
    Engine::Ref<WeeklyQuestItemView> Row(const std::string& id) {
        Engine::Transform& list = *View()->QuestItemsParent();
        for (int i = 0; i < list.ChildCount(); ++i)
            if (const auto row = list.GetChild(i).GetGameObject().GetComponent<WeeklyQuestItemView>(); row && row->QuestID == id) return row;
        return {};
    }
    // Gives the elements touched on this screen in the order they were recorded. An interaction
    // without an argument stays in the list as an empty text, so the number of entries is the
    // number of interactions.
    std::vector<std::string> Interactions(const std::string& screen) {
        std::vector<std::string> elements;
        for (const auto& event : analytics.outlets->platform)
            if (event.name == "Screen_Interaction" && event.screenName.value_or("") == screen) elements.push_back(event.argumentValue.value_or(""));
        return elements;
    }
};

} // namespace Client::Runtime::Testing
