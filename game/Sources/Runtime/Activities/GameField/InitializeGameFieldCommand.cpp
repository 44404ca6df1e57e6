/*
 * Turns a level's cell list into placed cell views. Execute first measures how far the grid
 * reaches on each side, then creates, fills and initializes one view per cell, taking plank counts
 * from a save where one matches. After that it shifts the panel in steps, reading the views' world
 * positions again after a move because the next correction depends on them. Chips go in before a
 * view is initialized, and a filled board is handed over once the panel has its final place.
 */
#include "game/Sources/Runtime/Activities/GameField/InitializeGameFieldCommand.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/CollectibleChipView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldConstants.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::Runtime {
namespace {

constexpr float kSide = GameFieldConstants::CellSideSize;
// Height of a flat-topped hexagon: 0.86602545 is half the square root of three, so a side of 1
// gives about 1.732.
constexpr float kCellHeight = 2.0f * kSide * 0.86602545f;

bool IsCollectibleWithFakeModel(Chip chip) {
    return chip == ChipConstants::CoinChipId || ChipConstants::IsGem(chip);
}

// Has to match the names in the save character for character; column 3, row -2 becomes "3.-2".
std::string PlanksKey(int x, int y) {
    std::string key = std::to_string(x);
    return key.append(".").append(std::to_string(y));
}

// Starts inverted so that the first view replaces all four bounds. With no views the infinities
// remain, which is why Execute returns before measuring an empty board.
struct Extents {
    float minX = std::numeric_limits<float>::infinity(), maxX = -std::numeric_limits<float>::infinity();
    float minY = std::numeric_limits<float>::infinity(), maxY = -std::numeric_limits<float>::infinity();
};

Extents WorldExtents(const std::vector<Engine::Ref<CellView>>& views) {
    Extents e;
    for (const auto& view : views) {
        const Engine::Vector3 p = view->GetTransform().Position();
        e.minX = std::min(e.minX, p.x);
        e.maxX = std::max(e.maxX, p.x);
        e.minY = std::min(e.minY, p.y);
        e.maxY = std::max(e.maxY, p.y);
    }
    return e;
}

// The preset chips of a cell, bottom first, from the pool; a symbol the pool can't make is
// logged and left out so that one bad chip does not fail the board.
bool PlacePreset(const CellConfiguration& cell, CellView& view, ISpawnChipsCommand& spawn, const LevelConfiguration& level) {
    bool collectible = false;
    ChipsStackView& stack = *view.ChipsStackView();
    for (Chip symbol : *cell.Preset) {
        Engine::Ref<ChipView> chip;
        try {
            chip = spawn.Execute(symbol);
        } catch (const std::exception& error) {
            Engine::Log::Error("Level {}: the chip '{}' of the cell {} can't be made ({}); the board is built without it",
                               level.Id().value_or(""), ChipText::ToUtf8(symbol), cell.Coordinates().ToString(), error.what());
            continue;
        }
        chip->GetTransform().SetParent(&stack.GetTransform(), true);
        chip->GetTransform().SetPosition(stack.NextChipPosition());
        stack.PushChipCommand()->Execute(chip);
        collectible = collectible || IsCollectibleWithFakeModel(symbol);
    }
    return collectible;
}

// A buried coin or gem shows the chip directly above it; one on top keeps its own look.
void DressCollectibles(ChipsStackView& stack) {
    // Holds the material of the chip visited just before, so the loop relies on Chips() running
    // from the top down; the first chip finds it null and is not dressed.
    std::shared_ptr<Engine::Material> above;
    for (const Engine::Ref<ChipView>& chip : stack.Chips()) {
        if (IsCollectibleWithFakeModel(chip->ChipColor()) && above) {
            if (auto collectible = chip->GetComponent<CollectibleChipView>()) collectible->SetFakeMaterial(above);
        }
        above = chip->ChipMaterial();
    }
}

} // namespace

// Fills members that are still unset, so a dependency assigned beforehand wins over the container.
// Execute can do without the save command, size calculator and level configuration, but the cells
// factory, and for preset chips the spawn command, must be present.
void InitializeGameFieldCommand::Inject(Engine::DiContainer& container) {
    if (!m_cellsFactory) m_cellsFactory = container.TryResolve<ICellsFactory>();
    if (!m_spawnChipsCommand) m_spawnChipsCommand = container.TryResolve<ISpawnChipsCommand>();
    if (!m_calculateGameBoardSize) m_calculateGameBoardSize = container.TryResolve<CalculateGameBoardSize>();
    if (!m_loadGameSaveCommand) m_loadGameSaveCommand = container.TryResolve<ILoadGameSaveCommand>();
    if (!m_gameLevelConfiguration) m_gameLevelConfiguration = container.TryResolve<LevelConfiguration>();
}

Engine::Vector3 InitializeGameFieldCommand::CalculateHexagonPosition(std::array<int, 2> position, float cellsYOffset) {
    const auto [x, y] = position;
    const float column = static_cast<float>(x) * 3.0f * 0.5f;
    const float row = (x & 1) ? static_cast<float>(y) + 0.5f : static_cast<float>(y);
    return {kSide * column, cellsYOffset + kCellHeight * row, 0.0f};
}

int InitializeGameFieldCommand::GetCellsCountInWidth(std::span<const CellConfiguration* const> cells) {
    int width = 0;
    for (const CellConfiguration* cell : cells) width = std::max(width, std::abs((*cell->Position)[0]));
    return width;
}

// The half-cell lift of odd columns lengthens the upper half and not the lower one: [1, 2] counts
// as 3, [1, -2] as 2.
int InitializeGameFieldCommand::GetCellsCountInHeight(std::span<const CellConfiguration* const> cells) {
    int height = 0;
    for (const CellConfiguration* cell : cells) {
        const auto [x, y] = *cell->Position;
        height = std::max(height, (y >= 1 && (x & 1)) ? std::abs(y) + 1 : std::abs(y));
    }
    return height;
}

void InitializeGameFieldCommand::Execute(Engine::Ref<GameFieldView> fieldView, LevelConfiguration level) {
    if (!level.Field()) throw Engine::ArgumentError("The level has no field to build.");
    const std::vector<CellConfiguration>& cells = level.Field()->Cells();
    std::vector<const CellConfiguration*> right, left, up, down;
    for (const CellConfiguration& cell : cells) {
        if (!cell.Position) throw Engine::FormatError("A cell of the level has no position.");
        const auto [x, y] = *cell.Position;
        // Column 0 goes into both halves, where it adds a width of 0; row 0 goes into neither the
        // upper nor the lower list.
        if (x >= 0) right.push_back(&cell);
        if (x <= 0) left.push_back(&cell);
        if (y > 0) up.push_back(&cell);
        if (y < 0) down.push_back(&cell);
    }
    const int rightExtent = GetCellsCountInWidth(right), leftExtent = GetCellsCountInWidth(left);
    const int upExtent = GetCellsCountInHeight(up), downExtent = GetCellsCountInHeight(down);
    // The grid is lowered half a side when the upper half reaches at least one row further: 3 up
    // and 2 down gives -0.5 sides, 2 and 2 gives 0.
    const float cellsYOffset = upExtent - downExtent < 1 ? 0.0f : -0.5f * kSide;

    const std::shared_ptr<const SavedLevelConfiguration> saved =
        m_loadGameSaveCommand ? m_loadGameSaveCommand->Execute(level) : nullptr;
    // Pepper bombs are read from the injected level when there is one, whereas cells, planks and
    // rotation come from the argument.
    const LevelConfiguration& sceneLevel = m_gameLevelConfiguration ? *m_gameLevelConfiguration : level;
    const float rotation = level.GameBoardRotation();
    Engine::Transform* cellsParent = fieldView->CellsParent().Get();

    std::vector<Engine::Ref<CellView>> views;
    views.reserve(cells.size());
    for (const CellConfiguration& cell : cells) {
        // Made under the cells parent, so its behaviours awake in the board's scene and the
        // cell is not moved there afterwards.
        Engine::Ref<CellView> view = m_cellsFactory->Create(cellsParent);
        if (cell.Preset && !cell.Preset->empty() && PlacePreset(cell, *view, *m_spawnChipsCommand, level))
            DressCollectibles(*view->ChipsStackView());
        const auto [x, y] = *cell.Position;
        int initialPlanks = cell.WoodPlanks;
        // A flag decides and not the count itself, so a saved 0 is kept instead of being replaced
        // by the level's planks.
        bool fromSave = false;
        if (saved) {
            const std::string key = PlanksKey(x, y);
            for (const auto& [name, count] : saved->InitWoodenPlanks) {
                if (name == key) {
                    initialPlanks = count;
                    fromSave = true;
                    break;
                }
            }
        }
        if (!fromSave) initialPlanks = FieldConfigurationExtensions::GetCellConfigurationByPosition(*level.Field(), {x, y}).WoodPlanks;
        int pepperBombs = 0;
        if (sceneLevel.Field()) {
            for (const CellConfiguration& own : sceneLevel.Field()->Cells()) {
                if (own.Position && (*own.Position)[0] == x && (*own.Position)[1] == y) {
                    pepperBombs = own.PepperBombs;
                    break;
                }
            }
        }
        view->Initialize(cell, initialPlanks, pepperBombs);
        Engine::Transform& transform = view->GetTransform();
        if (transform.Parent() != cellsParent) transform.SetParent(cellsParent, false);
        // Minus the board rotation cancels the turn the panel gets further down: a panel at 30
        // degrees and a cell at -30 leave the cell upright.
        transform.SetLocalPositionAndRotation(CalculateHexagonPosition({x, y}, cellsYOffset),
                                              Engine::Quaternion::Euler({0.0f, 0.0f, -rotation}));
        views.push_back(std::move(view));
    }
    if (views.empty()) {
        fieldView->Initialize(views);
        return;
    }

    const int maxLevelSize = m_calculateGameBoardSize ? m_calculateGameBoardSize->Execute(views) : 0;
    const Extents before = WorldExtents(views);
    const double s = kSide, h = kCellHeight;
    const int horizontal = CalculateGameBoardSize::TruncateToInt(
        0.1 + ((std::fabs(static_cast<double>(before.minX)) + std::fabs(static_cast<double>(before.maxX)) + 2 * s) / 1.5) * s);
    // Centres 3.5 cell heights apart give 3.5 + 1.5 + 0.1 = 5.1, truncated to 5; the 0.1 keeps a
    // sum that rounding left just under 5 from dropping to 4.
    const int vertical = CalculateGameBoardSize::TruncateToInt(
        (static_cast<double>(before.maxY) - static_cast<double>(before.minY) + 1.5 * h) / h + 0.1);

    float c = 0.0f;
    for (const YOffsetParameter& parameter : m_yOffsetParameters) {
        if (parameter.LevelMaxSize == maxLevelSize) {
            c = parameter.YOffset;
            break;
        }
    }
    // A board that reaches further left is pushed right, and the reverse: 4 left and 3 right gives
    // +0.5 sides.
    const float b = rightExtent == leftExtent ? 0.0f : (leftExtent > rightExtent ? 0.5f * kSide : -0.5f * kSide);
    Engine::Transform& panel = *m_cellsPanel;
    panel.SetLocalPosition({b, c, 0.0f});
    panel.SetEulerAngles({0.0f, 0.0f, rotation});

    // Marks where [0, 0] lies, even if the level has no such cell. Its world height is read after
    // the panel has been moved and turned, since both can change it.
    Engine::GameObject& centre = Engine::GameObject::Create("CenterPointer", cellsParent);
    centre.GetTransform().SetLocalPosition(CalculateHexagonPosition({0, 0}, cellsYOffset));
    const float centreY = centre.GetTransform().Position().y;

    const Extents placed = WorldExtents(views);
    // The 0.1 margin keeps rounding noise from counting as an imbalance. A top of 5 against a
    // bottom of 4 lowers the board by half a side; a bottom longer by more than the margin raises
    // it.
    const float top = std::fabs(placed.maxY - centreY), bottom = std::fabs(centreY - placed.minY);
    if (top - bottom > 0.1f) c -= 0.5f * kSide;
    else if (vertical - horizontal == 1 || bottom - top > 0.1f) c += 0.5f * kSide;
    panel.SetLocalPosition({b, c, 0.0f});

    // Measured again after the last vertical move. Centres from -4 to 6 give reaches of 4 and 6,
    // so the panel moves by -1 in world space and the centres span -5 to 5.
    const Extents shifted = WorldExtents(views);
    const float leftReach = std::fabs(shifted.minX), rightReach = std::fabs(shifted.maxX);
    if (leftReach != rightReach) {
        Engine::Vector3 position = panel.Position();
        position.x += (leftReach - rightReach) * 0.5f;
        panel.SetPosition(position);
    }
    fieldView->Initialize(views);
}

} // namespace Client::Runtime
