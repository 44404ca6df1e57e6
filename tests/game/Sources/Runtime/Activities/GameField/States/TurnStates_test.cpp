/*
 * Checks the starting values of the turn's states, when they raise their change events, and how
 * the field state switches from snapshots made on demand to a stored model.
 */
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"

namespace Client::Runtime {
namespace {

TEST(TurnStates, InitialValuesAndChangeEvents) {
    EXPECT_TRUE(FieldIsReadyState().Value());
    EXPECT_FALSE(FieldChangesDisplayInProgressState().Value());
    EXPECT_EQ(FieldChangesResultState().Value(), nullptr);
    EXPECT_FALSE(AwakeSleepingTileState().Value().has_value());
    EXPECT_EQ(CalculatedScoreAdditionState().Value(), 0);

    MergeCheckRequestedState requested;
    WasMergingOnGameFieldState merging;
    int raised = 0;
    auto a = requested.Changed.Connect([&] { ++raised; });
    auto b = merging.Changed.Connect([&] { ++raised; });
    // All three calls store false over false, and each still raises its event, which gives 3. A
    // state that skipped equal values would give 0.
    requested.SetValue(false); // the value it already holds
    merging.SetValue(false);
    merging.SetValue(false);
    EXPECT_EQ(raised, 3);
}

TEST(CurrentFieldModeState, ReadsAFreshSnapshotUntilAModelIsStored) {
    int snapshots = 0;
    CurrentFieldModeState state([&] {
        ++snapshots;
        FieldModel model;
        model.Add({0, 0}, CellModel());
        return model;
    });
    // Each read calls the snapshot function again, so the two pointers differ while the models
    // compare equal.
    const auto first = state.Value();
    const auto second = state.Value();
    EXPECT_NE(first, second);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(snapshots, 2);

    int raised = 0;
    auto c = state.Changed.Connect([&] { ++raised; });
    auto stored = std::make_shared<FieldModel>();
    state.SetValue(stored);
    state.SetValue(stored);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(state.Value(), stored);
    // The count stays at 2 because, once a model is stored, reading returns that pointer without a
    // new snapshot.
    EXPECT_EQ(snapshots, 2);

    // With neither a snapshot function nor a stored model there is nothing to return, so reading
    // throws.
    EXPECT_THROW(CurrentFieldModeState().Value(), Engine::NullReferenceError);
}

} // namespace
} // namespace Client::Runtime
