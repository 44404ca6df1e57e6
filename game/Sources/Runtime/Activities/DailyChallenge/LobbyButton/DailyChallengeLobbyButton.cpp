/*
 * Assembles the lobby's daily button and wires two components to it: a started tree that keeps the
 * bar, its label and the badge up to date, and a handler that runs on presses. The drawing comes
 * first because both take references to the drawn parts. The outer object stays a plain frame, so
 * hiding the content leaves the frame in place.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/LobbyButton/DailyChallengeLobbyButton.h"

#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Audio/SoundEffectBase.h"
#include "game/Sources/Runtime/System/Look/ButtonText.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"

namespace Client::Runtime::DailyChallengeLobbyButton {

using Engine::GameObject;

Parts Build(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size) {
    GameObject& object = Look::Box(name, parent, anchor, {0, 0}, size);
    GameObject& content = Look::Stretched(ContentObject, object.GetTransform(), {0, 0}, {1, 1});
    auto& button = Look::Button(content, Text, Look::Palette::ButtonSecondary, Look::FontSize::Small);
    // The text over the top half, clear of the badge; the bar along the bottom.
    Look::PlaceButtonText(content, {0.02f, 0.5f}, {0.62f, 0.98f});
    // Anchored at the bottom centre and 24 units narrower than the button: a width of 300 gives a
    // bar of 276.
    GameObject& bar = Look::Box("ProgressBar", content.GetTransform(), {0.5f, 0}, {0, 28}, {size.x - 24, 42});
    auto& slider = Look::Bar(bar);
    auto& progressText = Look::LabelOver(bar, ProgressTextObject, 28);
    Engine::TextLabel& availableDays = Look::CountBadge(content, AvailableDaysObject);
    availableDays.SetText(AvailableDaysText);
    // The label's parent is the badge itself. It starts hidden, and the tree later switches this
    // same parent on and off, so the label has to stay its direct child.
    availableDays.GetGameObject().GetTransform().Parent()->GetGameObject().SetActive(false);

    // Hosted beside the content and not inside it: the tree can deactivate the content, and would
    // otherwise switch off its own object as well.
    auto& tree = StartedTree<DailyChallengeLobbyButtonBehaviorTree>(Child("LobbyButtonTree", object));
    tree.m_buttonContent = Engine::Ref<GameObject>(&content);
    tree.m_progressSlider = Engine::Ref<Engine::Slider>(&slider);
    tree.m_progressText = Engine::Ref<Engine::TextLabel>(&progressText);
    tree.m_availableDaysText = Engine::Ref<Engine::TextLabel>(&availableDays);

    auto& handler = ButtonTree<DailyChallengeLobbyButtonHandler>(content, button);
    handler.m_tapEffect = Effects::EffectRef(&content.AddComponent<ButtonClickSoundEffect>());
    return {&object, Engine::Ref<GameObject>(&content), Engine::Ref<DailyChallengeLobbyButtonBehaviorTree>(&tree),
            Engine::Ref<DailyChallengeLobbyButtonHandler>(&handler)};
}

} // namespace Client::Runtime::DailyChallengeLobbyButton
