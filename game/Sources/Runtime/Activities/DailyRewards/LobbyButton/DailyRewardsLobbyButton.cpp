/*
 * Assembles the lobby button from a face, a claim strip, a clock with its countdown and a count
 * badge, then attaches the two trees that drive it. The looks tree sits on a child object and
 * switches these parts on and off, while the opener sits on the button itself and answers presses.
 * Build hands the looks tree references to the parts it has just made, so the objects come first
 * and the wiring second.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/DailyRewardsLobbyButton.h"

#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyRewards/DailyRewardsDataChangedRunner.h"
#include "game/Sources/Runtime/System/Audio/SoundEffectBase.h"
#include "game/Sources/Runtime/System/Look/ButtonText.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"

namespace Client::Runtime::DailyRewardsLobbyButton {

using Engine::GameObject;
namespace BTE = BehaviorTree::Engine;

Parts Build(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size) {
    GameObject& object = Look::Box(name, parent, anchor, {0, 0}, size);
    auto& button = Look::Button(object, Text, ButtonColour, TextSize);
    // The text over the top half, clear of the badge that stands out of the top right corner;
    // the claim strip or the countdown below.
    Look::PlaceButtonText(object, {0.02f, 0.5f}, {0.84f, 0.98f});

    // The strip is left active while the clock, countdown and badge start hidden, so the button
    // shows the claim look until the looks tree's first tick decides.
    GameObject& claim = Look::Stretched(ClaimObject, object.GetTransform(), {0.08f, 0.06f}, {0.92f, 0.46f});
    Look::Shape(claim, Look::Shapes::RoundedBox(), ClaimColour);
    Look::LabelOver(claim, "Text", 28).SetText(ClaimText);

    GameObject& icon = Look::Stretched(TimerIconObject, object.GetTransform(), {0.04f, 0.08f}, {0.24f, 0.44f});
    Look::Shape(icon, Look::Shapes::Circle(), TimerIconColour);
    icon.SetActive(false);
    auto& timer = Look::Label(Look::Stretched(TimerTextObject, object.GetTransform(), {0.25f, 0.04f}, {0.98f, 0.48f}), 28, Look::Palette::Text);
    timer.SetWordWrap(false);
    timer.GetGameObject().SetActive(false);

    Engine::TextLabel& count = Look::CountBadge(object, BadgeObject);
    // CountBadge returns the label, and its parent is the badge itself. Switching the parent hides
    // the background and the count together.
    GameObject& badge = count.GetGameObject().GetTransform().Parent()->GetGameObject();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&badge.GetTransform())) {
        // The anchors are fractions of the button: from 0.84 to 1.16 the badge is centred on the
        // right edge and reaches 16% of the width beyond it. Its left side begins where the button
        // text ends, at 0.84.
        rect->SetAnchorMin({0.84f, 0.70f});
        rect->SetAnchorMax({1.16f, 1.26f});
    }
    badge.SetActive(false);

    // The looks: at the lobby's start and again at every change of the ladder record, a run
    // still counting down stopped first.
    auto& tree = StartedTree<DailyRewardsLobbyButtonTree>(Child(ButtonTreeObject, object));
    tree.m_badgeObject = Engine::Ref<GameObject>(&badge);
    tree.m_badgeText = Engine::Ref<Engine::TextLabel>(&count);
    tree.m_timerIcon = Engine::Ref<GameObject>(&icon);
    tree.m_timerText = Engine::Ref<Engine::TextLabel>(&timer);
    tree.m_claimObject = Engine::Ref<GameObject>(&claim);
    GameObject& host = tree.GetGameObject();
    auto& onChange = host.AddComponent<DailyRewardsDataChangedRunner>();
    onChange.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    // The runner shares the run instruction found on the tree's own host, so it has to be looked
    // up after StartedTree has set that object up.
    onChange.m_runInstruction = host.GetComponent<BTE::BehaviorTreeRunInstruction>();
    onChange.m_stopOnRepeat = true;

    auto& opener = ButtonTree<OpenDailyRewardsTree>(object, button);
    // The click sound is added to the button object and given to the opener, which plays it as a
    // step of its sequence.
    opener.m_tapEffect = Effects::EffectRef(&object.AddComponent<ButtonClickSoundEffect>());
    return {&object, Engine::Ref<DailyRewardsLobbyButtonTree>(&tree), Engine::Ref<OpenDailyRewardsTree>(&opener)};
}

} // namespace Client::Runtime::DailyRewardsLobbyButton
