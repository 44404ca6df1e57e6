#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"

#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/LoadChaptersBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ThemeComponents.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Templates/PiggyBankTemplateTypes.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Templates/SpecialOfferTemplateTypes.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/ActivityDispatcherScene.h"
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakScenes.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Bootstrap/LoadDispatchersBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Bootstrap/StartActivityLoadingBehaviorTree.h"
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ApplyNameChangeBehaviorTree.h"
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ChangeNamePopupScene.h"
#include "game/Sources/Runtime/Activities/Cheats/DebugMenuScene.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeScene.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Ladder/DailyRewardsDispatcherScene.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupScene.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/OnBoardingTutorialScene.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueLeaderboardCheckerScene.h"
#include "game/Sources/Runtime/Activities/LivesCounter/LivesCounterScene.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopupScene.h"
#include "game/Sources/Runtime/Activities/Loading/LoaderBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Loading/UpdateLoaderProgressBarCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/BackgroundScene.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/OpenSettingsPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardScene.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationScene.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/PreloadShopBehaviorTree.h"
#include "game/Sources/Runtime/Activities/NoAds/NoAdsScene.h"
#include "game/Sources/Runtime/Activities/ProfileSettingsPopup/ProfileSettingsPopupScene.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Activities/RateUs/RateUsPopupScene.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/SettingsPopupScene.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPopupScene.h"
#include "game/Sources/Runtime/Activities/Streak/StreakDispatcherScene.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsDispatcherScene.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsPopupScene.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelScene.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/Ads/AdBlockerOverlay.h"
#include "game/Sources/Runtime/System/Ads/TestAds/TestAdCard.h"
#include "game/Sources/Runtime/System/Ads/AdLoadingScene.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsFpsDispatcher.h"
#include "game/Sources/Runtime/System/Audio/SystemAudioScene.h"
#include "game/Sources/Runtime/System/Connection/CheckConnectionDispatcherScene.h"
#include "game/Sources/Runtime/System/Lifecycle/AppLifecycleHelper.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileChangesDispatcher.h"
#include "game/Sources/Runtime/System/UI/SystemGuiCameraScene.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"

namespace Client::Runtime::BootstrapScenes {

namespace {

namespace BTE = BehaviorTree::Engine;

// "System_Input": the UI event system of the run, which turns the pointer into UI events, and
// the ad input blocker over every screen with the test ads' card just under it.
void BuildSystemInput(Engine::SceneBuildContext& context) {
    context.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
    AdBlockerOverlay::Build(context);
    TestAdCard::Build(context);
}

// Makes a builder for a scene without content of its own: for a name "X" the scene gets one bare
// object called "X". The name is moved into the closure because the builder is kept in the table
// after this call has returned.
Engine::SceneBuilder Empty(std::string name) {
    return [name = std::move(name)](Engine::SceneBuildContext& context) { context.CreateGameObject(name); };
}


// The lobby's navigation bar, the league screen that its Leaderboard tab loads and
// the shop screen its Shop tab shows.
void AddLobbyNavigationBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table) {
    LobbyNavigationScene::AddBuilder(table);
    LeaderboardScene::AddBuilder(table);
    ShopScene::AddBuilder(table);
}

} // namespace

// The loading screen: a canvas over everything with its backdrop, the bar (its track and
// fill) and, above the bar, the percent label, faded out by a canvas group; the tree on its
// own object, started once.
void BuildLoadingScreen(Engine::SceneBuildContext& context) {
    // Created with a RectTransform because the children below are placed as fractions of this
    // object's rectangle.
    Engine::GameObject& canvasObject = context.CreateGameObject<Engine::RectTransform>("LoadingScreenCanvas");
    canvasObject.AddComponent<Engine::Canvas>().SetSortingOrder(LoadingScreenSortingOrder);
    canvasObject.AddComponent<Engine::GraphicRaycaster>(); // the backdrop takes the presses meant for what is below
    // The group's single alpha covers all that lies under the canvas, so one tween fades the
    // backdrop, the bar and the label together. A graphic added under this canvas fades with them
    // and needs no tween of its own.
    auto& group = canvasObject.AddComponent<Engine::CanvasGroup>();
    auto& fade = canvasObject.AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
    fade.m_canvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    // Goes from fully visible to invisible in 0.3 seconds. The effect is only configured here; the
    // loader tree receives it below as m_fadeOut.
    fade.m_from = 1.0f;
    fade.m_to = 0.0f;
    fade.SetDuration(0.3f);
    // The first child, because siblings on a canvas are painted in order: placed after the bar or
    // the label, this full-size image would cover them.
    Look::Stretched("LoadingBackdrop", canvasObject.GetTransform(), {0, 0}, {1, 1})
        .AddComponent<Engine::Image>()
        .SetColor(LoadingScreenBackdrop);
    // The two pairs are the lower left and upper right corners as fractions of the canvas. The
    // track runs from 0.15 to 0.85, which is 70% of the width, and from 0.18 to 0.2, which is 2%
    // of the height. The label starts at 0.21 and so leaves a gap of 1% above it.
    Look::Stretched("ProgressTrack", canvasObject.GetTransform(), {0.15f, 0.18f}, {0.85f, 0.2f})
        .AddComponent<Engine::Image>()
        .SetColor({0.05f, 0.07f, 0.12f, 1.0f});
    // Has the same corners as the track, so a full bar covers it exactly; change both together. It
    // is created after the track in order to be painted over it.
    Engine::GameObject& fillObject = Look::Stretched("ProgressFill", canvasObject.GetTransform(), {0.15f, 0.18f}, {0.85f, 0.2f});
    auto& fill = fillObject.AddComponent<Engine::Image>();
    // The fill amount has an effect only on an image of the Filled type. An amount of 0.5 paints
    // the left half of the rectangle, from 0.15 to 0.5 of the canvas width, without resizing the
    // object or moving its anchors.
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Horizontal); // a bar, filled from its left end
    fill.SetFillAmount(0.0f);
    fill.SetColor({0.30f, 0.69f, 0.42f, 1.0f}); // never the buttons' colour
    auto& label = Look::Stretched("ProgressLabel", canvasObject.GetTransform(), {0.15f, 0.21f}, {0.85f, 0.25f})
                      .AddComponent<Engine::TextLabel>();
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    // Agrees with the fill amount of 0 above, so the screen is consistent before the first
    // progress value arrives.
    label.SetText("0");

    // A separate root object, not a child of the canvas: the tree and the progress component keep
    // running when the canvas object is switched off or destroyed.
    Engine::GameObject& loader = context.CreateGameObject("LoadingScreen");
    auto& progress = loader.AddComponent<UpdateLoaderProgressBarCommand>();
    progress.m_fillImage = Engine::Ref<Engine::Image>(&fill);
    progress.m_percentLabel = Engine::Ref<Engine::TextLabel>(&label);
    auto& tree = StartedTree<LoaderBehaviorTree>(loader);
    tree.m_canvas = Engine::Ref<Engine::GameObject>(&canvasObject);
    tree.m_fadeOut = Engine::Ref<Effects::Effect<>>(&fade);
    tree.m_progress = Engine::Ref<UpdateLoaderProgressBarCommand>(&progress);
    // The same image that the progress component holds. Whoever replaces the bar has to set both
    // references.
    tree.m_fillImage = Engine::Ref<Engine::Image>(&fill);
}

// What is created here belongs to the scene that the start-up tree unloads in its last step, so a
// plain object added to this function lasts no longer than that.
void BuildBootstrap(Engine::SceneBuildContext& context) {
    Engine::GameObject& trees = context.CreateGameObject("Bootstrap");
    // These three are added with plain AddComponent and not through StartedTree, because the
    // start-up tree runs them itself: the shop and the chapters in step 13, the dispatchers in
    // step 22. Started here as well, they would run on their own from the beginning, before the
    // configuration and the profile are ready.
    auto& shop = context.CreateGameObject("PreloadShop").AddComponent<PreloadShopBehaviorTree>();
    auto& chapters = context.CreateGameObject("LoadChapters").AddComponent<LoadChaptersBehaviorTree>();
    auto& dispatchers = context.CreateGameObject("LoadDispatchers").AddComponent<LoadDispatchersBehaviorTree>();
    // The one tree of these four that starts by itself. Its references are still unset when
    // StartedTree returns; the assignments below fill them before the component wakes and checks
    // them.
    auto& bootstrap = StartedTree<BootstrapBehaviorTree>(trees);
    bootstrap.m_preloadShopTree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&shop);
    bootstrap.m_loadChaptersTree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&chapters);
    bootstrap.m_loadDispatchersTree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&dispatchers);

    // Builds into this same scene instead of loading another, so the loading screen is there as
    // soon as the bootstrap scene is and does not depend on any step of the tree.
    BuildLoadingScreen(context);
    context.CreateGameObject("AnalyticsFpsDispatcher").AddComponent<Analytics::AnalyticsFpsDispatcher>();
    context.CreateGameObject("PlayerProfileChangesDispatcher").AddComponent<PlayerProfileChangesDispatcher>();
    // Unlike the helper trees above, this one starts on its own: the start-up tree holds no
    // reference to it and does not wait for it.
    StartedTree<RaceDispatcherBehaviorTree>(context.CreateGameObject("RaceDispatcher"));
    context.CreateGameObject("AppLifecycleHelper").AddComponent<AppLifecycleHelper>();
}

// The dispatcher set-up works on the build context, so it comes before the first object is created
// from that context.
void BuildStartActivityLoading(Engine::SceneBuildContext& context) {
    ActivityScenes::UseDispatcherContext(context);
    StartedTree<StartActivityLoadingBehaviorTree>(context.CreateGameObject("StartActivityLoading"));
}

void AddBuiltScenes(BehaviorTree::Engine::Assets::GameSceneTable& table) {
    // The lobby components that chapter bundles name, known before any bundle is read.
    ThemeComponents::Register();
    // ... and the piggy bank's and the lasting offers' parts that their creatives' bundles name.
    PiggyBankTemplateTypes::Register();
    SpecialOfferTemplateTypes::Register();
    // Here the name and the function are paired by hand. The modules called through AddBuilder or
    // AddBuilders receive the table and enter their scenes themselves.
    table.SetBuilder(Bootstrap, BuildBootstrap);
    table.SetBuilder(StartActivityLoading, BuildStartActivityLoading);
    table.SetBuilder(SystemAudio, SystemAudioScene::Build);
    SystemGuiCameraScene::AddBuilders(table);
    ActivityScenes::AddBuilders(table);
    CheckConnectionDispatcherScene::AddBuilder(table);
    AdLoadingScene::AddBuilder(table);
    LivesPopupScene::AddBuilder(table);
    SettingsPopupScene::AddBuilder(table);
    ProfileSettingsPopupScene::AddBuilder(table);
    AdBreakScenes::AddBuilders(table);
    GameFieldScene::AddBuilder(table);
    OnBoardingTutorialScene::AddBuilders(table);
    table.SetBuilder(Background, [](Engine::SceneBuildContext& context) { BackgroundScene::Build(context); });
    LobbyScene::AddBuilder(table);
    AddLobbyNavigationBuilders(table);
    LivesCounterScene::AddBuilder(table);
    RateUsPopupScene::AddBuilder(table);
    NoAdsScene::AddBuilder(table);
    DebugMenuScene::AddBuilder(table);
    // The key is a constant of the tree class while the builder comes from the popup's scene, so a
    // name changed in the tree class carries over to this entry.
    table.SetBuilder(ApplyNameChangeBehaviorTree::SceneName, ChangeNamePopupScene::Build);
    StreakDispatcherScene::AddBuilder(table);
    DailyRewardsDispatcherScene::AddBuilder(table);
    StreakPopupScene::AddBuilder(table);
    WinnersWheelScene::AddBuilder(table);
    WeeklyQuestsDispatcherScene::AddBuilder(table);
    WeeklyQuestsPopupScene::AddBuilder(table);
    LeagueLeaderboardCheckerScene::AddBuilder(table);
    // These last three keep their name next to their Build function, so the key and the builder
    // come from the same place.
    table.SetBuilder(RaceScene::Name, RaceScene::Build);
    table.SetBuilder(DailyChallengeScene::Name, DailyChallengeScene::Build);
    table.SetBuilder(DailyRewardsPopupScene::Name, DailyRewardsPopupScene::Build);
}

// The real builders have to go in first: asked any earlier, the table would also report as missing
// the scenes that are about to receive a builder of their own.
void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table) {
    AddBuiltScenes(table);
    // A copy taken at this moment. It does not change when builders are added below, which is why
    // the loop at the end asks the table again.
    const std::vector<std::string> missing = table.MissingBuilders();
    // Sets the builder only for a name in that copy. A scene that already has its real builder, or
    // a name the table does not report, is left alone.
    const auto standIn = [&](const std::string& name, Engine::SceneBuilder builder) {
        if (std::find(missing.begin(), missing.end(), name) != missing.end()) table.SetBuilder(name, std::move(builder));
    };
    // Comes before the loop so that this scene gets its event system and ad overlay instead of an
    // empty object.
    standIn(SystemInput, BuildSystemInput);
    // Suppose the table first reported "System_Input" and "X". The line above has settled the
    // first, so this second query returns "X" alone, and it gets a single object named "X". With
    // nothing missing the loop does nothing.
    for (const std::string& name : table.MissingBuilders()) table.SetBuilder(name, Empty(name));
}

} // namespace Client::Runtime::BootstrapScenes
