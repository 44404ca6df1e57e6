/*
 * Checks that the icon and popup templates of the two piggy bank bundles come out with their
 * references set. Each test takes one copy through the fixture, finds parts by their path below
 * the copy's root and compares every reference with the object at the path it should name. ASSERT
 * guards pointers that later lines dereference, while EXPECT lets one run report several wrong
 * references. No tree or command is run here, so only the wiring is covered, not what the parts do
 * with it.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/Templates/PiggyBankTemplateTypes.h"

#include <gtest/gtest.h>

#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Icon/InitPiggyBankIconBehaviorTree.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Icon/ZorvikPiggyBankContainerComponent.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/InitPiggyBankCommand.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankPopupBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankPopupComponent.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankProcessor.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Purchase/FinalizePiggyBankPurchaseBehaviorTree.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Purchase/MakePiggyBankPurchaseCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "game/Sources/Runtime/System/Audio/PlayButtonSfx.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"
#include "packages/effects/SceneObject/ActivationEffect.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"
#include "tests/game/Sources/Runtime/Activities/PiggyBank/Templates/PackedCreativeTemplate.h"

namespace Client::Runtime::Testing {
namespace {

// The registration function is handed to the base constructor, which calls it at once. It has
// therefore run before a test body can call Copy and load a bundle.
struct PiggyBankTemplatesTest : PackedCreativeTemplate {
    PiggyBankTemplatesTest() : PackedCreativeTemplate(&PiggyBankTemplateTypes::Register) {}
};

// The store world's packed icon reads with the game's parts, and its copy has them wired: the
// icon tree to the bank, its five looks, the amount label and the coins effect; the processor
// to the icon (its own button); the start runner to the tree.
TEST_F(PiggyBankTemplatesTest, ThePackedIconWiresItsTreeProcessorAndButton) {
    // Copy adds its own failure for a missing file, a bundle that does not load or an unknown
    // template, then returns null. The assertion below only stops the test before it dereferences
    // that null.
    Engine::GameObject* icon = Copy("piggy_icon", "piggy_icon");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->GetComponent<SolVendar::LiveOpsSdk::LiveOpsPopupComponent>());
    // At gives an empty Ref both when the path names no object and when the object lacks this
    // component, so the assertion below covers a moved object as well as a missing part.
    const auto tree = At<InitPiggyBankIconBehaviorTree>(*icon, "Trees/Init");
    ASSERT_TRUE(tree);
    // Points compares objects, not components: a reference to a component passes when the object
    // that carries it is the one at the path. It also fails with its own message on an empty
    // reference or an unknown path.
    EXPECT_TRUE(Points(tree->m_piggyBankContainer, *icon, "Bank"));
    EXPECT_TRUE(Points(tree->m_emptyPiggy, *icon, "EmptyPiggy"));
    EXPECT_TRUE(Points(tree->m_notEmptyPiggy, *icon, "NotEmptyPiggy"));
    EXPECT_TRUE(Points(tree->m_fullPiggy, *icon, "FullPiggy"));
    EXPECT_TRUE(Points(tree->m_notEmptyImage, *icon, "NotEmptyImage"));
    EXPECT_TRUE(Points(tree->m_claimImage, *icon, "ClaimImage"));
    EXPECT_TRUE(Points(tree->m_amountText, *icon, "AmountBack/Amount"));
    EXPECT_TRUE(Points(tree->m_collectEffect, *icon, "Trees/CollectEffect"));
    // Follows the chain one link further: the tree refers to the effect on this object, and the
    // effect has to refer to the coins object, or the first link alone would prove little.
    const auto collect = At<Effects::ActivationEffect>(*icon, "Trees/CollectEffect");
    ASSERT_TRUE(collect);
    EXPECT_TRUE(Points(collect->m_target, *icon, "CoinsArrived"));
    const auto runner = At<BehaviorTree::Engine::StartRunner>(*icon, "Trees/Init");
    ASSERT_TRUE(runner);
    // Points would accept a reference to some other component of "Trees/Init", because it looks
    // only at the object. The two component pointers are compared instead, after the tree is cast
    // to the base type that the runner holds.
    EXPECT_EQ(runner->m_tree.Get(), static_cast<BehaviorTree::Engine::ComponentBehaviorTree<>*>(tree.Get()));
    EXPECT_TRUE(runner->m_runInstruction);
    const auto processor = icon->GetComponent<PiggyBankProcessor>();
    ASSERT_TRUE(processor);
    // The empty path stands for the root of the copy.
    EXPECT_TRUE(Points(processor->m_button, *icon, "")) << "the whole icon is its button";
    EXPECT_TRUE(Points(processor->m_tapEffect, *icon, "Trees/TapEffect"));
    EXPECT_TRUE(icon->GetComponent<PlayPiggyIconButtonSfx>());
    EXPECT_TRUE(At<ZorvikPiggyBankContainerComponent>(*icon, "Bank"));
}

// The packed popup: the init command to the bank, the texts, the least-break slider and both
// buy buttons; the buy and close trees to their drawn buttons; the purchase command to its
// panel, coins and button and to the runner of the finalize tree.
TEST_F(PiggyBankTemplatesTest, ThePackedPopupWiresItsCommandsTreesAndButtons) {
    // The same two steps as for the icon: a null copy has already been reported, and all paths
    // below are relative to the popup's root.
    Engine::GameObject* popup = Copy("piggy_popup", "piggy_popup");
    ASSERT_TRUE(popup);
    const auto init = At<InitPiggyBankCommand>(*popup, "Trees/InitCommand");
    ASSERT_TRUE(init);
    EXPECT_TRUE(Points(init->m_piggyBankContainer, *popup, "Panel/Bank"));
    EXPECT_TRUE(Points(init->m_shopItemState, *popup, ""));
    EXPECT_TRUE(Points(init->m_fullMarker, *popup, "Panel/Piggy/FullMarker"));
    EXPECT_TRUE(Points(init->m_descriptionText, *popup, "Panel/Description"));
    EXPECT_TRUE(Points(init->m_minimumBreakSlider, *popup, "Panel/Bar/MinBreak"));
    EXPECT_TRUE(Points(init->m_enabledPriceText, *popup, "Panel/BuyButton/Label"));
    EXPECT_TRUE(Points(init->m_disabledPriceText, *popup, "Panel/BuyButtonDisabled/Label"));
    // The enabled and the disabled button are separate objects, each with its own label. Swapping
    // the two in the template would fail here and in the price text checks above.
    EXPECT_TRUE(Points(init->m_enabledBuyButton, *popup, "Panel/BuyButton"));
    EXPECT_TRUE(Points(init->m_disabledBuyButton, *popup, "Panel/BuyButtonDisabled"));
    // The Points check on the slider is an EXPECT and does not stop the test, so an empty
    // reference has to be caught here before FillRect is called on it.
    ASSERT_TRUE(init->m_minimumBreakSlider);
    EXPECT_TRUE(Points(init->m_minimumBreakSlider->FillRect(), *popup, "Panel/Bar/MinBreak/Fill"));
    EXPECT_FALSE(init->m_minimumBreakSlider->IsInteractable()) << "a player could drag the least break";

    const auto initTree = At<InitPiggyBankBehaviorTree>(*popup, "Trees/Init");
    ASSERT_TRUE(initTree);
    // Both sides are the command itself, so this is stricter than comparing the objects that carry
    // it.
    EXPECT_EQ(initTree->m_initPiggyBankCommand.Get(), init.Get());
    EXPECT_TRUE(Points(initTree->m_piggyBankPopupComponent, *popup, "Panel/Offer"));
    const auto buy = At<BuyPiggyBankBehaviorTree>(*popup, "Trees/Buy");
    ASSERT_TRUE(buy);
    EXPECT_TRUE(Points(buy->m_makePiggyBankPurchaseCommand, *popup, "Trees/Purchase"));
    // The init command's m_enabledBuyButton and the purchase command's m_purchaseButton name this
    // same object. If the button moves in the template, all three expectations move with it.
    EXPECT_TRUE(Points(buy->m_button, *popup, "Panel/BuyButton"));
    const auto close = At<ClosePiggyBankPopupBehaviorTree>(*popup, "Trees/Close");
    ASSERT_TRUE(close);
    EXPECT_TRUE(Points(close->m_button, *popup, "Panel/Close"));
    EXPECT_TRUE(Points(close->m_popupObject, *popup, ""));

    const auto purchase = At<MakePiggyBankPurchaseCommand>(*popup, "Trees/Purchase");
    ASSERT_TRUE(purchase);
    EXPECT_TRUE(Points(purchase->m_loadingPanel, *popup, "Loading"));
    EXPECT_TRUE(Points(purchase->m_coinsGroup, *popup, "Panel/CoinsGroup"));
    // The finalize tree's m_coinsText is expected at the same label, so the purchase command and
    // the tree that follows it write to one text.
    EXPECT_TRUE(Points(purchase->m_coinsText, *popup, "Panel/CoinsGroup/CoinsLabel"));
    EXPECT_TRUE(Points(purchase->m_purchaseButton, *popup, "Panel/BuyButton"));
    EXPECT_TRUE(Points(purchase->m_breakEffect, *popup, "Trees/BreakEffect"));
    const auto finalize = At<FinalizePiggyBankPurchaseBehaviorTree>(*popup, "Trees/Finalize");
    ASSERT_TRUE(finalize);
    EXPECT_TRUE(Points(finalize->m_coinsText, *popup, "Panel/CoinsGroup/CoinsLabel"));
    EXPECT_TRUE(Points(finalize->m_piggyBankContainer, *popup, "Panel/Bank"));
    EXPECT_TRUE(Points(purchase->m_finalizeRunner, *popup, "Trees/Finalize")) << "nothing would run the finalize tree";
    const auto finalizeRunner = At<BehaviorTree::Engine::ComponentBehaviorTreeRunner>(*popup, "Trees/Finalize");
    ASSERT_TRUE(finalizeRunner);
    // Closes the chain from the purchase command to the runner on "Trees/Finalize" and from that
    // runner to the finalize tree. The runner and the tree share an object, so only a pointer
    // comparison shows that the runner holds this tree.
    EXPECT_EQ(finalizeRunner->m_tree.Get(), static_cast<BehaviorTree::Engine::ComponentBehaviorTree<>*>(finalize.Get()));
}

} // namespace
} // namespace Client::Runtime::Testing
