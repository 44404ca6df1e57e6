/*
 * Lays out the change-name popup in code and wires its behaviour. One input field links two trees:
 * the tree on the canvas writes the current name into it, and the tree on the confirm button reads
 * the edited name back. The references between the components are assigned here, right after the
 * components are created.
 */
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ChangeNamePopupScene.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "engine/Ui/TextInputField.h"
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ApplyNameChangeBehaviorTree.h"
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ShowChangeNamePopupTree.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerNameRule.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"

namespace Client::Runtime::ChangeNamePopupScene {

namespace BTE = BehaviorTree::Engine;

void Build(Engine::SceneBuildContext& context) {
    context.CreateGameObject("ChangeNamePopup");
    Engine::GameObject& canvas = Look::Canvas("ChangeNamePopupCanvas", nullptr, 40);
    Look::Stretched("Dim", canvas.GetTransform(), {0, 0}, {1, 1}).AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.6f});
    Engine::GameObject& panel = Look::Box("Panel", canvas.GetTransform(), {0.5f, 0.5f}, {0, 0}, {900, 620});
    Look::Panel(panel);
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -100}, {800, 110}), Look::FontSize::Heading)
        .SetText("Your name");

    // Named by the header's constant, as the confirm button is, so code that looks the object up
    // can share the name with this layout.
    Engine::GameObject& field = Look::Box(NameInputName, panel.GetTransform(), {0.5f, 0.5f}, {0, 10}, {760, 130});
    Engine::Image& frame = Look::Shape(field, Look::Shapes::RoundedBox(), Look::Palette::Bar, true);
    auto& input = field.AddComponent<Engine::TextInputField>();
    input.SetTargetGraphic(Engine::Ref<Engine::Graphic>(&frame));
    // The limit comes from the same rule that cleans and accepts the name on confirmation, so a
    // change of the rule's length reaches the field too.
    input.SetCharacterLimit(static_cast<int>(PlayerNameRule::MaxCodePoints));
    Engine::TextLabel& text = Look::LabelOver(field, "NameText", Look::FontSize::Body);
    // Markup typed into a name has to show as plain characters instead of styling the text.
    text.SetRichTextEnabled(false);
    input.SetTextComponent(Engine::Ref<Engine::TextLabel>(&text));
    Engine::TextLabel& placeholder = Look::LabelOver(field, "Placeholder", Look::FontSize::Body, Look::Palette::TextDim);
    placeholder.SetText("Type a name");
    input.SetPlaceholder(Engine::Ref<Engine::Graphic>(&placeholder));

    auto& show = StartedTree<ShowChangeNamePopupTree>(canvas);
    // StartedTree has already added the component, but the tree's Build copies this reference into
    // its action. It must therefore be set before the tree is built, or the action finds no field
    // and does nothing.
    show.m_nameInput = Engine::Ref<Engine::TextInputField>(&input);

    Engine::GameObject& confirm = Look::Box(ConfirmButtonName, panel.GetTransform(), {0.5f, 0}, {0, 120}, {520, 140});
    auto& button = Look::Button(confirm, ConfirmText, Look::Palette::Button, Look::FontSize::Heading);
    auto& apply = confirm.AddComponent<ApplyNameChangeBehaviorTree>();
    // The same field that the show tree fills, so confirming without an edit submits the name
    // shown.
    apply.m_inputField = Engine::Ref<Engine::TextInputField>(&input);
    // Belongs to this button's runner alone, so the confirm tree does not share a run instruction
    // with the tree on the canvas.
    auto& instruction = confirm.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& runner = confirm.AddComponent<BTE::ButtonRunner>();
    runner.m_button = Engine::Ref<Engine::Button>(&button);
    // The runner joins the three parts: the button that triggers it, the tree to run and the
    // instruction that runs it. All three sit on the confirm object.
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&apply);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
}

} // namespace Client::Runtime::ChangeNamePopupScene
