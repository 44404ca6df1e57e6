#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Render/Camera.h"
#include "engine/Render/DrawList.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"

namespace Client::Runtime::Testing {

// What the last frame drew of a level once a turn's playback has settled, compared with the
// model (a headless renderer's draw list against the scene's views and states; the tests and
// autoplay --check-frames use it):
// - every chip of a stack on a cell or in the hand drawn once, face over its rim, standing in
//   its stack's column, the bottom chip inside its cell's hexagon (over its slot in the hand),
//   each chip above and drawn after the one beneath it;
// - the count of a stack's top run on its top chip while the run has two chips or more, and
//   no count otherwise;
// - the score label reading "score/target" and every counted target's label the amount left.
// Report lists every difference, named by cell, chip and label (empty: none).
class SettledFrame {
public:
    // `frame`: the renderer's last frame (a headless renderer's list stays the same object).
    SettledFrame(const Engine::DrawList& frame, GameFieldSceneRoot& root) : m_frame(frame), m_root(root) {}
    // A player's eye (tests/support/PlayerEye.h): its last frame.
    template <typename Eye>
    SettledFrame(const Eye& eye, GameFieldSceneRoot& root) : SettledFrame(eye.LastFrame(), root) {}

    // Every difference, one a line.
    std::vector<std::string> Differences() const {
        std::vector<std::string> faults;
        CheckBoard(faults);
        CheckCounters(faults);
        return faults;
    }
    // The differences as one text to fail with; empty when the frame shows the level.
    std::string Report() const {
        std::string report;
        for (const std::string& fault : Differences()) report += (report.empty() ? "the settled frame differs from the level:" : "") + std::string("\n  ") + fault;
        return report;
    }

    // Whether `p` lies inside the convex outline `polygon` (either winding).
    static bool Inside(const std::vector<Engine::Vector2>& polygon, Engine::Vector2 p) {
        if (polygon.size() < 3) return false;
        int sign = 0;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Engine::Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            if (cross == 0.0f) continue;
            const int side = cross > 0 ? 1 : -1;
            if (sign != 0 && side != sign) return false;
            sign = side;
        }
        return true;
    }

private:
    struct Drawn {
        const Engine::DrawCommand* command = nullptr;
        std::size_t index = 0; // its place in the frame: later is drawn over
    };

    std::vector<Drawn> DrawnBy(const Engine::GameObject& object, Engine::DrawCommand::Kind kind) const {
        std::vector<Drawn> found;
        const auto& commands = m_frame.commands;
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (commands[i].object == &object && commands[i].kind == kind && commands[i].color.a > 0.0f)
                found.push_back({&commands[i], i});
        return found;
    }

    static const Engine::GameObject* ChildNamed(const Engine::GameObject& parent, const std::string& name) {
        const Engine::Transform& transform = parent.GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i)
            if (transform.GetChild(i).GetGameObject().Name() == name) return &transform.GetChild(i).GetGameObject();
        return nullptr;
    }

    static std::string At(Engine::Vector2 p) { return fmt::format("({:.0f}, {:.0f})", p.x, p.y); }

    // The chips of `stack` bottom first, checked against the column at `base` (screen x) of
    // width `width`; `inside` tells whether a point is on the stack's place (the bottom chip
    // must be).
    template <typename OnPlace>
    void CheckStack(const ChipsStackView& stack, const std::string& name, Engine::Vector2 base, float width, OnPlace inside,
                    std::vector<std::string>& faults) const {
        std::vector<Engine::Ref<ChipView>> chips;
        for (const Engine::Ref<ChipView>& chip : stack.Chips()) chips.insert(chips.begin(), chip);
        Drawn below;
        Engine::Vector2 belowAt{0, 0};
        Engine::Rect topFace;
        for (std::size_t k = 0; k < chips.size(); ++k) {
            const ChipView* chip = chips[k].Get();
            if (!chip || !chip->m_model) {
                faults.push_back(fmt::format("{}: chip {} (from the bottom) has no model", name, k));
                return;
            }
            const Engine::GameObject& model = *chip->m_model;
            const std::vector<Drawn> faces = DrawnBy(model, Engine::DrawCommand::Kind::Polygon);
            if (faces.size() != 1) {
                faults.push_back(fmt::format("{}: chip {} ('{}') is drawn {} times", name, k,
                                             static_cast<char>(chip->ChipColor()), faces.size()));
                return;
            }
            const Drawn face = faces.front();
            const Engine::Rect bounds = face.command->Bounds();
            const Engine::Vector2 at = bounds.center();
            const std::string chipName = fmt::format("{}: chip {} ('{}') drawn at {}", name, k, static_cast<char>(chip->ChipColor()), At(at));
            if (std::abs(at.x - base.x) > width * 0.04f)
                faults.push_back(fmt::format("{} is off its stack's column at x {:.0f}", chipName, base.x));
            if (k == 0 && !inside(at)) faults.push_back(fmt::format("{} is not on its place at {}", chipName, At(base)));
            if (k > 0 && !(at.y > belowAt.y)) faults.push_back(fmt::format("{} is not above the chip beneath it at {}", chipName, At(belowAt)));
            if (k > 0 && face.index < below.index) faults.push_back(fmt::format("{} is drawn beneath the chip below it", chipName));
            if (const Engine::GameObject* rim = ChildNamed(model, "Rim")) {
                for (const Drawn& r : DrawnBy(*rim, Engine::DrawCommand::Kind::Polygon)) {
                    if (r.index > face.index) faults.push_back(fmt::format("{} has its rim drawn over its face", chipName));
                    if (!(r.command->Bounds().center().y < at.y)) faults.push_back(fmt::format("{} has its rim above its face", chipName));
                }
            }
            below = face;
            belowAt = at;
            topFace = bounds;
        }
        // The count on the top chip.
        int run = 0;
        Chip symbol = u'\0';
        for (const Engine::Ref<ChipView>& chip : stack.Chips()) {
            if (!chip) break;
            if (run == 0) symbol = chip->ChipColor();
            else if (chip->ChipColor() != symbol) break;
            ++run;
        }
        const bool counted = run >= 2 && !ChipConstants::IsSleepingTile(symbol);
        const Engine::GameObject* label = ChildNamed(stack.GetGameObject(), "TopCount");
        const std::vector<Drawn> texts = label ? DrawnBy(*label, Engine::DrawCommand::Kind::Text) : std::vector<Drawn>{};
        if (!counted) {
            for (const Drawn& t : texts) faults.push_back(fmt::format("{}: a count '{}' is drawn on a top run of {}", name, t.command->text, run));
            return;
        }
        if (texts.size() != 1) {
            faults.push_back(fmt::format("{}: the top run of {} shows {} counts", name, run, texts.size()));
            return;
        }
        const Engine::DrawCommand& text = *texts.front().command;
        if (text.text != std::to_string(run)) faults.push_back(fmt::format("{}: the count reads '{}', the top run is {}", name, text.text, run));
        if (!topFace.Contains(text.Bounds().center()))
            faults.push_back(fmt::format("{}: the count is drawn at {}, not on the top chip", name, At(text.Bounds().center())));
    }

    void CheckBoard(std::vector<std::string>& faults) const {
        const GameFieldBoard& board = m_root.Board;
        float cellWidth = 0.0f;
        for (const auto& [coordinates, cellRef] : board.fieldView->FieldCells()) {
            CellView* cell = cellRef.Get();
            if (!cell || !cell->ChipsStackView()) continue;
            const std::string name = fmt::format("cell {}", coordinates.ToString());
            Engine::Ref<Engine::Renderer> renderer = cell->Renderer();
            const std::vector<Drawn> hexagons =
                renderer ? DrawnBy(renderer->GetGameObject(), Engine::DrawCommand::Kind::Polygon) : std::vector<Drawn>{};
            if (hexagons.empty()) {
                if (cell->ChipsStackView()->ChipsCount() > 0) faults.push_back(fmt::format("{} holds chips but is not drawn", name));
                continue;
            }
            const Engine::DrawCommand& hexagon = *hexagons.front().command;
            const Engine::Rect bounds = hexagon.Bounds();
            cellWidth = bounds.width;
            CheckStack(*cell->ChipsStackView(), name, bounds.center(), bounds.width,
                       [&](Engine::Vector2 p) { return Inside(hexagon.points, p); }, faults);
        }
        const Engine::Camera* camera = board.boardCamera.Get();
        if (!camera || cellWidth <= 0.0f) return;
        for (std::size_t i = 0; i < m_root.Play->Slots.size(); ++i) {
            const ChipsBankView* slot = m_root.Play->Slots[i].Get();
            if (!slot || !slot->GetGameObject().ActiveInHierarchy() || !slot->ChipsStackView()) continue;
            const Engine::Vector3 s = camera->WorldToScreenPoint(slot->GetTransform().Position());
            const Engine::Vector2 base{s.x, s.y};
            CheckStack(*slot->ChipsStackView(), fmt::format("hand slot {}", i), base, cellWidth,
                       [&](Engine::Vector2 p) { return std::abs(p.y - base.y) < cellWidth * 0.5f; }, faults);
        }
    }

    // The label `label` as drawn must read `text` (a label not drawn is not checked).
    void ExpectLabel(const Engine::Ref<Engine::TextLabel>& label, const std::string& what, const std::string& text,
                     std::vector<std::string>& faults) const {
        if (!label) return;
        for (const Drawn& t : DrawnBy(label->GetGameObject(), Engine::DrawCommand::Kind::Text))
            if (t.command->text != text) faults.push_back(fmt::format("{} reads '{}', the level has '{}'", what, t.command->text, text));
    }

    void CheckCounters(std::vector<std::string>& faults) const {
        const GameFieldPlay& play = *m_root.Play;
        const LevelConfiguration& level = *play.Level;
        const FieldChangesPlaybackStates& s = play.States;
        if (const ScoreTargetView* score = m_root.Parts.ScoreView.Get())
            ExpectLabel(score->ScoreText(), "the score", fmt::format("{}/{}", s.Score->Value(), level.TargetScore()), faults);
        const InitLevelUIBehaviorTree* ui = m_root.Parts.LevelUi.Get();
        if (!ui) return;
        const auto counted = [&](const Engine::Ref<BaseLevelTargetView>& view, const char* what, int count) {
            if (!view || !view->Set() || !view->Max()) return;
            ExpectLabel(view->Set()->m_text, what, std::to_string(view->Max()->Value() - count), faults);
        };
        counted(ui->m_gemsTargetView, "the gems counter", s.Gems->Value());
        counted(ui->m_starGemsTargetView, "the star gems counter", s.StarGems->Value());
        counted(ui->m_heartGemsTargetView, "the heart gems counter", s.HeartGems->Value());
        counted(ui->m_woodTargetView, "the wood counter", s.Wood->Value());
        counted(ui->m_sleepingTileTargetView, "the sleeping tiles counter", s.SleepingTiles->Value());
        counted(ui->m_eggsTargetView, "the eggs counter", s.Eggs->Value());
        counted(ui->m_eggsBrownTargetView, "the brown eggs counter", s.EggsBrown->Value());
    }

    const Engine::DrawList& m_frame;
    GameFieldSceneRoot& m_root;
};

} // namespace Client::Runtime::Testing
