/*
 * Shared fixture for tests that take a creative model from download to a finished creative in a
 * container. It joins the queued download chain, a picture processor with its file cache, and
 * doubles that record interactivities, releases and failures. A test serves files, builds models
 * with ModelAt, starts them on a processor and pumps frames until the tasks have ended. The
 * members at the end build on one another, so their order of declaration counts.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Texture.h"
#include "packages/liveops/CreativeContainers/CreativeContainer.h"
#include "packages/liveops/CreativeProcessing/CreativeProcessor.h"
#include "packages/liveops/CreativeProcessing/LiveOpsPictureCache.h"
#include "packages/liveops/CreativeProcessing/LiveOpsPictureLoader.h"
#include "packages/liveops/CreativeProcessing/PictureCreativeModelProcessor.h"
#include "packages/liveops/Popup/CreativeInstantiateTemplateFactory.h"
#include "tests/packages/liveops/Downloading/DownloadingTest.h"
#include "tests/packages/liveops/Popup/ScriptedProcessDelegate.h"

namespace SolVendar::LiveOpsSdk::Testing {

// The models an interactivity was made for; no interactivity.
struct RecordingFabric final : ILayoutInteractivityFabric {
    // Leaves one name per call, so the list shows how often and in what order creatives were made.
    // The null result means that the processor has to accept a creative without interactivity.
    std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(const std::shared_ptr<const CreativeModel>& model) override {
        models.push_back(model->InternalName);
        return nullptr;
    }
    std::vector<std::string> models;
};

// A campaign container that also counts releases and failure reports.
struct CountingContainer final : ICreativeContainer {
    std::vector<std::shared_ptr<Creative>> Creatives() const override { return inner.Creatives(); }
    void EnqueueCreative(std::shared_ptr<Creative> creative) override { inner.EnqueueCreative(std::move(creative)); }
    void ReleaseCreative(const std::shared_ptr<Creative>& creative) override {
        // Counted before the inner container looks for the creative, so a release of something it
        // does not hold counts as well.
        ++releases;
        inner.ReleaseCreative(creative);
    }
    // Kept here and not passed on to the inner container, so a failure leaves no entry among the
    // creatives.
    void ReportFailedCreative(const CreativeModel& model) override { failed.push_back(model.InternalName); }
    CreativeContainer inner;
    int releases = 0;
    std::vector<std::string> failed;
};

// A one-colour PNG of `size` pixels a side.
inline std::string PngOf(Engine::Color color, int size = 4) {
    Engine::Texture2D texture(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) texture.SetPixel(x, y, color);
    texture.Apply();
    const auto bytes = texture.EncodeToPNG();
    // PNG data contains zero bytes; the iterator pair keeps them, where a C string would end at
    // the first.
    return std::string(bytes.begin(), bytes.end());
}

// The processor wired as the composition root wires it: the queued download chain over the
// file host, the picture processor over a picture cache in the persistent-data folder.
struct CreativeProcessingTest : DownloadingTest {
    std::filesystem::path PicturesFolder() const { return folder.path / "LiveOps" / "Pictures"; }
    // Takes the name from the cache's own function, so a test looks for the file under the name
    // the cache gives it.
    std::filesystem::path PictureFile(const std::string& url) const { return PicturesFolder() / LiveOpsPictureCache::PictureFileName(url); }

    std::shared_ptr<PictureCreativeModelProcessor> NewPictureProcessor(
        std::int64_t maxCreativePictureBytes = PictureCreativeModelProcessor::MaxCreativePictureBytes) const {
        return std::make_shared<PictureCreativeModelProcessor>(
            logger, std::make_shared<LiveOpsPictureCache>(PicturesFolder(), logger),
            std::make_shared<LiveOpsPictureLoader>(std::make_shared<PictureDownloader>(logger, web)), maxCreativePictureBytes);
    }
    std::shared_ptr<CreativeProcessor> NewProcessor(std::shared_ptr<ICreativeContainer> into,
                                                    std::shared_ptr<ICreativeModelProcessor> models) const {
        // Processors made here share the fixture's download queue, delegate and fabric; the
        // container and the picture processor are the caller's. Tests whose models have no
        // pictures pass null for `models`.
        return std::make_shared<CreativeProcessor>(chain.queued, delegate, logger, fabric, std::move(into),
                                                   std::make_shared<LiveOpsTime>(), std::move(models),
                                                   std::make_shared<CreativeInstantiateTemplateFactory>());
    }

    // A model of the popup "OfferPopup" in the bundle at `bundlePath`, with a picture element
    // per address.
    std::shared_ptr<CreativeModel> ModelAt(const std::string& name, const std::string& bundlePath,
                                           const std::vector<std::string>& pictures = {}) const {
        auto model = std::make_shared<CreativeModel>();
        model->InternalName = name;
        model->DownloadFileModel = Model(bundlePath);
        // The layout is present even without pictures, as an empty list, so it can be read without
        // a check.
        model->Layout.emplace();
        for (const auto& url : pictures)
            model->Layout->push_back(std::make_shared<ElementLayout<PictureLayoutValue>>("picture", "Picture", PictureLayoutValue{url, nullptr}));
        return model;
    }
    static std::shared_ptr<Engine::Texture2D> TextureOf(const CreativeModel& model, std::size_t element = 0) {
        // The model needs a layout, and `element` has to be the index of a picture element in it;
        // nothing is checked here.
        return As<PictureLayoutValue>(*(*model.Layout)[element])->Value.PictureTexture;
    }

    // Pumps frames until the tasks have ended, for at most 15 seconds of real time. A faulted task
    // counts as ended and is not raised here, so callers look at IsFaulted themselves. The closing
    // assertion leaves this function alone: the calling test goes on after a time-out.
    void RunAll(const std::vector<Engine::Task<>>& tasks) {
        const auto end = std::chrono::steady_clock::now() + 15s;
        const auto done = [&] {
            for (const auto& task : tasks)
                if (!task.IsCompleted()) return false;
            return true;
        };
        while (!done() && std::chrono::steady_clock::now() < end) Frames(1);
        ASSERT_TRUE(done()) << "a turn never ended";
    }
    std::vector<std::string> NamesIn(const ICreativeContainer& into) const {
        std::vector<std::string> names;
        // A null entry shows as "null" and keeps its place, so missing creatives stay visible in
        // comparisons.
        for (const auto& creative : into.Creatives()) names.push_back(creative ? creative->Model().InternalName : "null");
        return names;
    }

    Chain chain = MakeChain();
    std::shared_ptr<ScriptedProcessDelegate> delegate = std::make_shared<ScriptedProcessDelegate>();
    std::shared_ptr<RecordingFabric> fabric = std::make_shared<RecordingFabric>();
    std::shared_ptr<CountingContainer> container = std::make_shared<CountingContainer>();
    // Has to stay last: NewProcessor reads the chain, delegate and fabric, and the container is
    // passed in, so all of them must be constructed by now.
    std::shared_ptr<CreativeProcessor> processor = NewProcessor(container, NewPictureProcessor());
};

} // namespace SolVendar::LiveOpsSdk::Testing
