/*
 * Picks a hand slot and a free board cell for the player's next move and draws a curved arrow
 * between them. Execute wraps Run in a cancellation scope; Run waits for the board, chooses the
 * pair, stores it in the fields and calls DrawLine, which reads the two end points from there. The
 * stored pair, the start cell and the priority flag outlive a call and steer the next one. Since
 * Run is suspended many times, board state is read again after waits, and the component is checked
 * before its fields are used.
 */
#include "game/Sources/Runtime/Activities/GameField/Tutorials/CreateOnBoardingTutorialLineCommand.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Math/Random.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/Delay.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"

namespace Client::Runtime {

namespace {

using namespace std::chrono_literals;

// Depth first under `transform`, the transform itself included.
Engine::Ref<Engine::Transform> FindUnder(Engine::Transform& transform, std::string_view name) {
    if (transform.GetGameObject().Name() == name) return Engine::Ref<Engine::Transform>(&transform);
    // A match deep inside an earlier child beats a later sibling: with A holding a nested "Cells"
    // and B being named "Cells", the nested one is returned.
    for (int i = 0, n = transform.ChildCount(); i < n; ++i)
        if (Engine::Ref<Engine::Transform> found = FindUnder(transform.GetChild(i), name)) return found;
    return {};
}

// The first object of that name in the loaded scenes, in scene order.
Engine::Ref<Engine::Transform> FindByName(std::string_view name) {
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    for (int i = 0, n = scenes.SceneCount(); i < n; ++i)
        for (const Engine::Ref<Engine::GameObject>& root : scenes.GetSceneAt(i).GetRootGameObjects())
            if (root)
                if (Engine::Ref<Engine::Transform> found = FindUnder(root->GetTransform(), name)) return found;
    return {};
}

// Adds the views in pre-order, each before those nested under it, and goes on below a match. The
// parent's own view is not included.
template <typename TView>
void CollectViews(Engine::Transform& parent, std::vector<Engine::Ref<TView>>& views) {
    for (int i = 0, n = parent.ChildCount(); i < n; ++i) {
        Engine::Transform& child = parent.GetChild(i);
        if (Engine::Ref<TView> view = child.GetGameObject().GetComponent<TView>()) views.push_back(view);
        CollectViews(child, views);
    }
}

// The views below `parent` in hierarchy order (a slot's view sits on a holder of its own).
template <typename TView>
std::vector<Engine::Ref<TView>> ChildViews(const Engine::Ref<Engine::Transform>& parent) {
    // An empty parent gives an empty list, not an error.
    std::vector<Engine::Ref<TView>> views;
    if (parent) CollectViews(*parent, views);
    return views;
}

// A missing stack counts as empty, so callers need no null test of their own.
int Chips(const Engine::Ref<ChipsStackView>& stack) { return stack ? stack->ChipsCount() : 0; }

// The result is empty for a missing stack and also for one whose chip references are all gone,
// even if its count says otherwise.
std::optional<Chip> TopChip(const Engine::Ref<ChipsStackView>& stack) {
    if (!stack) return std::nullopt;
    for (const Engine::Ref<ChipView>& chip : stack->Chips()) // top first
        if (chip) return chip->ChipColor();
    return std::nullopt;
}

// A locked cell is not free even when it holds no chips, and neither is a missing one.
bool IsFree(const Engine::Ref<CellView>& cell) {
    return cell && cell->LockType() == CellLockType::None && Chips(cell->ChipsStackView()) == 0;
}

// No entry of the result was null when it was collected, so Run dereferences these cells directly.
std::vector<Engine::Ref<CellView>> FreeCells(const std::vector<Engine::Ref<CellView>>& cells) {
    std::vector<Engine::Ref<CellView>> free;
    for (const auto& cell : cells)
        if (IsFree(cell)) free.push_back(cell);
    return free;
}

bool Neighbours(const FieldCoordinates& a, const FieldCoordinates& b) {
    const auto& around = GameFieldHelpers::GetAdjacentCellsCoordinates(a);
    return std::find(around.begin(), around.end(), b) != around.end();
}

// A wait of about one frame: done in the next frame's dispatcher drain.
Engine::Task<> NextFrame(Engine::CancellationToken token) { return Engine::Delay(1ms, token); }

// Ends the awaited wait quietly: false when it was cancelled.
Engine::Task<bool> Waited(Engine::Task<> wait) {
    // Only the two cancellation errors become false; anything else thrown by the wait goes on to
    // the caller.
    try {
        co_await wait;
    } catch (const Engine::TaskCanceledError&) {
        co_return false;
    } catch (const Engine::OperationCanceledError&) {
        co_return false;
    }
    co_return true;
}

} // namespace

// The references found at run time are remapped along with those set by the scene, so a copy made
// after an arrow was drawn does not keep pointing at the original's cell and slot.
void CreateOnBoardingTutorialLineCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_lineRenderer);
    map.Remap(m_arrowObject);
    map.Remap(m_cells);
    map.Remap(m_banks);
    map.Remap(m_startPoint);
    map.Remap(m_endPoint);
    map.Remap(m_startCellWithChips);
    map.Remap(m_targetCellView);
    map.Remap(m_targetBankView);
}

void CreateOnBoardingTutorialLineCommand::Inject(Engine::DiContainer& container) {
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_gameConfigurationProvider) m_gameConfigurationProvider = container.TryResolve<GameConfigurationProvider>();
}

// References that were set beforehand are kept; the search by name only fills gaps.
void CreateOnBoardingTutorialLineCommand::Awake() {
    if (!m_cells) m_cells = FindByName("Cells");
    if (!m_banks) m_banks = FindByName("Banks");
}

Engine::Task<> CreateOnBoardingTutorialLineCommand::Execute(std::shared_ptr<Engine::CancellationTokenSource> source) {
    // The command's object belongs to the tutorial scene: its lifetime ends every wait.
    std::shared_ptr<Engine::CancellationTokenSource> scene =
        AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(GetGameObject().GetScene());
    // A null or disposed source is left out, and the scene's lifetime alone then governs the
    // waits.
    std::vector<Engine::CancellationToken> tokens{scene->Token()};
    if (source && !source->IsDisposed()) tokens.push_back(source->Token());
    std::shared_ptr<Engine::CancellationTokenSource> linked = Engine::CancellationTokenSource::CreateLinkedTokenSource(tokens);
    // The error is held back so that both sources are disposed on failure too, for instance when
    // Run finds no start cell. After the await only locals are touched, because the component may
    // be gone by then.
    std::exception_ptr error;
    try {
        co_await Run(linked->Token());
    } catch (...) {
        error = std::current_exception();
    }
    // The linked source goes before the scene source whose token it was made from.
    linked->Dispose();
    scene->Dispose();
    if (error) std::rethrow_exception(error);
}

Engine::Task<> CreateOnBoardingTutorialLineCommand::Run(Engine::CancellationToken token) {
    // Tested after each wait: the component can be destroyed while the coroutine is suspended, and
    // reading a field then would be invalid.
    const Engine::Ref<CreateOnBoardingTutorialLineCommand> self(*this);
    const bool waited = co_await Waited(Engine::Delay(150ms, token));
    if (!waited || !self) co_return;

    // The pair comes from an earlier call. Cell at 0 chips and slot at 3 means the move is still
    // open and the arrow stays; once the cell has chips or the slot is empty, a new pair is
    // chosen.
    if (m_targetCellView && m_targetBankView && Chips(m_targetCellView->ChipsStackView()) == 0 &&
        Chips(m_targetBankView->ChipsStackView()) > 0)
        co_return;

    const std::vector<Engine::Ref<CellView>> cells = ChildViews<CellView>(m_cells);
    std::vector<Engine::Ref<ChipsBankView>> slots = ChildViews<ChipsBankView>(m_banks);
    // Captures the list by reference, so it also sees the slots collected again in the loop.
    auto anySlotHoldsChips = [&slots] {
        return std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return slot && Chips(slot->ChipsStackView()) > 0; });
    };
    while (!anySlotHoldsChips()) {
        if (token.IsCancellationRequested()) co_return;
        slots = ChildViews<ChipsBankView>(m_banks);
        const bool waited = co_await Waited(NextFrame(token));
        if (!waited || !self) co_return;
    }

    // Kept between calls, so later arrows still start their search around the same cell. The error
    // reaches the awaiting caller through Execute.
    if (!m_startCellWithChips) {
        for (const auto& cell : cells)
            if (cell && Chips(cell->ChipsStackView()) > 0) {
                m_startCellWithChips = cell;
                break;
            }
        if (!m_startCellWithChips) throw Engine::InvalidOperationError("The onboarding tutorial found no board cell with chips.");
    }

    std::vector<Engine::Ref<CellView>> free = FreeCells(cells);
    std::vector<Engine::Ref<ChipsBankView>> usable;
    // Missing slots are dropped here, which lets the code below dereference each usable slot.
    for (const auto& slot : slots)
        if (slot && Chips(slot->ChipsStackView()) > 0) usable.push_back(slot);

    Engine::Ref<CellView> target;
    Engine::Ref<ChipsBankView> bank;
    const std::shared_ptr<const GameConfiguration> configuration = m_gameConfigurationProvider ? m_gameConfigurationProvider->Get() : nullptr;
    // The tests run from left to right; front() is reached only for a list that is present and not
    // empty.
    const bool firstTutorialLevel = configuration && configuration->TutorialLevels && !configuration->TutorialLevels->empty() &&
                                    m_playerProfile && m_playerProfile->CurrentLevel() == configuration->TutorialLevels->front();
    if (!m_isPriorityTryUsed && firstTutorialLevel) {
        for (const auto& cell : free)
            if (cell->FieldCoordinates() == m_priorityCellPosition) target = cell;
        // An empty top never equals the wanted symbol, so a slot without a readable chip is passed
        // over.
        for (const auto& slot : usable)
            if (TopChip(slot->ChipsStackView()) == m_priorityColor) {
                bank = slot;
                break;
            }
    }

    // Half a match is thrown away: a priority cell without a fitting slot, or the reverse, must
    // not be mixed with the result of the general search.
    if (!target || !bank) {
        target = {};
        bank = {};
        // Cannot be empty here: it was set or checked above, with no wait in between.
        const FieldCoordinates start = m_startCellWithChips->FieldCoordinates();
        while (free.empty()) {
            if (token.IsCancellationRequested()) co_return;
            // An arrow to an occupied cell would mislead, so the line goes off while the board is
            // full; DrawLine switches it on again.
            if (m_lineRenderer) m_lineRenderer->GetGameObject().SetActive(false);
            free = FreeCells(cells);
            const bool waited = co_await Waited(NextFrame(token));
            if (!waited || !self) co_return;
        }
        std::vector<Engine::Ref<CellView>> adjacent;
        // The outer loop runs over the neighbour coordinates, so candidates follow that order and
        // not the hierarchy's.
        for (const FieldCoordinates& around : GameFieldHelpers::GetAdjacentCellsCoordinates(start))
            for (const auto& cell : free)
                if (cell->FieldCoordinates() == around) adjacent.push_back(cell);

        // Both sides are existing vectors, so this binds to one of them without a copy.
        const std::vector<Engine::Ref<CellView>>& candidates = adjacent.empty() ? free : adjacent;
        // Say a candidate has neighbours topped by 'a' and 'b', and the slots are topped by 'c'
        // and 'b'. 'a' finds no slot, 'b' finds the second one, so this candidate wins and later
        // ones are not looked at.
        for (const auto& candidate : candidates) {
            for (const auto& neighbour : cells) {
                if (!neighbour || !Neighbours(candidate->FieldCoordinates(), neighbour->FieldCoordinates())) continue;
                const std::optional<Chip> top = TopChip(neighbour->ChipsStackView());
                // Needed because two empty optionals compare equal: without it, an empty neighbour
                // could match a slot that has no readable top chip.
                if (!top) continue;
                for (const auto& slot : usable)
                    if (TopChip(slot->ChipsStackView()) == top) {
                        bank = slot;
                        break;
                    }
                if (bank) break;
            }
            if (bank) {
                target = candidate;
                break;
            }
        }
        if (!target) {
            // The index must stay below the size, so this relies on the upper bound being
            // exclusive: 3 candidates give 0, 1 or 2. Cell and slot are drawn independently, with
            // no match of symbols.
            if (!candidates.empty()) target = candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
            if (!usable.empty()) bank = usable[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(usable.size())))];
        }
    }

    if (!target) Engine::Log::Error("Cell is null!");
    if (!bank) Engine::Log::Error("Bank is null!");
    if (!target || !bank) co_return;

    Engine::Transform* slotParent = bank->GetTransform().Parent();
    m_startPoint = slotParent ? Engine::Ref<Engine::Transform>(slotParent) : Engine::Ref<Engine::Transform>();
    m_endPoint = Engine::Ref<Engine::Transform>(&target->GetTransform());
    // Remembered for the check at the start of the next call.
    m_targetCellView = target;
    m_targetBankView = bank;
    DrawLine();
    // Set after any drawn arrow, priority pair or not. A call that ended earlier leaves the
    // priority try available.
    m_isPriorityTryUsed = true;
}

// Samples a quadratic Bézier curve whose control point sits near the cell and is pushed sideways,
// so the arrow runs out flat and bends late.
void CreateOnBoardingTutorialLineCommand::DrawLine() {
    m_points.clear();
    if (!m_startPoint || !m_endPoint) return;
    const Engine::Vector3 p0 = m_startPoint->Position();
    const Engine::Vector3 p2 = m_endPoint->Position();
    const float dx = p2.x - p0.x;
    const float dy = p2.y - p0.y;
    // The direction turned 90° counter-clockwise in the board plane; z plays no part in it.
    Engine::Vector3 side{-dy, dx, 0.0f};
    const float length = std::sqrt(side.x * side.x + side.y * side.y);
    // Coinciding end points have no direction; a zero vector avoids dividing by zero.
    side = length > 1e-5f ? side * (1.0f / length) : Engine::Vector3{0.0f, 0.0f, 0.0f};
    // From (0, 0) to (4, 0) with offset 3, side is (0, 1) and p1 is (3.6, 3); the point at t = 0.5
    // is then (2.8, 1.5).
    const Engine::Vector3 p1 = p0 + 0.9f * (p2 - p0) + m_controlPointOffset * side;
    const int resolution = std::max(m_curveResolution, 0);
    // Starts at 1, so the slot's own position is left out, while the last step has t = 1 and lands
    // on the cell. A resolution of 0 skips the loop and with it the division.
    for (int i = 1; i <= resolution; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(resolution);
        const float u = 1.0f - t;
        m_points.push_back(u * u * p0 + 2.0f * u * t * p1 + t * t * p2);
    }
    if (m_lineRenderer) {
        m_lineRenderer->SetPositionCount(static_cast<int>(m_points.size()));
        for (int i = 0, n = static_cast<int>(m_points.size()); i < n; ++i) m_lineRenderer->SetPosition(i, m_points[static_cast<std::size_t>(i)]);
        m_lineRenderer->GetGameObject().SetActive(true);
    }
    // The direction comes from the last two points; with fewer, the head keeps its former place
    // and angle.
    if (m_arrowObject && m_points.size() >= 2) {
        const Engine::Vector3 last = m_points.back();
        const Engine::Vector3 before = m_points[m_points.size() - 2];
        // The extra 30° is cancelled by the way the scene mounts the head under this object. A
        // segment pointing straight down gives -90°, and the object is set to -60°.
        const float angle = std::atan2(last.y - before.y, last.x - before.x) * 180.0f / 3.14159265358979f;
        m_arrowObject->SetEulerAngles({0.0f, 0.0f, angle + 30.0f});
        m_arrowObject->SetPosition(last + Engine::Vector3{0.0f, 0.06f, 0.0f});
    }
}

} // namespace Client::Runtime
