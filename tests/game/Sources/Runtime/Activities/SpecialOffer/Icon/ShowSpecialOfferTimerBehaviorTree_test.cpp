/*
 * Checks the countdown on a special offer's icon: what the label reads, when the timer and content
 * objects are visible, and whether the behavior tree keeps running or ends. Make builds an
 * inactive icon and wires the tree to its objects and commands; Show then sets the lasting
 * creative, activates the icon and steps two frames so the tree can do its first work. That order
 * matters because the tree reads its references and its creative once it runs. The last test skips
 * the tree's run and calls its two commands directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Time/DateTime.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Icon/ShowSpecialOfferTimerBehaviorTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/liveops/Network/Data/LastingCreativeModel.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using SolVendar::LiveOpsSdk::LastingCreative;
using SolVendar::LiveOpsSdk::LastingCreativeModel;

// An icon's countdown: content and timer objects, the label, the two commands and the tree on
// a start runner; the lasting creative is set before the icon is shown, as the loader does.
// Each Show makes a new icon.
struct IconCountdown : Engine::Testing::EngineTest {
    // These pointers follow the newest icon only. Make overwrites them without destroying the
    // previous objects, which stay in the scene.
    Engine::GameObject* icon = nullptr;
    Engine::GameObject* content = nullptr;
    Engine::GameObject* timer = nullptr;
    Engine::TextLabel* label = nullptr;
    ShowSpecialOfferTimerBehaviorTree* tree = nullptr;

    IconCountdown() { Make(); }
    void Make() {
        icon = &Engine::GameObject::Create("Icon");
        content = &Engine::GameObject::Create("Content", &icon->GetTransform());
        timer = &Engine::GameObject::Create("Timer", &icon->GetTransform());
        label = &Engine::GameObject::Create("Time", &timer->GetTransform()).AddComponent<Engine::TextLabel>();
        // Deactivated before the tree is added, so the tree does not begin while its references
        // below are still empty.
        icon->SetActive(false);
        tree = &StartedTree<ShowSpecialOfferTimerBehaviorTree>(*icon);
        tree->m_timerObject = Engine::Ref<Engine::GameObject>(timer);
        tree->m_contentObject = Engine::Ref<Engine::GameObject>(content);
        tree->m_timerText = Engine::Ref<Engine::TextLabel>(label);
        tree->m_checkSpecialOfferIsLimited = Engine::Ref<CheckSpecialOfferIsLimited>(&icon->AddComponent<CheckSpecialOfferIsLimited>());
        tree->m_loadLastingCreativeValidToDateCommand =
            Engine::Ref<LoadLastingCreativeValidToDateCommand>(&icon->AddComponent<LoadLastingCreativeValidToDateCommand>());
    }
    // Reveals the current icon with the given time left; an empty value leaves ValidTo unset,
    // which stands for an offer without an end. Call Make first when another icon is needed.
    void Show(std::optional<Engine::TimeSpan> left) {
        auto model = std::make_shared<LastingCreativeModel>();
        // The end is fixed relative to the moment of this call, so the frames stepped below
        // already eat into the time left.
        if (left) model->ValidTo = Engine::DateTime::UtcNow() + *left;
        tree->LastingCreative()->SetValue(std::make_shared<LastingCreative>(model));
        icon->SetActive(true);
        driver.Step(2);
    }
    // Reads the run's state from the yield instruction on the icon, so it is meaningful only after
    // Show has activated the tree.
    BehaviorTree::NodeStatus Status() const { return icon->GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>()->Status(); }
};

TEST_F(IconCountdown, TheTimeLeftReadsInTheLargestTwoUnits) {
    struct Case {
        Engine::TimeSpan left;
        const char* text;
    };
    // The label drops the fraction of its smaller unit, so without a margin 45m 10s would already
    // read "45m 9s" and 2d 5h would read "2d 4h". Half a second covers the first frames and is too
    // short to change the expected text.
    const Engine::TimeSpan margin = Engine::TimeSpan::FromMilliseconds(500); // frames pass before the first tick
    // The pairs cover days with hours, hours with minutes and minutes with seconds. The last row
    // shows that a zero second unit is still written, as "1d 0h".
    const Case table[] = {
        {Engine::TimeSpan::FromDays(2) + Engine::TimeSpan::FromHours(5) + margin, "2d 5h"},
        {Engine::TimeSpan::FromMinutes(45) + Engine::TimeSpan::FromSeconds(10) + margin, "45m 10s"},
        {Engine::TimeSpan::FromHours(3) + Engine::TimeSpan::FromMinutes(20) + margin, "3h 20m"},
        {Engine::TimeSpan::FromDays(1) + margin, "1d 0h"},
    };
    for (const Case& c : table) {
        Show(c.left);
        EXPECT_EQ(label->GetText(), c.text);
        EXPECT_TRUE(timer->ActiveSelf());
        EXPECT_TRUE(content->ActiveSelf());
        EXPECT_EQ(Status(), BehaviorTree::NodeStatus::Running) << "a limited offer keeps counting";
        // Gives the next row an untouched, inactive icon; after the last row it also supplies the
        // icon for the Show below the loop.
        Make();
    }
    // The left time keeps going down at its 100 ms rounds.
    Show(Engine::TimeSpan::FromMinutes(1) + Engine::TimeSpan::FromSeconds(5) + Engine::TimeSpan::FromMilliseconds(50));
    EXPECT_EQ(label->GetText(), "1m 5s");
    // Two seconds off about 1m 5s leaves about 1m 3s, which the label must pick up without the
    // icon being shown again.
    driver.StepFor(2s);
    EXPECT_EQ(label->GetText(), "1m 3s");
}

TEST_F(IconCountdown, AnOfferWithoutAnEndHidesTheTimerAndStops) {
    // With no end there is nothing to count, so the tree finishes with Success, where a limited
    // offer stays Running. Only the timer is hidden; the offer itself remains on display.
    Show(std::nullopt);
    EXPECT_FALSE(timer->ActiveSelf());
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_EQ(Status(), BehaviorTree::NodeStatus::Success);
}

TEST_F(IconCountdown, AnExpiredOfferHidesContentAndTimerWithinOneRound) {
    // Long enough for the timer to be visible after Show's two frames, which the next check relies
    // on: otherwise the hidden timer at the end could mean it had never appeared.
    Show(Engine::TimeSpan::FromMilliseconds(300));
    ASSERT_TRUE(timer->ActiveSelf());
    // Uses up the remaining time first. The step after it then covers one full refresh round plus
    // 20 ms, so the tree has looked at the clock at least once after the end.
    driver.StepFor(300ms);
    driver.StepFor(std::chrono::milliseconds(static_cast<int>(ShowSpecialOfferTimerBehaviorTree::RefreshMilliseconds) + 20));
    EXPECT_FALSE(timer->ActiveSelf());
    EXPECT_FALSE(content->ActiveSelf());
}

TEST_F(IconCountdown, TheEndIsValidToOrNowAndOnlyValidToLimits) {
    auto dated = std::make_shared<LastingCreativeModel>();
    dated->ValidTo = Engine::DateTime(2026, 6, 1, 12, 0, 0, Engine::DateTimeKind::Utc);
    const auto limited = std::make_shared<LastingCreative>(dated);
    const auto open = std::make_shared<LastingCreative>(std::make_shared<LastingCreativeModel>());
    // The commands come from the icon made by the constructor, which is never shown here, so the
    // tree does not run alongside these calls.
    CheckSpecialOfferIsLimited& check = *tree->m_checkSpecialOfferIsLimited;
    LoadLastingCreativeValidToDateCommand& end = *tree->m_loadLastingCreativeValidToDateCommand;
    // The results are read without stepping a frame, so both commands are expected to finish
    // within the call.
    EXPECT_TRUE(check.Execute(limited, Engine::CancellationToken::None()).Result());
    EXPECT_FALSE(check.Execute(open, Engine::CancellationToken::None()).Result());
    // A missing creative counts as not limited and does not fail.
    EXPECT_FALSE(check.Execute(nullptr, Engine::CancellationToken::None()).Result());
    EXPECT_EQ(end.Execute(limited, Engine::CancellationToken::None()).Result(), *dated->ValidTo);
    // The current time cannot be predicted exactly, so the result is bracketed between a reading
    // taken before the call and one taken after it.
    const Engine::DateTime before = Engine::DateTime::UtcNow();
    const Engine::DateTime now = end.Execute(open, Engine::CancellationToken::None()).Result();
    EXPECT_GE(now, before);
    EXPECT_LE(now, Engine::DateTime::UtcNow());
}

} // namespace
} // namespace Client::Runtime::Testing
