/*
 * Checks how a chain of offers advances, from a single interaction up to a shown popup.
 * Interactivity objects turn an interaction into a trigger and move a position; a separate store
 * keeps a position per creative id in a cache, with an optional expiry. SequentialTest runs these
 * against recorders in memory and a clock set by hand, PositionsFileTest puts the store over a
 * real file, and SequentialPopupTest buys an offer inside a popup. The store needs
 * GetOrCreatePosition for an id before IncrementPosition has any effect on it.
 */
#include <gtest/gtest.h>

#include "engine/Io/AtomicFile.h"
#include "packages/liveops/DataCaching/FileDataCache.h"
#include "packages/liveops/Expiration/SequentialOffersCurrentPositionsExpiration.h"
#include "packages/liveops/Popup/LayoutInteractivity/SequentialOffersCurrentPositionCachingLayoutInteractivity.h"
#include "packages/liveops/Popup/LayoutInteractivity/SequentialOffersLayoutInteractivity.h"
#include "packages/liveops/Popup/SequentialOffers/SequentialOffersComponent.h"
#include "tests/packages/liveops/Popup/Offer/OfferPopupTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

// Every trigger as "name id layout position index iteration".
class RecordingTriggers final : public ITriggersFacade {
public:
    TriggerRequest SendTrigger(const std::string& name, const TriggerArguments& arguments) override {
        std::string line = name;
        // The fixed key order makes the lines comparable whatever the order in the arguments.
        // Missing keys are left out, and strings are taken as they are because dump() would put
        // quotes around them.
        for (const char* key : {"id", "layout_internal_name", "position", "index", "iteration"})
            if (arguments && arguments->count(key)) line += " " + (arguments->at(key).is_string() ? arguments->at(key).get<std::string>() : arguments->at(key).dump());
        sent.push_back(line);
        return {};
    }
    // Unpacks the trigger into the overload above, so both ways of sending leave the same kind of
    // line.
    TriggerRequest SendTrigger(const ILiveOpsTrigger& trigger) override { return SendTrigger(trigger.Name(), trigger.Arguments()); }
    std::vector<TriggerRequest> SendTriggers(const TriggerList& triggers) override {
        std::vector<TriggerRequest> requests;
        for (const auto& trigger : triggers) requests.push_back(SendTrigger(*trigger));
        return requests;
    }
    std::vector<std::string> sent;
};

// Keeps the last saved data in memory, so a second store built over the same cache picks up where
// the first one left off. The save counter shows when the store writes, not just what.
class MemoryCache final : public IDataCache<SequentialOffersCurrentPositionsData> {
public:
    SequentialOffersCurrentPositionsData LoadData() override { return stored; }
    void CacheData(const SequentialOffersCurrentPositionsData& data) override {
        stored = data;
        ++saves;
    }
    SequentialOffersCurrentPositionsData stored;
    int saves = 0;
};

// The product ids follow the index ("offer0", "offer1"), which lets the popup test tell which
// offer was bought. An empty price list gives a chain without offers. The position may lie beyond
// the number of offers.
ElementLayoutPtr Chain(std::string name, std::uint32_t position, std::vector<PriceType> prices) {
    SequentialOffersLayoutValue value;
    value.CurrentOfferPosition = position;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        OfferContainerLayoutValue offer;
        offer.ProductId = "offer" + std::to_string(i);
        offer.PriceType = prices[i];
        value.Offers.push_back(offer);
    }
    return std::make_shared<ElementLayout<SequentialOffersLayoutValue>>("offer_container_group", std::move(name), value);
}

struct SequentialTest : ::testing::Test {
    std::shared_ptr<CreativeModel> model = FixtureModel(42);
    std::shared_ptr<RecordingTriggers> triggers = std::make_shared<RecordingTriggers>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<MemoryCache> cache = std::make_shared<MemoryCache>();
    struct Clock final : ITime {
        // Stands still until a test moves it, so expiry does not depend on the machine's clock.
        Engine::DateTime now = Engine::DateTime(2026, 5, 1, 12, 0, 0, Engine::DateTimeKind::Utc);
        Engine::DateTime GetNowDataTime() const override { return now; }
    };
    std::shared_ptr<Clock> time = std::make_shared<Clock>();

    // Returns a new object over the shared model, triggers and logger. The tests put the layout
    // into the model before calling it.
    SequentialOffersLayoutInteractivity Interactivity() { return SequentialOffersLayoutInteractivity(model, triggers, logger); }
};

// The position itself keeps growing. The index is position modulo the number of offers and the
// iteration is position divided by that number, plus 1: with three offers, position 4 gives index
// 1 and iteration 2.
TEST_F(SequentialTest, PositionsGiveIndexAndIterationByUnsignedArithmetic) {
    model->Layout = std::vector<ElementLayoutPtr>{Chain("chain", 0, {PriceType::PriceReal, PriceType::PriceReal, PriceType::PriceReal})};
    auto interactivity = Interactivity();
    for (int i = 0; i < 5; ++i) interactivity.Interact("chain", ElementTypeManifest::SequentialOffers);
    // An interaction of another type is ignored even though the name matches: no sixth line is
    // sent and the position stays at 5.
    interactivity.Interact("chain", ElementTypeManifest::OfferContainer);
    EXPECT_EQ(triggers->sent, (std::vector<std::string>{"creative_action 42 chain 0 0 1", "creative_action 42 chain 1 1 1",
                                                        "creative_action 42 chain 2 2 1", "creative_action 42 chain 3 0 2",
                                                        "creative_action 42 chain 4 1 2"}));
    EXPECT_EQ(interactivity.SequentialOffersCurrentPositionsDictionary().at("chain"), 5u);
}

TEST_F(SequentialTest, AFreeOfferSendsNothingYetMovesBothPositions) {
    model->Layout = std::vector<ElementLayoutPtr>{Chain("chain", 0, {PriceType::Free, PriceType::PriceReal})};
    auto interactivity = Interactivity();
    // The entry for creative 42 is created right after the store, as increments for an unknown id
    // do nothing.
    SequentialOffersCurrentPositionsExpiration store(cache, logger, time);
    (void)store.GetOrCreatePosition(42, std::nullopt);
    // The store lives on the stack, so the shared pointer gets a deleter that does nothing. The
    // store must outlive this object; being declared first, it is destroyed last.
    SequentialOffersCurrentPositionCachingLayoutInteractivity caching(model, std::shared_ptr<ISequentialOffersCurrentPositionsExpiration>(&store, [](auto*) {}));
    for (int i = 0; i < 2; ++i) {
        interactivity.Interact("chain", ElementTypeManifest::SequentialOffers);
        caching.Interact("chain", ElementTypeManifest::SequentialOffers);
    }
    // The free offer at position 0 sends no trigger but still moves the chain on, so the one line
    // recorded belongs to position 1.
    EXPECT_EQ(triggers->sent, std::vector<std::string>{"creative_action 42 chain 1 1 1"});
    EXPECT_EQ(interactivity.SequentialOffersCurrentPositionsDictionary().at("chain"), 2u);
    EXPECT_EQ(cache->stored.CurrentPositionDatas.at(42).CurrentPosition, 2u);
    // Two increments make two saves, so creating the entry does not write by itself.
    EXPECT_EQ(cache->saves, 2) << "saved at once on each increment";
}

// With two offers, "left" starts at 3, giving index 1 and iteration 2, and then goes to 4, giving
// index 0 and iteration 3. "right" counts from its own 0. The store does not tell the chains
// apart: three interactions in either chain bring creative 42 to 3.
TEST_F(SequentialTest, TwoChainsSendTheirOwnPositionsWhileTheStoreCountsPerCreative) {
    model->Layout = std::vector<ElementLayoutPtr>{Chain("left", 3, {PriceType::PriceReal, PriceType::PriceReal}), Chain("right", 0, {PriceType::PriceReal})};
    auto interactivity = Interactivity();
    SequentialOffersCurrentPositionsExpiration store(cache, logger, time);
    (void)store.GetOrCreatePosition(42, std::nullopt);
    SequentialOffersCurrentPositionCachingLayoutInteractivity caching(model, std::shared_ptr<ISequentialOffersCurrentPositionsExpiration>(&store, [](auto*) {}));
    for (const char* name : {"left", "right", "left"}) {
        interactivity.Interact(name, ElementTypeManifest::SequentialOffers);
        caching.Interact(name, ElementTypeManifest::SequentialOffers);
    }
    EXPECT_EQ(triggers->sent, (std::vector<std::string>{"creative_action 42 left 3 1 2", "creative_action 42 right 0 0 1",
                                                        "creative_action 42 left 4 0 3"}));
    EXPECT_EQ(store.Data().CurrentPositionDatas.at(42).CurrentPosition, 3u);
}

// The two failures are logged differently: "missing" has no position at all, while "empty" has one
// but no offers, so there is no index to work out, as a modulo by zero is undefined.
TEST_F(SequentialTest, AnUnknownOrEmptyChainLogsAndSendsNothing) {
    model->Layout = std::vector<ElementLayoutPtr>{Chain("empty", 0, {})};
    auto interactivity = Interactivity();
    interactivity.Interact("missing", ElementTypeManifest::SequentialOffers);
    interactivity.Interact("empty", ElementTypeManifest::SequentialOffers);
    EXPECT_TRUE(triggers->sent.empty());
    EXPECT_EQ(logger->errors,
              (std::vector<std::string>{"[SVDLiveOps][SequentialOffers] No sequential offers current position found for layout component internal name: missing",
                                        "[SVDLiveOps][SequentialOffers] No sequential offers found for layout component internal name: empty"}));
}

TEST_F(SequentialTest, TheStoredPositionWinsAndAnExpiredEntryRestartsTheChain) {
    const Engine::DateTime until = time->now + Engine::TimeSpan::FromDays(1);
    {
        // This store ends with the block, so the one built after it can know the position only
        // through the cache.
        SequentialOffersCurrentPositionsExpiration store(cache, logger, time);
        EXPECT_EQ(store.GetOrCreatePosition(7, until), 0u) << "a new id starts at 0";
        // Applies the newly created entry; the increments that follow save on their own.
        store.TryApplyChanges();
        store.IncrementPosition(7);
        store.IncrementPosition(7);
        store.IncrementPosition(99); // unknown: nothing
    }
    SequentialOffersCurrentPositionsExpiration store(cache, logger, time);
    // Two days past the first expiry, standing for an end date that has changed since the entry
    // was stored. Just the date is updated, and the count of 2 is kept.
    const Engine::DateTime later = until + Engine::TimeSpan::FromDays(2);
    EXPECT_EQ(store.GetOrCreatePosition(7, later), 2u) << "a moved valid-to keeps the position";
    store.TryApplyChanges();
    EXPECT_EQ(cache->stored.CurrentPositionDatas.at(7).ValidTo, later);
    // One second past the new expiry is enough for removal. The next request then finds no entry
    // and starts again at 0.
    time->now = later + Engine::TimeSpan::FromSeconds(1);
    store.RemoveExpiredPositions();
    EXPECT_EQ(store.GetOrCreatePosition(7, std::nullopt), 0u);
    EXPECT_TRUE(logger->Has("[SVDLiveOps][SequentialOffers] Add new current position for creative id 7 - valid until 2026-05-02 12:00:00"));
    EXPECT_TRUE(logger->Has("[SVDLiveOps][SequentialOffers] Increment current position for creative id 7 - position 2"));
    EXPECT_TRUE(logger->Has("[SVDLiveOps][SequentialOffers] Update expiration time, server value changed for creative id 7 - previous valid until "
                            "2026-05-02 12:00:00 - new valid until 2026-05-04 12:00:00"));
    EXPECT_TRUE(logger->Has("[SVDLiveOps][SequentialOffers] Removed expired current position for creative id 7"));
    EXPECT_TRUE(logger->Has("[SVDLiveOps][SequentialOffers] Add new current position for creative id 7 - valid until null"));
}

// The exact string fixes the stored format: ids become object keys in text form, and a missing
// expiry is written as null instead of being left out. Renaming a key would leave the positions in
// files already written unread.
TEST_F(SequentialTest, TheFileHoldsTheCamelCaseKeysAndBadFilesReadAsErrors) {
    SequentialOffersCurrentPositionsData data;
    data.CurrentPositionDatas[7] = {3, Engine::DateTime(2026, 5, 2, 12, 0, 0, Engine::DateTimeKind::Utc)};
    data.CurrentPositionDatas[8] = {0, std::nullopt};
    const Engine::Json json = data;
    EXPECT_EQ(json.dump(), R"({"currentPositionDatas":{"7":{"currentPosition":3,"validTo":"2026-05-02T12:00:00Z"},"8":{"currentPosition":0,"validTo":null}}})");
    const auto back = json.get<SequentialOffersCurrentPositionsData>();
    EXPECT_EQ(back.CurrentPositionDatas.at(7).CurrentPosition, 3u);
    EXPECT_EQ(back.CurrentPositionDatas.at(7).ValidTo, data.CurrentPositionDatas[7].ValidTo);
    EXPECT_FALSE(back.CurrentPositionDatas.at(8).ValidTo);
    // In turn: an id that is not a number, a negative position, a position of 4294967296 (one
    // above the largest uint32), an array where the map belongs, and an array as the whole
    // document. An object without the key is no error and reads as empty, as the last check shows.
    for (const char* bad : {R"({"currentPositionDatas":{"x":{"currentPosition":1}}})", R"({"currentPositionDatas":{"1":{"currentPosition":-1}}})",
                            R"({"currentPositionDatas":{"1":{"currentPosition":4294967296}}})", R"({"currentPositionDatas":[1]})", "[]"})
        EXPECT_ANY_THROW((void)Engine::Json::parse(bad).get<SequentialOffersCurrentPositionsData>()) << bad;
    EXPECT_TRUE(Engine::Json::parse("{}").get<SequentialOffersCurrentPositionsData>().CurrentPositionDatas.empty());
}


using PositionsFileTest = LiveOpsTest;

TEST_F(PositionsFileTest, AnIncrementIsOnTheFileAtOnceAndABadFileStartsEmpty) {
    const auto path = folder.path / SequentialOffersCurrentPositionsDataFilePath;
    auto cache = std::make_shared<FileDataCache<SequentialOffersCurrentPositionsData>>(logger, path);
    {
        SequentialOffersCurrentPositionsExpiration store(cache, logger, std::make_shared<LiveOpsTime>());
        (void)store.GetOrCreatePosition(5, std::nullopt);
        // No TryApplyChanges follows, so the content read below is there because of the increment
        // alone.
        store.IncrementPosition(5);
    }
    // Reads the file directly and not through the cache, so the check covers what is really on
    // disk. Comparing parsed JSON leaves whitespace out of it.
    const Engine::FileReadResult read = Engine::AtomicFile::Read(path);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(Engine::Json::parse(read.content), Engine::Json::parse(R"({"currentPositionDatas":{"5":{"currentPosition":1,"validTo":null}}})"));
    // Built before the file is overwritten below, because this store has to load the good content.
    SequentialOffersCurrentPositionsExpiration reloaded(cache, logger, std::make_shared<LiveOpsTime>());
    EXPECT_EQ(reloaded.GetOrCreatePosition(5, std::nullopt), 1u);

    // Well-formed JSON whose position has the wrong type, so the failure arises in the conversion
    // and not in the parser. The store built next starts with no entries, and no exception reaches
    // the test.
    ASSERT_TRUE(Engine::AtomicFile::Write(path, R"({"currentPositionDatas":{"5":{"currentPosition":"one"}}})").ok);
    SequentialOffersCurrentPositionsExpiration fresh(cache, logger, std::make_shared<LiveOpsTime>());
    EXPECT_TRUE(fresh.Data().CurrentPositionDatas.empty());
}

// A row of offers; the one at the current position is enabled.
class RowOffer final : public BaseSequentialOfferComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RowOffer>(*this); }
    void EnableOffer() override { enabled = true; }
    void DisableOffer() override { enabled = false; }
    bool enabled = false;
};

class RowDisplay final : public BaseSequentialOffersDisplay {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RowDisplay>(*this); }
    // A cloned row still points at the offers of the template. Without remapping, HandleOffers on
    // the copy would switch the template's offers and the copy's would stay disabled.
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& offer : row) map.Remap(offer);
    }
    void HandleOffers() override {
        // Has to come first, because the modulo below is undefined for zero offers.
        if (Offers().empty()) return;
        // The position is not limited to the number of offers: position 4 of 3 offers selects
        // index 1.
        const std::size_t current = CurrentPosition() % Offers().size();
        // Stops at the shorter of the two lists, so slots without an offer and offers without a
        // slot are left alone.
        for (std::size_t i = 0; i < row.size() && i < Offers().size(); ++i) {
            RowOffer* offer = row[i].Get();
            if (!offer) continue;
            // Fills the offer before its state is switched, so EnableOffer and DisableOffer
            // already find it populated.
            PopulateOffer(*offer, Offers()[i]);
            if (i == current) offer->EnableOffer(); else offer->DisableOffer();
        }
    }
    std::vector<Engine::Ref<RowOffer>> row;
};

struct SequentialPopupTest : PopupTest {
    // Declared before the display, which is added to the chain's own object.
    SequentialOffersComponent& chain = Element<SequentialOffersComponent>("Chain", "chain");
    RowDisplay& display = chain.GetGameObject().AddComponent<RowDisplay>();

    SequentialPopupTest() {
        chain.SequentialOffersDisplay = Engine::Ref<BaseSequentialOffersDisplay>(display);
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& slot = Child("Slot" + std::to_string(i), &chain.GetGameObject());
            auto& offer = slot.AddComponent<RowOffer>();
            // The slot carries both the row offer and the container that makes the purchase. This
            // reference joins them, and through it a purchase in the container reaches the chain.
            offer.liveOpsOfferContainerPopupComponent = Engine::Ref<LiveOpsOfferContainerPopupComponent>(slot.AddComponent<LiveOpsOfferContainerPopupComponent>());
            display.row.push_back(Engine::Ref<RowOffer>(offer));
        }
    }
};

TEST_F(SequentialPopupTest, APurchaseInTheChainReachesTheCreativeOnlyAsSequentialOffers) {
    Layout({Chain("chain", 4, {PriceType::PriceReal, PriceType::PriceReal, PriceType::PriceReal})});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    std::vector<bool> enabled;
    for (int i = 0; i < 3; ++i) enabled.push_back(FindIn<RowOffer>(popup, "Chain/Slot" + std::to_string(i))->enabled);
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false})) << "position 4 of 3 offers";
    auto* slot = FindIn<RowOffer>(popup, "Chain/Slot1");
    int bought = 0;
    // The listener is added to the copy, where the purchase takes place. It counts a call only if
    // the offer passed on is "offer1", so a wrong offer leaves the count at 0.
    slot->OnOfferBought.AddListener([&](Engine::GameObject&, BaseSequentialOfferComponent& offer) { bought += offer.Offer()->ProductId == "offer1"; });
    trace->clear();
    FindIn<LiveOpsOfferContainerPopupComponent>(popup, "Chain/Slot1")->OnBuyOfferUI();
    // The purchase is requested as soon as the buy is called, before any frame has run; its result
    // stays pending until completed below.
    EXPECT_EQ(processDelegate->purchases, std::vector<std::string>{"offer1"});
    processDelegate->CompletePurchase(true);
    Frames(1);
    EXPECT_EQ(bought, 1);
    // A single entry, under the chain's name and type: the slot's own container does not report to
    // the creative as well.
    EXPECT_EQ(*trace, std::vector<std::string>{"chain/offer_container_group"});
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
