/*
 * Gives event names as constants, with two helpers that make text to go with them. A plain name
 * can be passed to the logging calls as it is, while a mask needs FormatMask first. The texts, not
 * the constants' names, are what gets logged, so changing a text changes the reported event while
 * renaming a constant does not. The constants are character pointers: comparing two with ==
 * compares addresses, so compare them as strings.
 */
#pragma once

#include <string>

// The platform's standard event names. The "{0}" names are format texts filled with a number
// (FormatMask).
namespace SolVendar::Analytics::AnalyticEvents {

inline constexpr const char* AppUpdate = "App_Update";
// This text is also the start of the next one, so a filter by prefix would catch both; match the
// whole name to tell them apart.
inline constexpr const char* AppStartTime = "App_Start_Time";
inline constexpr const char* AppStartTimeFirst = "App_Start_Time_First";
inline constexpr const char* AppFirstOpen = "App_First_Open";
inline constexpr const char* AppReset = "App_Reset";
inline constexpr const char* SessionStart = "Session_Start";
inline constexpr const char* SessionEnd = "Session_End";
inline constexpr const char* SessionResume = "Session_Resume";
inline constexpr const char* AdManagerInitialized = "Ad_Manager_Initialized";
inline constexpr const char* RemoteConfigFetched = "RemoteConfigFetched";
// LogScreenShown writes this same text as a literal of its own, so a change here has to be made
// there too.
inline constexpr const char* ScreenShown = "Screen_Shown";
inline constexpr const char* ScreenInteraction = "Screen_Interaction";
inline constexpr const char* CurrencyTransaction = "Currency_Transaction";
inline constexpr const char* CurrencyBalance = "Currency_Balance";
inline constexpr const char* ItemTransaction = "Item_Transaction";
inline constexpr const char* AdCallInterstitial = "Ad_Call_Interstitial";
inline constexpr const char* AdCallRewarded = "Ad_Call_Rewarded";
inline constexpr const char* AdsDisabled = "Ads_Disabled";
inline constexpr const char* AdCheck = "Ad_Check";
// Each failure reason below comes twice, once ending in Interstitial and once in Rewarded, with
// the reason between Ad_Call_Fail_ and that ending. NoAdToShow gives
// Ad_Call_Fail_NoAdToShow_Rewarded, for example. A new reason needs both texts to keep the
// pattern.
inline constexpr const char* AdCallFailNoAdToShowInterstitial = "Ad_Call_Fail_NoAdToShow_Interstitial";
inline constexpr const char* AdCallFailNoAdToShowRewarded = "Ad_Call_Fail_NoAdToShow_Rewarded";
inline constexpr const char* AdCallFailStillLoadingInterstitial = "Ad_Call_Fail_StillLoading_Interstitial";
inline constexpr const char* AdCallFailStillLoadingRewarded = "Ad_Call_Fail_StillLoading_Rewarded";
inline constexpr const char* AdCallFailNotInitializedInterstitial = "Ad_Call_Fail_NotInitialized_Interstitial";
inline constexpr const char* AdCallFailNotInitializedRewarded = "Ad_Call_Fail_NotInitialized_Rewarded";
inline constexpr const char* AdCallFailNotEnabledInterstitial = "Ad_Call_Fail_NotEnabled_Interstitial";
inline constexpr const char* AdCallFailNotEnabledRewarded = "Ad_Call_Fail_NotEnabled_Rewarded";
inline constexpr const char* AdCallSuccessInterstitial = "Ad_Call_Success_Interstitial";
inline constexpr const char* AdCallSuccessRewarded = "Ad_Call_Success_Rewarded";
inline constexpr const char* AdRequestInterstitial = "Ad_Request_Interstitial";
inline constexpr const char* AdRequestRewarded = "Ad_Request_Rewarded";
inline constexpr const char* AdRequestSuccessInterstitial = "Ad_Request_Success_Interstitial";
inline constexpr const char* AdRequestSuccessRewarded = "Ad_Request_Success_Rewarded";
inline constexpr const char* AdRequestFailedToLoadInterstitial = "Ad_Request_FailedToLoad_Interstitial";
inline constexpr const char* AdRequestFailedToLoadRewarded = "Ad_Request_FailedToLoad_Rewarded";
inline constexpr const char* AdFailedToDisplayInterstitial = "Ad_FailedToDisplay_Interstitial";
inline constexpr const char* AdFailedToDisplayRewarded = "Ad_FailedToDisplay_Rewarded";
inline constexpr const char* AdClickInterstitial = "Ad_Click_Interstitial";
// Native and banner ads have names only for clicks and impressions; the other steps that name an
// ad kind have interstitial and rewarded forms.
inline constexpr const char* AdClickNative = "Ad_Click_Native";
inline constexpr const char* AdClickBanner = "Ad_Click_Banner";
inline constexpr const char* AdClickRewarded = "Ad_Click_Rewarded";
inline constexpr const char* AdImpressionInterstitial = "Ad_Impression_Interstitial";
inline constexpr const char* AdImpressionBanner = "Ad_Impression_Banner";
inline constexpr const char* AdImpressionNative = "Ad_Impression_Native";
inline constexpr const char* AdImpressionRewarded = "Ad_Impression_Rewarded";
// The name without an ad kind is an event of its own, not a total made here from the four above,
// and it is a prefix of each of them.
inline constexpr const char* AdImpression = "Ad_Impression";
inline constexpr const char* AdCloseInterstitial = "Ad_Close_Interstitial";
inline constexpr const char* AdCloseRewarded = "Ad_Close_Rewarded";
inline constexpr const char* AdExpiredInterstitial = "Ad_Expired_Interstitial";
inline constexpr const char* AdExpiredRewarded = "Ad_Expired_Rewarded";
inline constexpr const char* AdBlockerClick = "Ad_Blocker_Click";
inline constexpr const char* NewGameStartAll = "NewGameStart_All";
inline constexpr const char* TutorialStart = "Tutorial_Start";
// LogGameStart also spells this text as a literal, so the two have to change together.
inline constexpr const char* GameStart = "Game_Start";
inline constexpr const char* GamePause = "Game_Pause";
inline constexpr const char* GameRestart = "Game_Restart";
inline constexpr const char* GameResume = "Game_Resume";
// A mask, not a finished name: FormatMask with 10 gives GameCount_Over10. Logged directly, it
// would keep the braces.
inline constexpr const char* GameCountOverMask = "GameCount_Over{0}";
inline constexpr const char* GameLost = "Game_Lost";
// The constant says Ended but the text is Game_End, the same text LogGameEnd writes as its own
// literal.
inline constexpr const char* GameEnded = "Game_End";
inline constexpr const char* GameWonMask = "GameWon_{0}";
inline constexpr const char* GameWonAll = "GameWon_All";
// Despite Won in the constant, the text begins with GameComplete_, which keeps it apart from
// GameWonMask: the number 5 gives GameComplete_5 here and GameWon_5 there.
inline constexpr const char* GameWonCountMask = "GameComplete_{0}";
inline constexpr const char* SettingsOpen = "Settings_Open";
inline constexpr const char* SettingsStats = "Settings_Stats";
// The four on and off texts end in the same words BoolToString returns, so Settings_Music followed
// by BoolToString(true) equals this one.
inline constexpr const char* SettingsMusicOn = "Settings_MusicOn";
inline constexpr const char* SettingsMusicOff = "Settings_MusicOff";
inline constexpr const char* SettingsSoundOn = "Settings_SoundOn";
inline constexpr const char* SettingsSoundOff = "Settings_SoundOff";
inline constexpr const char* SettingsChange = "Settings_Change";
inline constexpr const char* SettingsClose = "Settings_Close";
inline constexpr const char* StoreOpen = "Store_Open";
inline constexpr const char* StoreProductPurchaseStarted = "Store_Product_Purchase_Started";
inline constexpr const char* StoreProductPurchaseSuccess = "Store_Product_Purchase_Success";
inline constexpr const char* StoreProductPurchaseFailure = "Store_Product_Purchase_Failure";
inline constexpr const char* HintClick = "Hint_Click";
inline constexpr const char* GDPRConsent = "GDPR_Consent";
inline constexpr const char* GDPRView = "GDPR_View";
inline constexpr const char* RateUsShow = "RateUs_Show";
inline constexpr const char* RateUsYes = "RateUs_Yes";
inline constexpr const char* RateUsNo = "RateUs_No";
inline constexpr const char* RateUsClose = "RateUs_Close";
inline constexpr const char* InviteMail = "Invite_Mail";
inline constexpr const char* InviteMessage = "Invite_Message";
inline constexpr const char* InviteFacebookShare = "Invite_Facebook_Share";
inline constexpr const char* InviteFacebookMessenger = "Invite_Facebook_Messenger";
inline constexpr const char* InvitePasteboard = "Invite_Pasteboard";
inline constexpr const char* InviteWhatsApp = "Invite_WhatsApp";
inline constexpr const char* InviteOther = "Invite_Other";
inline constexpr const char* PushNotificationPermissionAuthorized = "PushNotification_Permission_Authorized";
inline constexpr const char* PushNotificationPermissionDenied = "PushNotification_Permission_Denied";
inline constexpr const char* PushNotificationOpened = "PushNotification_Opened";
inline constexpr const char* PushNotificationReceived = "PushNotification_Received";
// The pair reads the other way round from the constants: tracking off is the plain text and
// tracking on is the one with NOT_. Since LAT is also part of NOT_LAT, compare whole texts.
inline constexpr const char* AdTrackingOff = "LAT";
inline constexpr const char* AdTrackingOn = "NOT_LAT";
inline constexpr const char* ATTFlowAppStart = "ATT_Flow_AppStart";
inline constexpr const char* ATTFlowTriggered = "ATT_Flow_Triggered";
inline constexpr const char* SigninStarted = "Signin_Started";
inline constexpr const char* SigninSuccess = "Signin_Success";
inline constexpr const char* SigninFailure = "Signin_Failure";
inline constexpr const char* SignoutStarted = "Signout_Started";
inline constexpr const char* SignoutSuccess = "Signout_Success";
inline constexpr const char* SignoutFailure = "Signout_Failure";
inline constexpr const char* InstallCallCompleted = "Install_Call_Completed";
inline constexpr const char* InstallInitCallCompleted = "Install_Init_Call_Completed";
// This text is the tail of the one above, so a substring search for it also finds
// Install_Init_Call_Completed.
inline constexpr const char* InitCallCompleted = "Init_Call_Completed";
inline constexpr const char* GSRequestCompleted = "GS_Request_Completed";
inline constexpr const char* AppsFlyerConversionData = "AF_Conversion_Data";

// "On" for true, "Off" for false.
inline std::string BoolToString(bool value) { return value ? "On" : "Off"; }

// A "{0}" name with the number in place.
inline std::string FormatMask(std::string mask, long long number) {
    const std::size_t at = mask.find("{0}");
    // Replaces only the first {0}, whose three characters give the length 3. A text without it
    // comes back unchanged, and a negative number keeps its minus sign.
    if (at != std::string::npos) mask.replace(at, 3, std::to_string(number));
    return mask;
}

} // namespace SolVendar::Analytics::AnalyticEvents
