/*
 * Turns the saved leaderboard into text and back, and wraps single row fields as live properties
 * for the behaviour tree. The text form comes from the VisitJson members in the header, so a field
 * added there is both written and read.
 */
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"

#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime {

std::string LeaderboardSave::ToText() const {
    return RecordJson::RecordText(*this);
}

std::shared_ptr<LeaderboardSave> LeaderboardSave::Parse(std::string_view text, std::string& error) {
    // A failed parse leaves its reason in error and yields null; a good record is moved to the
    // heap, not copied.
    std::optional<LeaderboardSave> save = FeatureRecord::Parse<LeaderboardSave>(text, error);
    if (!save) return nullptr;
    return std::make_shared<LeaderboardSave>(std::move(*save));
}

namespace {
// Shared by the accessors below. A null property and a property holding no row both give T{}: a
// row at position 3 reads 3, no row reads 0.
template <typename Row, typename F>
auto RowValue(BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<Row>> row, F read) {
    using T = decltype(read(std::declval<const Row&>()));
    return std::make_shared<BehaviorTree::FuncStateProperty<T>>([row = std::move(row), read]() -> T {
        // The local pointer keeps the row alive during the read, even if the property changes its
        // row.
        const std::shared_ptr<Row> value = row ? row->Value() : nullptr;
        return value ? read(*value) : T{};
    });
}
} // namespace

BehaviorTree::ReadOnlyPropertyPtr<bool> LeaderboardPlayerModelExtension::IsMe(
    BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<GlobalLeaderboardPlayerModel>> row) {
    return RowValue(std::move(row), [](const GlobalLeaderboardPlayerModel& r) { return r.IsMe; });
}

BehaviorTree::ReadOnlyPropertyPtr<bool> LeaderboardPlayerModelExtension::IsMe(
    BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<LeagueLeaderboardPlayerModel>> row) {
    return RowValue(std::move(row), [](const LeagueLeaderboardPlayerModel& r) { return r.IsMe; });
}

BehaviorTree::ReadOnlyPropertyPtr<int> LeagueLeaderboardPlayerModelExtensions::Position(
    BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<LeagueLeaderboardPlayerModel>> row) {
    return RowValue(std::move(row), [](const LeagueLeaderboardPlayerModel& r) { return r.Position; });
}

} // namespace Client::Runtime
