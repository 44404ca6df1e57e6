/*
 * Binds type names and member names, as strings, to C++ component classes, so that templates can
 * create the offer's icon and popup from data. Register picks the registry, adds the common types
 * and then one entry per component, chaining a link for each reference that a template may fill.
 * Each link pairs a string with a pointer to member: renaming the member breaks the build until
 * the pointer is changed, but the string has to be kept in step with the templates by hand.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Templates/SpecialOfferTemplateTypes.h"

#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/effects/Core/Effect.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakeOfferPurchaseCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Icon/LastingCreativeCommands.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Icon/ShowSpecialOfferTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/BuySpecialOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/CloseOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/InitSpecialOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/InitSpecialOfferCommand.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/PlayOfferAnimation.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/ShowTimerOnCreativeBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/SpecialOfferPopupComponent.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/SpecialOfferProcessor.h"
#include "game/Sources/Runtime/System/Audio/PlayButtonSfx.h"
#include "game/Sources/Runtime/System/Templates/TemplateLinks.h"

namespace Client::Runtime::SpecialOfferTemplateTypes {

// The icon's components come first, then the popup's. A component that gains a reference to be set
// from a template needs a link here too, or the templates have no name to reach it by.
void Register(Engine::AssetComponentRegistry* registry) {
    // Null selects the shared default registry, so a caller can pass its own registry and leave
    // the default one untouched by the entries below.
    Engine::AssetComponentRegistry& target = registry ? *registry : Engine::AssetComponentRegistry::Default();
    // The common types go into the same registry as the offer's own, so a template can mix both.
    // The method link below drops the returned task with Forget, as a button press has nobody to
    // await it; Show logs standard exceptions itself.
    TemplateTypes::RegisterCommon(target);
    using TemplateTypes::Add;

    // The icon.
    Add<SpecialOfferProcessor>(target, "SpecialOfferProcessor")
        .Object("m_loadingPanel", &SpecialOfferProcessor::m_loadingPanel)
        .Method("ShowOfferPopup", [](SpecialOfferProcessor& processor) { processor.ShowOfferPopup().Forget(); });
    // One link only: the button reference is filled by the template.
    Add<PlaySpecialOfferButtonSfx>(target, "PlaySpecialOfferButtonSfx").Component("m_button", &PlaySpecialOfferButtonSfx::m_button);
    // Has no links, so a template can add it by name but sets no reference on it here. The timer
    // tree below takes such a component through its own m_checkSpecialOfferIsLimited link.
    Add<CheckSpecialOfferIsLimited>(target, "CheckSpecialOfferIsLimited");
    Add<LoadLastingCreativeValidToDateCommand>(target, "LoadLastingCreativeValidToDateCommand");
    // Object links name scene objects, Component links name components; the last two tie the tree
    // to the date command and the limit check registered above.
    Add<ShowSpecialOfferTimerBehaviorTree>(target, "ShowSpecialOfferTimerBehaviorTree")
        .Object("m_timerObject", &ShowSpecialOfferTimerBehaviorTree::m_timerObject)
        .Object("m_contentObject", &ShowSpecialOfferTimerBehaviorTree::m_contentObject)
        .Component("m_timerText", &ShowSpecialOfferTimerBehaviorTree::m_timerText)
        .Component("m_loadLastingCreativeValidToDateCommand", &ShowSpecialOfferTimerBehaviorTree::m_loadLastingCreativeValidToDateCommand)
        .Component("m_checkSpecialOfferIsLimited", &ShowSpecialOfferTimerBehaviorTree::m_checkSpecialOfferIsLimited);

    // The popup.
    Add<ShopItemState>(target, "ShopItemState");
    // Registered without links, yet itself a link target: both the popup component and the buy
    // tree have an m_makeOfferPurchaseCommand member to point at it.
    Add<MakeOfferPurchaseCommand>(target, "MakeOfferPurchaseCommand");
    // The popup's hub: its four links lead to the purchase, close, init and timer parts.
    Add<SpecialOfferPopupComponent>(target, "SpecialOfferPopupComponent")
        .Component("m_makeOfferPurchaseCommand", &SpecialOfferPopupComponent::m_makeOfferPurchaseCommand)
        .Component("m_closeOfferBehaviorTree", &SpecialOfferPopupComponent::m_closeOfferBehaviorTree)
        .Component("m_initSpecialOfferCommand", &SpecialOfferPopupComponent::m_initSpecialOfferCommand)
        .Component("m_showTimerOnCreativeBehaviorTree", &SpecialOfferPopupComponent::m_showTimerOnCreativeBehaviorTree);
    // Components, in the plural, links a list under one name, here the images and the count texts;
    // the other links hold a single reference.
    Add<InitSpecialOfferCommand>(target, "InitSpecialOfferCommand")
        .Component("m_shopItemState", &InitSpecialOfferCommand::m_shopItemState)
        .Components("m_images", &InitSpecialOfferCommand::m_images)
        .Components("m_countTexts", &InitSpecialOfferCommand::m_countTexts)
        .Component("m_costText", &InitSpecialOfferCommand::m_costText)
        .Component("m_costWithDiscountText", &InitSpecialOfferCommand::m_costWithDiscountText)
        .Component("m_nameText", &InitSpecialOfferCommand::m_nameText)
        .Object("m_labelObject", &InitSpecialOfferCommand::m_labelObject)
        .Component("m_labelText", &InitSpecialOfferCommand::m_labelText);
    // Links to the init command and also to the popup component, which has a link to that command
    // of its own.
    Add<InitSpecialOfferBehaviorTree>(target, "InitSpecialOfferBehaviorTree")
        .Component("m_initSpecialOfferCommand", &InitSpecialOfferBehaviorTree::m_initSpecialOfferCommand)
        .Component("m_specialOfferPopupComponent", &InitSpecialOfferBehaviorTree::m_specialOfferPopupComponent)
        .Component("m_chestAnimationEffect", &InitSpecialOfferBehaviorTree::m_chestAnimationEffect);
    Add<ShowTimerOnCreativeBehaviorTree>(target, "ShowTimerOnCreativeBehaviorTree")
        .Component("m_timerText", &ShowTimerOnCreativeBehaviorTree::m_timerText)
        .Object("m_timerObject", &ShowTimerOnCreativeBehaviorTree::m_timerObject);
    // Has its own m_shopItemState link, as the init command does; a template that means them to
    // share one state has to name the same component in both.
    Add<BuySpecialOfferBehaviorTree>(target, "BuySpecialOfferBehaviorTree")
        .Component("m_button", &BuySpecialOfferBehaviorTree::m_button)
        .Component("m_shopItemState", &BuySpecialOfferBehaviorTree::m_shopItemState)
        .Component("m_makeOfferPurchaseCommand", &BuySpecialOfferBehaviorTree::m_makeOfferPurchaseCommand);
    // Needs both the button and the view object, the latter through an Object link.
    Add<CloseOfferBehaviorTree>(target, "CloseOfferBehaviorTree")
        .Component("m_button", &CloseOfferBehaviorTree::m_button)
        .Object("m_view", &CloseOfferBehaviorTree::m_view);
    Add<PlayOfferAnimation>(target, "PlayOfferAnimation").Component("m_effect", &PlayOfferAnimation::m_effect);
}

} // namespace Client::Runtime::SpecialOfferTemplateTypes
