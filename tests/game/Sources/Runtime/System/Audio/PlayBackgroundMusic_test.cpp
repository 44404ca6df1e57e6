/*
 * Checks which background music plays for a scene, first on a tree built and ticked by hand, then
 * through the audio scene reacting to a change of active scene. The scene name chooses the path:
 * "Lobby" plays its music at once, "Activity_Main" stops the lobby sounds and waits for the
 * chapter's asset, and another scene leaves the music alone. Scripted doubles supply the current
 * chapter and hold the asset request open until the test answers. The last cases use the real
 * look-up over a chapter map and a player profile.
 */
#include <gtest/gtest.h>

#include "engine/Audio/AudioSource.h"
#include "engine/Di/DiContainer.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/System/Audio/ChapterLookup.h"
#include "game/Sources/Runtime/System/Audio/PlayBackgroundMusicBehaviorTree.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/game/Sources/Runtime/System/Audio/AudioTest.h"

namespace Client::Runtime::Testing {
namespace {

using ::BehaviorTree::NodeStatus;

// Chapters "chapter-0", "chapter-1", ...; the current index is scripted.
struct ScriptedChapters final : IChapterLookup {
    int current = 0;
    int count = 3;
    // Returned unchecked, so a test can set -1 for "no chapter"; the range is checked only in
    // ChapterAssetKey, where a count of 3 accepts 0 to 2.
    int CurrentChapterIndex() const override { return current; }
    std::optional<std::string> ChapterAssetKey(int index) const override {
        if (index < 0 || index >= count) return std::nullopt;
        return "chapter-" + std::to_string(index);
    }
};

// Answers each request when the test says; records the keys and what the music channels
// had been asked by then.
struct ScriptedChapterAssets final : IGetChapterAssetCommand {
    std::function<std::string()> snapshot;
    std::vector<std::string> keys, channelsAtRequest;
    std::optional<::Engine::TaskCompletionSource<std::shared_ptr<ChapterAsset>>> pending;
    ::Engine::Task<std::shared_ptr<ChapterAsset>> Execute(std::string key, ::Engine::CancellationToken) override {
        keys.push_back(key);
        // Taken inside the request, so the entry at an index shows the channels at the moment the
        // key at the same index was asked for.
        channelsAtRequest.push_back(snapshot ? snapshot() : "");
        // Each request replaces the previous completion source, so only the newest can be
        // answered. It stays set after the answer, which means a set pending doesn't prove that a
        // request is still open.
        pending.emplace();
        return pending->Task();
    }
};

struct BackgroundMusicTest : AudioTest {
    // The base class has already built the runtime when the audio scene is loaded here, and the
    // doubles exist before the body hands them to the tree.
    BackgroundMusicTest() : player(LoadSystemAudio()) {
        // Gives the last call on the lobby ambient channel, a comma, then the last call on the
        // music channel: "Stop,Stop" once both are stopped, and an empty part for a channel that
        // was never called.
        assets->snapshot = [this] { return Last(*player.m_audioSourceLobbyAmbient) + "," + Last(*player.m_audioSourceMusic); };
        tree = &::Engine::GameObject::Create("Music").AddComponent<PlayBackgroundMusicBehaviorTree>();
        tree->m_chapters = chapters;
        tree->m_getChapterAssetsCommand = assets;
        tree->m_playOneShotEffect = player;
    }
    static std::string Last(const ::Engine::AudioSource& source) { return source.Calls().empty() ? "" : source.Calls().back(); }

    // Builds the tree for a scene named `name` and ticks it until it ends (the fetch answered
    // by `answer` once it is asked for).
    NodeStatus Run(const std::string& name, std::function<void()> answer = {}) {
        // A new scene is created on each run but not made active; the tree learns of it only
        // through this property.
        auto property = std::make_shared<::BehaviorTree::StateProperty<::Engine::Scene>>(runtime.Scenes().CreateScene(name));
        ::BehaviorTree::NodePtr node = tree->Execute(property);
        node->OnStart();
        NodeStatus status = node->Execute();
        for (int i = 0; i < 5 && status == NodeStatus::Running; ++i) {
            // The answer comes before the frame step, so that frame can carry the result to the
            // tree ahead of the next tick. It may be called again in a later round, which is why
            // the answers use the TrySet forms: they do nothing on a task that is already
            // complete.
            if (answer && assets->pending) answer();
            Step();
            status = node->Execute();
        }
        node->OnEnd();
        return status;
    }
    const std::shared_ptr<::Engine::AudioClip>& MusicClip() { return player.m_audioSourceMusic->Clip(); }

    PlayOneShotEffect& player;
    std::shared_ptr<ScriptedChapters> chapters = std::make_shared<ScriptedChapters>();
    std::shared_ptr<ScriptedChapterAssets> assets = std::make_shared<ScriptedChapterAssets>();
    PlayBackgroundMusicBehaviorTree* tree = nullptr;
};

TEST_F(BackgroundMusicTest, TheGameFieldStopsTheLobbyBedsBeforeTheFetchAndPlaysBackgroundWithAnAsset) {
    // Both lobby sounds are started first, so the "Stop,Stop" seen at the request must come from
    // the tree.
    player.Play(PlayOneShotEffect::SoundEffect::LobbyMusic);
    player.Play(PlayOneShotEffect::SoundEffect::BeachIslandLobby);
    EXPECT_EQ(Run("Activity_Main", [this] { assets->pending->TrySetResult(std::make_shared<ChapterAsset>()); }),
              NodeStatus::Success);
    ASSERT_EQ(assets->keys, std::vector<std::string>{"chapter-0"});
    EXPECT_EQ(assets->channelsAtRequest[0], "Stop,Stop") << "lobby ambient and music stopped before the fetch";
    ASSERT_NE(MusicClip(), nullptr);
    EXPECT_EQ(MusicClip()->Name(), "Background");
    EXPECT_TRUE(player.m_audioSourceMusic->IsPlaying());
}

TEST_F(BackgroundMusicTest, AFailedOrEmptyFetchLeavesTheGameFieldWithoutMusic) {
    struct Case {
        const char* name;
        std::function<void(ScriptedChapterAssets&)> answer;
    };
    for (const Case& c : {Case{"no asset", [](ScriptedChapterAssets& a) { a.pending->TrySetResult(nullptr); }},
                          Case{"fault", [](ScriptedChapterAssets& a) {
                                   a.pending->TrySetException(std::make_exception_ptr(std::runtime_error("offline")));
                               }}}) {
        SCOPED_TRACE(c.name);
        // Restarted for each case, since the previous one left the channel stopped and the check
        // for silence would then pass by itself.
        player.Play(PlayOneShotEffect::SoundEffect::LobbyMusic);
        EXPECT_EQ(Run("Activity_Main", [&] { c.answer(*assets); }), NodeStatus::Failure);
        EXPECT_FALSE(player.m_audioSourceMusic->IsPlaying());
        // Stopping leaves the clip in place, so the old name shows that no other clip was set
        // after the fetch failed.
        EXPECT_EQ(MusicClip()->Name(), "LobbyMusic") << "nothing new was played";
    }
    chapters->current = -1; // no chapter holds the level
    player.Play(PlayOneShotEffect::SoundEffect::LobbyMusic);
    EXPECT_EQ(Run("Activity_Main"), NodeStatus::Failure);
    EXPECT_FALSE(player.m_audioSourceMusic->IsPlaying());
    // The two requests are those of the cases above; the run with index -1 added none and failed
    // without an answer.
    EXPECT_EQ(assets->keys.size(), 2u) << "no fetch without a chapter";
}

TEST_F(BackgroundMusicTest, TheLobbyPlaysLobbyMusicAndOtherScenesChangeNothing) {
    EXPECT_EQ(Run("Lobby"), NodeStatus::Success);
    EXPECT_EQ(MusicClip()->Name(), "LobbyMusic");
    // Comparing the number of calls also catches a stop or a restart, which the clip's name alone
    // would not show.
    const std::size_t calls = player.m_audioSourceMusic->Calls().size();
    EXPECT_EQ(Run("Activity_Shop"), NodeStatus::Failure);
    EXPECT_EQ(player.m_audioSourceMusic->Calls().size(), calls);
    EXPECT_TRUE(assets->keys.empty());
}

TEST_F(BackgroundMusicTest, EachRunBuildsAfreshSoALaterChapterIsFetched) {
    auto answer = [this] { assets->pending->TrySetResult(std::make_shared<ChapterAsset>()); };
    Run("Activity_Main", answer);
    // The component stays the same and only the scripted index moves. A chapter remembered from
    // the first run would ask for "chapter-0" again.
    chapters->current = 2;
    Run("Activity_Main", answer);
    EXPECT_EQ(assets->keys, (std::vector<std::string>{"chapter-0", "chapter-2"}));
}

TEST_F(AudioTest, TheAudioSceneChoosesTheMusicOfTheSceneThatBecomesActive) {
    auto chapters = std::make_shared<ScriptedChapters>();
    auto assets = std::make_shared<ScriptedChapterAssets>();
    // Both doubles are bound before the audio scene loads, so they are in place when its installer
    // and components look for them.
    runtime.ApplicationContext().BindInstance<IChapterLookup>(chapters);
    runtime.ApplicationContext().BindInstance<IGetChapterAssetCommand>(assets);
    PlayOneShotEffect& player = LoadSystemAudio();
    runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
    Step();
    ASSERT_NE(player.m_audioSourceMusic->Clip(), nullptr);
    EXPECT_EQ(player.m_audioSourceMusic->Clip()->Name(), "LobbyMusic");

    runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Activity_Main"));
    Step();
    // One frame after the scene change the request must be open. Without this check, the next line
    // would use an empty optional.
    ASSERT_TRUE(assets->pending);
    assets->pending->TrySetResult(std::make_shared<ChapterAsset>());
    Step(3);
    EXPECT_EQ(player.m_audioSourceMusic->Clip()->Name(), "Background");
}

// A theme for every key at once, none for the empty key.
struct InstantChapterAssets final : IGetChapterAssetCommand {
    ::Engine::Task<std::shared_ptr<ChapterAsset>> Execute(std::string key, ::Engine::CancellationToken) override {
        return ::Engine::Task<std::shared_ptr<ChapterAsset>>::FromResult(key.empty() ? nullptr : std::make_shared<ChapterAsset>());
    }
};

// With no look-up scripted the audio installer binds it over the chapter map and the profile:
// the game field's music follows the profile's level into the map, read when the scene
// becomes active.
TEST_F(AudioTest, TheBoundChapterMapAndProfileChooseTheGameFieldMusic) {
    runtime.ApplicationContext().BindInstance<IGetChapterAssetCommand>(std::make_shared<InstantChapterAssets>());
    // The second chapter has no AssetBundleKey on purpose: its level range is valid, but there is
    // no theme to fetch.
    auto chapters = std::make_shared<ChaptersConfiguration>(*ChaptersConfiguration::Parse(R"({"ChapterSetId": 1, "ChaptersOrder": {
        "1": {"LevelFrom": 0, "LevelTo": 4, "AssetBundleKey": "first"},
        "2": {"LevelFrom": 5, "LevelTo": 9}}})"));
    auto profile = std::make_shared<PlayerProfile>("player");
    runtime.ApplicationContext().BindInstance<ChaptersConfiguration>(chapters);
    runtime.ApplicationContext().BindInstance<PlayerProfile>(profile);
    PlayOneShotEffect& player = LoadSystemAudio();
    // Resolved only after the load, because the audio installer makes this binding.
    auto& lookup = *runtime.ApplicationContext().Resolve<IChapterLookup>();
    struct Case {
        int level;
        int chapter;
        bool music; // a chapter with a key gets its asset, so `Background` plays
    };
    // Level 3 lies in 0 to 4, so chapter 0 and its key "first" give music. Level 7 lies in 5 to 9,
    // which is chapter 1 without a key, and 12 is past both ranges, so the index is -1; both leave
    // the game field silent.
    for (const Case c : {Case{3, 0, true}, Case{7, 1, false}, Case{12, -1, false}}) {
        SCOPED_TRACE(c.level);
        profile->SetCurrentLevel(c.level);
        EXPECT_EQ(lookup.CurrentChapterIndex(), c.chapter);
        // Passing through the lobby starts its music again, so a "Stop" as the last call comes
        // from entering the game field and not from the case before.
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        Step(3);
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Activity_Main"));
        Step(3);
        const auto& clip = player.m_audioSourceMusic->Clip();
        EXPECT_EQ(player.m_audioSourceMusic->Calls().back(), c.music ? "Play" : "Stop");
        // The clip is compared only when music is expected, because a stopped channel still holds
        // the lobby's clip.
        if (c.music) {
            EXPECT_EQ(clip ? clip->Name() : "", "Background");
        }
    }
    EXPECT_EQ(lookup.ChapterAssetKey(0), "first");
    // A chapter that exists but has no key gives the same empty result as an index out of range,
    // so callers can't tell the two apart here.
    EXPECT_EQ(lookup.ChapterAssetKey(1), std::nullopt);
    EXPECT_EQ(lookup.ChapterAssetKey(2), std::nullopt) << "out of range is none, not the last chapter";
    EXPECT_EQ(lookup.ChapterAssetKey(-1), std::nullopt);
}

TEST(ChapterLookupTest, WithoutChaptersOrProfileNoChapterIsCurrent) {
    // Both pointers may be null: the look-up then answers -1, the same value as for a level that
    // no chapter holds.
    EXPECT_EQ(ChapterLookup(nullptr, nullptr).CurrentChapterIndex(), -1);
}

} // namespace
} // namespace Client::Runtime::Testing
