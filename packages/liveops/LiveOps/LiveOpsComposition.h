/*
 * Gathers the parts of the live-ops client in one plain struct that has no methods and no logic of
 * its own. The fields are filled as the setup steps run, and their references are dropped when the
 * struct is destroyed. C++ destroys members in reverse order of declaration, so the order of the
 * fields is part of the behaviour: a later part is let go before the earlier ones it may have been
 * built on. Most parts are held by shared pointers and can outlive the struct while another owner
 * still holds them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "packages/liveops/AppLink/AppLinkInvoker.h"
#include "packages/liveops/Config/LiveOpsConfig.h"
#include "packages/liveops/CreativeProcessing/LiveOpsPictureCache.h"
#include "packages/liveops/CreativeProcessing/LiveOpsPictureLoader.h"
#include "packages/liveops/CreativeProcessing/PictureCreativeModelProcessor.h"
#include "packages/liveops/CreativeContainers/CreativeContainer.h"
#include "packages/liveops/CreativeContainers/LastingCreativeContainer.h"
#include "packages/liveops/CreativeContainers/PiggyBankCreativeContainer.h"
#include "packages/liveops/DataCaching/FileDataCache.h"
#include "packages/liveops/DataLoading/Events/EventsXCacheUpdatingLoader.h"
#include "packages/liveops/DataLoading/Events/EventsXLoader.h"
#include "packages/liveops/DataLoading/Events/EventsXLoaderRequestTokenProgress.h"
#include "packages/liveops/DeviceUniqueIdentifier/IDeviceUniqueIdentifier.h"
#include "packages/liveops/Downloading/AssetBundleDownloader.h"
#include "packages/liveops/Downloading/CachedManifests.h"
#include "packages/liveops/Downloading/CompositeLiveOpsFilesInUse.h"
#include "packages/liveops/Downloading/ILiveOpsFileDownloader.h"
#include "packages/liveops/Downloading/LiveOpsAssetBundleDownloader.h"
#include "packages/liveops/Downloading/ManifestCachingAssetBundleDownloaderProxy.h"
#include "packages/liveops/Downloading/PictureDownloader.h"
#include "packages/liveops/Expiration/LastingCreativeContainerExpiration.h"
#include "packages/liveops/Expiration/SequentialOffersCurrentPositionsData.h"
#include "packages/liveops/Expiration/SequentialOffersCurrentPositionsExpiration.h"
#include "packages/liveops/LastingCreativeLoader/LastingCreativeLoader.h"
#include "packages/liveops/Mediators/CreativeModelReceivedMediator.h"
#include "packages/liveops/Network/IHttpClient.h"
#include "packages/liveops/Network/Requests/LiveOpsPlatformProvider.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivityFabric.h"
#include "packages/liveops/RequestHandling/Chests/OpenChestResponseDistributor.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"
#include "packages/liveops/RequestHandling/Init/InitResponseWithRequest.h"
#include "packages/liveops/RequestHandling/PiggyBank/PiggyBankCreativeModelsDistributor.h"
#include "packages/liveops/RequestHandling/Campaigns/CampaignCreativesDistributor.h"
#include "packages/liveops/RequestHandling/Campaigns/CampaignCreativesReceivedTriggerDistributor.h"
#include "packages/liveops/RequestHandling/Campaigns/SequentialOfferCurrentPositionResponseDistributor.h"
#include "packages/liveops/Shop/ShopCache.h"
#include "packages/liveops/Shop/ShopLoaders.h"
#include "packages/liveops/Trigger/ITime.h"

namespace SolVendar::LiveOpsSdk {

class LiveOpsClient;

// What Init makes besides the facade's own fields, in the order it makes them; it lives as
// long as the facade. The facade keeps the collaborators the game reaches; everything else
// here is held only so that it exists for the rest of the run.
struct LiveOpsComposition {
    using EventsCache = FileDataCache<std::optional<EventsCurrentResponse>>;

    // The number at the end of a line is the step that makes the field; fields with the same
    // number come from the same step, and the numbers never fall from top to bottom. Put a new
    // field at its step's place, since its position also decides when it is destroyed. A shared
    // pointer here is null until it is assigned.
    std::shared_ptr<IDeviceUniqueIdentifier> deviceUniqueIdentifier;                  // 2
    // Stored by value, unlike the shared parts around it: assigning to another LiveOpsConfig
    // object elsewhere does not replace this one.
    LiveOpsConfig config;                                                            // 4
    // Having no value and holding an empty string are different states, so test the optional
    // itself before reading the text.
    std::optional<std::string> baseAddress;                                          // 6
    // This client and clientProxy have the same static type, so passing one where the other is
    // meant still compiles. Check by name which of the two a collaborator gets.
    std::shared_ptr<IHttpClient> httpClient;                                         // 7
    std::shared_ptr<IHttpClient> clientProxy;                                        // 7
    std::shared_ptr<LastingCreativeLoader> lastingCreativeLoader;                    // 10
    std::shared_ptr<LastingCreativeContainer> lastingCreativeContainer;              // 10
    std::shared_ptr<PiggyBankCreativeModelsDistributor> piggyBankCreativeModelsDistributor; // 11
    std::shared_ptr<CampaignCreativesDistributor> campaignCreativesDistributor;      // 11
    std::shared_ptr<CampaignCreativesReceivedTriggerDistributor> campaignCreativesReceivedTriggerDistributor; // 11
    std::shared_ptr<OpenChestResponseDistributor> openChestResponseDistributor;      // 11
    // The cached type is part of the cache's type, so the compiler refuses this cache where
    // eventsCache or manifestsCache is expected.
    std::shared_ptr<FileDataCache<SequentialOffersCurrentPositionsData>> sequentialOffersCache; // 12
    std::shared_ptr<ITime> time;                                                     // 12
    std::shared_ptr<SequentialOffersCurrentPositionsExpiration> sequentialOffersExpiration; // 12
    std::shared_ptr<SequentialOfferCurrentPositionResponseDistributor> sequentialOfferPositionDistributor; // 12
    std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> campaignsResponseDistributor; // 14
    std::shared_ptr<LiveOpsPlatformProvider> platformProvider;                       // 15
    // Plain text: it keeps the offset last stored and does not follow a later change of offset by
    // itself.
    std::string utcOffset;                                                           // 15
    // The cached value is itself optional, so the cache's type can express "no response" without
    // an invented empty EventsCurrentResponse.
    std::shared_ptr<EventsCache> eventsCache;                                        // 16
    std::shared_ptr<IResponseDistributor<InitResponseWithRequest>> initResponseDistributor; // 17
    // Shares its interface type with the two fabrics of step 31, so the compiler cannot tell the
    // three apart if they are swapped.
    std::shared_ptr<ILayoutInteractivityFabric> layoutInteractivityFabric;           // 25
    std::shared_ptr<CompositeLiveOpsFilesInUse> filesInUse;                          // 26
    // The one field with a sole owner: the object dies with this struct, and the struct can be
    // moved but not copied. Being declared after lastingCreativeContainer, it is destroyed before
    // this struct drops its reference to that container; moving it above would reverse that.
    std::unique_ptr<LastingCreativeContainerExpiration> lastingCreativeContainerExpiration; // 27
    std::shared_ptr<AssetBundleDownloader> assetBundleDownloader;                    // 28
    std::shared_ptr<LiveOpsAssetBundleDownloader> liveOpsAssetBundleDownloader;      // 28
    std::shared_ptr<FileDataCache<CachedManifests>> manifestsCache;                  // 28
    // Last of step 28, so it is released before the cache and the two downloaders declared above
    // it.
    std::shared_ptr<ManifestCachingAssetBundleDownloaderProxy> manifestCachingProxy; // 28
    std::shared_ptr<ILiveOpsFileDownloader> fileDownloader;                          // 29
    std::shared_ptr<PictureDownloader> pictureDownloader;                            // 30
    std::shared_ptr<LiveOpsPictureLoader> pictureLoader;                             // 30
    std::shared_ptr<LiveOpsPictureCache> pictureCache;                               // 30
    std::shared_ptr<PictureCreativeModelProcessor> pictureCreativeModelProcessor;    // 30
    std::shared_ptr<ILayoutInteractivityFabric> piggyBankLayoutInteractivityFabric;  // 31
    std::shared_ptr<ILayoutInteractivityFabric> lastingCreativeLayoutInteractivityFabric; // 31
    std::shared_ptr<IMediator<CreativeModel>> lastingCreativeProcessorMediator;      // 31
    std::shared_ptr<ShopCache> shopCache;                                            // 32
    std::shared_ptr<IShopLoader> liveOpsShopLoader;                                  // 32
    std::shared_ptr<EventsCurrentReceivedMediator> openChestsEventsCurrentReceivedMediator; // 33
    std::shared_ptr<EventsXLoaderRequestTokenProgress> eventsRequestTokenProgress;   // 33
    std::shared_ptr<EventsXCacheUpdatingLoader> eventsCacheUpdatingLoader;           // 33
    // Declared last and therefore released first, ahead of the updating loader, the token progress
    // and the mediator of the same step, and long before the HTTP clients of step 7.
    std::shared_ptr<EventsXLoader> eventsLoader;                                     // 33
};

} // namespace SolVendar::LiveOpsSdk
