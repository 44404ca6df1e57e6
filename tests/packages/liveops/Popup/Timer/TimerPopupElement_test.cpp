/*
 * Moves a controlled clock past a timer's moment and checks the text shown, the number of label
 * writes and the number of end events. Ending turns a span from now into a layout element, and
 * ShowTimer shows it in a popup and hands back the components of the copy. Tests then advance the
 * clock and run frames, so that the timer gets updates in which to notice the change. The ends
 * counter is shared by the listeners of a test and is not reset between shows.
 */
#include <gtest/gtest.h>

#include "engine/Ui/TextGraphic.h"
#include "packages/liveops/Popup/Timer/TimerPopupElementComponent.h"
#include "tests/packages/liveops/Popup/PopupTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Engine::TimeSpan;

// A label that counts its writes.
class CountingLabel final : public Engine::TextGraphic {
public:
    CountingLabel() : TextGraphic(20.0f, true) {}
    // A popup is shown as a copy, so the clone must again be a CountingLabel for its writes to be
    // counted. The copy also inherits the count reached so far, so tests compare with a number
    // taken after the show, not with zero.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<CountingLabel>(*this); }
    void SetText(std::string text) override {
        ++writes;
        TextGraphic::SetText(std::move(text));
    }
    int writes = 0;
};

// Only the day and minute suffixes differ from the d, h, m and s expected elsewhere, so those two
// prove that the modificator was asked.
class FrenchSuffixes final : public BaseTimerModificator {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<FrenchSuffixes>(*this); }
    std::string GetDaysSuffix() const override { return "j"; }
    std::string GetHoursSuffix() const override { return "h"; }
    std::string GetMinutesSuffix() const override { return "min"; }
    std::string GetSecondsSuffix() const override { return "s"; }
};

struct TimerTest : PopupTest {
    // Must stay declared before label, whose initialiser uses this timer's game object.
    TimerPopupElementComponent& timer = Element<TimerPopupElementComponent>("Timer", "timer");
    CountingLabel& label = timer.GetGameObject().AddComponent<CountingLabel>();
    int ends = 0;

    TimerTest() {
        label.SetText("authored");
        timer.text = Engine::Ref<Engine::TextGraphic>(label);
    }

    ElementLayoutPtr Ending(TimeSpan fromNow) {
        TimerLayoutValue value;
        // Both fields name the same moment, but Timer counts whole seconds, so only TimeStamp can
        // hold a fraction.
        value.TimeStamp = Engine::DateTime::UtcNow() + fromNow;
        value.Timer = value.TimeStamp.ToUnixTimeSeconds();
        return std::make_shared<ElementLayout<TimerLayoutValue>>("timer", "timer", value);
    }
    // The copy's timer and label; counts its ends.
    std::pair<TimerPopupElementComponent*, CountingLabel*> ShowTimer(ElementLayoutPtr element) {
        Layout({std::move(element)});
        popup = Show(*MakeCreative());
        auto* copy = InCopy<TimerPopupElementComponent>(popup, "Timer");
        auto* copyLabel = InCopy<CountingLabel>(popup, "Timer");
        // Added after Show has returned, so an end fired during the show is not counted in ends.
        copy->OnTimerEnd.AddListener([this] { ++ends; });
        return {copy, copyLabel};
    }
    Engine::Ref<LiveOpsPopupComponent> popup;
};

TEST_F(TimerTest, ShowsAtMostTwoPartsFromTheFirstNonZeroOne) {
    struct Case {
        TimeSpan left;
        const char* shown;
    };
    // The second part is the next smaller unit even when it is zero: 1 day and 5 minutes gives "1d
    // 0h" and the minutes are lost. Seconds stand alone. Fractions are cut, not rounded, so 59 min
    // 59.9 s reads "59m 59s", and a negative span reads "0s".
    const Case cases[] = {
        {TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(30), "2d 5h"},
        {TimeSpan::FromHours(3) + TimeSpan::FromSeconds(20), "3h 0m"},
        {TimeSpan::FromDays(1) + TimeSpan::FromMinutes(5), "1d 0h"},
        {TimeSpan::FromSeconds(45), "45s"},
        {TimeSpan::FromMinutes(59) + TimeSpan::FromMilliseconds(59'900), "59m 59s"},
        {TimeSpan::FromMilliseconds(400), "0s"},
        {TimeSpan::FromSeconds(-5), "0s"},
    };
    for (const Case& c : cases) {
        auto [copy, copyLabel] = ShowTimer(Ending(c.left));
        EXPECT_EQ(copyLabel->GetText(), c.shown) << c.shown;
    }
}

TEST_F(TimerTest, APastMomentShowsZeroAndEndsOnceOnTheFirstUpdate) {
    timer.OnTimerEnd.AddListener([this] { ++ends; });
    // Populates the template's timer directly, with the listener already in place, so an end fired
    // inside this call is counted. The label and the count must both be right before a single
    // frame has run.
    timer.Populate(Ending(TimeSpan::FromMinutes(-1)), interactivity, processDelegate, std::make_shared<LiveOpsTime>());
    EXPECT_EQ(label.GetText(), "0s");
    EXPECT_EQ(ends, 1);
    Frames(3);
    EXPECT_EQ(ends, 1) << "an expired timer stops for good";
    timer.Expire();
    EXPECT_EQ(ends, 2) << "Expire invokes the end again";
    EXPECT_EQ(label.GetText(), "0s");
}

TEST_F(TimerTest, ARunningTimerEndsOnceWhenItsMomentPasses) {
    auto [copy, copyLabel] = ShowTimer(Ending(TimeSpan::FromSeconds(2)));
    EXPECT_EQ(copyLabel->GetText(), "2s");
    clock->Advance(TimeSpan::FromSeconds(3));
    // Several frames follow the expiry, so an end repeated on each update would push the count
    // above 1.
    Frames(5);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(copy->IsExpired());
    EXPECT_EQ(copyLabel->GetText(), "0s");
}

TEST_F(TimerTest, RedrawsOnlyWhenTheShownSpanChanges) {
    auto [copy, copyLabel] = ShowTimer(Ending(TimeSpan::FromSeconds(10)));
    EXPECT_EQ(copyLabel->GetText(), "10s");
    const int afterShow = copyLabel->writes;
    // At most 9.7 s are left now. The cut to whole seconds turns "10s" into "9s", and the three
    // frames together may cause just one write.
    clock->Advance(TimeSpan::FromMilliseconds(300));
    Frames(3);
    EXPECT_EQ(copyLabel->GetText(), "9s");
    EXPECT_EQ(copyLabel->writes, afterShow + 1);
    clock->Advance(TimeSpan::FromMilliseconds(500));
    Frames(3);
    EXPECT_EQ(copyLabel->writes, afterShow + 1) << "9.2 s left still reads 9s";
    // The advances now sum to 1.1 s, which leaves no more than 8.9 s, so the shown second changes
    // again and a second write is due.
    clock->Advance(TimeSpan::FromMilliseconds(300));
    Frames(3);
    EXPECT_EQ(copyLabel->GetText(), "8s");
    EXPECT_EQ(copyLabel->writes, afterShow + 2);
}

TEST_F(TimerTest, WithoutAMomentTheLabelStaysAsAuthoredAndNeverEnds) {
    // The default value carries no moment. It must not be taken for one in the past, or the timer
    // would read "0s" and end.
    auto [copy, copyLabel] = ShowTimer(std::make_shared<ElementLayout<TimerLayoutValue>>("timer", "timer", TimerLayoutValue{}));
    clock->Advance(TimeSpan::FromDays(1));
    Frames(3);
    EXPECT_EQ(copyLabel->GetText(), "authored");
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(copy->IsExpired());
}

TEST_F(TimerTest, AnAuthoredModificatorSuppliesTheSuffixes) {
    // Set on the template before the show, so both copies made below carry it. The first checks
    // the day and hour suffixes, the second those for minutes and seconds.
    timer.timerModificator = Engine::Ref<BaseTimerModificator>(timer.GetGameObject().AddComponent<FrenchSuffixes>());
    auto [copy, copyLabel] = ShowTimer(Ending(TimeSpan::FromDays(3) + TimeSpan::FromHours(2)));
    EXPECT_EQ(copyLabel->GetText(), "3j 2h");
    auto [late, lateLabel] = ShowTimer(Ending(TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(3)));
    EXPECT_EQ(lateLabel->GetText(), "4min 3s");
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
