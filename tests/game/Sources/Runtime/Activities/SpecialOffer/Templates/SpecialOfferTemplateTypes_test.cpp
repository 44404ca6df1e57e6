/*
 * Checks that the packed offer icons and popups come out of their bundles with every component
 * reference pointing at the intended object. Each test copies a template, finds its components by
 * object path and compares their references with paths below the copied root, where an empty path
 * means the root itself. The mega and starter variants go through the same checks, so they must
 * share one object layout. Renaming or moving an object in a template breaks these paths.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Templates/SpecialOfferTemplateTypes.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakeOfferPurchaseCommand.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Icon/LastingCreativeCommands.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Icon/ShowSpecialOfferTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/BuySpecialOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/CloseOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/InitSpecialOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/InitSpecialOfferCommand.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/ShowTimerOnCreativeBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/SpecialOfferPopupComponent.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/SpecialOfferProcessor.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/System/Audio/PlayButtonSfx.h"
#include "tests/game/Sources/Runtime/Activities/PiggyBank/Templates/PackedCreativeTemplate.h"

namespace Client::Runtime::Testing {
namespace {

// Hands the special offer registration function to the shared template fixture, whose Copy, At and
// Points helpers do the loading and the lookups.
struct SpecialOfferTemplatesTest : PackedCreativeTemplate {
    SpecialOfferTemplatesTest() : PackedCreativeTemplate(&SpecialOfferTemplateTypes::Register) {}
};

// Both offer icons of the store world: the timer tree to its objects, label and commands; a
// press on the icon's button reaches the processor (which, unwired, opens nothing).
TEST_F(SpecialOfferTemplatesTest, ThePackedIconsWireTheirCountdownAndTap) {
    for (const auto& [bundle, name] : {std::pair{"offer_icon_mega", "mega_deal_icon"}, std::pair{"offer_icon_starter", "starter_icon"}}) {
        // Adds the template's name to any failure below, since both variants run through the same
        // lines.
        SCOPED_TRACE(name);
        Engine::GameObject* icon = Copy(bundle, name);
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->GetComponent<SpecialOfferProcessor>());
        const auto timer = At<ShowSpecialOfferTimerBehaviorTree>(*icon, "Trees/Timer");
        ASSERT_TRUE(timer);
        EXPECT_TRUE(Points(timer->m_timerObject, *icon, "Timer"));
        EXPECT_TRUE(Points(timer->m_contentObject, *icon, "Content"));
        EXPECT_TRUE(Points(timer->m_timerText, *icon, "Timer/Time"));
        // The limit check and the date loading command sit on the same object as the timer tree,
        // so all three share one path.
        EXPECT_TRUE(Points(timer->m_checkSpecialOfferIsLimited, *icon, "Trees/Timer"));
        EXPECT_TRUE(Points(timer->m_loadLastingCreativeValidToDateCommand, *icon, "Trees/Timer"));
        EXPECT_TRUE(icon->GetComponent<PlaySpecialOfferButtonSfx>());
        // Cleared just before the press, so that a "template call" entry found afterwards can only
        // come from the press and not from loading the template.
        log->Clear();
        ASSERT_TRUE(icon->GetComponent<Engine::Button>()) << "the whole icon is its button";
        icon->GetComponent<Engine::Button>()->onClick.Invoke();
        EXPECT_FALSE(log->Contains("template call")) << "the button's call found no processor";
    }
}

// Both offer popups: the popup part hands over to the purchase, close, init and timer parts;
// the init command to three slots (image and count each), the prices, the name and the label;
// buy and close to their drawn buttons.
TEST_F(SpecialOfferTemplatesTest, ThePackedPopupsWireTheirParts) {
    for (const auto& [bundle, name] : {std::pair{"offer_popup_mega", "mega_deal_offer"}, std::pair{"offer_popup_starter", "starter_offer"}}) {
        SCOPED_TRACE(name);
        Engine::GameObject* popup = Copy(bundle, name);
        ASSERT_TRUE(popup);
        // Kept for later: the init tree further down must refer to this very component.
        const auto part = At<SpecialOfferPopupComponent>(*popup, "View/Offer");
        ASSERT_TRUE(part);
        EXPECT_TRUE(Points(part->m_makeOfferPurchaseCommand, *popup, "Trees/Purchase"));
        EXPECT_TRUE(Points(part->m_closeOfferBehaviorTree, *popup, "Trees/Close"));
        EXPECT_TRUE(Points(part->m_initSpecialOfferCommand, *popup, "Trees/InitCommand"));
        EXPECT_TRUE(Points(part->m_showTimerOnCreativeBehaviorTree, *popup, "Trees/Timer"));
        const auto init = At<InitSpecialOfferCommand>(*popup, "Trees/InitCommand");
        ASSERT_TRUE(init);
        // Both sizes are asserted, not just expected, because the loop below indexes the two lists
        // up to 2.
        ASSERT_EQ(init->m_images.size(), 3u);
        ASSERT_EQ(init->m_countTexts.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // Slots are numbered from 1 in the template and from 0 in the lists: index 0 belongs
            // to "View/Slots/Slot1", with its image at "View/Slots/Slot1/Frame/Image" and its
            // count at "View/Slots/Slot1/Count".
            const std::string slot = "View/Slots/Slot" + std::to_string(i + 1);
            EXPECT_TRUE(Points(init->m_images[i], *popup, slot + "/Frame/Image"));
            EXPECT_TRUE(Points(init->m_countTexts[i], *popup, slot + "/Count"));
        }
        // The item state sits on the popup's root. The buy tree is checked against the same object
        // below, so the command that fills the popup and the button that buys work on one state.
        EXPECT_TRUE(Points(init->m_shopItemState, *popup, ""));
        EXPECT_TRUE(Points(init->m_costText, *popup, "View/BuyButton/Label"));
        EXPECT_TRUE(Points(init->m_costWithDiscountText, *popup, "View/DiscountedCost"));
        EXPECT_TRUE(Points(init->m_nameText, *popup, "View/Name"));
        EXPECT_TRUE(Points(init->m_labelObject, *popup, "View/LabelObject"));
        EXPECT_TRUE(Points(init->m_labelText, *popup, "View/LabelObject/LabelText"));
        const auto initTree = At<InitSpecialOfferBehaviorTree>(*popup, "Trees/Init");
        ASSERT_TRUE(initTree);
        // Compared by pointer instead of by path: the tree must hold the same two components that
        // were found and checked above.
        EXPECT_EQ(initTree->m_initSpecialOfferCommand.Get(), init.Get());
        EXPECT_EQ(initTree->m_specialOfferPopupComponent.Get(), part.Get());
        const auto timer = At<ShowTimerOnCreativeBehaviorTree>(*popup, "Trees/Timer");
        ASSERT_TRUE(timer);
        EXPECT_TRUE(Points(timer->m_timerText, *popup, "View/Timer"));
        const auto buy = At<BuySpecialOfferBehaviorTree>(*popup, "Trees/Buy");
        ASSERT_TRUE(buy);
        EXPECT_TRUE(Points(buy->m_button, *popup, "View/BuyButton"));
        // The same purchase object that the popup part refers to, so a press on the buy button and
        // the popup share one purchase command.
        EXPECT_TRUE(Points(buy->m_makeOfferPurchaseCommand, *popup, "Trees/Purchase"));
        EXPECT_TRUE(Points(buy->m_shopItemState, *popup, ""));
        const auto close = At<CloseOfferBehaviorTree>(*popup, "Trees/Close");
        ASSERT_TRUE(close);
        EXPECT_TRUE(Points(close->m_button, *popup, "View/Close"));
        // The view to close is the root, so closing covers the whole popup and not just the "View"
        // branch below it.
        EXPECT_TRUE(Points(close->m_view, *popup, ""));
    }
}

} // namespace
} // namespace Client::Runtime::Testing
