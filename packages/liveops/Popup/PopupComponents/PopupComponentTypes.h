#pragma once

namespace Engine {
class AssetComponentRegistry;
}

// The popup component types a creative's template may name in a data-only bundle, with their
// authored fields (anything else fails the template):
// - "LiveOpsPopupComponent": "creativeType" (a creative type's wire name).
// - "AppLinkButtonPopupComponent", "CreativeCloseComponent": "internalName", "description",
//   "button" (the path of the object whose Button presses it; "" its own).
// - "LiveOpsButtonPopupComponent", "LiveOpsContainerPopupComponent": "internalName",
//   "description".
// - "LiveOpsCloseCreativeButtonComponent", "LiveOpsCreativeIconButtonComponent": "button".
// The elements below take "internalName" and "description" too. Their references are paths
// below the component's own object as "button" is ("a/b"; a list is an array of paths), set
// when the component is filled; a path that names nothing leaves the reference empty.
// - "LiveOpsOfferContainerPopupComponent": "offerContainerComponents" (its parts), "button"
//   (buy). Parts: "BadgeOfferContainerComponent" "percentText"; "PriceOfferContainerComponent",
//   "PreviousPriceOfferContainerComponent" "priceText"; "RewardOfferContainerComponent",
//   "PreviousRewardOfferContainerComponent" "rewardsItemComponents"; "RewardsItemComponent"
//   "rewardText"; "ButtonOfferContainerComponent" nothing.
// - "PictureComponent" "image"; "RichTextPopupComponent", "RichTextLocalisedPopupComponent"
//   "text"; "TimerPopupElementComponent" "text", "timerModificator".
// - "PiggyBankContainerComponent": "piggyBankContainerComponents", "button" (opt-in). Parts:
//   "AccumulatedAmountPiggyComponent", "MaxAmountPiggyComponent",
//   "MinBreakAmountPiggyComponent" "text"; "ButtonPiggyBankComponent" "selectable";
//   "OptInButtonPiggyComponent" nothing; "ImageProgressPiggyComponent" "image",
//   "SliderProgressPiggyComponent" "slider", both "interpolation" ([from, to]);
//   "ProgressionPiggyComponent" "percentRange" ([from, to]).
// - "PiggyOfferContainerComponent": "piggyOfferContainerComponents", "button" (buy). Parts:
//   "PricePiggyComponent", "CurrentRewardPiggyComponent" "text"; "RewardOffersPiggyComponent"
//   "offerContainerComponents".
// - "SequentialOffersComponent": "sequentialOffersDisplay" (a template's own display type).
namespace SolVendar::LiveOpsSdk::PopupComponentTypes {

// Registers them with `registry` (the default one when null); a type already there is kept.
void Register(Engine::AssetComponentRegistry* registry = nullptr);

} // namespace SolVendar::LiveOpsSdk::PopupComponentTypes
