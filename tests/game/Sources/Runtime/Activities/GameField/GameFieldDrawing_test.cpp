#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <string>

#include "engine/Render/HeadlessRenderer.h"
#include "tests/game/Sources/Runtime/Activities/GameField/ToolWorld.h"

namespace Client::Runtime::Testing {
namespace {

// A tool's game field on a headless runtime that keeps every frame's draw list.
struct DrawnLevel : ToolWorld {
    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
    std::set<std::string> textsSeen; // every text drawn by any frame so far

    DrawnLevel() {
        afterFrame = [this] {
            for (const Engine::DrawCommand& c : renderer->LastFrame().commands)
                if (c.kind == Engine::DrawCommand::Kind::Text) textsSeen.insert(c.text);
        };
    }

    static std::shared_ptr<LevelConfiguration> Level(std::vector<std::string> cells, int targetScore = 30) {
        const nlohmann::ordered_json json = {{"Id", "drawn"},
                                             {"Field", {{"CellsString", cells}}},
                                             {"TargetScore", targetScore},
                                             {"MaxBlockSize", 10},
                                             {"Colors", {"a", "b", "c"}}};
        return std::make_shared<LevelConfiguration>(json.get<LevelConfiguration>());
    }

    // Loads the level as a tool does and draws one frame more once it has appeared.
    bool Load(std::shared_ptr<LevelConfiguration> level) {
        runtime.SetRenderer(renderer);
        if (!ToolWorld::Load(ToolOptions(std::move(level)))) return false;
        Frame();
        return root->Play->Appeared->Value();
    }

    const Engine::DrawList& Last() const { return renderer->LastFrame(); }

    // Where the board camera draws a cell's centre.
    Engine::Vector2 CellOnScreen(FieldCoordinates at) const {
        const auto cell = root->Board.fieldView->GetCell(at);
        const Engine::Vector3 s = root->Board.boardCamera->WorldToScreenPoint(cell->GetTransform().Position());
        return {s.x, s.y};
    }

    // The commands of `source` whose box centre lies within `radius` pixels (x) of the cell
    // and from it up to 1.5 radii above (stacks rise upwards).
    std::vector<const Engine::DrawCommand*> NearCell(FieldCoordinates at, const std::string& source, float radius) const {
        const Engine::Vector2 p = CellOnScreen(at);
        std::vector<const Engine::DrawCommand*> found;
        for (const Engine::DrawCommand& c : Last().commands) {
            if (c.source != source) continue;
            const Engine::Rect b = c.Bounds();
            const float cx = b.x + b.width / 2, cy = b.y + b.height / 2;
            if (std::fabs(cx - p.x) < radius && cy > p.y - radius && cy < p.y + 1.5f * radius) found.push_back(&c);
        }
        return found;
    }

    float CellRadiusPixels() const {
        const Engine::Vector2 a = CellOnScreen({0, 0});
        const Engine::Vector3 b = root->Board.boardCamera->WorldToScreenPoint(
            root->Board.fieldView->GetCell({0, 0})->GetTransform().Position() + Engine::Vector3{0.8f, 0, 0});
        return std::fabs(b.x - a.x);
    }

    bool TextNearCell(FieldCoordinates at, const std::string& text) const {
        const Engine::Vector2 p = CellOnScreen(at);
        const float r = 2 * CellRadiusPixels();
        for (const Engine::DrawCommand& c : Last().commands) {
            if (c.kind != Engine::DrawCommand::Kind::Text || c.text != text) continue;
            const Engine::Rect b = c.Bounds();
            if (std::fabs(b.x + b.width / 2 - p.x) < r && std::fabs(b.y + b.height / 2 - p.y) < r) return true;
        }
        return false;
    }
};

// The level's interface is drawn: the goal popup's level and goal, the level number and the
// score counter over its bar, the booster bar's counts.
TEST(GameFieldDrawing, TheLevelInterfaceDrawsItsTextsAndCounters) {
    DrawnLevel level;
    ASSERT_TRUE(level.Load(DrawnLevel::Level({"pos:0.0", "pos:1.0", "pos:0.1;stack:aa"}, 30)));
    for (const char* text : {"Level 1", "Goal", "30", "0/30"}) EXPECT_TRUE(level.textsSeen.count(text)) << text;
    EXPECT_TRUE(level.Last().Find("Fill")) << "the score bar's fill is drawn";
    // The booster bar: each button's locked level or count is drawn on it.
    int boosterTexts = 0;
    for (const Engine::DrawCommand& c : level.Last().commands)
        if (c.kind == Engine::DrawCommand::Kind::Text && c.text.find("lvl") != std::string::npos) ++boosterTexts;
    EXPECT_EQ(boosterTexts, 3);
}

// What each kind of cell shows on the board: lock values, planks, nests, collectible marks,
// and a stack drawn chip by chip with its top run's count.
TEST(GameFieldDrawing, EachCellKindIsDrawnOnItsCell) {
    DrawnLevel level;
    ASSERT_TRUE(level.Load(DrawnLevel::Level({"pos:0.0;stack:aaaaabbbb", "pos:2.0;s:50", "pos:4.0;m:6", "pos:0.2;w:2",
                                              "pos:2.2;ch:True", "pos:4.2;stack:0", "pos:0.4;stack:x", "pos:2.4;stack:w",
                                              "pos:4.4;stack:v", "pos:1.1", "pos:3.1"})));
    const float r = level.CellRadiusPixels();
    struct Case {
        FieldCoordinates cell;
        const char* source; // an object drawn on the cell (empty: none asked)
        std::size_t count;  // how many of it
        const char* text;   // a text drawn on the cell (empty: none asked)
    };
    const Case cases[] = {
        {{0, 0}, "Model", 9, "4"},  // nine chips, the top run of four b
        {{0, 0}, "Rim", 9, ""},
        {{2, 0}, "ScoreBadge", 1, "50"},
        {{4, 0}, "MovesBadge", 1, "6"},
        {{0, 2}, "Plank0", 1, ""},
        {{0, 2}, "Plank1", 1, ""},
        {{2, 2}, "Straw", 1, ""},
        {{2, 2}, "EggLook", 1, ""},
        {{4, 2}, "Mark", 2, ""}, // the coin's rim and face
        {{0, 4}, "Mark", 1, ""}, // the gem
        {{2, 4}, "Mark", 1, ""}, // the star gem
        {{4, 4}, "Mark", 1, ""}, // the heart gem
    };
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.cell.X) + "," + std::to_string(c.cell.Y) + " " + c.source;
        if (*c.source) {
            EXPECT_EQ(level.NearCell(c.cell, c.source, r).size(), c.count) << at;
        }
        if (*c.text) {
            EXPECT_TRUE(level.TextNearCell(c.cell, c.text)) << at << " text " << c.text;
        }
    }
    // The nine chips rise: each drawn higher than the one below it.
    auto chips = level.NearCell({0, 0}, "Model", r);
    ASSERT_EQ(chips.size(), 9u);
    for (std::size_t i = 1; i < chips.size(); ++i)
        EXPECT_GT(chips[i]->Bounds().y, chips[i - 1]->Bounds().y) << "chip " << i << " is drawn above chip " << i - 1;
}

} // namespace
} // namespace Client::Runtime::Testing
