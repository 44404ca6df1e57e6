#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/UpdateInvisibleHandDebugInfoTree.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Math/Color.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoTexts.h"
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/InvisibleHand/DebugInfoRun.h"

namespace Client::Cheats::Testing {
namespace {

using Runtime::FieldCoordinates;

struct UpdateInvisibleHandDebugInfoTreeTest : DebugInfoRunTest {
    // The board model now (a snapshot of the views while none is stored).
    std::shared_ptr<const Runtime::ReadonlyFieldModel> Board() const { return root->Play->FieldModel->Value(); }
    std::size_t IndexOf(FieldCoordinates at) const { return static_cast<std::size_t>(Board()->FieldCells().IndexOf(at)); }
    // A run of the overlay's tree through the next-hand runner, with the next hand's text as it is.
    void RunOverlay() {
        root->Play->NextHandDebugInfo->SetValue(root->Play->NextHandDebugInfo->Value());
        Frame();
    }
    // A move note, so the last step shows whether the tree got to its end.
    bool ReachedTheEnd() {
        const std::string note = "note " + std::to_string(++m_notes);
        Scene<Runtime::MovesInfoState>()->Add(note);
        RunOverlay();
        const bool reached = view->MovesInfoText()->GetText().ends_with(note);
        Scene<Runtime::MovesInfoState>()->Clear();
        return reached;
    }

private:
    int m_notes = 0;
};

TEST_F(UpdateInvisibleHandDebugInfoTreeTest, EachCellShowsItsStackOrItsFitnessAndALockedCellNeither) {
    PlayWithDebugInfo(LevelWithAStack());
    const std::size_t cells = root->Board.fieldView->FieldCells().size();
    ASSERT_EQ(view->FitnessTexts().size(), cells) << "one fitness label per cell";
    ASSERT_EQ(view->StacksTexts().size(), cells) << "one stack label per cell";
    ASSERT_EQ(Runtime::ChipText::ToUtf8(Board()->FieldCells().At({0, 0}).Chips), "aabbbc") << "bottom first";

    const std::size_t stack = IndexOf({0, 0});
    EXPECT_EQ(view->StacksTexts()[stack]->GetText(), "c 1\nb 3\na 2");
    EXPECT_EQ(view->FitnessTexts()[stack]->GetText(), "");

    const std::size_t locked = IndexOf({2, 0});
    EXPECT_EQ(view->StacksTexts()[locked]->GetText(), "");
    EXPECT_EQ(view->FitnessTexts()[locked]->GetText(), "");

    // An empty open cell: its fitness as the generator sees it, no stack.
    const Runtime::FieldFitnessData fitness =
        Runtime::CalculateFieldFitnessCommand(root->Play->Hand.Context).Execute({root->Play->FieldModel->Value(), false, false});
    const std::size_t empty = IndexOf({1, 0});
    EXPECT_EQ(view->StacksTexts()[empty]->GetText(), "");
    const Runtime::ColorWeights* weights = fitness.CellsFitnessByColor.Find({1, 0});
    ASSERT_TRUE(weights);
    EXPECT_EQ(view->FitnessTexts()[empty]->GetText(), LevelDebugInfoTexts::CellFitness(*weights));
    EXPECT_EQ(view->ColorsFitnessText()->GetText(), LevelDebugInfoTexts::ColorsFitness(fitness.ColorsFitness));
    EXPECT_EQ(view->MovesInfoText()->GetText(), "Moves info:\n");
}

TEST_F(UpdateInvisibleHandDebugInfoTreeTest, TheHandLabelsFollowTheGenerator) {
    PlayWithDebugInfo(JourneyLevel(1));
    EXPECT_EQ(view->LastHandText()->GetText(), root->Play->LastHand->Value().value_or(""));
    const int count = root->Play->Brc->Value();
    ASSERT_GT(count, 0) << "the level's first hand was counted";
    const struct {
        std::optional<std::string> next;
        std::string brc; // while no next hand is named, the count of the hand shown
    } cases[] = {{"good", std::to_string(count)}, {"", std::to_string(count - 1)}, {std::nullopt, std::to_string(count - 1)}};
    for (const auto& c : cases) {
        root->Play->NextHandDebugInfo->SetValue(c.next);
        Frame();
        EXPECT_EQ(view->NextHandText()->GetText(), c.next.value_or("")) << c.next.value_or("(none)");
        EXPECT_EQ(view->CurrentBrcText()->GetText(), c.brc) << c.next.value_or("(none)");
    }
}

TEST_F(UpdateInvisibleHandDebugInfoTreeTest, StackKindsAreColouredAndOnlyTheKnownKindsLetTheTreeGoOn) {
    PlayWithDebugInfo(JourneyLevel(1));
    const Engine::Color green{0, 1, 0, 1}, red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    auto kinds = Scene<Runtime::StacksTypeState>();
    kinds->SetValue(std::vector<std::string>{"bad", "random", "good"});
    ASSERT_TRUE(ReachedTheEnd());
    ASSERT_EQ(view->StackInfoColors().size(), 3u);
    EXPECT_EQ(view->StackInfoColors()[0]->GetColor(), red);
    EXPECT_EQ(view->StackInfoColors()[1]->GetColor(), blue);
    EXPECT_EQ(view->StackInfoColors()[2]->GetColor(), green);

    // More kinds than images: the images there are coloured, the rest skipped.
    kinds->SetValue(std::vector<std::string>{"good", "good", "bad", "random", "bad"});
    EXPECT_TRUE(ReachedTheEnd());
    EXPECT_EQ(view->StackInfoColors()[2]->GetColor(), red);

    // A kind the generator never makes ends the sequence there.
    kinds->SetValue(std::vector<std::string>{"good", "unknown"});
    EXPECT_FALSE(ReachedTheEnd());
    EXPECT_EQ(view->StackInfoColors()[0]->GetColor(), green);
}

TEST_F(UpdateInvisibleHandDebugInfoTreeTest, CellsPastTheLabelsMadeAreSkipped) {
    PlayWithDebugInfo(JourneyLevel(1));
    const std::size_t labels = view->FitnessTexts().size();
    Runtime::FieldModel grown;
    grown.CopyFromAnotherFieldModel(*Board());
    grown.Add({5, 5}, Runtime::CellModel{});
    grown.Add({6, 5}, Runtime::CellModel{});
    grown.AddChipsOnTop({6, 5}, {u'a', u'b'});
    root->Play->FieldModel->SetValue(std::make_shared<Runtime::FieldModel>(grown)); // runs the overlay
    Frame();
    EXPECT_EQ(view->FitnessTexts().size(), labels) << "the labels are made once";
    EXPECT_EQ(view->StacksTexts().size(), labels);
    EXPECT_TRUE(ReachedTheEnd());
    ExpectNoErrorLogged();
}

TEST_F(UpdateInvisibleHandDebugInfoTreeTest, TheLabelsAreMadeOnceASecondAfterTheFirstRunOverTheirCells) {
    PlayWithDebugInfo(JourneyLevel(1));
    // The overlay made again over the level in play: a new tree, which makes its own labels.
    ASSERT_TRUE(Scenes().UnloadSceneAsync("DebugInfo"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded("DebugInfo"); }));
    Scenes().Registry().Register("DebugInfoAgain", BuildDebugInfo);
    ASSERT_TRUE(Scenes().LoadSceneAsync("DebugInfoAgain", Engine::LoadSceneMode::Additive));
    ASSERT_TRUE(RunUntil([&] {
        tree = Scenes().FindObjectOfType<UpdateInvisibleHandDebugInfoTree>();
        return static_cast<bool>(tree);
    }));
    view = tree->m_debugInfoView;
    Frame(); // started: its first run waits
    ASSERT_FALSE(tree->IsInit());
    EXPECT_TRUE(view->FitnessTexts().empty());
    const double started = Game().Time().TimeAsDouble();
    ASSERT_TRUE(RunUntil([&] { return tree->IsInit(); }));
    EXPECT_GE(Game().Time().TimeAsDouble() - started, 0.9) << "about a second later";

    const std::size_t cells = root->Board.fieldView->FieldCells().size();
    EXPECT_EQ(view->FitnessTexts().size(), cells);
    EXPECT_EQ(view->StacksTexts().size(), cells);
    RunOverlay();
    RunOverlay();
    EXPECT_EQ(view->FitnessTexts().size(), cells) << "never made again";

    // Each pair of labels sits over its cell as the board camera draws it (the overlay's
    // canvas takes screen pixels for world points).
    const Engine::Camera& camera = *root->Board.boardCamera;
    std::size_t i = 0;
    for (const auto& [coordinates, cell] : root->Board.fieldView->FieldCells()) {
        const Engine::Vector3 screen = camera.WorldToScreenPoint(cell->GetGameObject().GetTransform().Position());
        for (const auto* labels : {&view->FitnessTexts(), &view->StacksTexts()}) {
            const Engine::Vector3 at = (*labels)[i]->GetGameObject().GetTransform().Parent()->Position();
            EXPECT_NEAR(at.x, screen.x, 0.5f) << "cell " << i;
            EXPECT_NEAR(at.y, screen.y, 0.5f) << "cell " << i;
        }
        ++i;
    }
    ExpectNoErrorLogged();
}

} // namespace
} // namespace Client::Cheats::Testing
