/*
 * Loads one level from a levels file, builds its board in a fresh scene and reports where and in
 * what colour each cell shows on screen. Open finds the level, builds and fills the board and fits
 * the camera; Marks then projects the cells through that camera. AsPlayed is a separate step that
 * Open does not run.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelPreview.h"

#include "engine/Render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Render/Screen.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfigurationExtension.h"

namespace Client::Runtime::LevelPreview {
namespace {

// Clamps before scaling so the result fits a byte: 0.5 gives 127.5, rounded to 128, and 1.2 gives
// 255.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// The board camera sees every cell with a cell's margin on each side.
void FitCamera(GameFieldBoard& board) {
    // Starting from 0 keeps the origin within the extents and gives a board without cells a valid
    // size.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const auto& [coordinates, cell] : board.fieldView->FieldCells()) {
        const Engine::Vector3 p = cell->GetTransform().Position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Avoids dividing by zero while the screen has no height.
    const float aspect = Engine::Screen::Height() > 0
                             ? static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height())
                             : 9.0f / 16.0f;
    // Takes the larger side of each axis, so the fit holds for a camera centred on the origin even
    // when the board is not.
    const float halfWidth = std::max(std::fabs(minX), std::fabs(maxX)) + 1.5f;
    const float halfHeight = std::max(std::fabs(minY), std::fabs(maxY)) + 1.5f;
    // The orthographic size is half the view's height, so the width is converted through the
    // aspect. With cells out to x 2 and y 3 at 9:16, the half sizes are 3.5 and 4.5; 3.5 / 0.5625
    // is about 6.22, so the width decides.
    board.boardCamera->SetOrthographicSize(std::max(halfHeight, halfWidth / aspect));
}

} // namespace

// Works on a copy, leaving the chosen level unchanged. A gem colour is added only for a target
// above 0.
std::shared_ptr<LevelConfiguration> AsPlayed(const LevelConfiguration& chosen) {
    std::vector<Chip> colors = chosen.Colors();
    if (chosen.TargetGems() > 0) colors.push_back(ChipConstants::GemChipId);
    if (chosen.TargetStarGems() > 0) colors.push_back(ChipConstants::StarGemChipId);
    if (chosen.TargetHeartGems() > 0) colors.push_back(ChipConstants::HeartGemChipId);
    auto level = std::make_shared<LevelConfiguration>(chosen, std::move(colors));
    GenericLevelConfigurationProvider generic;
    OverrideLevelConfigurationExtension::UpdateFrom(*level, generic.Get());
    return level;
}

std::shared_ptr<LevelConfiguration> FindLevel(const std::string& path, const std::string& id, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "can't read the levels file '" + path + "'";
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    const std::optional<LevelsConfiguration> levels = LevelsConfiguration::Create(text.str());
    std::shared_ptr<LevelConfiguration> level;
    // The search does not stop at a match, so the last level with a repeated id is returned.
    if (levels && levels->Levels)
        for (const auto& candidate : *levels->Levels)
            if (candidate && candidate->Id() == id) level = candidate;
    // Unparsable text, an unknown id and a level without a field all end here with the same
    // message.
    if (!level || !level->Field()) {
        error = "the levels file '" + path + "' has no level '" + id + "' with a field";
        return nullptr;
    }
    return level;
}

std::unique_ptr<Preview> Open(const std::string& path, const std::string& id, std::string& error) {
    std::shared_ptr<LevelConfiguration> level = FindLevel(path, id, error);
    // Leaves before any scene is created, so a failed lookup keeps the current scene active.
    if (!level) return nullptr;
    auto& scenes = Engine::SceneManager::Current();
    // The new scene must be active before the board is built, so that the board's objects land in
    // it.
    scenes.SetActiveScene(scenes.CreateScene("GameField"));
    auto preview = std::make_unique<Preview>(
        Preview{GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn())), level});
    preview->board.Wire(level);
    preview->board.pool->Prefill();
    preview->board.initializeGameField->Execute(preview->board.fieldView, *level);
    preview->board.setBanksPosition->Execute();
    // Comes last because the fit reads the positions of the cells created above.
    FitCamera(preview->board);
    return preview;
}

std::vector<CellMark> Marks(const Preview& preview) {
    std::vector<CellMark> marks;
    const Engine::Camera& camera = *preview.board.boardCamera;
    for (const auto& [coordinates, cell] : preview.board.fieldView->FieldCells()) {
        CellMark mark;
        mark.cell = coordinates;
        Engine::Vector3 position = cell->GetTransform().Position();
        // Opaque black remains when neither a chip nor the cell's material supplies a colour.
        Engine::Color colour{0, 0, 0, 1};
        for (const auto& chip : cell->ChipsStackView()->Chips()) { // the first is the top
            // Where the chip is drawn: its model, raised to show the stack's height.
            position = chip->Model() ? chip->Model()->GetTransform().Position() : chip->GetTransform().Position();
            mark.symbol = ChipText::ToUtf8(chip->ChipColor());
            if (const ChipColorData* data = preview.board.colorSettings->Find(chip->ChipColor())) colour = data->Color();
            // A collectible's middle shows its innermost mark (the coin's face, the gem).
            if (chip->Model())
                for (const Engine::Ref<Engine::SpriteRenderer>& part : chip->Model()->GetComponentsInChildren<Engine::SpriteRenderer>())
                    if (part && part->GetGameObject().Name() == "Mark") {
                        // Replaces the chip's configured colour; with several parts of this name,
                        // the last one visited wins.
                        colour = part->GetColor();
                        if (auto material = part->SharedMaterial()) colour = colour * material->GetColor();
                    }
            // Only the top chip matters, so the loop ends after its first pass.
            break;
        }
        // An empty symbol serves as the sign that no chip was found.
        if (mark.symbol.empty())
            if (auto renderer = cell->Renderer())
                if (auto material = renderer->SharedMaterial()) colour = material->GetColor();
        const Engine::Vector3 screen = camera.WorldToScreenPoint(position);
        mark.x = static_cast<int>(std::lround(screen.x));
        // Flips the axis from bottom-up to top-down: at a height of 1000, screen y 0 becomes row
        // 999 and y 999 becomes row 0.
        mark.y = Engine::Screen::Height() - 1 - static_cast<int>(std::lround(screen.y));
        mark.r = Channel(colour.r);
        mark.g = Channel(colour.g);
        mark.b = Channel(colour.b);
        marks.push_back(mark);
    }
    return marks;
}

} // namespace Client::Runtime::LevelPreview
