/*
 * Checks how a chapter map's hexidents appear, how paratroopers drop onto them, and how the
 * progress bar and the stored progress follow. ShowHexidentsCommand fills a parent object from a
 * fixture theme; the paratrooper command it refers to then works on the same population. Both read
 * "previous_progress" from the settings, and showing new hexidents also rewrites it, so tests set
 * it again before each run. Times are measured from `start` in small simulated frames. The last
 * two tests cover the chapter animation and the level slot on their own.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App/FrameTime.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowChapterAnimationCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsWithEffectCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Levels/LevelSlotView.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Lobby/LobbyThemes.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;

// Records every play with its frame time and where its object stood then.
class DropEffect final : public Effects::Effect<> {
public:
    // Filled together with `positions`: entry i of both belongs to the same drop.
    std::vector<float> plays;
    std::vector<Engine::Vector3> positions;
    int completions = 0;
    Engine::Task<> PlayAsync() override {
        plays.push_back(Engine::FrameTime::Current().Time());
        positions.push_back(GetGameObject().GetTransform().Position());
        co_return;
    }
    void Complete() override { ++completions; }
    // Reporting itself as not playing, with no duration, keeps the effect from adding time of its
    // own to the measured drops.
    bool IsPlaying() const override { return false; }
    float Duration() const override { return 0; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DropEffect>(*this); }
};

// A lobby map of one chapter (levels 0 to 19) whose fixture theme has `hexidents` hexidents,
// "previous_progress" stored as 0.3 and the player at level 11 (progress 0.55).
struct HexidentsTest : Engine::Testing::EngineTest {
    LobbyThemes themes;
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    // Twenty levels per chapter. Level 11 is 11 / 20 = 0.55 of the first, and a level of 20 or
    // more means that the first is completed.
    std::shared_ptr<ChaptersConfiguration> chapters = std::make_shared<ChaptersConfiguration>(*ChaptersConfiguration::Parse(
        R"({"ChaptersOrder": {"1": {"LevelFrom": 0, "LevelTo": 19, "AssetBundleKey": "a"}, "2": {"LevelFrom": 20, "LevelTo": 39, "AssetBundleKey": "b"}}})"));
    std::shared_ptr<ChapterProgressState> progress = std::make_shared<ChapterProgressState>();
    std::vector<std::pair<float, float>> writes; // (value, time since the command ran)
    Engine::Connection written;
    Engine::Ref<ShowHexidentsCommand> show;
    Engine::Ref<ShowParatroopersCommand> drop;
    // The index is the colour: 0 blue, 1 purple, 2 red, 3 yellow, as wired in the constructor.
    Engine::Ref<DropEffect> effects[4];
    Engine::GameObject* parent = nullptr;
    float start = 0.0f;

    HexidentsTest() {
        // The objects below are created without naming a scene, so an active one is set up first.
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        runtime.Settings().SetFloat("previous_progress", 0.3f);
        profile->SetCurrentLevel(11);
        // The time is taken relative to `start` at the moment of the write, so `start` must be set
        // before the command runs.
        written = progress->Changed.Connect([this] { writes.emplace_back(progress->Value(), Engine::FrameTime::Current().Time() - start); });
        parent = &Engine::GameObject::Create("Hexidents");
        Engine::GameObject& map = Engine::GameObject::Create("Map");
        drop = map.AddComponent<ShowParatroopersCommand>();
        drop->m_playerProfile = profile;
        drop->m_chaptersConfiguration = chapters;
        // `slots` and `transforms` must keep the same colour order, since one loop index fills
        // both and the expected drops refer to it.
        Engine::Ref<Effects::Effect<>>* slots[] = {&drop->m_blueEffect, &drop->m_purpleEffect, &drop->m_redEffect, &drop->m_yellowEffect};
        Engine::Ref<Engine::Transform>* transforms[] = {&drop->m_blueTransform, &drop->m_purpleTransform, &drop->m_redTransform,
                                                        &drop->m_yellowTransform};
        for (int i = 0; i < 4; ++i) {
            effects[i] = Engine::GameObject::Create("Paratrooper" + std::to_string(i)).AddComponent<DropEffect>();
            *slots[i] = Engine::Ref<Effects::Effect<>>(effects[i].Get());
            *transforms[i] = effects[i]->GetGameObject().GetTransform();
        }
        show = map.AddComponent<ShowHexidentsCommand>();
        show->m_parent = parent->GetTransform();
        show->m_showParatroopersCommand = drop;
        show->m_playerProfile = profile;
        show->m_chaptersConfiguration = chapters;
        show->m_chapterProgressState = progress;
    }

    void Show(int hexidents, int chapter = 0, bool oldOnly = false) {
        // The number of themes so far makes each name unique, so repeated calls in one test do not
        // collide.
        const auto theme = themes.Add("t" + std::to_string(themes.themes.size()), hexidents);
        start = Engine::FrameTime::Current().Time();
        show->Execute(theme, chapter, oldOnly);
    }
    std::vector<Engine::Ref<HexidentView>> Population() const { return show->m_showUpdatedHexidentsCommand->Hexidents(); }
    int Shown() const {
        int shown = 0;
        // An entry whose object has been destroyed tests false and is not counted.
        for (const auto& hexident : Population()) shown += hexident && hexident->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    // The default of -1 lies outside the progress range, so a missing key cannot pass for a stored
    // value.
    float Stored() { return runtime.Settings().GetFloat("previous_progress", -1.0f); }
};

TEST_F(HexidentsTest, NewHexidentsAppearOneByOneWithTheBarOneBehind) {
    Show(10);
    EXPECT_EQ(Shown(), 3) << "previous = round(0.3 × 10)";
    // The new progress is stored at once, before the first new hexident has appeared; the bar
    // catches up later.
    EXPECT_FLOAT_EQ(Stored(), 0.55f);
    std::vector<float> appeared(10, -1.0f);
    // Four simulated seconds in 1 ms frames, enough for the last appearance at about 2.88 s. Each
    // hexident keeps the time of the first frame in which it was seen active; -1 means not yet.
    for (int frame = 0; frame < 4000; ++frame) {
        driver.Step(1, 1ms);
        const auto population = Population();
        for (int k = 0; k < 10; ++k)
            if (appeared[k] < 0 && population[k]->GetGameObject().ActiveSelf()) appeared[k] = Engine::FrameTime::Current().Time() - start;
    }
    EXPECT_EQ(Shown(), 6) << "target = round(5.5), halves to even";
    // Three hexidents are new, indexes 3 to 5, because the count goes from 3 to 6.
    const float expected[] = {1.80f, 2.3425f, 2.8775f};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(appeared[3 + k], expected[k], 0.006f) << "hexident " << 3 + k;
    ASSERT_EQ(writes.size(), 4u);
    // When hexident k appears the bar gets k / 10, so it shows 0.3 as number 3 comes up. The last
    // write, the exact 0.55, follows in the same frame as the last hexident, which is why the time
    // index below is capped at 2.
    const float values[] = {0.3f, 0.4f, 0.5f, 0.55f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(writes[i].first, values[i]) << i;
        EXPECT_NEAR(writes[i].second, expected[std::min<std::size_t>(i, 2)], 0.006f) << i;
    }
    const auto& calls = show->m_showUpdatedHexidentsCommand->m_skeletonGraphic->AnimationState().Calls();
    // The skeleton is set up once for the whole run, not again for each hexident.
    EXPECT_EQ(calls, (std::vector<std::string>{"ClearTracks", "Initialize", "SetAnimation 0 idle loop"}));
}

// The rows share one fixture, so each sets its own stored progress and level before showing.
TEST_F(HexidentsTest, WhatIsShownFollowsTheChapterAndTheStoredProgress) {
    struct Case {
        const char* name;
        int hexidents;
        float stored;
        int level;
        int chapter;
        bool oldOnly;
        int shownAtOnce;
        int shownAtEnd;
        float storedAfter;
        std::vector<float> writes;
        float firstWrite; // seconds after the run, when there are writes
    };
    // For twelve new, 12 / 20 = 0.6 is the target and each step is 1 / 20; the first write falls
    // at 1.0625 + 0.4675 = 1.53 s. Level 25 is past chapter 0, so all ten show at once and nothing
    // is stored. With 0.8 stored, round(8) = 8 stay visible although progress is 0.55; none is
    // new, and the bar gets a single write.
    const Case cases[] = {
        // 12 new of 20 (0 → 12): ratio 0.85, a lead of 1.0625 s and a first step of 0.4675 s.
        {"twelve new", 20, 0.0f, 12, 0, false, 0, 12, 0.6f,
         {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f}, 1.53f},
        {"a completed chapter", 10, 0.3f, 25, 0, false, 10, 10, 0.3f, {}, 0},
        {"old only", 10, 0.3f, 11, 1, true, 3, 3, 0.3f, {}, 0},
        {"stored above the progress", 10, 0.8f, 11, 1, false, 8, 8, 0.55f, {0.55f}, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.Settings().SetFloat("previous_progress", c.stored);
        // Cleared before Show, so that the list holds the writes of this row alone.
        writes.clear();
        profile->SetCurrentLevel(c.level);
        Show(c.hexidents, c.chapter, c.oldOnly);
        EXPECT_EQ(Shown(), c.shownAtOnce);
        driver.StepFor(12s, 5ms);
        EXPECT_EQ(Shown(), c.shownAtEnd);
        EXPECT_FLOAT_EQ(Stored(), c.storedAfter);
        ASSERT_EQ(writes.size(), c.writes.size());
        for (std::size_t i = 0; i < writes.size(); ++i) EXPECT_NEAR(writes[i].first, c.writes[i], 1e-6f) << i;
        if (!writes.empty()) {
            // Each of the two waits can end up to one frame late, together 0.010 s, and the
            // tolerance is slightly above that.
            EXPECT_NEAR(writes[0].second, c.firstWrite, 0.012f) << "two waits of 5 ms frames";
        }
    }
}

TEST_F(HexidentsTest, ParatroopersDropOntoTheNewHexidentsInTurn) {
    struct Case {
        int hexidents;
        float stored;
        std::vector<int> colours; // effect index of each drop, in order
        float spacing;
        // Each drop adds 250 to the result: 3 drops give 750 and 11 give 2750. The spacing between
        // drops does not enter into it.
        double result;
    };
    // The colour is the hexident's index modulo 4, not the drop's number, so the first row starts
    // with yellow for hexident 3. The second row goes from 0 to round(0.55 × 20) = 11 hexidents.
    const Case cases[] = {
        {10, 0.3f, {3 % 4, 4 % 4, 5 % 4}, 0.5f, 750.0},
        {20, 0.0f, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2}, 0.4f, 2750.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hexidents);
        runtime.Settings().SetFloat("previous_progress", c.stored);
        for (auto& effect : effects) {
            effect->plays.clear();
            effect->positions.clear();
        }
        // With old only, the stored progress stays as set above, and the drop command therefore
        // still finds the new hexidents to drop onto.
        show->Execute(themes.Add("p" + std::to_string(c.hexidents), c.hexidents), 0, true);
        start = Engine::FrameTime::Current().Time();
        EXPECT_DOUBLE_EQ(drop->Execute(0), c.result);
        // Long enough for both rows: the eleventh drop comes at 10 × 0.4 = 4 s.
        driver.StepFor(6s, 1ms);
        std::vector<std::pair<float, int>> drops;
        for (int i = 0; i < 4; ++i)
            for (float time : effects[i]->plays) drops.emplace_back(time - start, i);
        // The drops were gathered effect by effect; sorting by time restores the order in which
        // they happened.
        std::sort(drops.begin(), drops.end());
        ASSERT_EQ(drops.size(), c.colours.size());
        // Rounds like the command, and the old count is also the index of the first new hexident:
        // 3 in the first row, 0 in the second.
        const int previous = static_cast<int>(std::nearbyint(c.stored * static_cast<float>(c.hexidents)));
        for (std::size_t k = 0; k < drops.size(); ++k) {
            EXPECT_EQ(drops[k].second, c.colours[k]) << k;
            // Every wait may overrun its time by part of a frame and the overruns add up, so the
            // tolerance grows with k.
            EXPECT_NEAR(drops[k].first, c.spacing * static_cast<float>(k), 0.0015f * static_cast<float>(k + 1)) << k;
        }
        // The first play of the first colour is the first drop of all, so its x must match that of
        // the first new hexident.
        const Engine::Vector3 landed = effects[c.colours[0]]->positions.front();
        EXPECT_FLOAT_EQ(landed.x, Population()[static_cast<std::size_t>(previous)]->GetGameObject().GetTransform().Position().x);
    }
}

TEST_F(HexidentsTest, AnEmptyListIsReportedAndTheDelayStillComputed) {
    // The list is emptied directly, without a theme, so there is nothing to land on and the result
    // is 0 with no effect played.
    drop->SetHexidents({});
    EXPECT_DOUBLE_EQ(drop->Execute(0), 0.0);
    driver.Step();
    EXPECT_TRUE(log->Contains("Hexidents list is null or empty."));
    for (const auto& effect : effects) EXPECT_TRUE(effect->plays.empty());
}

TEST_F(HexidentsTest, APopulationReplacedMidDropStopsBothRoutines) {
    runtime.Settings().SetFloat("previous_progress", 0.0f);
    Show(10); // appears 0 → 6 (5.5 to even) and stores 0.55
    // Show has just stored 0.55, which would leave no new hexidents to drop onto. Back at 0 there
    // are six, and 6 × 250 gives 1500.
    runtime.Settings().SetFloat("previous_progress", 0.0f);
    EXPECT_DOUBLE_EQ(drop->Execute(0), 1500.0);
    // Drops at this size are 0.5 s apart, so 600 ms hold those at 0 and 0.5 s, with four still to
    // come.
    driver.StepFor(600ms, 5ms);
    std::size_t before = 0;
    for (const auto& effect : effects) before += effect->plays.size();
    EXPECT_EQ(before, 2u);
    writes.clear();
    show->Execute(nullptr, 0, false); // the old population goes; no new one
    // Well past the time at which the remaining drops and appearances would have happened, so no
    // change means that both routines stopped.
    driver.StepFor(5s, 5ms);
    std::size_t after = 0;
    for (const auto& effect : effects) after += effect->plays.size();
    EXPECT_EQ(after, before) << "no drop onto a destroyed hexident";
    EXPECT_TRUE(writes.empty()) << "the old appear routine ended with its population";
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
}

TEST_F(HexidentsTest, WithEffectTheWholeChapterAppearsInOneFrame) {
    Show(10);
    driver.StepFor(4s, 5ms); // the first appearance ends at 6 of 10
    auto& effect = Engine::GameObject::Create("WithEffect").AddComponent<ShowHexidentsWithEffectCommand>();
    // The command gets just the parent and the profile. The writes checked below still arrive in
    // the progress state wired to `show`, so it works on the population already under that parent.
    effect.m_parent = parent->GetTransform();
    effect.m_playerProfile = profile;
    writes.clear();
    effect.Execute();
    EXPECT_EQ(Shown(), 10);
    EXPECT_FLOAT_EQ(Stored(), 1.0f);
    // Hexidents 6 to 9 bring the values 0.6 to 0.9, each one behind as before, and the closing
    // write brings 1.0.
    ASSERT_EQ(writes.size(), 5u);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_NEAR(writes[i].first, 0.6f + 0.1f * static_cast<float>(i), 1e-6f) << i;
        EXPECT_FLOAT_EQ(writes[i].second, writes[0].second) << "all in one frame";
    }
}

TEST_F(HexidentsTest, TheChapterAnimationShowsOneIslandWithItsBackgrounds) {
    auto& islands = Engine::GameObject::Create("Islands").AddComponent<IslandsState>();
    auto current = std::make_shared<CurrentIslandsBackgroundState>();
    auto next = std::make_shared<NextIslandBackgroundState>();
    std::vector<Engine::GameObject*> objects;
    for (int i = 0; i < 3; ++i) {
        objects.push_back(&Engine::GameObject::Create("Island" + std::to_string(i)));
        // Islands 0 and 2 get slots and island 1 does not, so its object stays active throughout:
        // a change to it would show in the middle sign.
        if (i != 1) islands.Place(i, Engine::Ref<Engine::GameObject>(objects.back()), 3); // slot 1 empty
        // The two states are cast to their common list type so that one loop can fill both.
        for (auto* list : {static_cast<BehaviorTree::StateList<Engine::Ref<Engine::GameObject>>*>(current.get()),
                           static_cast<BehaviorTree::StateList<Engine::Ref<Engine::GameObject>>*>(next.get())})
            list->Add(Engine::Ref<Engine::GameObject>(&Engine::GameObject::Create("Background")));
    }
    auto& animation = Engine::GameObject::Create("Animation").AddComponent<ShowChapterAnimationCommand>();
    animation.m_islandsState = islands;
    animation.m_currentIslandsBackgroundState = current;
    animation.m_nextIslandsBackgroundState = next;
    // Gives three groups of signs, for the islands, the current backgrounds and the next
    // backgrounds, with + for active.
    const auto shown = [&] {
        std::string text;
        for (const auto* object : objects) text += object->ActiveSelf() ? '+' : '-';
        text += ' ';
        for (const auto& object : current->Value()) text += object->ActiveSelf() ? '+' : '-';
        text += ' ';
        for (const auto& object : next->Value()) text += object->ActiveSelf() ? '+' : '-';
        return text;
    };
    animation.Execute(2);
    // Chapter 2 shows island 2 and its current background; there is no chapter 3, so no next
    // background is active.
    EXPECT_EQ(shown(), "-++ --+ ---") << "island 1's slot is empty and skipped";
    animation.Execute(0);
    // Chapter 0 has a successor, so next background 1 is active beside current background 0.
    EXPECT_EQ(shown(), "++- +-- -+-");
    // An index past the last slot is logged and leaves the picture as it was.
    animation.Execute(3);
    EXPECT_EQ(shown(), "++- +-- -+-");
    EXPECT_TRUE(log->Contains("no island for chapter 3"));
}

TEST_F(HexidentsTest, ALevelSlotShowsItsStatus) {
    Engine::GameObject& slot = Engine::GameObject::Create("Slot");
    auto& view = slot.AddComponent<LevelSlotView>();
    Engine::GameObject* views[3];
    // Views and texts are indexed by the numeric value of LevelStatus, so both arrays must keep
    // the order finished, active, unfinished.
    Engine::TextLabel* texts[3];
    for (int i = 0; i < 3; ++i) {
        views[i] = &Engine::GameObject::Create("View" + std::to_string(i), &slot.GetTransform());
        texts[i] = &views[i]->AddComponent<Engine::TextLabel>();
    }
    view.m_finishedView = *views[0];
    view.m_activeView = *views[1];
    view.m_unfinishedView = *views[2];
    view.m_finishedText = *texts[0];
    view.m_activeText = *texts[1];
    view.m_unfinishedText = *texts[2];
    for (const LevelStatus status : {LevelStatus::Finished, LevelStatus::Active, LevelStatus::Unfinished}) {
        const int shown = static_cast<int>(status);
        // A different number for each status shows that the text went to the label of the visible
        // view.
        view.Show(40 + shown, status);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(views[i]->ActiveSelf(), i == shown) << shown;
        EXPECT_EQ(texts[shown]->GetText(), std::to_string(40 + shown));
    }
    // A value outside the enumeration leaves the view shown last, the unfinished one, in place.
    view.Show(7, static_cast<LevelStatus>(5));
    EXPECT_TRUE(views[2]->ActiveSelf()) << "another value changes nothing";
}

} // namespace
} // namespace Client::Runtime::Testing
