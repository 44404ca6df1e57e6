/*
 * Creates the scene's objects in code, without a scene asset of its own. AddBuilder registers
 * Build under Name, and Build then makes the mark, the canvas and the panel, in which the title
 * and close button are placed.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LeaderboardStandInScene.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/CloseLeaderboardStandInBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureShownMark.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"

namespace Client::Runtime::LeaderboardStandInScene {

void Build(Engine::SceneBuildContext& context) {
    // The mark carries the same Name the scene is registered under, so the two stay in step.
    context.CreateGameObject("LeagueShownMark").AddComponent<FeatureShownMark>().m_sceneName = Name;
    Engine::GameObject& canvas = Look::Canvas("LeagueCanvas", nullptr, 3);
    Engine::GameObject& panel = Look::Stretched(PanelName, canvas.GetTransform(), {0.05f, 0.14f}, {0.95f, 0.84f});
    Look::Panel(panel);
    Engine::GameObject& title = Look::Stretched("Title", panel.GetTransform(), {0, 0.86f}, {1, 0.98f});
    Look::Label(title, Look::FontSize::Heading).SetText("League");
    Engine::GameObject& close = Look::Stretched("CloseButton", panel.GetTransform(), {0.3f, 0.03f}, {0.7f, 0.14f});
    ButtonTree<CloseLeaderboardStandInBehaviorTree>(close, Look::Button(close, "Close", Look::Palette::Button, Look::FontSize::Heading));
}

// Name must equal LobbyNavigationHandlerBehaviorTree::LeaderboardScene, the name that the
// navigation loads and unloads.
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Name, Build); }

} // namespace Client::Runtime::LeaderboardStandInScene
