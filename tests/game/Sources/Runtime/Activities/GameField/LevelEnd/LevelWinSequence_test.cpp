/*
 * Follows the win sequence from the winning turn to the level-won popup. StartWinnable wires the
 * objects, sound, haptic and timed effect into the sequence; the test then raises the score to the
 * target and calls EndTurn, which returns while the sequence is still running. Further frames let
 * the effect run out, after which the board is hidden and the popup opens. One test uses the popup
 * recorder and the other a popup tree set on the sequence.
 */
#include <gtest/gtest.h>

#include "engine/Ui/Button.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

using Sound = PlayOneShotEffectIds::SoundEffect;

struct RecordingSound final : Effects::PlayableEffect<Sound> {
    std::vector<Sound> played;
    // Returns a task that is already complete, so awaiting the sound adds no time and the
    // sequence's length depends on the win effect.
    Engine::Task<> PlayAsync(Sound sound) override {
        played.push_back(sound);
        return Engine::Task<>::CompletedTask();
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RecordingSound>(*this); }
};

// A popup tree that counts its runs.
struct CountingPopupTree final : BehaviorTree::Engine::ComponentBehaviorTree<> {
    int runs = 0;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CountingPopupTree>(*this); }

protected:
    // The lambda captures this, so the run is counted on the instance that built the node, and
    // that instance must outlive the node.
    BehaviorTree::NodePtr Build() override { return std::make_shared<BehaviorTree::ActionNode>([this] { ++runs; }); }
};

// The win sequence with every object it switches and a 500 ms win effect.
struct LevelWinSequenceTest : LevelEndTest {
    std::shared_ptr<AnyLevelWasPassedState> passed = std::make_shared<AnyLevelWasPassedState>();
    std::shared_ptr<RecordingHaptic> haptic = std::make_shared<RecordingHaptic>();
    std::shared_ptr<HapticsConfigurationProvider> hapticTable = std::make_shared<HapticsConfigurationProvider>();
    Engine::Ref<RecordingSound> sound;
    Engine::Ref<Effects::WaitEffect> winEffect;
    Engine::Ref<Engine::Button> shop;
    std::vector<Engine::Ref<Engine::GameObject>> objects; // handler, hand, plus, board, two UI objects

    // The level has a free cell and a target of 10, so it is neither lost nor won until a test
    // sets the score. The sequence gets its objects after StartWired, so the score must stay below
    // 10 until this method has returned.
    void StartWinnable() {
        StartWired(TurnTest::Level({"pos:0.0;stack:a", "pos:1.0"}, {{"TargetScore", 10}}));
        Engine::GameObject& root = Engine::GameObject::Create("LevelUI", &board.root->GetTransform());
        // The order matters: the wiring below and the lists compared with Active() go by index.
        // Indexes 0 to 2 go inactive when the win starts, and 3 to 5 when the win effect has
        // ended.
        for (const char* name : {"QuitHandler", "Hand", "Plus", "Board", "Targets", "Boosters"})
            objects.emplace_back(&Engine::GameObject::Create(name, &root.GetTransform()));
        shop = Engine::GameObject::Create("Shop", &root.GetTransform()).AddComponent<Engine::Button>();
        sound = root.AddComponent<RecordingSound>();
        winEffect = root.AddComponent<Effects::WaitEffect>().SetDuration(500);
        LevelWinBehaviorTree& tree = *winSequence;
        tree.m_gameSceneApplicationQuitHandler = objects[0];
        tree.m_handView = objects[1];
        tree.m_softCurrencyPlus = objects[2];
        tree.m_gameField = objects[3];
        tree.m_gameFieldUIObjects = {objects[4], objects[5]};
        tree.m_openShopButton = Engine::Ref<Engine::Selectable>(shop.Get());
        tree.m_winEffect = Engine::Ref<Effects::Effect<>>(winEffect.Get());
        tree.m_playOneShotEffect = Engine::Ref<Effects::PlayableEffect<Sound>>(sound.Get());
        tree.m_anyLevelWasPassedState = passed;
        tree.m_playOneShotHaptic = haptic;
        tree.m_hapticsConfigurationProvider = hapticTable;
    }
    // Reads each object's own flag, not that of its parents, so the result shows which objects the
    // sequence itself switched.
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (const auto& object : objects) active.push_back(object->ActiveSelf());
        return active;
    }
};

TEST_F(LevelWinSequenceTest, TheWinPlaysThenHidesTheBoardAndOpensThePopupOnce) {
    StartWinnable();
    play->States.Score->SetValue(10);
    EndTurn(); // the turn ends at once; the sequence waits on its own instruction

    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_FALSE(shop->Interactable());
    EXPECT_TRUE(passed->Value());
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(haptic->played.size(), 1u);
    EXPECT_EQ(haptic->played[0], hapticTable->FirstEntry(Haptic::HapticConfig::EntryType::CompleteLevel));
    EXPECT_TRUE(winEffect->IsPlaying());
    EXPECT_EQ(sound->played, (std::vector<Sound>{Sound::LevelBarComplete}));
    EXPECT_EQ(journal->Count("LevelWonPopup"), 0);
    EXPECT_EQ(journal->Count("GameOverPopup"), 0) << "the loss check after the winning turn does nothing";

    // The counts rely on the frame length: 45 frames must stay under the effect's 500 ms and all
    // 65 must go past it. A steady frame between about 7.7 and 11.1 ms does both.
    for (int i = 0; i < 45; ++i) Frame();
    EXPECT_EQ(journal->Count("LevelWonPopup"), 0) << "not before the win effect has ended";
    EndTurn(); // a late rocket's turn while the win plays
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(winEffect->IsPlaying());
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false, false, false, false}));
    // The journal was never cleared, so this is the whole record since the start. Each entry
    // appears once although EndTurn ran twice, so the second turn did not count the win again.
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"SaveLevel", "SaveProfile", "GameEnd:Win", "LevelWonPopup"}));
    EXPECT_EQ(haptic->played.size(), 1u);
}

TEST_F(LevelWinSequenceTest, WithThePopupsTreeSetTheSequenceEndsWithThatTree) {
    StartWinnable();
    auto& popup = Engine::GameObject::Create("Popup", &board.root->GetTransform()).AddComponent<CountingPopupTree>();
    winSequence->m_showLevelWonPopupTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&popup);
    play->States.Score->SetValue(10);
    EndTurn();
    // Enough frames for the 500 ms effect to end and for the popup tree to run after it.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_EQ(popup.runs, 1);
    EXPECT_EQ(journal->Count("LevelWonPopup"), 0) << "the stand-in is not asked";
}

} // namespace
} // namespace Client::Runtime::Testing
