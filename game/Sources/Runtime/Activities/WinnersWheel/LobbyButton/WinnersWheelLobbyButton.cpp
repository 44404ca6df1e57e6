/*
 * Assembles the lobby's wheel button from shapes, a label and a bar, then hangs the behavior trees
 * that drive it on separate child objects. The trees live under the button's parent and not under
 * the button, so hiding the button leaves the visibility loop able to show it again. The scene
 * references each tree needs are set here, except those of the lobby-controls tree, which is
 * returned for the caller to complete.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/WinnersWheelLobbyButton.h"

#include "engine/Math/Quaternion.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/ShowWinnersWheelInfoBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/WinnersWheelButtonBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/WinnersWheelLobbyButtonHandler.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/WinnersWheelLobbyLevelUpBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelRunners.h"
#include "game/Sources/Runtime/System/Audio/SoundEffectBase.h"
#include "game/Sources/Runtime/System/Look/ButtonText.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime::WinnersWheelLobbyButton {

namespace {

using Engine::GameObject;
namespace BTE = BehaviorTree::Engine;

// Puts a TRunner on the host and joins it to the tree and to a yield instruction added to the same
// host. Both components are new on each call; the info tree's second runner is wired by hand
// instead, because it takes the instruction its host already has.
template <typename TRunner>
TRunner& Runner(GameObject& host, BTE::ComponentBehaviorTree<>& tree) {
    auto& runner = host.AddComponent<TRunner>();
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&host.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    return runner;
}

} // namespace

Parts Build(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size) {
    GameObject& object = Look::Box(name, parent, anchor, {0, 0}, size);
    auto& button = Look::Button(object, Text, Look::Palette::ButtonSecondary, Look::FontSize::Small);
    // The text at the top right of the wheel picture, the bar under them.
    Look::PlaceButtonText(object, {0.3f, 0.5f}, {1, 0.98f});
    // Shares the picture's anchor and is larger, 70 against 54, so the circle reaches out beyond
    // the wheel.
    GameObject& back = Look::Box("BackParticles", object.GetTransform(), {0.16f, 0.62f}, {0, 0}, {70, 70}, false);
    Look::Shape(back, Look::Shapes::Circle(), {1, 0.9f, 0.4f, 0.5f});
    GameObject& picture = Look::Box("WheelPicture", object.GetTransform(), {0.16f, 0.62f}, {0, 0}, {54, 54});
    Look::Shape(picture, Look::Shapes::Hexagon(), Look::Palette::Accent);
    GameObject& pointer = Look::Box("Pointer", object.GetTransform(), {0.16f, 0.92f}, {0, 0}, {22, 22}, false);
    Look::Shape(pointer, Look::Shapes::Triangle(), Look::Palette::Text);
    // Half a turn about z puts the triangle upside down; it sits above the picture, at 0.92 of the
    // button's height against 0.62.
    pointer.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, 180));
    GameObject& particles = Look::Box("Particles", object.GetTransform(), {0.92f, 0.9f}, {0, 0}, {24, 24}, false);
    Look::Shape(particles, Look::Shapes::Star(), Look::Palette::Accent);
    // The bar follows the button's width: a button 200 wide gets a bar of 176.
    GameObject& bar = Look::Box("ProgressBar", object.GetTransform(), {0.5f, 0}, {0, 26}, {size.x - 24, 40});
    auto& slider = Look::Bar(bar);
    auto& progressText = Look::LabelOver(bar, "ProgressText", 28);

    auto& turn = object.AddComponent<Effects::Tween::RotationEffect>();
    turn.m_target = Engine::Ref<Engine::Transform>(&picture.GetTransform());
    // From 0 to -360 the picture ends in the orientation it began in, so a mode that takes the
    // shortest way would have nothing to turn. The effect is only prepared here; the info tree
    // receives it below as m_rotation.
    turn.SetRotateMode(Engine::RotateMode::Beyond360);
    turn.SetFrom({0, 0, 0});
    turn.SetTo({0, 0, -360});
    turn.SetDuration(2.0f);

    // Visibility and info at the lobby's start, the info again at every progress change.
    GameObject& trees = Child("WinnersWheelButtonTrees", parent.GetGameObject());
    auto& visibility = StartedTree<WinnersWheelButtonBehaviorTree>(Child("Visibility", trees));
    visibility.m_winnersWheelButton = Engine::Ref<GameObject>(&object);
    GameObject& infoHost = Child("Info", trees);
    // This tree gets no runner in this function. It sits on the info tree's host and is handed to
    // that tree by reference.
    auto& levelUp = infoHost.AddComponent<WinnersWheelLobbyLevelUpBehaviorTree>();
    levelUp.m_preparationEffect = Effects::EffectRef(&infoHost.AddComponent<Effects::WaitEffect>().SetDuration(400));
    auto& info = StartedTree<ShowWinnersWheelInfoBehaviorTree>(infoHost);
    info.m_progressText = Engine::Ref<Engine::TextLabel>(&progressText);
    info.m_progress = Engine::Ref<Engine::Slider>(&slider);
    info.m_rotation = Effects::EffectRef(&turn);
    info.m_pointer = Engine::Ref<GameObject>(&pointer);
    info.m_particles = Engine::Ref<GameObject>(&particles);
    info.m_backParticles = Engine::Ref<GameObject>(&back);
    info.m_winnersWheelLobbyLevelUpBehaviorTree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&levelUp);
    // A second runner for the info tree, beside the start made by StartedTree. It must come after
    // StartedTree, since the yield instruction is looked up on the host and dereferenced without a
    // check.
    auto& again = infoHost.AddComponent<WinnersWheelProgressChangedRunner>();
    again.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&info);
    again.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&*infoHost.GetComponent<BTE::BehaviorTreeYieldInstruction>());
    // A progress change that arrives while the info tree is still running stops that run and
    // begins a new one, so the newest progress is what gets shown.
    again.m_stopOnRepeat = true;

    auto& tap = ButtonTree<WinnersWheelLobbyButtonHandler>(object, button);
    tap.m_tapEffect = Effects::EffectRef(&object.AddComponent<ButtonClickSoundEffect>());

    GameObject& activeHost = Child("LobbyControls", trees);
    // The Play button and coins references are still unset at this point; the caller fills them
    // through the returned Parts before the tree first runs.
    auto& active = activeHost.AddComponent<WinnersWheelActiveBehaviorTree>();
    // Started at the first change; running, it follows the state (a later change is refused
    // with the runner's warning).
    Runner<WinnersWheelActiveRunner>(activeHost, active);

    object.SetActive(false);
    // The button pointer is a plain one to an object in the parent's hierarchy, so it is good only
    // while that object exists.
    return {&object, Engine::Ref<WinnersWheelActiveBehaviorTree>(&active)};
}

} // namespace Client::Runtime::WinnersWheelLobbyButton
