#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"

#include <string>

#include "engine/Media/Collider.h"
#include "engine/Render/Material.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Sources/Runtime/Activities/GameField/CellHighlightRunner.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipTemplates.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldConstants.h"
#include "game/Sources/Runtime/Activities/GameField/GameLayers.h"
#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"

namespace Client::Runtime {
namespace {

using Engine::GameObject;

GameObject& Child(const std::string& name, GameObject& parent, bool active = true) {
    GameObject& child = GameObject::Create(name, &parent.GetTransform());
    child.SetActive(active);
    return child;
}

Engine::SpriteRenderer& AddHexagon(GameObject& object, float radius, Engine::Color color) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Engine::Sprite::CreateRegularPolygon(6, radius, 0.0f, object.Name()));
    renderer.SetColor({1, 1, 1, 1}); // the look is the material's
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Sprites/Default"), object.Name());
    material->SetColor(color);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

Engine::Ref<UpdateCollectibleIndicatorCommand> AddIndicator(GameObject& cell, const char* name, Chip symbol,
                                                            const Engine::Ref<ChipsStackView>& stack) {
    GameObject& holder = Child(std::string("Indicator ") + name, cell);
    GameObject& pillar = Child("Pillar", holder, false);
    auto& command = holder.AddComponent<UpdateCollectibleIndicatorCommand>();
    command.m_collectibleSymbol = symbol;
    command.m_chipsStackView = stack;
    command.m_pillarObject = pillar.GetTransform();
    return command;
}

// The cell template: hexagon collider on the "Cell" layer, the stack, the commands.
Engine::Ref<CellView> BuildCellTemplate(GameObject& parent) {
    GameObject& cellObject = Child("CellTemplate", parent, false);
    auto& cell = cellObject.AddComponent<CellView>();
    GameObject& stackObject = Child("Stack", cellObject);
    ChipsStackView& stack = ChipsStackView::AddTo(stackObject);
    GameObject& colliderObject = Child("Collider", cellObject);
    colliderObject.SetLayer(GameLayers::kCell);
    auto& prism = colliderObject.AddComponent<Engine::PrismCollider>();
    prism.SetRegularPolygon(6, GameFieldConstants::CellSideSize, 0.0f);
    prism.SetDepth(0.2f);
    GameObject& content = Child("ContentParent", cellObject);
    GameObject& planks = Child("WoodenPlanks", cellObject, false);
    auto& lock = cellObject.AddComponent<LockCellCommand>();
    lock.m_cellView = cell;
    auto& unlock = cellObject.AddComponent<UnlockCellCommand>();
    unlock.m_cellView = cell;
    auto& bombs = cellObject.AddComponent<PepperBombsView>();
    auto& hide = cellObject.AddComponent<HideCollectibleIndicatorsCommand>();
    cellObject.AddComponent<CellHighlightRunner>().m_cellView = cell;
    cell.m_stackView = stack;
    cell.m_lockCellCommand = lock;
    cell.m_unlockCellCommand = unlock;
    cell.m_collider = prism;
    cell.m_cellContentParent = content.GetTransform();
    cell.m_woodenPlanks = planks;
    cell.m_pepperBombsView = bombs;
    cell.m_hideCollectibleIndicatorsCommand = hide;
    cell.m_updateCoinIndicatorCommand = AddIndicator(cellObject, "Coin", ChipConstants::CoinChipId, stack);
    cell.m_updateGemIndicatorCommand = AddIndicator(cellObject, "Gem", ChipConstants::GemChipId, stack);
    cell.m_updateHeartGemIndicatorCommand = AddIndicator(cellObject, "HeartGem", ChipConstants::HeartGemChipId, stack);
    cell.m_updateStarGemIndicatorCommand = AddIndicator(cellObject, "StarGem", ChipConstants::StarGemChipId, stack);
    cell.m_updateSleepingTileIndicatorCommand =
        AddIndicator(cellObject, "SleepingTile", ChipConstants::SleepingChipId, stack);
    return cell;
}

// The default cell look: a grey hexagon, the highlight material and the lock objects.
Engine::Ref<GameObject> BuildContentTemplate(GameObject& parent) {
    GameObject& content = Child("CellContentTemplate", parent, false);
    GameObject& model = Child("CellModel", content);
    model.GetTransform().SetLocalPosition({0, 0, 0.05f});
    AddHexagon(model, 0.95f * GameFieldConstants::CellSideSize, {0.32f, 0.34f, 0.38f, 1});
    GameObject& highlight = Child("HighlightMaterial", content, false);
    AddHexagon(highlight, 0.95f * GameFieldConstants::CellSideSize, {0.55f, 0.75f, 0.95f, 1});
    for (const char* lock : {"ScoreLocked", "MovesLocked", "RVLocked"}) Child(lock, content, false);
    return content;
}

} // namespace

GameFieldBoard GameFieldBoard::Build(std::shared_ptr<ChipColorSettings> colors, std::shared_ptr<ActivityNameProperty> activity) {
    GameLayers::Register();
    GameFieldBoard board;
    GameObject& root = GameObject::Create("GameFieldBoard");
    board.root = root;
    board.colorSettings = std::move(colors);

    GameObject& panel = Child("CellsPanel", root);
    board.cellsPanel = panel.GetTransform();
    GameObject& cells = Child("Cells", panel);
    board.cellsParent = cells.GetTransform();
    auto& view = cells.AddComponent<GameFieldView>();
    view.m_cellsParent = cells.GetTransform();
    board.fieldView = view;

    GameObject& banks = Child("Banks", root);
    banks.GetTransform().SetLocalPosition({0, -8, 0});
    board.banks = banks.GetTransform();

    GameObject& camera = Child("BoardCamera", root);
    camera.GetTransform().SetPosition({0, 0, -20});
    auto& boardCamera = camera.AddComponent<Engine::Camera>();
    boardCamera.SetOrthographic(true);
    boardCamera.SetOrthographicSize(10);
    boardCamera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
    boardCamera.SetBackgroundColor({0.08f, 0.09f, 0.12f, 1});
    board.boardCamera = boardCamera;
    GameObject& ui = Child("InterfaceCamera", root);
    auto& interfaceCamera = ui.AddComponent<Engine::Camera>();
    interfaceCamera.SetOrthographic(true);
    interfaceCamera.SetClearFlags(Engine::CameraClearFlags::Depth);
    interfaceCamera.SetDepth(1);
    interfaceCamera.SetCullingMask(1 << 5); // the interface's own layer only
    board.interfaceCamera = interfaceCamera;

    GameObject& templates = Child("Templates", root, false);
    if (board.colorSettings) ChipTemplates::Build(templates.GetTransform(), *board.colorSettings, std::move(activity));
    board.cellTemplate = BuildCellTemplate(templates);
    board.cellContentTemplate = BuildContentTemplate(templates);

    GameObject& poolObject = Child("ChipsPool", root);
    GameObject& idle = Child("IdleChips", poolObject, false);
    auto& pool = poolObject.AddComponent<ChipsPool>();
    pool.m_parent = idle.GetTransform();
    pool.SetColorSettings(board.colorSettings);
    board.pool = pool;
    board.despawnParent = Child("DespawnParent", root).GetTransform();

    GameObject& commands = Child("GameFieldCommands", root);
    auto& initialize = commands.AddComponent<InitializeGameFieldCommand>();
    initialize.m_cellsPanel = panel.GetTransform();
    board.initializeGameField = initialize;
    auto& banksPosition = commands.AddComponent<SetBanksPositionCommand>();
    banksPosition.m_cellsPanel = panel.GetTransform();
    banksPosition.m_banksTransform = banks.GetTransform();
    board.setBanksPosition = banksPosition;
    auto& installer = commands.AddComponent<GameFieldInstaller>();
    installer.m_cellTemplate = board.cellTemplate;
    installer.m_cellContentTemplate = board.cellContentTemplate;
    installer.m_gameFieldView = view;
    installer.m_chipsPool = pool;
    board.installer = installer;
    return board;
}

void GameFieldBoard::Wire(std::shared_ptr<const LevelConfiguration> level,
                          std::shared_ptr<const CellUnlockScoreTableConfiguration> scoreTable) {
    cellTemplate->m_levelConfiguration = level;
    cellTemplate->m_cellUnlockScoreTable = std::move(scoreTable);
    auto sizes = std::make_shared<CalculateGameBoardSize>();
    initializeGameField->m_cellsFactory = std::make_shared<CellsFactory>(cellTemplate, cellContentTemplate, nullptr);
    initializeGameField->m_spawnChipsCommand = std::make_shared<SpawnChipsCommand>(pool);
    initializeGameField->m_calculateGameBoardSize = sizes;
    initializeGameField->m_gameLevelConfiguration = std::move(level);
    setBanksPosition->m_calculateGameBoardSize = sizes;
}

} // namespace Client::Runtime
