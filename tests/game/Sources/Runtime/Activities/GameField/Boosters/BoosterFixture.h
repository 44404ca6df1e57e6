/*
 * Builds the booster bar over a started level and gives the tests short ways to press, tap, pass
 * time and read the results. The members are shared with the bar's services, so a test prepares or
 * replaces them first, then calls StartBoosters, and later reads the outcome from the same
 * objects. StartBoosters must run before the helpers that use the board or the bar. Recorded
 * events are cleared at its end, so a test sees only what came after the build.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/App/Runtime.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterBar.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterTraits.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/ClearedCellCommands.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Turn/TurnFixture.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Testing {

// Serves one game configuration record, writable by the test.
struct FixedGameConfiguration final : IConfigurationProvider<GameConfiguration> {
    // Null until MakeConfiguration fills it. Get hands out this same record, so a field changed by
    // a test is there for whoever reads the record next, even after the bar is built.
    std::shared_ptr<GameConfiguration> value;
    std::shared_ptr<const GameConfiguration> Get() override { return value; }
};

// One shop section for Store_Open.
struct OneSectionShop final : Analytics::IShopAnalyticsSource {
    // These fixed values come back in the expected Store_Open event as product_id=coins_1,
    // config_ref="ref" and catalog_id=1.
    std::vector<std::vector<std::string>> SectionProductIds() const override { return {{"coins_1"}}; }
    std::string ConfigRef() const override { return "ref"; }
    int CatalogId() const override { return 1; }
    std::vector<std::string> StoreProductIds() const override { return {"coins_1"}; }
};

// A playable board with the booster bar over it: the real press, arming, strike, shuffle,
// display and hint trees, a profile at level 10 with no boosters and no coins, prices hammer
// 150, shuffle 100, hand 200, every booster unlocked at level 1, analytics recorded.
struct BoosterTest : TurnTest {
    // Declared before sender, whose initializer calls Outlets() on it; members are initialized in
    // declaration order.
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    // A test that swaps this or another shared state for a new object must do so before
    // StartBoosters, which copies the pointers into the services.
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<FixedGameConfiguration> configuration = MakeConfiguration();
    std::shared_ptr<GameModeState> gameMode = std::make_shared<GameModeState>();
    std::shared_ptr<ShopActiveState> shop = std::make_shared<ShopActiveState>();
    std::shared_ptr<UsedPowerups> used = std::make_shared<UsedPowerups>();
    // Null until StartBoosters, so Press and HudShown cannot be called earlier.
    std::unique_ptr<BoosterBar> bar;
    Engine::Ref<AdditionalCellDestroyerBehaviorTree> hit;

    // The level being played is one above this value, hence level=10 in the expected events.
    BoosterTest() { profile->SetCurrentLevel(9); }

    static std::shared_ptr<FixedGameConfiguration> MakeConfiguration() {
        auto provider = std::make_shared<FixedGameConfiguration>();
        // A copy of the default record, so that the fields replaced below are changed only for
        // this fixture.
        provider->value = std::make_shared<GameConfiguration>(*PlaybackTest::DefaultConfiguration());
        // Starts from an empty table: only the three entries set below exist, and a test can empty
        // it again to leave a booster out.
        provider->value->BoostersConfiguration.emplace();
        // The second number is the price in coins and the third the unlock level.
        provider->value->BoostersConfiguration->Set("Hammer", {1, 150, 1});
        provider->value->BoostersConfiguration->Set("Shuffle", {1, 100, 1});
        provider->value->BoostersConfiguration->Set("Hand", {1, 200, 1});
        // Counted in seconds: the hint tests see nothing 4900 ms after a new hand and a hint at
        // 5100 ms.
        provider->value->PowerupsHintCooldown = 5;
        return provider;
    }

    // Starts the level with `hand` and builds the cell hit and the bar over it.
    void StartBoosters(const std::vector<std::string>& cells, std::optional<Hand> hand) {
        // Comes first because everything below takes its states, pool and root from the started
        // board and turn.
        Start(Level(cells), std::move(hand));
        Engine::GameObject& object = Engine::GameObject::Create("CellHit", &board.root->GetTransform());
        // One despawn command serves the gems, the sleeping tiles and the cell hit alike.
        auto despawn = std::make_shared<DespawnChipsCommand>(board.pool);
        auto& gems = object.AddComponent<TriggeringGemsCommand>();
        gems.m_despawnChipsCommand = despawn;
        gems.m_collectGemsState = play->States.Gems;
        gems.m_heartGemsState = play->States.HeartGems;
        gems.m_starGemsState = play->States.StarGems;
        auto& tree = object.AddComponent<AdditionalCellDestroyerBehaviorTree>();
        tree.m_stacksDropCoordinates = play->Drops;
        tree.m_mergeCheckRequestedState = play->MergeCheckRequested;
        tree.m_numOfRemovedWoodenPlanksState = play->States.Wood;
        tree.m_collectEggsState = play->States.Eggs;
        tree.m_collectEggsBrownState = play->States.EggsBrown;
        tree.m_despawnChipsCommand = despawn;
        tree.m_awakeSleepingTilesCommand = std::make_shared<AwakeSleepingTilesCommand>(despawn, play->States.SleepingTiles);
        tree.m_triggeringGemsCommand = gems;
        tree.m_weeklyQuestsObserver = quests;
        tree.m_playOneShotEffect = sounds;
        tree.m_pepperBombsTargetsState = play->States.PepperBombsTargets;
        // The lambda keeps its own copy of the runner pointer and does not capture the fixture.
        tree.m_moveChipsRunner = [runner = play->MoveChipsRunner] { runner->Execute(); };
        hit = tree;

        BoosterBar::Services services;
        services.Profile = profile;
        services.Configuration = configuration;
        services.GameMode = gameMode;
        services.Shop = shop;
        services.Used = used;
        services.Sender = sender;
        services.ShopOpen = std::make_shared<Analytics::SendShopOpenAnalyticsEventCommand>(sender, profile, gameMode,
                                                                                          std::make_shared<OneSectionShop>(), nullptr);
        services.Sounds = sounds;
        services.Haptics = haptics;
        services.HapticsTable = std::make_shared<HapticsConfigurationProvider>();
        services.CellHit = hit;
        // Built last, once the services are filled and the cell hit is wired, since both are
        // handed over here.
        bar = BoosterBar::Build(*play, board, &board.root->GetTransform(), services);
        // Drops whatever starting the level and building the bar have sent, so Events() begins
        // empty.
        outlets.platform.clear();
    }

    // The analytics events sent since the bar was built, as "name | arg | game type | screen | payload".
    std::vector<std::string> Events() const {
        std::vector<std::string> described;
        for (const auto& event : outlets.platform) described.push_back(Analytics::Testing::DescribeEvent(event));
        return described;
    }

    void Press(BoosterType type) {
        // Raises the click directly, without a pointer; Tap is the way that goes through the
        // input.
        bar->Of(type).Button->onClick.Invoke();
        Frame();
    }

    // A tap (press and release) on the cell's screen position, then one frame.
    void Tap(FieldCoordinates at) {
        // The cell's world position is projected through the board camera, so the tap lands
        // wherever the cell is currently shown.
        const Engine::Vector3 screen = board.boardCamera->WorldToScreenPoint(board.fieldView->GetCell(at)->GetTransform().Position());
        input->PressPointer({screen.x, screen.y});
        // A frame between press and release lets the input be seen as held before it is let go.
        Frame();
        input->ReleasePointer({screen.x, screen.y});
        Frame();
    }

    // Frames for `ms` milliseconds of virtual time.
    void Run(int ms) {
        // Each frame counts as 10 ms and a remainder is rounded up: Run(250) makes 25 frames,
        // Run(25) makes 3, and Run(0) none.
        for (int t = 0; t < ms; t += 10) Frame();
    }

    // Frames until a shuffle in progress has dealt its hand, then until the turn settles.
    void SettleShuffle() {
        // The limit of 6000 frames keeps a stuck shuffle from hanging the test. With no shuffle in
        // progress the loop ends at once, so this can follow a press of any booster.
        for (int i = 0; i < 6000 && play->UseShuffle->Value(); ++i) Frame();
        EXPECT_FALSE(play->UseShuffle->Value()) << "the shuffle never ended";
        Settle();
    }

    InputMode Mode() const { return play->InputModeState->Value(); }
    bool HudShown() const { return bar->Bar->ActiveSelf(); }
    static void SetTooltipShown(BoosterType type, int value) {
        // Writes the key the booster's traits name into the current runtime's settings; 0 stands
        // for not yet shown and 1 for shown. The button is not redrawn from here.
        Engine::Runtime::Current().Settings().SetInt(Boosters::Traits(type).TooltipKey, value);
    }
};

} // namespace Client::Runtime::Testing
