/*
 * Builds the rate-us popup entirely in code: first the visible window, then the behaviour trees
 * behind it, then the links between them. Star taps run one shared selection tree with the star's
 * number, while the two buttons run their own trees. The list of lit stars is the common state:
 * the selection tree, the star picker and the send tree each receive it. Order matters, because
 * the send tree refers to the review component and the close tree, which must exist first.
 */
#include "game/Sources/Runtime/Activities/RateUs/RateUsPopupScene.h"

#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/RateUs/RateUsPopupTrees.h"
#include "game/Sources/Runtime/Activities/RateUs/RateUsStarPicker.h"
#include "game/Sources/Runtime/Activities/RateUs/SelectStarBehaviorTree.h"
#include "game/Sources/Runtime/Activities/RateUs/SendRateUsScoreBehaviorTree.h"
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/RequestStoreReview.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTreeEngine/IntButtonTargetRunner.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/effects/SceneObject/ActivationEffect.h"

namespace Client::Runtime::RateUsPopupScene {

namespace {

namespace BTE = BehaviorTree::Engine;
using Engine::GameObject;

// Anchors the box to the centre of its parent, so positions are offsets from that centre: {0, 330}
// in the window lies 330 units above its middle.
GameObject& Box(GameObject& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size) {
    return Look::Box(name, parent.GetTransform(), {0.5f, 0.5f}, position, size);
}

} // namespace

void Build(Engine::SceneBuildContext&) {
    GameObject& canvas = Look::Canvas("RateUsPopupCanvas", nullptr, SortingOrder);
    Look::Shape(Look::Stretched("Dim", canvas.GetTransform(), {0, 0}, {1, 1}), nullptr, {0, 0, 0, 0.6f}, true);
    GameObject& window = Box(canvas, "Window", {0, 40}, {900, 900});
    Look::Panel(window);
    Look::Label(Box(window, "Title", {0, 330}, {820, 110}), Look::FontSize::Title).SetText("Rate us");
    Look::Label(Box(window, "Question", {0, 200}, {820, 90}), Look::FontSize::Body, Look::Palette::TextDim).SetText("Do you enjoy the game?");

    GameObject& trees = GameObject::Create("RateUsTrees");
    auto& starInstruction = trees.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& select = Child("SelectStar", trees).AddComponent<SelectStarBehaviorTree>();
    std::vector<Engine::Ref<GameObject>> stars;
    GameObject& row = Box(window, "Stars", {0, 20}, {820, 170});
    for (int k = 0; k < Stars; ++k) {
        // Spaces the star centres 165 apart around the row's middle: k = 0 gives -330, k = 2 gives
        // 0 and k = 4 gives 330. With a width of 150 that leaves gaps of 15, and the outer edges
        // at ±405 fit the 820-wide row. The step and the start suit exactly five stars, so
        // changing Stars means reworking both.
        GameObject& slot = Box(row, "Star" + std::to_string(k + 1), {-330 + 165 * static_cast<float>(k), 0}, {150, 150});
        Look::Shape(slot, Look::Shapes::Star(), Look::Palette::Tile, true);
        auto& button = slot.AddComponent<Engine::Button>();
        // The lit star is a child of the same size and shape, laid over the dull one; switching it
        // on or off changes the look while the slot and its button stay active.
        GameObject& lit = Look::Box("Lit", slot.GetTransform(), {0.5f, 0.5f}, {0, 0}, {150, 150});
        Look::Shape(lit, Look::Shapes::Star(), Look::Palette::StarGem);
        stars.emplace_back(&lit);

        auto& show = Child("ShowStar" + std::to_string(k + 1), trees).AddComponent<Effects::ActivationEffect>();
        show.m_target = Engine::Ref<GameObject>(&lit);
        // The show and hide effects are appended once per pass, so index k in both lists belongs
        // to the same star as index k in stars.
        select.m_showStarEffects.emplace_back(&show);
        auto& hide = Child("HideStar" + std::to_string(k + 1), trees).AddComponent<Effects::DeactivationEffect>();
        hide.m_target = Engine::Ref<GameObject>(&lit);
        select.m_hideStarEffects.emplace_back(&hide);

        auto& runner = slot.AddComponent<IntButtonTargetRunner>();
        runner.m_button = Engine::Ref<Engine::Button>(&button);
        runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<int>>(&select);
        // Targets count from 1 while the lists count from 0: tapping the fourth star, k = 3, runs
        // the tree with 4, and its effects sit at index 3.
        runner.m_target = k + 1;
        runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&starInstruction);
    }
    // Assigned after the loop because the vector is copied; an earlier assignment would miss the
    // stars still to be built.
    select.m_stars = stars;
    trees.AddComponent<RateUsStarPicker>().m_stars = stars;

    auto& review = GameObject::Create("StoreReview").AddComponent<RequestStoreReview>();
    GameObject& closeObject = Box(window, "CloseButton", {-220, -320}, {380, 130});
    auto& closeButton = Look::Button(closeObject, CloseText, Look::Palette::Tile, Look::FontSize::Heading);
    // The close button gets two separate trees, one that reports the tap and one that unloads the
    // scene. Only the second is kept in a variable, since the send tree needs it later.
    ButtonTree<CloseRateUsPopupAnalyticBehaviorTree>(Child("CloseAnalytic", trees), closeButton);
    auto& close = ButtonTree<CloseRateUsPopupBehaviorTree>(Child("Close", trees), closeButton);

    GameObject& sendObject = Box(window, "SendButton", {220, -320}, {380, 130});
    auto& sendButton = Look::Button(sendObject, SendText, Look::Palette::Button, Look::FontSize::Heading);
    auto& send = ButtonTree<SendRateUsScoreBehaviorTree>(Child("Send", trees), sendButton);
    send.m_stars = stars;
    send.m_requestStoreReview = Engine::Ref<RequestStoreReview>(&review);
    // Hands over the same close tree that the close button uses, so sending a score can close the
    // popup without the Close tap being reported.
    send.m_closeTree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&close);

    StartedTree<OpenRateUsBehaviorTree>(Child("Open", trees));
}

// Registers Build under the name that CloseRateUsPopupBehaviorTree passes to UnloadScene; both use
// the same constant, so opening and closing refer to one scene.
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(RateUsPopupSceneName, Build); }

} // namespace Client::Runtime::RateUsPopupScene
