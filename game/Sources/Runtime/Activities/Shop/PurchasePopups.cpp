/*
 * Builds the purchase progress and outcome screens in code and wires them to what drives them. The
 * waiting panel and its blocker go to two trees, each started by a runner of its own; the success
 * and failed popups each get a button whose click runs the tree that hides them. The runners,
 * their trees and ShowBoughtItemsCommand sit on `trees`, outside the objects they switch, while
 * the closing trees sit on their buttons. The popups are built hidden, and at the end their
 * references are handed to the processor.
 */
#include "game/Sources/Runtime/Activities/Shop/PurchasePopups.h"

#include <array>
#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shop/HidePurchasePopupBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/Shop/ShopInputBlockingTrees.h"
#include "game/Sources/Runtime/Activities/Shop/ShopIputBlockerRunner.h"
#include "game/Sources/Runtime/Activities/Shop/ShopPurchasesProcessor.h"
#include "game/Sources/Runtime/Activities/Shop/ShowBoughtItemsCommand.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

namespace Client::Runtime::PurchasePopups {

namespace {

// An index means the same slot here, in SlotColors and in the command's slot arrays, so all must
// keep one order. Raising SlotCount without adding a name would still compile and leave a null
// pointer, from which std::string cannot be built.
constexpr const char* SlotNames[ShowBoughtItemsCommand::SlotCount] = {"Coins", "Shuffle", "Hammer", "Hand", "NoAds", "Lives"};
constexpr Engine::Color SlotColors[ShowBoughtItemsCommand::SlotCount] = {Look::Palette::Coin, Look::Palette::Accent,
                                                                         Look::Palette::Accent, Look::Palette::Accent,
                                                                         Look::Palette::TextDim, Look::Palette::Life};

// Six type objects side by side (or one over the other, for the single item: only one shows),
// each with its text label.
void AddSlots(Engine::GameObject& parent, std::array<ShowBoughtItemsCommand::ItemSlot, ShowBoughtItemsCommand::SlotCount>& slots,
              bool row) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The casts keep the division from truncating to 0. With six slots, i = 2 spans 2/6 to 3/6
        // of the row's width; outside a row each slot spans the whole parent.
        const float from = row ? static_cast<float>(i) / static_cast<float>(slots.size()) : 0.0f;
        const float to = row ? static_cast<float>(i + 1) / static_cast<float>(slots.size()) : 1.0f;
        Engine::GameObject& slot = Look::Stretched(std::string(SlotNames[i]) + "Item", parent.GetTransform(), {from, 0}, {to, 1});
        Look::Shape(slot, Look::Shapes::RoundedBox(), SlotColors[i]);
        Engine::TextLabel& text = Look::LabelOver(slot, "Text", row ? Look::FontSize::Small : Look::FontSize::Heading,
                                                  Look::Palette::TextDark);
        slots[i].m_object = slot;
        slots[i].m_text = text;
        // Hidden from the start, so a popup shows no type until a slot is switched on through its
        // m_object.
        slot.SetActive(false);
    }
}

// A hidden popup panel over a dim cover that takes the presses.
Engine::GameObject& AddPopup(Engine::GameObject& canvas, const char* name, Engine::GameObject*& panel) {
    // The cover is the popup's root and the panel its child, so hiding the returned object hides
    // both. The panel comes back through the out parameter for the caller to fill.
    Engine::GameObject& cover = Look::Stretched(name, canvas.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(cover, Look::Shapes::Box(), Engine::Color{0, 0, 0, 0.6f}, true);
    panel = &Look::Stretched("Panel", cover.GetTransform(), {0.08f, 0.3f}, {0.92f, 0.7f});
    Look::Panel(*panel);
    cover.SetActive(false);
    return cover;
}

// A button whose click runs the tree THideTree that hides `popup`.
template <typename THideTree>
void AddCloseButton(Engine::GameObject& panel, const char* name, const char* text, Engine::GameObject& popup) {
    Engine::GameObject& object = Look::Stretched(name, panel.GetTransform(), {0.3f, 0.06f}, {0.7f, 0.2f});
    Engine::Button& button = Look::Button(object, text);
    // The tree lives on the button's object, inside the popup it hides. THideTree must have an
    // m_popup member.
    auto& hide = object.AddComponent<THideTree>();
    hide.m_popup = Engine::Ref<Engine::GameObject>(&popup);
    TreeButtons::RunOnClick(button, hide, object);
}

// A runner that runs `tree` at every write of ShopInputBlockedState; returns the tree.
template <typename TTree>
TTree& AddBlockerRunner(Engine::GameObject& trees, TTree& tree) {
    // Each call adds another runner and another yield instruction to `trees`, so the two blocker
    // trees share neither.
    auto& runner = trees.AddComponent<ShopIputBlockerRunner>();
    runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(
        &trees.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>());
    return tree;
}

} // namespace

// Each call adds the runners, trees and command to `trees` again and overwrites the processor's
// five references, so one call per processor is enough.
void Build(Engine::GameObject& trees, ShopPurchasesProcessor& processor) {
    Engine::GameObject& canvas = Look::Canvas(CanvasName, nullptr, SortingOrder);

    Engine::GameObject& process = Look::Stretched(ProcessPanelName, canvas.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(process, Look::Shapes::Box(), Engine::Color{0, 0, 0, 0.6f}, true);
    Look::LabelOver(process, "Text", Look::FontSize::Heading).SetText(ProcessText);
    // The blocker lives in the panel, so the success path, which hides only the panel, takes
    // it away too.
    Engine::GameObject& blocker = Look::Stretched(InputBlockerName, process.GetTransform(), {0, 0}, {1, 1});
    // Alpha 0 leaves nothing to see; the shape is there for its press-taking flag.
    Look::Shape(blocker, Look::Shapes::Box(), Engine::Color{0, 0, 0, 0}, true);
    blocker.SetActive(false);
    process.SetActive(false);
    // The blocker and the panel are switched by separate trees, and the blocker is in effect only
    // while both are active. AddBlockerRunner returns the tree, so its target can be set here,
    // before a run needs it.
    AddBlockerRunner(trees, trees.AddComponent<BlockShopInputBehaviorTree>()).m_inputBlocker = blocker;
    AddBlockerRunner(trees, trees.AddComponent<ShowPurchaseProcessPanelBehaviorTree>()).m_panel = process;

    Engine::GameObject* successPanel = nullptr;
    Engine::GameObject& success = AddPopup(canvas, SuccessPopupName, successPanel);
    Look::Label(Look::Stretched("Title", successPanel->GetTransform(), {0.05f, 0.8f}, {0.95f, 0.95f}), Look::FontSize::Heading)
        .SetText(SuccessTitle);
    auto& bought = trees.AddComponent<ShowBoughtItemsCommand>();
    // This area overlaps the bundle content below (heights 0.3 to 0.75 against 0.25 to 0.78), so
    // only one of the two should be active at a time.
    Engine::GameObject& single = Look::Stretched("SingleItem", successPanel->GetTransform(), {0.3f, 0.3f}, {0.7f, 0.75f});
    AddSlots(single, bought.m_singleItems, false);
    bought.m_singleItemGroup = single;
    single.SetActive(false);
    // The content's height fits between the button, which ends at 0.2, and the title, which starts
    // at 0.8.
    Engine::GameObject& bundle = Look::Stretched(BundleContentName, successPanel->GetTransform(), {0.04f, 0.25f}, {0.96f, 0.78f});
    bought.m_bundleName = Look::Label(Look::Stretched("Name", bundle.GetTransform(), {0, 0.6f}, {1, 1}), Look::FontSize::Body);
    Engine::GameObject& row = Look::Stretched("Items", bundle.GetTransform(), {0, 0}, {1, 0.55f});
    AddSlots(row, bought.m_bundleItems, true);
    bundle.SetActive(false);
    AddCloseButton<HidePurchaseSuccessPopupBehaviorTree>(*successPanel, "OkButton", "OK", success);

    Engine::GameObject* failedPanel = nullptr;
    Engine::GameObject& failed = AddPopup(canvas, FailedPopupName, failedPanel);
    Look::Label(Look::Stretched("Text", failedPanel->GetTransform(), {0.05f, 0.45f}, {0.95f, 0.85f}), Look::FontSize::Heading)
        .SetText(FailedText);
    AddCloseButton<HidePurchaseFailedPopupBehaviorTree>(*failedPanel, "CloseButton", "Close", failed);

    // The bundle content goes to the processor, whereas the single item's group went to the
    // command, so the two halves of the success popup are reached through different objects.
    processor.m_processPanel = process;
    processor.m_successPopup = success;
    processor.m_failedPopup = failed;
    processor.m_bundleContent = bundle;
    processor.m_showBoughtItems = bought;
}

} // namespace Client::Runtime::PurchasePopups
