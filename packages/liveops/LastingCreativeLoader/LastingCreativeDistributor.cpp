/*
 * Takes campaigns answers in two separate steps: Distribute keeps the answer and raises an event,
 * and DistributeCachedResponse later turns the kept or stored answer into fresh models. Those
 * models go to the container as one set and then part by part to the mediator. The mediator has to
 * be set before a set with at least one usable creative is distributed.
 */
#include "packages/liveops/LastingCreativeLoader/LastingCreativeDistributor.h"

#include <vector>

#include <fmt/format.h>

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {
namespace {

// A part the answer did not carry reads as the empty model: no name, no file, no layout.
bool IsAbsent(const CreativeModel& model) {
    // All four must be missing: a model with only a layout, or only a manifest address, still
    // counts as present.
    return model.InternalName.empty() && model.DownloadFileModel.AssetBundle.AssetBundleUrl.empty() &&
           model.DownloadFileModel.AssetBundle.AssetBundleManifestUrl.empty() && !model.Layout;
}

} // namespace

LastingCreativeDistributor::LastingCreativeDistributor(std::shared_ptr<ILastingCreativeModelCompiler> lastingCreativeModelCompiler,
                                                       std::shared_ptr<LiveOpsSdk::LastingCreativeContainer> lastingCreativeContainer,
                                                       std::shared_ptr<IDataCache<std::optional<LiveOpsCampaignsResponse>>> dataCache,
                                                       std::shared_ptr<ILiveOpsLogger> logger)
    : m_compiler(std::move(lastingCreativeModelCompiler)), m_container(std::move(lastingCreativeContainer)),
      m_dataCache(std::move(dataCache)), m_logger(std::move(logger)) {
    if (!m_compiler || !m_container || !m_dataCache || !m_logger)
        throw Engine::ArgumentNullError("The lasting-creative distributor needs a compiler, the container, the file cache and a logger.");
}

void LastingCreativeDistributor::Distribute(const LiveOpsCampaignsResponse& response) {
    // Tests for the list itself, not its length: an empty list passes and replaces the kept
    // answer.
    if (!response.LastingCreativeModels) return;
    // Stored before the event is raised, so a handler that calls DistributeCachedResponse at once
    // works on this answer and not the previous one.
    m_cachedResponse = std::make_shared<const LiveOpsCampaignsResponse>(response);
    LastingCreativeModelsAvailable.Invoke(*this);
}

void LastingCreativeDistributor::DistributeCachedResponse() {
    // The local pointer keeps this answer alive for the whole call, even if a Distribute called
    // meanwhile replaces the member.
    std::shared_ptr<const LiveOpsCampaignsResponse> response = m_cachedResponse;
    if (!response) {
        // The loaded answer is not put into m_cachedResponse, so until Distribute has kept one,
        // each call loads from the cache again.
        std::optional<LiveOpsCampaignsResponse> stored = m_dataCache->LoadData();
        if (!stored) return;
        response = std::make_shared<const LiveOpsCampaignsResponse>(std::move(*stored));
    }

    // Each set gets models of its own, layout elements included (the processors write
    // pictures into them and free them on close); the positions already set are copied.
    std::vector<std::shared_ptr<LastingCreativeModel>> models;
    if (response->LastingCreativeModels)
        for (const LastingCreativeModel& lasting : *response->LastingCreativeModels) {
            if (IsAbsent(lasting.CreativeModel) || IsAbsent(lasting.IconCreativeModel)) {
                m_logger->LogError(fmt::format("[SVDLiveOps][LastingCreative] Lasting creative {} without creative or icon.", lasting.Id));
                // Only this entry is skipped: of three lasting creatives with one lacking its
                // icon, the other two still form the set.
                continue;
            }
            // The trip through JSON makes the deep copy, so only what the record's to_json writes
            // and its from_json reads arrives in the new model.
            auto model = std::make_shared<LastingCreativeModel>(Engine::Json(lasting).get<LastingCreativeModel>());
            m_compiler->CompileLastingCreativeModel(*model);
            models.push_back(std::move(model));
        }
    // Checked before the container is touched, so a missing mediator leaves its sets unchanged. An
    // empty set notifies nobody and needs no mediator.
    if (!models.empty() && !m_mediator) throw Engine::InvalidOperationError("The lasting-creative distributor has no mediator yet.");

    // Runs for an empty list too, so the container also learns of a set without creatives. It
    // comes before the notifications because the container must already know the part objects when
    // they are processed.
    m_container->EnqueueLastingCreatives(LastingCreativeModelList(models.begin(), models.end()));
    for (const auto& model : models) {
        // Aliases into the lasting model: the container finds a part by that very object.
        m_mediator->Notify(SenderOf(this), std::shared_ptr<CreativeModel>(model, &model->IconCreativeModel));
        m_mediator->Notify(SenderOf(this), std::shared_ptr<CreativeModel>(model, &model->CreativeModel));
        // As with the other two parts, the pointer shares ownership of the whole lasting model,
        // which lives as long as anyone holds one of its parts.
        if (model->ShopCreativeModel) m_mediator->Notify(SenderOf(this), std::shared_ptr<CreativeModel>(model, &*model->ShopCreativeModel));
    }
}

} // namespace SolVendar::LiveOpsSdk
