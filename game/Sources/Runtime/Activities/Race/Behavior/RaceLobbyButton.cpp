/*
 * Creates the race button's objects, its view, its behavior tree and its level-up animation in
 * code and returns references to them in Parts. Build makes the visuals first and stores them in
 * the view, then creates the trees on a separate object and gives the button tree that view.
 * Captions, chests and medals start hidden, since the tree decides what to show. List positions in
 * the view carry meaning: entry i belongs to place i + 1, and the tree selects by that index.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceLobbyButton.h"

#include <string>
#include <utility>

#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/SceneObject/ActivationEffect.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime::RaceLobbyButton {

namespace {

using Engine::GameObject;
using ObjectRef = Engine::Ref<GameObject>;

constexpr float SmallText = 34;
constexpr Engine::Color RacerColour{1.0f, 0.80f, 0.25f, 1}; // the player's car on the race screen
constexpr float PulseSeconds = 0.15f;
// Rise and hold use different units: the tween takes seconds, the wait takes milliseconds. The
// flag therefore rises for 0.6 s and stays for 0.4 s, about one second in sight.
constexpr float FlagSeconds = 0.6f;
constexpr float FlagRise = 130;
constexpr float FlagHoldMs = 400;

// The lobby's entry runs the level-up through this, so it holds no engine object.
class EntryLevelUp final : public IRaceLobbyLevelUpBehaviorTree {
public:
    explicit EntryLevelUp(Engine::Ref<RaceLobbyLevelUpBehaviorTree> tree) : m_tree(std::move(tree)) {}
    // When the reference no longer resolves, an empty action is returned instead of null, so a
    // caller can run the result without a check.
    BehaviorTree::NodePtr Execute() override { return m_tree ? m_tree->Execute() : TreeNodes::Action([] {}); }

private:
    Engine::Ref<RaceLobbyLevelUpBehaviorTree> m_tree;
};

// The start, claim and ended captions share one band with the countdown, so they would overlap if
// shown together. They start hidden, and the tree switches between them.
Engine::TextLabel& Caption(Engine::Transform& at, const char* name, const char* text, Engine::Color color) {
    GameObject& object = Look::Stretched(name, at, {0.03f, 0.04f}, {0.97f, 0.46f});
    auto& label = Look::Label(object, SmallText, color);
    label.SetText(text);
    object.SetActive(false);
    return label;
}

// A countdown on the bottom band: the pill (shown and hidden) with its label and the view's
// four commands on the root.
TimerView& Timer(Engine::Transform& at) {
    GameObject& root = Look::Stretched("Timer", at, {0.03f, 0.04f}, {0.97f, 0.46f});
    root.SetActive(false);
    GameObject& content = Look::Stretched("Content", root.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(content, Look::Shapes::RoundedBox(), Look::Palette::Badge);
    auto& label = Look::LabelOver(content, "Time", SmallText);
    content.SetActive(false);
    return SharedViewsLook::WireTimer(root, content, label);
}

// A chest: the box, its lid and the lock band in the colour of its place.
GameObject& Chest(Engine::Transform& parent, int place) {
    // place counts from 0 while the object's name counts from 1, so place 0 gives Chest1 with the
    // first medal colour. place also indexes MedalColours and must stay below its size.
    GameObject& chest = Look::Stretched("Chest" + std::to_string(place + 1), parent, {0, 0.1f}, {1, 0.8f});
    Look::Shape(chest, Look::Shapes::RoundedBox(), Look::Palette::Wood);
    Look::Shape(Look::Stretched("Lid", chest.GetTransform(), {0, 0.62f}, {1, 1}), Look::Shapes::RoundedBox(), Look::Palette::WoodDark);
    Look::Shape(Look::Stretched("Lock", chest.GetTransform(), {0.36f, 0.25f}, {0.64f, 0.62f}), Look::Shapes::Box(),
                MedalColours[static_cast<std::size_t>(place)]);
    chest.SetActive(false);
    return chest;
}

// A medal: a disc of its place's colour with the place on it.
GameObject& Medal(Engine::Transform& parent, int place) {
    GameObject& medal = Look::Stretched("Medal" + std::to_string(place + 1), parent, {0, 0}, {1, 1});
    Look::Shape(medal, Look::Shapes::Circle(), MedalColours[static_cast<std::size_t>(place)]);
    // The printed number is the place itself: index 3 shows 4.
    Look::LabelOver(medal, "Place", SmallText, Look::Palette::TextDark).SetText(std::to_string(place + 1));
    medal.SetActive(false);
    return medal;
}

// The effect component lives on host but scales target, so the animation parts can stay off the
// button. The z scale is kept at 1.
Effects::Tween::ScaleEffect& Scale(GameObject& host, Engine::Transform& target, float from, float to, float seconds) {
    auto& scale = host.AddComponent<Effects::Tween::ScaleEffect>();
    scale.m_target = Engine::Ref<Engine::Transform>(&target);
    scale.SetFrom({from, from, 1}).SetTo({to, to, 1});
    scale.SetDuration(seconds);
    return scale;
}

} // namespace

Parts Build(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size) {
    Parts parts;
    GameObject& object = Look::Box(name, parent, anchor, {0, 0}, size);
    parts.button = &object;
    // The visuals sit on a child so that the pulse can scale them without touching the button's
    // own object, which carries the view and is shown and hidden as a whole.
    GameObject& content = Look::Stretched("Content", object.GetTransform(), {0, 0}, {1, 1});
    auto& button = Look::Button(content, Text, Look::Palette::ButtonSecondary, SmallText);
    parts.press = &button;
    // The title at the top, between the icon and the medal.
    for (int i = 0; i < content.GetTransform().ChildCount(); ++i) {
        // The label made by Look::Button is found by its name; if no child is called Text, the
        // title simply keeps its original anchors.
        GameObject& child = content.GetTransform().GetChild(i).GetGameObject();
        if (child.Name() != "Text") continue;
        if (auto rect = child.GetComponent<Engine::RectTransform>()) {
            rect->SetAnchorMin({0.26f, 0.52f});
            rect->SetAnchorMax({0.74f, 0.96f});
        }
    }
    Engine::Transform& at = content.GetTransform();

    // The view must be on the outer object, because the tree takes the object to show or hide from
    // the view.
    auto& view = object.AddComponent<RaceLobbyButtonView>();
    parts.view = Engine::Ref<RaceLobbyButtonView>(&view);

    GameObject& racer = Look::Stretched("RacerIcon", at, {0.04f, 0.54f}, {0.26f, 0.94f});
    Look::Shape(racer, Look::Shapes::RoundedBox(), RacerColour);
    Look::Shape(Look::Stretched("Wheels", racer.GetTransform(), {0.1f, -0.08f}, {0.9f, 0.18f}), Look::Shapes::RoundedBox(),
                Look::Palette::TextDark);
    view.m_racerIcon = ObjectRef(&racer);

    GameObject& chests = Look::Stretched("Chests", at, {0.03f, 0.52f}, {0.27f, 0.96f});
    // Filled in order of place, so the index from ChestIndex fits directly. A chest appears only
    // when both it and this parent are active, and both start inactive.
    for (int place = 0; place < Chests; ++place) view.m_chests.emplace_back(&Chest(chests.GetTransform(), place));
    chests.SetActive(false);

    GameObject& medals = Look::Stretched("Medals", at, {0.74f, 0.53f}, {0.97f, 0.95f});
    // Unlike the chests' parent, the medals' parent stays active, so switching a single medal is
    // enough to show it.
    for (int place = 0; place < Medals; ++place) view.m_medals.emplace_back(&Medal(medals.GetTransform(), place));

    view.m_startEventText = ObjectRef(&Caption(at, "StartEventText", StartEventText, Look::Palette::Accent).GetGameObject());
    view.m_claimText = ObjectRef(&Caption(at, "ClaimText", ClaimText, Look::Palette::Accent).GetGameObject());
    view.m_endedText = ObjectRef(&Caption(at, "EndedText", EndedText, Look::Palette::TextDim).GetGameObject());
    view.m_timerView = Engine::Ref<TimerView>(&Timer(at));

    // The badge over the top-right corner (where the medal sits while the badge is off).
    GameObject& badge = Look::Stretched("NotificationIcon", at, {0.83f, 0.8f}, {1.01f, 1.14f});
    Look::Shape(badge, Look::Shapes::Circle(), Look::Palette::Life);
    Look::LabelOver(badge, "Mark", SmallText).SetText("!");
    badge.SetActive(false);
    view.m_notificationIcon = ObjectRef(&badge);

    // The level-up: the button pulses, then a flag rises above it and goes.
    GameObject& flag = Look::Box("Flag", object.GetTransform(), {0.5f, 1}, {0, 10}, {60, 60}, false);
    Look::Shape(Look::Stretched("Pole", flag.GetTransform(), {0.1f, 0}, {0.2f, 1}), Look::Shapes::Box(), Look::Palette::Text);
    Look::Shape(Look::Stretched("Cloth", flag.GetTransform(), {0.2f, 0.45f}, {1, 1}), Look::Shapes::Box(), Look::Palette::Accent);

    GameObject& trees = Child(name + "Trees", parent.GetGameObject());
    auto& tree = StartedTree<RaceLobbyButtonBehaviorTree>(trees);
    // The view has to be set before the tree first builds, since Build dereferences it.
    tree.m_raceLobbyButtonView = parts.view;
    parts.tree = Engine::Ref<RaceLobbyButtonBehaviorTree>(&tree);

    GameObject& levelUpHost = Child("LevelUp", trees);
    auto& levelUp = levelUpHost.AddComponent<RaceLobbyLevelUpBehaviorTree>();
    // Two tweens of 0.15 s, from 1 to 1.12 and back, so the content ends at the scale it started
    // with.
    auto& pulse = levelUpHost.AddComponent<Effects::SequenceEffect>();
    pulse.Add(Effects::EffectRef(&Scale(levelUpHost, content.GetTransform(), 1.0f, 1.12f, PulseSeconds)));
    pulse.Add(Effects::EffectRef(&Scale(levelUpHost, content.GetTransform(), 1.12f, 1.0f, PulseSeconds)));
    levelUp.m_preparationEffect = Engine::Ref<Effects::Effect<>>(&pulse);

    auto& fly = levelUpHost.AddComponent<Effects::SequenceEffect>();
    auto& on = levelUpHost.AddComponent<Effects::ActivationEffect>();
    on.m_target = ObjectRef(&flag);
    auto& rise = levelUpHost.AddComponent<Effects::Tween::MoveToPositionEffect>();
    rise.m_target = Engine::Ref<Engine::Transform>(&flag.GetTransform());
    // The resting position is read once here and set as the tween's start, so a replay begins from
    // the same spot and not from where the last rise ended. A resting y of 10 would rise to 140.
    const Engine::Vector3 from = flag.GetTransform().LocalPosition();
    rise.SetFrom(from).SetTo({from.x, from.y + FlagRise, from.z});
    rise.SetDuration(FlagSeconds);
    auto& hold = levelUpHost.AddComponent<Effects::WaitEffect>();
    hold.SetDuration(FlagHoldMs);
    auto& off = levelUpHost.AddComponent<Effects::DeactivationEffect>();
    off.m_target = ObjectRef(&flag);
    // The order matters: the flag is switched on before it moves and switched off after the hold.
    for (Effects::Effect<>* step : std::initializer_list<Effects::Effect<>*>{&on, &rise, &hold, &off}) fly.Add(Effects::EffectRef(step));
    levelUp.m_flagFlyEffect = Engine::Ref<Effects::Effect<>>(&fly);
    parts.levelUp = Engine::Ref<RaceLobbyLevelUpBehaviorTree>(&levelUp);
    // The lobby's entry gets this wrapper instead of the component, so the shared pointer it holds
    // does not keep the component itself alive.
    parts.entryLevelUp = std::make_shared<EntryLevelUp>(parts.levelUp);
    return parts;
}

} // namespace Client::Runtime::RaceLobbyButton
