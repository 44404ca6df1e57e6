#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Math/Quaternion.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/LobbyButton/DailyChallengeLobbyButton.h"
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/DailyRewardsLobbyButton.h"
#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/OpenRaceBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureStandIns.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceLobbyButton.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/LobbyButton/WeeklyQuestsLobbyButton.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/WinnersWheelLobbyButton.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime::LobbyFeatureTutorials {

namespace {

using Engine::GameObject;

constexpr Engine::Vector2 ButtonSize{190, 110};
constexpr Engine::Vector2 PointerSize{70, 70};
// Each column's three buttons (height fractions), clear of the chapter arrows at mid height and
// of the lobby popups' panel (0.38 to 0.62).
constexpr float Rows[] = {0.77f, 0.665f, 0.34f};
constexpr float PointerDrop = 0.05f; // a pointer's centre below its button's
constexpr float LeftEdge = 0.1f;
constexpr float RightEdge = 0.9f;

// Where each feature's button sits: the weekly quests, the daily challenge and the daily rewards
// on the left edge, the streak, the race and the winners wheel on the right.
Engine::Vector2 Place(std::string_view scene) {
    if (scene == TutorialScenes::WeeklyQuests) return {LeftEdge, Rows[0]};
    if (scene == TutorialScenes::DailyChallenge) return {LeftEdge, Rows[1]};
    if (scene == TutorialScenes::Streak) return {RightEdge, Rows[0]};
    if (scene == TutorialScenes::Race) return {RightEdge, Rows[1]};
    if (scene == TutorialScenes::WinnersWheel) return {RightEdge, Rows[2]};
    return {LeftEdge, Rows[2]};
}

struct FeatureControls {
    GameObject* button;
    GameObject* pointer;
    Engine::Ref<OpenWeeklyQuestsPopupBehaviorTree> opener; // the weekly quests button's
    Engine::Ref<WinnersWheelActiveBehaviorTree> wheelActive; // the wheel button's
    std::shared_ptr<IStreakLobbyButtonProgressBehaviorTree> streakProgress; // the streak button's
    std::shared_ptr<IRaceLobbyLevelUpBehaviorTree> raceLevelUp; // the race button's
};

// The league opens from the navigation bar's Leaderboard tab: its pointer, an arrow head just
// above the tab (the bar's panel is 200 high along the bottom edge, the tab 150 high in its
// middle, at 5/6 of the width), points down at it.
FeatureControls AddLeaguePointer(Engine::Transform& canvas) {
    GameObject& head = Look::Box(PointerName(TutorialScenes::League), canvas, {5.0f / 6, 0}, {0, 175 + 15 + PointerSize.y / 2},
                                 PointerSize, false);
    Look::Shape(head, Look::Shapes::Triangle(), Look::Palette::Accent);
    head.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, 180));
    return {nullptr, &head, {}, {}, nullptr, nullptr};
}

// A feature's pointer: an arrow head under its button at `place`, pointing up at it.
GameObject& AddPointer(Engine::Transform& canvas, const std::string& scene, Engine::Vector2 place) {
    GameObject& head = Look::Box(PointerName(scene), canvas, {place.x, place.y - PointerDrop}, {0, 0}, PointerSize, false);
    Look::Shape(head, Look::Shapes::Triangle(), Look::Palette::Accent);
    return head;
}

// The daily challenge's own button (its progress, its badge and its tap) and its pointer.
FeatureControls AddDailyChallengeButton(Engine::Transform& canvas) {
    const Engine::Vector2 place = Place(TutorialScenes::DailyChallenge);
    const DailyChallengeLobbyButton::Parts daily =
        DailyChallengeLobbyButton::Build(ButtonName(TutorialScenes::DailyChallenge), canvas, place, ButtonSize);
    return {daily.button, &AddPointer(canvas, TutorialScenes::DailyChallenge, place), {}, {}, nullptr, nullptr};
}

// The button of feature `index` and its pointer.
FeatureControls AddButton(Engine::Transform& canvas, std::size_t index) {
    const FeatureStandIns::Feature& feature = FeatureStandIns::Features[index];
    if (feature.scene == std::string_view(TutorialScenes::League)) return AddLeaguePointer(canvas);
    const Engine::Vector2 place = Place(feature.scene);
    const float x = place.x;
    const float y = place.y;
    FeatureControls controls{nullptr, nullptr, {}, {}, nullptr, nullptr};
    if (feature.scene == std::string_view(TutorialScenes::WeeklyQuests)) {
        const WeeklyQuestsLobbyButton::Parts quests = WeeklyQuestsLobbyButton::Build(ButtonName(feature.scene), canvas, {x, y}, ButtonSize);
        controls.button = quests.button;
        controls.opener = quests.opener;
    } else if (feature.scene == std::string_view(TutorialScenes::WinnersWheel)) {
        const WinnersWheelLobbyButton::Parts wheel = WinnersWheelLobbyButton::Build(ButtonName(feature.scene), canvas, {x, y}, ButtonSize);
        controls.button = wheel.button;
        controls.wheelActive = wheel.active;
    } else if (feature.scene == std::string_view(TutorialScenes::Streak)) {
        const StreakLobbyButton::Parts streak = StreakLobbyButton::Build(ButtonName(feature.scene), canvas, {x, y}, ButtonSize);
        controls.button = streak.button;
        controls.streakProgress = streak.entryProgress;
    } else if (feature.scene == std::string_view(TutorialScenes::Race)) {
        // The race's own button (its state, timer, medal and chest); a press opens "Race".
        const RaceLobbyButton::Parts race = RaceLobbyButton::Build(ButtonName(feature.scene), canvas, {x, y}, RaceLobbyButton::Size);
        auto& tap = race.button->AddComponent<Effects::WaitEffect>();
        tap.SetDuration(100);
        ButtonTree<OpenRaceBehaviorTree>(*race.button, *race.press).m_tapEffect = Engine::Ref<Effects::Effect<>>(&tap);
        controls.button = race.button;
        controls.raceLevelUp = race.entryLevelUp;
    } else {
        GameObject& object = Look::Box(ButtonName(feature.scene), canvas, {x, y}, {0, 0}, ButtonSize);
        auto& button = Look::Button(object, feature.button, Look::Palette::ButtonSecondary, Look::FontSize::Small);
        ButtonTree<FeatureStandIns::OpenFeatureStandInBehaviorTree>(object, button).m_sceneName = feature.scene;
        controls.button = &object;
    }
    controls.pointer = &AddPointer(canvas, feature.scene, place);
    return controls;
}

template <typename Tree>
Tree& AddTutorial(GameObject& host, const char* name, const FeatureControls& controls) {
    auto& tree = Child(name, host).template AddComponent<Tree>();
    tree.m_tutorialObject = Engine::Ref<GameObject>(controls.pointer);
    return tree;
}

// The daily rewards' own button (its countdown, its badge and its opener), below the daily
// challenge's.
Engine::Ref<OpenDailyRewardsTree> AddDailyRewardsButton(Engine::Transform& canvas) {
    return DailyRewardsLobbyButton::Build(ButtonName(DailyRewardsScene), canvas, {LeftEdge, Rows[2]}, ButtonSize).opener;
}

} // namespace

std::string ButtonName(const std::string& scene) { return scene + "Button"; }
std::string PointerName(const std::string& scene) { return scene + "Pointer"; }

Parts Build(Engine::SceneBuildContext& context) {
    GameObject& canvas = Look::Canvas(CanvasName, nullptr, SortingOrder);
    FeatureControls controls[FeatureStandIns::Features.size()];
    for (std::size_t i = 0; i < FeatureStandIns::Features.size(); ++i) controls[i] = AddButton(canvas.GetTransform(), i);
    const FeatureControls daily = AddDailyChallengeButton(canvas.GetTransform());
    const Engine::Ref<OpenDailyRewardsTree> dailyRewards = AddDailyRewardsButton(canvas.GetTransform());
    // controls[] in the order of FeatureStandIns::Features.
    GameObject& host = context.CreateGameObject("FeatureTutorials");
    Parts parts;
    parts.column = Engine::Ref<Engine::CanvasGroup>(&canvas.AddComponent<Engine::CanvasGroup>());
    parts.dailyRewardsOpener = dailyRewards;
    parts.weeklyQuests = AddTutorial<WeeklyQuestsTutorialBehaviorTree>(host, "WeeklyQuestsTutorial", controls[0]);
    parts.weeklyQuestsOpener = controls[0].opener;
    parts.dailyChallenge = AddTutorial<DailyChallengeTutorialBehaviorTree>(host, "DailyChallengeTutorial", daily);
    parts.league = AddTutorial<LeagueTutorialBehaviorTree>(host, "LeagueTutorial", controls[1]);
    auto& streak = AddTutorial<StreakTutorialBehaviorTree>(host, "StreakTutorial", controls[2]);
    streak.m_streakButton = Engine::Ref<GameObject>(controls[2].button);
    parts.streakProgress = controls[2].streakProgress;
    parts.streak = streak;
    parts.race = AddTutorial<RaceTutorialBehaviorTree>(host, "RaceTutorial", controls[3]);
    parts.raceLevelUp = controls[3].raceLevelUp;
    parts.winnersWheel = AddTutorial<WinnersWheelTutorialBehaviorTree>(host, "WinnersWheelTutorial", controls[4]);
    parts.winnersWheelActive = controls[4].wheelActive;
    return parts;
}

} // namespace Client::Runtime::LobbyFeatureTutorials
