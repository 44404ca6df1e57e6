/*
 * Holds one board cell's view: it picks the cell's lock from its configuration, chooses its
 * collectible indicator and gives access to its visual parts. Initialize settles on one lock rule
 * and passes its type and number to the lock command. Several parts are made on demand, copied
 * from templates at the first request and kept in a field, so such a field may be unset until its
 * getter is called. A getter can still return an unset reference when there is neither a scene
 * part nor a template. Highlighting is announced through an event, and a listener changes the
 * material.
 */
#include "game/Sources/Runtime/Activities/GameField/CellView.h"

#include <algorithm>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombRockets.h"
#include "game/Sources/Runtime/Activities/GameField/PlayHammerEffectCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PlayPepperBombEffectCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"

namespace Client::Runtime {
namespace {

// Looks one level down only, returns the first child with that name and also finds inactive
// children. An unset parent or no match gives nullptr.
Engine::GameObject* DirectChild(const Engine::Ref<Engine::GameObject>& parent, std::string_view name) {
    if (!parent) return nullptr;
    Engine::Transform& transform = parent->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Engine::GameObject& child = transform.GetChild(i).GetGameObject();
        if (child.Name() == name) return &child;
    }
    return nullptr;
}

bool IsIndicatedCollectible(Chip chip) {
    return chip == ChipConstants::CoinChipId || ChipConstants::IsGem(chip) || ChipConstants::IsSleepingTile(chip);
}

} // namespace

CellView::CellView(const CellView& other) = default;

// Values set beforehand win. Either may stay unset: Initialize then finds no table score or takes
// 0 as the target score, and ClampPlanks logs "?" for the level.
void CellView::Inject(Engine::DiContainer& container) {
    if (!m_cellUnlockScoreTable) m_cellUnlockScoreTable = container.TryResolve<CellUnlockScoreTableConfiguration>();
    if (!m_levelConfiguration) m_levelConfiguration = container.TryResolve<LevelConfiguration>();
}

// The rules are tried in a fixed order and the first that holds wins, so a cell with ScoreToUnlock
// 50 and MovesToUnlock 3 becomes a Score lock of 50 and its moves are not stored. The RV and nest
// locks carry no number and pass 0 to the lock command.
void CellView::Initialize(const CellConfiguration& currentCellConfig, int initWoodenPlanks, int totalPepperBombs) {
    // Forgets the collectible remembered from an earlier setup, which would otherwise still pick
    // the indicator.
    m_lastCollectible = kNoCollectible;
    m_fieldCoordinates = currentCellConfig.Coordinates();
    m_lockType = CellLockType::None;
    if (totalPepperBombs != 0 && m_pepperBombsView) m_pepperBombsView->SetTotal(totalPepperBombs);

    const CellConfiguration& cell = currentCellConfig;
    int value = 0;
    // The lookup comes before the rule chain because a missing entry must let the chain go on to
    // the moves rule and those after it. The error is logged only when no score or percent rule
    // would have won anyway.
    std::optional<int> tableScore;
    if (cell.ScoreTableToUnlock && !cell.ScoreTableToUnlock->empty()) {
        tableScore = m_cellUnlockScoreTable ? m_cellUnlockScoreTable->Find(*cell.ScoreTableToUnlock) : std::nullopt;
        if (!tableScore && cell.ScoreToUnlock < 1 && cell.ScorePercentToUnlock < 1) {
            Engine::Log::Error("Cell {}: the cell-unlock score table has no score \"{}\"; the cell's next lock rule decides",
                               m_fieldCoordinates.ToString(), *cell.ScoreTableToUnlock);
        }
    }
    if (cell.ScoreToUnlock >= 1) {
        m_lockType = CellLockType::Score;
        value = m_scoreToUnlockCell = cell.ScoreToUnlock;
    } else if (cell.ScorePercentToUnlock >= 1) {
        m_lockType = CellLockType::ScorePercent;
        const int target = m_levelConfiguration ? m_levelConfiguration->TargetScore() : 0;
        value = m_scoreToUnlockCell = CellConfiguration::UnlockScorePercentToScore(cell, target);
    } else if (tableScore) {
        m_lockType = CellLockType::ScoreTable;
        value = m_scoreToUnlockCell = *tableScore;
    } else if (cell.MovesToUnlock >= 1) {
        m_lockType = CellLockType::Moves;
        value = m_movesToUnlockCell = cell.MovesToUnlock;
    } else if (cell.RVToUnlock) {
        m_lockType = CellLockType::RV;
    } else if (cell.WoodPlanks >= 1) {
        m_lockType = CellLockType::WoodPlanks;
        int planks = cell.WoodPlanks;
        int initial = initWoodenPlanks;
        ClampPlanks(planks, initial);
        value = m_woodPlanks = planks;
        m_initWoodPlanks = initial;
    } else if (cell.IsChickenOccupies) {
        m_lockType = CellLockType::ChickenNest;
    } else if (cell.IsChickenBrownOccupies) {
        m_lockType = CellLockType::ChickenNestBrown;
    } else if (cell.PepperBombs >= 1) {
        m_lockType = CellLockType::PepperBombs;
        if (m_pepperBombsView) {
            m_pepperBombsView->Current()->SetValue(cell.PepperBombs);
            value = m_pepperBombsView->Current()->Value();
            MakePepperBombRockets(value);
        } else {
            value = cell.PepperBombs;
        }
    }
    if (m_lockType != CellLockType::None && m_lockCellCommand) m_lockCellCommand->Execute(m_lockType, value);
}

// The planks views exist for 1 to 3 planks; the counts come from the level file and from
// remote level data, so anything else is held to that range.
void CellView::ClampPlanks(int& planks, int& initial) const {
    // The initial count is held at or above the current one, which also keeps the second clamp's
    // lower bound within its upper one. With a limit of 3, planks 5 of 2 become 3 of 3, and 2 of 1
    // become 2 of 2.
    const int heldPlanks = std::clamp(planks, 1, kMaxWoodNum);
    const int heldInitial = std::clamp(initial, heldPlanks, kMaxWoodNum);
    if (heldPlanks == planks && heldInitial == initial) return;
    const std::string level = m_levelConfiguration && m_levelConfiguration->Id() ? *m_levelConfiguration->Id() : "?";
    Engine::Log::Warning("Level {}, cell {}: {} planks of {} at the start are outside 1..{}; using {} of {}", level,
                         m_fieldCoordinates.ToString(), planks, initial, kMaxWoodNum, heldPlanks, heldInitial);
    planks = heldPlanks;
    initial = heldInitial;
}

// Picks the indicator for the collectible nearest the top of the stack, or for the last one seen
// when the stack holds none. Its kind must also have a target of at least 1 in the level. With a
// gem as the topmost collectible and TargetGems 0, the coin indicator is returned as the fallback.
Engine::Ref<UpdateCollectibleIndicatorCommand> CellView::UpdateCollectibleIndicatorCommand() {
    Chip found = kNoCollectible;
    if (m_stackView) {
        for (const Engine::Ref<ChipView>& chip : m_stackView->Chips()) { // top first
            if (IsIndicatedCollectible(chip->ChipColor())) {
                found = chip->ChipColor();
                break;
            }
        }
    }
    if (found != kNoCollectible) m_lastCollectible = found;
    const LevelConfiguration* level = m_levelConfiguration.get();
    const auto matches = [&](Chip symbol) { return found == symbol || m_lastCollectible == symbol; };
    if (level) {
        using Getter = const Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand>& (CellView::*)();
        // The getters are stored as member pointers and called for the chosen rule only, so the
        // parts of the other kinds are not copied needlessly.
        const struct {
            int target;
            Chip symbol;
            Getter command;
        } rules[] = {
            {level->TargetCoins(), ChipConstants::CoinChipId, &CellView::UpdateCoinIndicatorCommand},
            {level->TargetGems(), ChipConstants::GemChipId, &CellView::UpdateGemIndicatorCommand},
            {level->TargetHeartGems(), ChipConstants::HeartGemChipId, &CellView::UpdateHeartGemIndicatorCommand},
            {level->TargetStarGems(), ChipConstants::StarGemChipId, &CellView::UpdateStarGemIndicatorCommand},
            {level->TargetSleepingTile(), ChipConstants::SleepingChipId, &CellView::UpdateSleepingTileIndicatorCommand},
        };
        for (const auto& rule : rules) {
            if (rule.target >= 1 && matches(rule.symbol)) {
                m_lastCollectible = rule.symbol;
                return (this->*rule.command)();
            }
        }
    }
    return UpdateCoinIndicatorCommand();
}

// The copy becomes a child of this cell and takes the template's exact name. An unset template
// gives nullptr, which the callers test for.
Engine::GameObject* CellView::CopyPart(const Engine::Ref<Engine::GameObject>& part) {
    if (!part) return nullptr;
    Engine::GameObject& made = Engine::GameObject::Instantiate(*part, &GetTransform());
    made.SetName(part->Name());
    return &made;
}

const Engine::Ref<Engine::GameObject>& CellView::WoodenPlanks() {
    if (!m_woodenPlanks && m_partTemplates) MakeWoodenPlanks();
    return m_woodenPlanks;
}

// Needs m_partTemplates set, which WoodenPlanks tests. The plank views are taken from the direct
// children in child order and given to the commands that work on planks.
void CellView::MakeWoodenPlanks() {
    Engine::GameObject* made = CopyPart(m_partTemplates->woodenPlanks);
    if (!made) return;
    m_woodenPlanks = *made;
    std::vector<Engine::Ref<WoodPlanksView>> views;
    for (int i = 0; i < made->ChildCount(); ++i)
        if (auto view = made->GetChild(i).GetComponent<WoodPlanksView>()) views.push_back(std::move(view));
    // A command whose list is already filled keeps its own views. The last assignment moves the
    // list, so a further user has to come before it.
    if (m_lockCellCommand && m_lockCellCommand->m_woodViews.empty()) m_lockCellCommand->m_woodViews = views;
    if (m_removeWoodPlanksCommand && m_removeWoodPlanksCommand->m_initialWoodViews.empty())
        m_removeWoodPlanksCommand->m_initialWoodViews = views;
    if (m_showCellWoodPlanksPreviewCommand && m_showCellWoodPlanksPreviewCommand->m_initialWoodViews.empty())
        m_showCellWoodPlanksPreviewCommand->m_initialWoodViews = std::move(views);
}

const Engine::Ref<ShowCellWoodPlanksPreviewCommand>& CellView::ShowCellWoodPlanksPreviewCommand() {
    // Called for its effect: it makes the planks if needed, so the command has its views before a
    // caller runs it.
    WoodenPlanks();
    return m_showCellWoodPlanksPreviewCommand;
}

// The field is the member the getter returns, so the new view is kept there. The lock command gets
// the same view unless it already has one.
void CellView::MakeNest(Engine::Ref<Client::Runtime::ChickenNestView>& field, bool brown) {
    Engine::GameObject* made = CopyPart(brown ? m_partTemplates->chickenNestBrown : m_partTemplates->chickenNest);
    if (!made) return;
    field = made->GetComponent<Client::Runtime::ChickenNestView>();
    if (!m_lockCellCommand) return;
    auto& lockField = brown ? m_lockCellCommand->m_chickenNestBrownView : m_lockCellCommand->m_chickenNestView;
    if (!lockField) lockField = field;
}

// Must be called with m_pepperBombsView set. The rockets are copied on the first call, and a later
// call only fits them to the new count.
void CellView::MakePepperBombRockets(int count) {
    if (!m_partTemplates || !m_partTemplates->pepperBombRockets) return;
    if (!m_pepperBombRockets) {
        if (m_pepperBombsView->PepperBombsLaunchCommand()) return; // the scene's own rockets
        Engine::GameObject& made = Engine::GameObject::Instantiate(*m_partTemplates->pepperBombRockets, &m_pepperBombsView->GetTransform());
        made.SetName(m_partTemplates->pepperBombRockets->Name());
        m_pepperBombRockets = made;
    }
    PepperBombRockets::Fit(*m_pepperBombRockets, *this, count);
}

const Engine::Ref<ChickenNestView>& CellView::ChickenNestView() {
    if (!m_chickenNestView && m_partTemplates) MakeNest(m_chickenNestView, false);
    return m_chickenNestView;
}

const Engine::Ref<ChickenNestView>& CellView::ChickenNestBrownView() {
    if (!m_chickenNestBrownView && m_partTemplates) MakeNest(m_chickenNestBrownView, true);
    return m_chickenNestBrownView;
}

const Engine::Ref<PlayHammerEffectCommand>& CellView::PlayHammerEffectCommand() {
    if (!m_playHammerEffectCommand && m_partTemplates) {
        if (Engine::GameObject* made = CopyPart(m_partTemplates->hammerBreak)) {
            // The type is written in full because inside the class the plain name means this
            // member function.
            m_playHammerEffectCommand = made->GetComponent<Client::Runtime::PlayHammerEffectCommand>();
            // A template cannot know which cell it will serve, so the copy is given this one.
            if (m_playHammerEffectCommand) m_playHammerEffectCommand->m_cellView = Engine::Ref<CellView>(*this);
        }
    }
    return m_playHammerEffectCommand;
}

const Engine::Ref<PlayPepperBombEffectCommand>& CellView::PlayPepperBombEffectCommand() {
    if (!m_playPepperBombEffectCommand && m_partTemplates) {
        if (Engine::GameObject* made = CopyPart(m_partTemplates->pepperBombBreak)) {
            m_playPepperBombEffectCommand = made->GetComponent<Client::Runtime::PlayPepperBombEffectCommand>();
            if (m_playPepperBombEffectCommand) m_playPepperBombEffectCommand->m_cellView = Engine::Ref<CellView>(*this);
        }
    }
    return m_playPepperBombEffectCommand;
}

// The shared body of the indicator getters: field is the cached reference and part names the
// template to copy. A field already set is returned as it is, and without templates it may stay
// unset.
const Engine::Ref<UpdateCollectibleIndicatorCommand>& CellView::Indicator(
    Engine::Ref<Client::Runtime::UpdateCollectibleIndicatorCommand>& field, Engine::Ref<Engine::GameObject> CellPartTemplates::*part) {
    if (!field && m_partTemplates) {
        if (Engine::GameObject* made = CopyPart((*m_partTemplates).*part)) {
            field = made->GetComponent<Client::Runtime::UpdateCollectibleIndicatorCommand>();
            if (field && !field->m_chipsStackView) field->m_chipsStackView = m_stackView;
        }
    }
    return field;
}

const Engine::Ref<UpdateCollectibleIndicatorCommand>& CellView::UpdateCoinIndicatorCommand() {
    return Indicator(m_updateCoinIndicatorCommand, &CellPartTemplates::coinIndicator);
}
const Engine::Ref<UpdateCollectibleIndicatorCommand>& CellView::UpdateGemIndicatorCommand() {
    return Indicator(m_updateGemIndicatorCommand, &CellPartTemplates::gemIndicator);
}
const Engine::Ref<UpdateCollectibleIndicatorCommand>& CellView::UpdateHeartGemIndicatorCommand() {
    return Indicator(m_updateHeartGemIndicatorCommand, &CellPartTemplates::heartGemIndicator);
}
const Engine::Ref<UpdateCollectibleIndicatorCommand>& CellView::UpdateStarGemIndicatorCommand() {
    return Indicator(m_updateStarGemIndicatorCommand, &CellPartTemplates::starGemIndicator);
}
const Engine::Ref<UpdateCollectibleIndicatorCommand>& CellView::UpdateSleepingTileIndicatorCommand() {
    return Indicator(m_updateSleepingTileIndicatorCommand, &CellPartTemplates::sleepingTileIndicator);
}

// A repeated value raises no event. The field is written first, so a listener that sets the same
// value again returns at once and does not loop.
void CellView::SetHighlighted(bool highlighted) {
    if (m_highlighted == highlighted) return;
    m_highlighted = highlighted;
    m_highlight.event.Invoke(highlighted);
}

// Found by name and cached, so renaming the CellModel object would make this return an unset
// reference. A failed search is repeated at the next call.
Engine::Ref<Engine::Renderer> CellView::Renderer() {
    if (!m_renderer) {
        if (Engine::GameObject* model = DirectChild(m_cellContent, "CellModel"))
            m_renderer = model->GetComponent<Engine::Renderer>();
    }
    return m_renderer;
}

Engine::Ref<Effects::Effect<>> CellView::UnlockEffect() {
    if (!m_unlockEffect) {
        if (Engine::GameObject* child = DirectChild(m_cellContent, "RemoveLockedSequence"))
            m_unlockEffect = child->GetComponent<Effects::Effect<>>();
    }
    return m_unlockEffect;
}

// The child object serves as a carrier of the material on its renderer. Without it the result is
// null, which the highlight tree passes on to the cell's renderer.
std::shared_ptr<Engine::Material> CellView::HighlightMaterial() {
    if (!m_highlightMaterial) {
        if (Engine::GameObject* child = DirectChild(m_cellContent, "HighlightMaterial"))
            if (auto renderer = child->GetComponent<Engine::Renderer>()) m_highlightMaterial = renderer->SharedMaterial();
    }
    return m_highlightMaterial;
}

// A clone's copied references still point at the source cell's objects until they are remapped. A
// new field that refers to an object under the cell needs its line here, or the clone would go on
// using the source's part.
void CellView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_stackView);
    map.Remap(m_lockCellCommand);
    map.Remap(m_unlockCellCommand);
    map.Remap(m_showFlyChipsEffectCommand);
    map.Remap(m_removeWoodPlanksCommand);
    map.Remap(m_showChipCollectCommand);
    map.Remap(m_showGemCollectCommand);
    map.Remap(m_showHeartGemCollectCommand);
    map.Remap(m_showStarGemCollectCommand);
    map.Remap(m_playSleepingTileReward);
    map.Remap(PlayStarGemReward);
    map.Remap(PlayHeartGemReward);
    map.Remap(PlayRegularGemReward);
    map.Remap(m_collider);
    map.Remap(m_goldenChipAppearanceEffect);
    map.Remap(m_playHammerEffectCommand);
    map.Remap(m_playPepperBombEffectCommand);
    map.Remap(m_startSwapEffect);
    map.Remap(m_endSwapEffect);
    map.Remap(m_updateCoinIndicatorCommand);
    map.Remap(m_updateGemIndicatorCommand);
    map.Remap(m_updateHeartGemIndicatorCommand);
    map.Remap(m_updateStarGemIndicatorCommand);
    map.Remap(m_updateSleepingTileIndicatorCommand);
    map.Remap(m_hideGoldenPillarEffect);
    map.Remap(m_woodenPlanks);
    map.Remap(m_showCellWoodPlanksPreviewCommand);
    map.Remap(m_cellContentParent);
    map.Remap(m_chickenNestView);
    map.Remap(m_chickenNestBrownView);
    map.Remap(m_pepperBombsView);
    map.Remap(m_hideCollectibleIndicatorsCommand);
    map.Remap(m_renderer);
    map.Remap(m_cellContent);
    map.Remap(m_unlockEffect);
    map.Remap(m_pepperBombRockets);
}

} // namespace Client::Runtime
