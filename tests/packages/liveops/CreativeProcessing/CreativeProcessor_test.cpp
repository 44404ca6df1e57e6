/*
 * Runs CreativeProcessor against a fake file server, from a model that comes in to the creative
 * that ends up in a container. Models enter directly or through CreativeModelReceivedMediator,
 * which picks the processor by sender; creatives must come out in arrival order when one host
 * serves them. A turn that fails has to be reported to the container and must let the next model
 * proceed, whatever kind of container is behind it. Further tests cover closing a creative and a
 * file host that never answers. Nothing moves until frames are pumped, so the state right after a
 * call can be checked exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "packages/liveops/CreativeContainers/LastingCreativeContainer.h"
#include "packages/liveops/CreativeContainers/PiggyBankCreativeContainer.h"
#include "packages/liveops/Mediators/CreativeModelReceivedMediator.h"
#include "tests/packages/liveops/CreativeContainers/LastingCreativeFixture.h"
#include "tests/packages/liveops/CreativeProcessing/CreativeProcessingTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Fakes::Answer;

const char* const FailedLine = "[SVDLiveOps][Creative] Failed to download creative ";

// Stands for a source of models. The mediator recognises a sender by its address, so the objects
// need no data beyond the pointer they are given.
struct Sender final : ICreativeReceiver {
    void SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<CreativeModel>> m) override { mediator = std::move(m); }
    std::shared_ptr<IMediator<CreativeModel>> mediator;
};

// Pictures handled by a stand-in: raises on the model named "broken".
struct ThrowingModelProcessor final : ICreativeModelProcessor {
    Engine::Task<> ProcessCreativeModelAsync(std::shared_ptr<CreativeModel> model) override {
        // Thrown inside a coroutine, so the error reaches the processor through the returned task
        // when it is awaited.
        if (model->InternalName == "broken") throw Engine::FormatError("bad picture address");
        co_return;
    }
    void ReleaseCreativeModel(const CreativeModel&) override {}
};

struct CreativeProcessorTest : CreativeProcessingTest {
    // The slow first model: its manifest answers after `delay`.
    void ServeSlow(const std::string& path, const std::string& bundle, std::chrono::milliseconds delay) {
        Serve(path, bundle);
        // Has to follow Serve, because Bytes reads the manifest that Serve has just put on the
        // server. The answer has the same content and is merely late; the bundle itself is not
        // delayed.
        server.Http().Script("GET", path + ".manifest", Answer::Reply(200, Bytes(path + ".manifest"), "application/octet-stream").After(delay));
    }
};

TEST_F(CreativeProcessorTest, ModelsNotifiedThroughTheMediatorBecomeCreativesInArrivalOrder) {
    // A's manifest is held back for 300 ms while B and C answer at once, so an order by completion
    // would give B, C, A.
    ServeSlow("/a/offer", "creative_offer", 300ms);
    Serve("/b/wheel", "creative_wheel");
    Serve("/c/chest", "creative_chest");
    Serve("/p/offer", "creative_offer");
    auto campaigns = std::make_shared<Sender>();
    auto piggyBank = std::make_shared<Sender>();
    auto piggyContainer = std::make_shared<CountingContainer>();
    // The piggy bank model has no pictures, so its processor gets no picture processor.
    auto piggyProcessor = NewProcessor(piggyContainer, nullptr);
    const auto mediator = CreativeModelReceivedMediator::Create(processor, piggyProcessor, campaigns, piggyBank);
    std::vector<std::string> received;
    auto connection = mediator->CreativeModelReceived.Connect(
        [&](CreativeModelReceivedMediator&, const std::shared_ptr<CreativeModel>& model) { received.push_back(model->InternalName); });

    // Never handed to the mediator, so its model must reach neither a queue nor the server.
    Sender stranger;
    mediator->Notify(&stranger, ModelAt("stranger", "/s/offer"));
    EXPECT_EQ(processor->QueueLength(), 0u);
    for (const auto& [name, at] : std::vector<std::pair<std::string, std::string>>{{"A", "/a/offer"}, {"B", "/b/wheel"}, {"C", "/c/chest"}})
        mediator->Notify(campaigns.get(), ModelAt(name, at));
    mediator->Notify(piggyBank.get(), ModelAt("pig", "/p/offer"));
    std::vector<std::string> queued;
    for (const auto& model : processor->CreativeModelsQueue()) queued.push_back(model->InternalName);
    // No frame has run yet, so the three models are still waiting. The piggy bank's model is not
    // among them, as it went to the other processor.
    EXPECT_EQ(queued, (std::vector<std::string>{"A", "B", "C"}));

    // Waits for both processors, since the piggy bank's model runs beside the others and can end
    // before or after them.
    const auto end = std::chrono::steady_clock::now() + 15s;
    while ((processor->QueueLength() > 0 || piggyProcessor->QueueLength() > 0) && std::chrono::steady_clock::now() < end) Frames(1);
    EXPECT_EQ(NamesIn(*container), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(NamesIn(*piggyContainer), (std::vector<std::string>{"pig"}));
    // "pig" is absent: the signal speaks for models from the campaign sender.
    EXPECT_EQ(received, (std::vector<std::string>{"A", "B", "C"}));
    // C's file could have come first; it was fetched after A's and B's.
    std::vector<std::string> bundles;
    // Manifests, the piggy bank's bundle and other requests are left out, since their timing does
    // not belong to this order.
    for (const auto& request : server.Http().Requests())
        if (request.path == "/a/offer" || request.path == "/b/wheel" || request.path == "/c/chest") bundles.push_back(request.path);
    EXPECT_EQ(bundles, (std::vector<std::string>{"/a/offer", "/b/wheel", "/c/chest"}));
    EXPECT_EQ(server.Count("/s/offer.manifest"), 0u) << "the stranger's model is ignored";
    for (const auto& creative : container->Creatives()) EXPECT_NE(creative->LiveOpsFile(), nullptr);
}

TEST_F(CreativeProcessorTest, ATurnWithoutACreativeLogsReportsAndLetsTheNextModelProceed) {
    Serve("/a/offer", "creative_offer");
    Serve("/c/offer", "creative_offer");
    struct Case {
        const char* what;
        std::shared_ptr<CreativeModel> failing;
        bool raises;
    };
    // Two ways to end without a creative: the file cannot be had, or the file is there and the
    // picture processor throws.
    const std::vector<Case> cases = {
        {"a missing file", ModelAt("missing", "/nowhere/offer"), false},
        {"an error while preparing", ModelAt("broken", "/a/offer"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both are made anew for each case, so creatives and failures from the case before cannot
        // blur the lists.
        container = std::make_shared<CountingContainer>();
        processor = NewProcessor(container, std::make_shared<ThrowingModelProcessor>());
        logger->errors.clear();
        // All three start before a frame runs, so the failing model stands between two good ones
        // and C shows whether the line moves on.
        std::vector<Engine::Task<>> tasks = {processor->DownloadCreativeModelAsync(ModelAt("A", "/a/offer")),
                                             processor->DownloadCreativeModelAsync(c.failing),
                                             processor->DownloadCreativeModelAsync(ModelAt("C", "/c/offer"))};
        RunAll(tasks);
        EXPECT_EQ(NamesIn(*container), (std::vector<std::string>{"A", "C"}));
        EXPECT_EQ(container->failed, (std::vector<std::string>{c.failing->InternalName}));
        // A missing file is an expected end: the turn finishes normally and writes the log line.
        // An exception faults the task instead, and that line is not written. In both cases the
        // container hears of the failure once and the queue ends empty.
        EXPECT_EQ(tasks[1].IsFaulted(), c.raises);
        EXPECT_FALSE(tasks[0].IsFaulted());
        EXPECT_FALSE(tasks[2].IsFaulted());
        const bool logged = std::find(logger->errors.begin(), logger->errors.end(), FailedLine + c.failing->InternalName) != logger->errors.end();
        EXPECT_EQ(logged, !c.raises);
        EXPECT_EQ(processor->QueueLength(), 0u);
    }
}

TEST_F(CreativeProcessorTest, TheSameModelNotifiedTwiceWhileAnotherWaitsRunsEveryTurn) {
    // The delay keeps A in its turn while both turns for B line up behind it.
    ServeSlow("/a/offer", "creative_offer", 200ms);
    Serve("/b/offer", "creative_offer");
    Serve("/c/offer", "creative_offer");
    // One object is queued twice. Turns have to be told apart even though their models are the
    // same pointer, or one of them could be lost or block C.
    const auto b = ModelAt("B", "/b/offer");
    std::vector<Engine::Task<>> tasks = {processor->DownloadCreativeModelAsync(ModelAt("A", "/a/offer")),
                                         processor->DownloadCreativeModelAsync(b), processor->DownloadCreativeModelAsync(b),
                                         processor->DownloadCreativeModelAsync(ModelAt("C", "/c/offer"))};
    RunAll(tasks);
    EXPECT_EQ(NamesIn(*container), (std::vector<std::string>{"A", "B", "B", "C"}));
    // The fabric was asked once per turn, so the second B was really processed and not answered
    // with the first one's creative.
    EXPECT_EQ(fabric->models, (std::vector<std::string>{"A", "B", "B", "C"}));
    EXPECT_EQ(processor->QueueLength(), 0u);
}

TEST_F(CreativeProcessorTest, AFailedTurnCompletesThePiggyBankWaitAndEndsTheLastingPart) {
    Serve("/a/offer", "creative_offer");
    {
        SCOPED_TRACE("piggy bank");
        auto piggy = std::make_shared<PiggyBankCreativeContainer>();
        auto piggyProcessor = NewProcessor(piggy, nullptr);
        // Opened before the models are processed, because an entry that finds no open container is
        // dropped.
        auto wait = piggy->GetPiggyCreativeContainer();
        piggyProcessor->ProcessCreativeModel(ModelAt("OfferPopup", "/a/offer"));
        piggyProcessor->ProcessCreativeModel(ModelAt("Icon", "/missing/icon"));
        const auto answer = Run(wait);
        ASSERT_NE(answer, nullptr);
        // The missing icon still takes the second of two places, as null. Without that entry the
        // container would stay at one and the wait would never end.
        EXPECT_EQ(NamesIn(*answer), (std::vector<std::string>{"OfferPopup", "null"}));
    }
    {
        SCOPED_TRACE("lasting");
        auto lasting = std::make_shared<LastingCreativeContainer>();
        auto lastingProcessor = NewProcessor(lasting, nullptr);
        auto complete = FixtureLastingModel(1);
        auto broken = FixtureLastingModel(2);
        // Enqueued before the downloads start: the container takes creatives and failure reports
        // only for a set it already knows.
        lasting->EnqueueLastingCreatives(ListOf({complete, broken}));
        std::vector<std::int64_t> loaded;
        int announcements = 0;
        auto connection = lasting->LastingCreativesLoaded().Connect([&](ILastingCreativeContainer&, const LastingCreativeList& list) {
            ++announcements;
            for (const auto& item : list) loaded.push_back(item->Id());
        });
        const auto part = [](const std::shared_ptr<LastingCreativeModel>& owner, CreativeModel& model, const std::string& at) {
            model.DownloadFileModel.AssetBundle.AssetBundleUrl = at;
            model.DownloadFileModel.AssetBundle.AssetBundleManifestUrl = at + ".manifest";
            // Shares ownership of the lasting model but points at the creative model inside it.
            // The container places parts by that very object, so a copy would not be recognised.
            return std::shared_ptr<CreativeModel>(owner, &model);
        };
        std::vector<Engine::Task<>> tasks = {
            lastingProcessor->DownloadCreativeModelAsync(part(complete, complete->CreativeModel, Url("/a/offer"))),
            lastingProcessor->DownloadCreativeModelAsync(part(complete, complete->IconCreativeModel, Url("/a/offer"))),
            lastingProcessor->DownloadCreativeModelAsync(part(broken, broken->CreativeModel, Url("/missing/offer"))),
            lastingProcessor->DownloadCreativeModelAsync(part(broken, broken->IconCreativeModel, Url("/a/offer")))};
        RunAll(tasks);
        // Three parts arrive and one fails. The set is announced once, after the fourth has ended,
        // and model 2 is left out although its icon came through.
        EXPECT_EQ(announcements, 1);
        EXPECT_EQ(loaded, (std::vector<std::int64_t>{1}));
        ASSERT_NE(lasting->LastingCreatives(), nullptr);
        EXPECT_EQ(lasting->LastingCreatives()->size(), 1u);
    }
}

TEST_F(CreativeProcessorTest, ClosingACreativeDestroysItsPicturesAndReleasesItOnce) {
    Serve("/a/offer", "creative_offer");
    server.Put("/pictures/red.png", PngOf(Engine::Color::red));
    // The second address is not on the server. That picture fails by itself and must not stop the
    // creative.
    const auto model = ModelAt("OfferPopup", "/a/offer", {Url("/pictures/red.png"), Url("/pictures/none.png")});
    Run(processor->DownloadCreativeModelAsync(model));
    ASSERT_EQ(container->Creatives().size(), 1u);
    // Held by the test so that the texture object can still be asked after Close.
    const auto texture = TextureOf(*model);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(TextureOf(*model, 1), nullptr) << "a picture that cannot be had leaves its element empty";

    const auto creative = container->Creatives().front();
    // Close destroys the downloaded picture and has the container release the creative; the test
    // calls neither by itself.
    creative->Close();
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_EQ(TextureOf(*model), texture) << "the reference stays";
    EXPECT_TRUE(container->Creatives().empty());
    EXPECT_EQ(container->releases, 1);
    // A repeated close must not release again. The counting container would show it, as it also
    // counts releases of creatives it no longer holds.
    creative->Close();
    EXPECT_EQ(container->releases, 1);
}

// Fault mended: a creative whose file host never answers held the processor's line for all of
// its file's attempts, so the next creative, whose files another host serves, waited minutes
// (the downloader's per-host lanes did not help behind it). Now only the pictures take turns:
// the healthy creative is ready within a few frames while the dead host's file is still tried.
TEST_F(CreativeProcessorTest, ACreativeOnADeadFileHostHoldsUpOnlyItself) {
    // A second server, so the two creatives come from different hosts; models on one host are
    // fetched in order and would wait for each other.
    Fakes::FakeServer dead;
    dead.Default("GET", "/gone/offer.manifest", Answer::NeverReply());
    dead.Start();
    Serve("/b/wheel", "creative_wheel");
    Chain quick = MakeChain({1, 500ms, 2s}); // one attempt, ended by a short time-out
    // Built by hand because NewProcessor would take the fixture's own chain and not the one with
    // the short time-out.
    const auto line = std::make_shared<CreativeProcessor>(quick.queued, delegate, logger, fabric, container,
                                                          std::make_shared<LiveOpsTime>(), NewPictureProcessor(),
                                                          std::make_shared<CreativeInstantiateTemplateFactory>());
    auto gone = ModelAt("gone", "/gone/offer");
    // ModelAt points at the fixture's server, so both addresses are moved to the dead host.
    gone->DownloadFileModel.AssetBundle.AssetBundleUrl = dead.Url("/gone/offer");
    gone->DownloadFileModel.AssetBundle.AssetBundleManifestUrl = dead.Url("/gone/offer.manifest");
    Engine::Task<> goneTurn = line->DownloadCreativeModelAsync(gone);
    Engine::Task<> healthyTurn = line->DownloadCreativeModelAsync(ModelAt("healthy", "/b/wheel"));
    // Bounded by a number of frames, not by seconds, so the test does not sit out a long wait if
    // the healthy creative is held up.
    for (int i = 0; i < 100 && !healthyTurn.IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(healthyTurn.IsCompleted()) << "the healthy creative waited for the dead host";
    EXPECT_EQ(NamesIn(*container), (std::vector<std::string>{"healthy"}));
    EXPECT_FALSE(goneTurn.IsCompleted());
    // The later model has left the queue while the earlier one remains, so entries do not have to
    // leave in the order they came.
    EXPECT_EQ(line->QueueLength(), 1u);

    // Now the dead host's single attempt is allowed to run into its time-out, and the turn has to
    // end like that of a missing file: logged, without a creative, and out of the queue.
    const auto end = std::chrono::steady_clock::now() + 15s;
    while (!goneTurn.IsCompleted() && std::chrono::steady_clock::now() < end) Frames(1);
    ASSERT_TRUE(goneTurn.IsCompleted());
    EXPECT_NE(std::find(logger->errors.begin(), logger->errors.end(), std::string(FailedLine) + "gone"), logger->errors.end());
    EXPECT_EQ(NamesIn(*container), (std::vector<std::string>{"healthy"}));
    EXPECT_EQ(line->QueueLength(), 0u);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
