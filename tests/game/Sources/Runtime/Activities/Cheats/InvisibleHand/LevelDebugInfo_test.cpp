/*
 * Checks the switches behind the overlay: for each part, the shown object, the menu item and the
 * stored setting must agree. Parts() ties the three together in one table, and ExpectPart compares
 * them for one row. Settings are read when the level starts, so tests that need stored values
 * write them before PlayWithDebugInfo.
 */
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/InvisibleHand/DebugInfoRun.h"

namespace Client::Cheats::Testing {
namespace {

Engine::GameObject* ObjectOf(const Engine::Component* component) { return component ? &component->GetGameObject() : nullptr; }
// Gives null for a missing component and for an object without a parent, so ExpectPart can report
// the part's name instead of crashing.
Engine::GameObject* ParentOf(const Engine::Component* component) {
    Engine::Transform* parent = component ? component->GetGameObject().GetTransform().Parent() : nullptr;
    return parent ? &parent->GetGameObject() : nullptr;
}

// One part of the overlay: its stored setting, its item and the object it shows.
struct Part {
    const char* key;
    const char* name;
    // Looks the object up in the view it is given, since the table is static and outlives the view
    // of any one test.
    std::function<Engine::GameObject*(const LevelDebugInfoView&)> object;
};

// The order matters: "Show BRC" must stay first and "Show level info" last, because the tests
// reach them through front() and back(). For the hand labels and the stack kinds, the object
// switched is the parent of the text or image.
const std::vector<Part>& Parts() {
    static const std::vector<Part> parts = {
        {"ShowBRC", "Show BRC", [](const LevelDebugInfoView& v) { return ParentOf(v.CurrentBrcText().Get()); }},
        {"ShowLastHand", "Show last hand", [](const LevelDebugInfoView& v) { return ParentOf(v.LastHandText().Get()); }},
        {"ShowNextHand", "Show next hand", [](const LevelDebugInfoView& v) { return ParentOf(v.NextHandText().Get()); }},
        {"ShowStacksTypes", "Show stacks types", [](const LevelDebugInfoView& v) { return ParentOf(v.StackInfoColors().at(0).Get()); }},
        {"ShowTilesFitness", "Show tiles fitness", [](const LevelDebugInfoView& v) { return v.TileFitnessParent().Get(); }},
        {"ShowColorsFitness", "Show colors fitness", [](const LevelDebugInfoView& v) { return ObjectOf(v.ColorsFitnessText().Get()); }},
        {"ShowMovesInfo", "Show moves info", [](const LevelDebugInfoView& v) { return ObjectOf(v.MovesInfoText().Get()); }},
        {"ShowStacksInfo", "Show stacks info", [](const LevelDebugInfoView& v) { return v.StacksInfoParent().Get(); }},
        {"ShowLevelInfo", "Show level info", [](const LevelDebugInfoView& v) { return ObjectOf(v.LevelInfo().Get()); }},
    };
    return parts;
}
// Returns a reference into the static table, which lets the tests recognise this part by its
// address.
const Part& LevelInfoPart() { return Parts().back(); }

struct LevelDebugInfoTest : DebugInfoRunTest {
    // The part's object is shown, its item reads it and its stored setting holds it.
    void ExpectPart(const Part& part, bool shown) {
        Engine::GameObject* object = part.object(*view);
        ASSERT_TRUE(object) << part.name;
        // Reads the object's own switch, whatever the state of its parents.
        EXPECT_EQ(object->ActiveSelf(), shown) << part.name;
        EXPECT_EQ(Get(DebugInfoTab, part.name), Velostra::DebugMenu::Value(shown)) << part.name;
        EXPECT_TRUE(Settings().HasKey(part.key)) << part.key;
        EXPECT_EQ(Settings().GetInt(part.key, -1), shown ? 1 : 0) << part.key;
    }
};

TEST_F(LevelDebugInfoTest, AFirstLevelHidesEveryPartAndWritesTheNineKeysAsZero) {
    // The keys must be absent before the level starts; this proves that the zeros found afterwards
    // were written by the start itself.
    for (const Part& part : Parts()) ASSERT_FALSE(Settings().HasKey(part.key)) << part.key;
    PlayWithDebugInfo(JourneyLevel(1));
    for (const Part& part : Parts()) ExpectPart(part, false);
    EXPECT_EQ(Get(DebugInfoTab, "Toggle all"), Velostra::DebugMenu::Value(false));
}

TEST_F(LevelDebugInfoTest, EachPartStartsAsLastChosen) {
    Settings().SetInt("ShowBRC", 1);
    Settings().SetInt("ShowLevelInfo", 1);
    // ExpectPart also requires the stored value to be 0 after the start, so the 7 must be
    // overwritten and not just read as off.
    Settings().SetInt("ShowMovesInfo", 7); // only 1 reads as on
    nlohmann::ordered_json level = JourneyLevel(1);
    level["IsHard"] = true;
    PlayWithDebugInfo(level);
    for (const Part& part : Parts())
        ExpectPart(part, std::string(part.key) == "ShowBRC" || std::string(part.key) == "ShowLevelInfo");
    EXPECT_EQ(view->LevelInfo()->GetText(), "Id: e2e_1, IH: easy, hard: True");
    EXPECT_EQ(Get(DebugInfoTab, "Toggle all"), Velostra::DebugMenu::Value(false)) << "never restored";
}

TEST_F(LevelDebugInfoTest, ToggleAllSwitchesTheEightInvisibleHandPartsAndLeavesTheLevelInfo) {
    for (const bool levelInfo : {false, true}) {
        SCOPED_TRACE(levelInfo ? "level info shown" : "level info hidden");
        // The second pass goes on in the same level. It relies on the first one ending with
        // "Toggle all" off, because setting it to true when it already is true would change
        // nothing.
        if (!view) PlayWithDebugInfo(JourneyLevel(1));
        Set(DebugInfoTab, "Show level info", levelInfo);
        Set(DebugInfoTab, "Toggle all", true);
        for (const Part& part : Parts()) ExpectPart(part, &part == &LevelInfoPart() ? levelInfo : true);

        // The same value again does nothing: a part switched off stays off.
        Set(DebugInfoTab, "Show BRC", false);
        Set(DebugInfoTab, "Toggle all", true);
        // "Toggle all" still holds true here although one part is off: it keeps its own value and
        // isn't worked out from the parts.
        ExpectPart(Parts().front(), false);

        Set(DebugInfoTab, "Toggle all", false);
        for (const Part& part : Parts()) ExpectPart(part, &part == &LevelInfoPart() ? levelInfo : false);
    }
}

TEST_F(LevelDebugInfoTest, TheLevelInfoOfADailyChallengeLevelEndsWithTheMonthsId) {
    PlayWithDebugInfo(JourneyLevel(1));
    Set(DebugInfoTab, "Show level info", true);
    EXPECT_EQ(view->LevelInfo()->GetText(), "Id: e2e_1, IH: easy, hard: False") << "a journey level";

    auto mode = std::make_shared<Runtime::GameModeState>();
    mode->SetValue(Runtime::GameMode::DailyChallenge);
    auto months = std::make_shared<Runtime::DailyChallengeConfigurationProvider>();
    months->SetDownloaded(std::make_shared<Runtime::DailyChallengeConfiguration>("dc_2026_12", Runtime::LevelsConfiguration{}));
    // A second LevelDebugInfo is put over the same view and level, so only the game mode and the
    // month differ from the journey case. The text is read after SetShowLevelInfo, and the month's
    // id is added at its end.
    LevelDebugInfo dailyChallenge(view, root->Play->Level, mode, months);
    dailyChallenge.SetShowLevelInfo(true);
    EXPECT_EQ(view->LevelInfo()->GetText(), "Id: e2e_1, IH: easy, hard: False, DC id: dc_2026_12");
}

} // namespace
} // namespace Client::Cheats::Testing
