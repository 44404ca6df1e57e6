#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/LobbyButton/DailyChallengeLobbyButtonBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;
using Status = DailyChallengeDayStatus;

// The lobby button's tree over a button of the test's own (content, slider, progress label,
// the badge with its label), ticked by a yield instruction. The player is at the unlock level
// (15); the device is two hours east of UTC, at 23:58 local time on 10 March 2026.
struct LobbyButtonWorld : Engine::Testing::EngineTest {
    static constexpr int UnlockLevel = 15;

    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<GameConfigurationProvider> game = std::make_shared<GameConfigurationProvider>();
    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::TextLabel> text;
    Engine::Ref<Engine::TextLabel> days;
    Engine::Ref<DailyChallengeLobbyButtonBehaviorTree> tree;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> instruction;

    LobbyButtonWorld() {
        clock->SetLocalOffset(Engine::TimeSpan::FromHours(2));
        SetLocalNow(DateTime(2026, 3, 10, 23, 58, 0));
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        game->Editable()->DailyChallengeUnlockLevel = UnlockLevel;
        profile->SetCurrentLevel(UnlockLevel);

        Engine::GameObject& button = Engine::GameObject::Create<Engine::RectTransform>("DailyChallengeButton");
        Engine::GameObject& contentObject = Engine::GameObject::Create<Engine::RectTransform>("Content", &button.GetTransform());
        content = Engine::Ref<Engine::GameObject>(&contentObject);
        slider = Engine::Ref<Engine::Slider>(&Engine::GameObject::Create<Engine::RectTransform>("Bar", &contentObject.GetTransform()).AddComponent<Engine::Slider>());
        text = Engine::Ref<Engine::TextLabel>(
            &Engine::GameObject::Create<Engine::RectTransform>("ProgressText", &contentObject.GetTransform()).AddComponent<Engine::TextLabel>());
        Engine::GameObject& badge = Engine::GameObject::Create<Engine::RectTransform>("Badge", &contentObject.GetTransform());
        badge.SetActive(false);
        days = Engine::Ref<Engine::TextLabel>(&Engine::GameObject::Create<Engine::RectTransform>("Count", &badge.GetTransform()).AddComponent<Engine::TextLabel>());
        auto& t = button.AddComponent<DailyChallengeLobbyButtonBehaviorTree>();
        t.m_buttonContent = content;
        t.m_progressSlider = slider;
        t.m_progressText = text;
        t.m_availableDaysText = days;
        t.m_playerProfile = profile;
        t.m_gameConfigurationProvider = game;
        tree = Engine::Ref<DailyChallengeLobbyButtonBehaviorTree>(&t);
        instruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction>(
            &button.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>());
        Frames(1);
    }

    void SetLocalNow(const DateTime& local) { clock->SetUtcNow(DateTime::SpecifyKind(local, Engine::DateTimeKind::Local)); }
    DailyChallengeData& Data() { return *profile->DailyChallengeData(); }
    // A new track of these targets, `completed` days of February completed (the progress) and
    // `shown` of them shown already.
    void Track(const std::vector<int>& targets, int completed, int shown) {
        DailyChallengeGeneralConfiguration general;
        for (int target : targets) general.RegularFTUEMilestones.push_back({target, {}});
        general.RegularMilestones = general.RegularFTUEMilestones;
        Data().AssignNewRewards(general);
        for (int day = 1; day <= completed; ++day) Data().UpdateDayStatus(DateTime(2026, 2, day), Status::Completed);
        Data().PreviousRewardProgress = shown;
    }
    void Today(Status status) { Data().UpdateDayStatus(DateTime(2026, 3, 10), status); }
    // The tree built (the lobby's start) and its first tick.
    void Start() {
        instruction->Stop();
        instruction->Run(tree->Execute());
        Frames(1);
    }
    void Frames(int count) { driver.Step(count, std::chrono::nanoseconds(0)); }
    bool Badge() { return days->GetGameObject().GetTransform().Parent()->GetGameObject().ActiveSelf(); }
    std::size_t Warnings() { return log->Count(Engine::LogLevel::Warning); }
};

TEST_F(LobbyButtonWorld, BelowTheUnlockLevelOnlyTheContentIsHidden) {
    profile->SetCurrentLevel(UnlockLevel - 1);
    Track({3, 7, 15}, 3, 3);
    Start();
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(instruction->Status(), BehaviorTree::NodeStatus::Success) << "no loop runs";
    EXPECT_EQ(text->GetText(), "");
    profile->SetCurrentLevel(UnlockLevel); // the tree is not built again while the lobby stays
    Frames(3);
    EXPECT_FALSE(content->ActiveSelf());
}

// The refresh at the lobby's start: the target, the slider, the text and the badge by today's
// status. A track without milestones (none yet, or empty) shows "Play" on an empty slider and
// warns; a target of 0 fills the slider.
TEST_F(LobbyButtonWorld, TheFirstTickShowsTheProgressTowardsTheNextTarget) {
    struct Case {
        const char* name;
        std::optional<std::vector<int>> targets;
        int progress;
        std::optional<Status> today;
        float slider;
        std::string text;
        bool badge;
        bool warned;
    };
    const std::vector<Case> cases{
        {"started: target 7", std::vector<int>{3, 7, 15}, 3, Status::Unlocked, 3.0f / 7, "3/7", false, false},
        {"not started", std::vector<int>{3, 7, 15}, 3, std::nullopt, 3.0f / 7, "Play", true, false},
        {"a Default day is not started", std::vector<int>{3, 7, 15}, 3, Status::Default, 3.0f / 7, "Play", true, false},
        {"below the first target", std::vector<int>{3, 7, 15}, 0, Status::Unlocked, 0, "0/3", false, false},
        {"at the last target", std::vector<int>{3, 7, 15}, 15, Status::Completed, 1, "15/15", false, false},
        {"between targets", std::vector<int>{3, 7, 15}, 9, Status::Unlocked, 9.0f / 15, "9/15", false, false},
        {"no track", std::nullopt, 0, Status::Unlocked, 0, "Play", false, true},
        {"an empty track", std::vector<int>{}, 0, Status::Unlocked, 0, "Play", false, true},
        {"a last target of 0", std::vector<int>{0}, 0, Status::Unlocked, 1, "0/0", false, false},
        {"a first target of 0 counts towards the next", std::vector<int>{0, 3}, 0, Status::Unlocked, 0, "0/3", false, false},
        {"beyond the last target", std::vector<int>{3, 7, 15}, 16, Status::Unlocked, 1, "16/15", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile = std::make_shared<PlayerProfile>("Player 1");
        profile->SetCurrentLevel(UnlockLevel);
        tree->m_playerProfile = profile;
        if (c.targets) Track(*c.targets, c.progress, c.progress);
        if (c.today) Today(*c.today);
        const std::size_t warnings = Warnings();
        Start();
        EXPECT_TRUE(content->ActiveSelf());
        EXPECT_FLOAT_EQ(slider->Value(), c.slider);
        EXPECT_EQ(text->GetText(), c.text);
        EXPECT_EQ(Badge(), c.badge);
        EXPECT_EQ(Warnings() > warnings, c.warned);
        EXPECT_EQ(instruction->Status(), BehaviorTree::NodeStatus::Running) << "the loop runs on";
    }
}

// The window fills 3 → 4 while the lobby waits: the button shows 4/7 at the next tick. A
// change to anything but the full progress (the last chest claimed) leaves the old text.
TEST_F(LobbyButtonWorld, TheButtonFollowsTheProgressTheWindowShows) {
    Track({3, 7, 15}, 4, 3);
    Today(Status::Unlocked);
    Start();
    EXPECT_EQ(text->GetText(), "3/7");
    Data().PreviousRewardProgress = 4; // the window's fill
    Frames(2);
    EXPECT_EQ(text->GetText(), "4/7");
    EXPECT_FLOAT_EQ(slider->Value(), 4.0f / 7);
    Data().PreviousRewardProgress = 2;
    Frames(3);
    EXPECT_EQ(text->GetText(), "4/7") << "only the progress the lobby started with refreshes";
}

// The last chest claimed while the lobby is open: the old progress stays until the local
// midnight, and the first tick of the new day shows the new track, today not started.
TEST_F(LobbyButtonWorld, TheLastClaimShowsOnlyFromTheNextDay) {
    Track({3, 7, 15}, 15, 14);
    Today(Status::Unlocked);
    Start();
    EXPECT_EQ(text->GetText(), "14/15");
    Data().PreviousRewardProgress = 15;
    Frames(2);
    EXPECT_EQ(text->GetText(), "15/15");
    Track({3, 7, 15}, 0, 0); // the last claim starts a new track
    Frames(5);
    EXPECT_EQ(text->GetText(), "15/15");
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_FALSE(Badge());
    SetLocalNow(DateTime(2026, 3, 11, 0, 0, 1));
    Frames(2);
    EXPECT_EQ(text->GetText(), "Play");
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_TRUE(Badge());
}

} // namespace
} // namespace Client::Runtime::Testing
