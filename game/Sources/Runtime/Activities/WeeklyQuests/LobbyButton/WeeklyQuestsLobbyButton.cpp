/*
 * Assembles the lobby button in code: the box with its text and timer label, a corner badge with
 * its icons, and the trees that drive them. The badge and timer trees sit on child objects of
 * their own and reach the visuals through the references wired here. Nothing in this code updates
 * the visuals afterwards; it only sets their starting state, with the badge and its icons off.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/LobbyButton/WeeklyQuestsLobbyButton.h"

#include <string>

#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/LobbyButton/WeeklyQuestsButtonNotificationBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/LobbyButton/WeeklyQuestsButtonTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/WeeklyQuestsRunners.h"
#include "game/Sources/Runtime/System/Audio/SoundEffectBase.h"
#include "game/Sources/Runtime/System/Look/ButtonText.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"

namespace Client::Runtime::WeeklyQuestsLobbyButton {

namespace {

using Engine::GameObject;
namespace BTE = BehaviorTree::Engine;

// Indexed by chest icon. Raising ChestIcons needs a colour added here; lowering it stops the list
// from compiling until one is removed.
constexpr Engine::Color ChestColours[ChestIcons] = {{0.80f, 0.55f, 0.30f, 1}, {0.75f, 0.78f, 0.85f, 1}, {1.0f, 0.80f, 0.25f, 1}};

} // namespace

Parts Build(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size) {
    GameObject& object = Look::Box(name, parent, anchor, {0, 0}, size);
    auto& button = Look::Button(object, Text, Look::Palette::ButtonSecondary, Look::FontSize::Small);
    // The text in the middle, clear of the badge at the corner, the timer under it.
    Look::PlaceButtonText(object, {0, 0.3f}, {1, 0.68f});
    auto& timerLabel = Look::Label(Look::Stretched("Timer", object.GetTransform(), {0, 0.02f}, {1, 0.32f}), 28, Look::Palette::Text);

    Engine::TextLabel& count = Look::CountBadge(object, "Notification");
    // CountBadge returns the label, while the object to switch on and off is the label's parent,
    // so that the background goes with the count.
    GameObject& badge = count.GetGameObject().GetTransform().Parent()->GetGameObject();
    // The tree sits on a child of the button and not on the badge, so switching the badge off does
    // not deactivate the object that runs it.
    auto& notification = Child("NotificationTree", object).AddComponent<WeeklyQuestsButtonNotificationBehaviorTree>();
    notification.m_disableCache = true; // each run reads the week installed by then
    notification.m_notificationObject = Engine::Ref<GameObject>(&badge);
    notification.m_countText = Engine::Ref<Engine::TextLabel>(&count);
    for (int i = 0; i < ChestIcons; ++i) {
        // The chest icons and the star share one rectangle just right of the badge: on a badge 100
        // wide it spans 105 to 160. They would overlap if more than one were shown.
        GameObject& icon = Look::Stretched("ChestIcon" + std::to_string(i), badge.GetTransform(), {1.05f, 0.1f}, {1.6f, 0.9f});
        notification.m_chestIcons.emplace_back(&Look::Shape(icon, Look::Shapes::RoundedBox(), ChestColours[i]));
        icon.SetActive(false);
    }
    GameObject& star = Look::Stretched("StarIcon", badge.GetTransform(), {1.05f, 0.1f}, {1.6f, 0.9f});
    notification.m_starIcon = Engine::Ref<Engine::Image>(&Look::Shape(star, Look::Shapes::Star(), Look::Palette::Accent));
    star.SetActive(false);
    badge.SetActive(false);
    GameObject& host = notification.GetGameObject();
    // Both runners below use this one instruction, so the run at the start and the runs on a
    // change replace one another instead of working on the same badge side by side.
    auto& instruction = host.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& atStart = host.AddComponent<BTE::StartRunner>();
    atStart.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&notification);
    atStart.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
    auto& onChange = host.AddComponent<WeeklyQuestsUpdatedRunner>();
    onChange.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&notification);
    onChange.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
    onChange.m_stopOnRepeat = true;

    // The label is assigned after the component has been added, so this has to happen before the
    // tree is built, when ShowTimer captures m_timerText by value.
    StartedTree<WeeklyQuestsButtonTimerBehaviorTree>(Child("TimerTree", object)).m_timerText = Engine::Ref<Engine::TextLabel>(&timerLabel);

    Parts parts;
    parts.button = &object;
    auto& opener = ButtonTree<OpenWeeklyQuestsPopupBehaviorTree>(object, button);
    opener.m_tapEffect = Engine::Ref<Effects::Effect<>>(&object.AddComponent<ButtonClickSoundEffect>());
    parts.opener = Engine::Ref<OpenWeeklyQuestsPopupBehaviorTree>(&opener);
    return parts;
}

} // namespace Client::Runtime::WeeklyQuestsLobbyButton
