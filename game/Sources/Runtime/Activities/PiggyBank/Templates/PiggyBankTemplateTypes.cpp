/*
 * Tells the asset registry which piggy-bank component types a template can name, and which of
 * their members and methods it can link. An Add call registers one type under a string, and the
 * chained calls attach string keys to member pointers or to small lambdas. Templates reach the
 * code through these strings, so renaming a C++ member can leave its key as it is, while changing
 * a key breaks the templates that use it. Taking a member pointer needs the complete class, hence
 * the component headers included here.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/Templates/PiggyBankTemplateTypes.h"

#include "engine/Ui/Button.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/Slider.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/effects/Core/Effect.h"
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
#include "game/Sources/Runtime/System/Templates/TemplateLinks.h"

namespace Client::Runtime::PiggyBankTemplateTypes {

void Register(Engine::AssetComponentRegistry* registry) {
    // Passing null selects the shared default registry; a caller with a registry of its own has
    // the types put there instead.
    Engine::AssetComponentRegistry& target = registry ? *registry : Engine::AssetComponentRegistry::Default();
    // The common parts come along with every call, so a template can mix them with the types
    // below.
    TemplateTypes::RegisterCommon(target);
    using TemplateTypes::Add;

    // The icon.
    Add<ZorvikPiggyBankContainerComponent>(target, "ZorvikPiggyBankContainerComponent");
    // Component keys link to another component, such as an effect or a text, and Object keys to a
    // whole game object; the kind has to fit the type of the member.
    Add<InitPiggyBankIconBehaviorTree>(target, "InitPiggyBankIconBehaviorTree")
        .Component("m_piggyBankContainer", &InitPiggyBankIconBehaviorTree::m_piggyBankContainer)
        .Component("m_collectEffect", &InitPiggyBankIconBehaviorTree::m_collectEffect)
        .Object("m_emptyPiggy", &InitPiggyBankIconBehaviorTree::m_emptyPiggy)
        .Object("m_notEmptyPiggy", &InitPiggyBankIconBehaviorTree::m_notEmptyPiggy)
        .Object("m_fullPiggy", &InitPiggyBankIconBehaviorTree::m_fullPiggy)
        .Object("m_notEmptyImage", &InitPiggyBankIconBehaviorTree::m_notEmptyImage)
        .Object("m_claimImage", &InitPiggyBankIconBehaviorTree::m_claimImage)
        .Component("m_amountText", &InitPiggyBankIconBehaviorTree::m_amountText);
    // A Method entry gives a button press something to call; the lambda receives the instance, so
    // it captures nothing.
    Add<PlayPiggyIconButtonSfx>(target, "PlayPiggyIconButtonSfx")
        .Component("m_button", &PlayPiggyIconButtonSfx::m_button)
        .Method("PlaySfx", [](PlayPiggyIconButtonSfx& sfx) { sfx.PlaySfx(); });
    // ShowPiggyPopup returns a task that a button press cannot wait for, so it is detached with
    // Forget; the other two methods are called directly.
    Add<PiggyBankProcessor>(target, "PiggyBankProcessor")
        .Component("m_tapEffect", &PiggyBankProcessor::m_tapEffect)
        .Component("m_button", &PiggyBankProcessor::m_button)
        .Method("ShowPiggyPopup", [](PiggyBankProcessor& processor) { processor.ShowPiggyPopup().Forget(); })
        .Method("ClosePiggyPopup", [](PiggyBankProcessor& processor) { processor.ClosePiggyPopup(); })
        .Method("DestroyPiggyBankPopup", [](PiggyBankProcessor& processor) { processor.DestroyPiggyBankPopup(); });

    // The popup.
    Add<ShopItemState>(target, "ShopItemState");
    // No keys are attached, so a template can add this part but link nothing into it.
    Add<PiggyBankPopupComponent>(target, "PiggyBankPopupComponent");
    // The price text and the buy button each come as an enabled and a disabled one with separate
    // keys, so the two sides are linked independently.
    Add<InitPiggyBankCommand>(target, "InitPiggyBankCommand")
        .Component("m_piggyBankContainer", &InitPiggyBankCommand::m_piggyBankContainer)
        .Component("m_shopItemState", &InitPiggyBankCommand::m_shopItemState)
        .Object("m_fullMarker", &InitPiggyBankCommand::m_fullMarker)
        .Component("m_descriptionText", &InitPiggyBankCommand::m_descriptionText)
        .Component("m_minimumBreakSlider", &InitPiggyBankCommand::m_minimumBreakSlider)
        .Component("m_enabledPriceText", &InitPiggyBankCommand::m_enabledPriceText)
        .Component("m_disabledPriceText", &InitPiggyBankCommand::m_disabledPriceText)
        .Object("m_enabledBuyButton", &InitPiggyBankCommand::m_enabledBuyButton)
        .Object("m_disabledBuyButton", &InitPiggyBankCommand::m_disabledBuyButton);
    Add<ActivatePiggyBankPopupBehaviorTree>(target, "ActivatePiggyBankPopupBehaviorTree")
        .Component("m_appearEffect", &ActivatePiggyBankPopupBehaviorTree::m_appearEffect);
    Add<InitPiggyBankBehaviorTree>(target, "InitPiggyBankBehaviorTree")
        .Component("m_initPiggyBankCommand", &InitPiggyBankBehaviorTree::m_initPiggyBankCommand)
        .Component("m_piggyBankPopupComponent", &InitPiggyBankBehaviorTree::m_piggyBankPopupComponent);
    Add<BuyPiggyBankBehaviorTree>(target, "BuyPiggyBankBehaviorTree")
        .Component("m_button", &BuyPiggyBankBehaviorTree::m_button)
        .Component("m_makePiggyBankPurchaseCommand", &BuyPiggyBankBehaviorTree::m_makePiggyBankPurchaseCommand)
        .Component("m_piggyBankPopupComponent", &BuyPiggyBankBehaviorTree::m_piggyBankPopupComponent);
    Add<ClosePiggyBankPopupBehaviorTree>(target, "ClosePiggyBankPopupBehaviorTree")
        .Component("m_button", &ClosePiggyBankPopupBehaviorTree::m_button)
        .Object("m_popupObject", &ClosePiggyBankPopupBehaviorTree::m_popupObject);
    // The keys match the seven references that the command's RemapReferences handles; a new
    // template reference has to be added in both places and in the copy constructor. The
    // container, the id and the processor have no key, as code hands them over.
    Add<MakePiggyBankPurchaseCommand>(target, "MakePiggyBankPurchaseCommand")
        .Component("m_collectEffect", &MakePiggyBankPurchaseCommand::m_collectEffect)
        .Component("m_breakEffect", &MakePiggyBankPurchaseCommand::m_breakEffect)
        .Object("m_loadingPanel", &MakePiggyBankPurchaseCommand::m_loadingPanel)
        .Object("m_coinsGroup", &MakePiggyBankPurchaseCommand::m_coinsGroup)
        .Component("m_coinsText", &MakePiggyBankPurchaseCommand::m_coinsText)
        .Component("m_purchaseButton", &MakePiggyBankPurchaseCommand::m_purchaseButton)
        .Component("m_finalizeRunner", &MakePiggyBankPurchaseCommand::m_finalizeRunner);
    // AmountThreshold and m_updateSpeed have no key here, so a part starts with the defaults 30
    // and 15. The profile has none either, because the processor hands it over, and CountLater
    // stops without it.
    Add<FinalizePiggyBankPurchaseBehaviorTree>(target, "FinalizePiggyBankPurchaseBehaviorTree")
        .Object("m_popupObject", &FinalizePiggyBankPurchaseBehaviorTree::m_popupObject)
        .Component("m_coinsText", &FinalizePiggyBankPurchaseBehaviorTree::m_coinsText)
        .Component("m_addCoinsEffect", &FinalizePiggyBankPurchaseBehaviorTree::m_addCoinsEffect)
        .Component("m_piggyBankContainer", &FinalizePiggyBankPurchaseBehaviorTree::m_piggyBankContainer);
}

} // namespace Client::Runtime::PiggyBankTemplateTypes
