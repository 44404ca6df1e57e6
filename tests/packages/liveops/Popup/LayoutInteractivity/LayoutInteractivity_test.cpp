/*
 * Checks what pressing each kind of element sets off under the general, lasting and piggy bank
 * fabrics. A test asks a fabric for the interactivity of a model, calls Interact with an element's
 * name and type, and compares the effects. Triggers, app links and display requests all write to
 * one trace, so their order is checked as well. Sequential offers also move a position in a store
 * backed by a JSON file, which their test reads both in memory and on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "packages/liveops/AppLink/AppLinkInvoker.h"
#include "packages/liveops/DataCaching/FileDataCache.h"
#include "packages/liveops/Expiration/SequentialOffersCurrentPositionsExpiration.h"
#include "packages/liveops/Popup/LayoutInteractivity/LastingCreativeLayoutInteractivityFabric.h"
#include "packages/liveops/Popup/LayoutInteractivity/LiveOpsLayoutInteractivityFabric.h"
#include "packages/liveops/Popup/LayoutInteractivity/PiggyBankLayoutInteractivityFabric.h"
#include "packages/liveops/Trigger/TriggersFacade.h"
#include "tests/packages/liveops/CreativeContainers/LastingCreativeFixture.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/Popup/LayoutInteractivity/RecordingCampaignsHandler.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Trace = std::vector<std::string>;
using Type = ElementTypeManifest;

ElementLayoutPtr AppLink(std::string name, std::string link) {
    return std::make_shared<ElementLayout<AppLinkButtonLayoutValue>>("app_link_button", std::move(name), AppLinkButtonLayoutValue{std::move(link)});
}

// The three fabrics over the real triggers facade and position store, one trace of triggers,
// app links and display requests, and a lasting creative of id 7 in the container.
struct InteractivityTest : LiveOpsTest {
    // Declared first because the campaigns handler and the connections below write to it. Members
    // are destroyed in reverse order, so it outlives them.
    Trace trace;
    std::shared_ptr<LiveOpsUser> user = std::make_shared<LiveOpsUser>(logger, *settings, folder.path);
    std::shared_ptr<TriggersFacade> triggers =
        std::make_shared<TriggersFacade>(std::make_shared<RecordingCampaignsHandler>(user, trace), user, logger);
    std::shared_ptr<AppLinkInvoker> appLinks = std::make_shared<AppLinkInvoker>();
    std::shared_ptr<LastingCreativeContainer> lastingContainer = std::make_shared<LastingCreativeContainer>();
    // Kept as a member so that a test can open the same file the position store writes.
    std::filesystem::path positionsFile = folder.path / "LiveOps" / "SequentialOffersCurrentPositionsData.json";
    std::shared_ptr<SequentialOffersCurrentPositionsExpiration> positions = std::make_shared<SequentialOffersCurrentPositionsExpiration>(
        std::make_shared<FileDataCache<SequentialOffersCurrentPositionsData>>(logger, positionsFile), logger, std::make_shared<LiveOpsTime>());
    std::shared_ptr<LiveOpsLayoutInteractivityFabric> liveOps =
        std::make_shared<LiveOpsLayoutInteractivityFabric>(triggers, logger, appLinks, positions);
    // Built over the general fabric: offers, app links and close buttons have the same effects
    // through either one, and the lasting fabric adds the display request for an icon press.
    std::shared_ptr<LastingCreativeLayoutInteractivityFabric> lasting =
        std::make_shared<LastingCreativeLayoutInteractivityFabric>(lastingContainer, liveOps);
    std::shared_ptr<PiggyBankLayoutInteractivityFabric> piggy = std::make_shared<PiggyBankLayoutInteractivityFabric>(triggers, logger);
    std::shared_ptr<CreativeModel> model = FixtureModel(7);
    Engine::Connection linkConnection =
        appLinks->AppLinkInvoked().Connect([this](IAppLinkInvoker&, const std::string& link) { trace.push_back("link " + link); });
    std::vector<Engine::Connection> displayConnections;

    InteractivityTest() {
        // The name "Store" is used twice with different links, to settle which of the two a press
        // opens.
        model->Layout = std::vector<ElementLayoutPtr>{AppLink("Shop", "app://shop"), AppLink("Store", "app://store-1"),
                                                      AppLink("Store", "app://store-2")};
        // Id 5 stands in front so that a match by place would fail, and id 7 appears twice so that
        // a press asking for both would show as two entries.
        lastingContainer->EnqueueLastingCreatives(ListOf({FixtureLastingModel(5), FixtureLastingModel(7), FixtureLastingModel(7)}));
        for (const auto& lastingCreative : *lastingContainer->LastingCreatives())
            displayConnections.push_back(lastingCreative->CreativeDisplayRequested.Connect(
                [this](LastingCreative& sender) { trace.push_back("display " + std::to_string(sender.Id())); }));
    }
};

// The expected trace entry is the trigger's name, a space and its parameters as JSON. Entries are
// compared as whole text, so the order of the keys counts: Action("Offer") is creative_action
// {"id":7,"layout_internal_name":"Offer"}.
std::string Action(const std::string& name) { return R"(creative_action {"id":7,"layout_internal_name":")" + name + R"("})"; }

TEST_F(InteractivityTest, EachElementKindHasTheEffectOfItsFabric) {
    enum class Fabric { LiveOps, Lasting, Piggy };
    struct Row {
        Fabric fabric;
        Type type;
        std::string name;
        Trace effect;
    };
    const std::string optIn = R"(piggy_opt_in {"id":7})";
    const std::string breakSuccess = R"(piggy_break_success {"id":7})";
    // Empty effects matter as much as the others: the piggy fabric must stay silent for offers,
    // links and close buttons, and the other two for piggy elements. For an app link, the link is
    // invoked before the action is sent.
    const Row rows[] = {
        {Fabric::LiveOps, Type::OfferContainer, "Offer", {Action("Offer")}},
        {Fabric::LiveOps, Type::AppLinkButton, "Shop", {"link app://shop", Action("Shop")}},
        {Fabric::LiveOps, Type::AppLinkButton, "Store", {"link app://store-2", Action("Store")}}, // the last of a name wins
        {Fabric::LiveOps, Type::CreativeClose, "Close", {Action("Close")}},
        {Fabric::LiveOps, Type::PiggyOfferContainer, "Buy", {}},
        {Fabric::LiveOps, Type::PiggyBankContainer, "OptIn", {}},
        {Fabric::LiveOps, Type::CreativeIconButton, "", {}},
        {Fabric::LiveOps, Type::Text, "Title", {}},
        {Fabric::Lasting, Type::OfferContainer, "Offer", {Action("Offer")}},
        {Fabric::Lasting, Type::AppLinkButton, "Shop", {"link app://shop", Action("Shop")}},
        {Fabric::Lasting, Type::CreativeClose, "Close", {Action("Close")}},
        {Fabric::Lasting, Type::CreativeIconButton, "", {"display 7"}}, // the first of id 7 only
        {Fabric::Lasting, Type::PiggyBankContainer, "OptIn", {}},
        {Fabric::Piggy, Type::OfferContainer, "Offer", {}},
        {Fabric::Piggy, Type::AppLinkButton, "Shop", {}},
        {Fabric::Piggy, Type::CreativeClose, "Close", {}},
        {Fabric::Piggy, Type::CreativeIconButton, "", {}},
        {Fabric::Piggy, Type::PiggyBankContainer, "OptIn", {optIn}},
        {Fabric::Piggy, Type::PiggyOfferContainer, "Buy", {breakSuccess}},
    };
    for (const auto& row : rows) {
        // The casts give the nested conditional one common type, since the three fabrics are
        // different classes.
        ILayoutInteractivityFabric& fabric = row.fabric == Fabric::LiveOps ? static_cast<ILayoutInteractivityFabric&>(*liveOps)
                                             : row.fabric == Fabric::Lasting ? static_cast<ILayoutInteractivityFabric&>(*lasting)
                                                                             : static_cast<ILayoutInteractivityFabric&>(*piggy);
        trace.clear();
        // Each row gets a new interactivity, so neither a kept link table nor a remembered opt-in
        // can reach the next row.
        fabric.CreateLayoutInteractivity(model)->Interact(row.name, row.type);
        // Converted to JSON only to print the element type by its wire name when a row fails.
        const Engine::Json wire = row.type;
        EXPECT_EQ(trace, row.effect) << static_cast<int>(row.fabric) << " " << wire.get<std::string>() << " " << row.name;
    }
    // Ignored element types are not errors; a press that has no effect under a fabric must not log
    // one.
    EXPECT_TRUE(logger->errors.empty());
}

// A bought offer of a chain: the chain's own "creative_action" (position, index, iteration
// from the element's position), no plain one, and the creative's stored position grows, saved.
TEST_F(InteractivityTest, ABoughtSequentialOfferSendsItsPositionAndMovesTheStoredOne) {
    SequentialOffersLayoutValue chain;
    chain.CurrentOfferPosition = 3;
    // Only the number of offers matters here, so they are left at their defaults.
    chain.Offers.resize(2);
    model->Layout->push_back(std::make_shared<ElementLayout<SequentialOffersLayoutValue>>("offer_container_group", "Chain", chain));
    // Creates the stored position of creative 7 at 0, so the 2 found later comes from the two
    // presses alone.
    ASSERT_EQ(positions->GetOrCreatePosition(7, std::nullopt), 0u);
    const auto interactivity = liveOps->CreateLayoutInteractivity(model);
    interactivity->Interact("Chain", Type::SequentialOffers);
    interactivity->Interact("Chain", Type::SequentialOffers);
    // With two offers, position 3 gives index 1 (3 mod 2) and iteration 2 (3 / 2 + 1). The second
    // press sends position 4, which gives index 0 and iteration 3, so the same interactivity has
    // moved on by one.
    EXPECT_EQ(trace, (Trace{R"(creative_action {"id":7,"index":1,"iteration":2,"layout_internal_name":"Chain","position":3})",
                            R"(creative_action {"id":7,"index":0,"iteration":3,"layout_internal_name":"Chain","position":4})"}));
    // The stored position counts the presses from its own 0 and does not take over the 3 from the
    // element.
    EXPECT_EQ(positions->Data().CurrentPositionDatas.at(7).CurrentPosition, 2u);
    std::ifstream file(positionsFile);
    ASSERT_TRUE(file) << "saved at once on each increment";
    // JSON object keys are text, so the creative's numeric id is looked up as "7".
    EXPECT_EQ(Engine::Json::parse(file)["currentPositionDatas"]["7"]["currentPosition"], 2);
    EXPECT_TRUE(logger->errors.empty());
}

TEST_F(InteractivityTest, AMissingAppLinkIsLoggedAndStillSendsTheAction) {
    // The fixture's layout has only Shop and Store, so the lookup finds nothing: no link entry is
    // written, but the press is still reported.
    liveOps->CreateLayoutInteractivity(model)->Interact("Missing", Type::AppLinkButton);
    EXPECT_EQ(trace, (Trace{Action("Missing")}));
    EXPECT_EQ(logger->errors, (Trace{"[SVDLiveOps][AppLink] Error searching app_link into creative for the ap_link button Missing"}));
}

TEST_F(InteractivityTest, TheAppLinkTableIsBuiltOnFirstUseAndKept) {
    const auto interactivity = liveOps->CreateLayoutInteractivity(model);
    interactivity->Interact("Shop", Type::AppLinkButton);
    // Added to the same model after the first press has built the table, so "Later" is not found:
    // its action is sent without a link and one error is logged. Links have to be in the layout
    // before the first app link press.
    model->Layout->push_back(AppLink("Later", "app://later"));
    interactivity->Interact("Later", Type::AppLinkButton);
    EXPECT_EQ(trace, (Trace{"link app://shop", Action("Shop"), Action("Later")}));
    EXPECT_EQ(logger->errors.size(), 1u);
}

TEST_F(InteractivityTest, EachOptInElementSendsOnceForTheCreativesLifetime) {
    const auto interactivity = piggy->CreateLayoutInteractivity(model);
    // The memory goes by element name. Of the four presses, the first of each name sends and the
    // second is logged and dropped.
    for (const char* name : {"OptIn", "OptInBig", "OptIn", "OptInBig"}) interactivity->Interact(name, Type::PiggyBankContainer);
    // The two entries are identical because the trigger carries the creative's id and not the
    // element's name.
    EXPECT_EQ(trace, (Trace{R"(piggy_opt_in {"id":7})", R"(piggy_opt_in {"id":7})"}));
    EXPECT_TRUE(logger->Has("[SVDLiveOps][LayoutInteractivity][PiggyBank] Piggy Bank (OptIn) opt_in interacted."));
    EXPECT_TRUE(logger->Has("[SVDLiveOps][LayoutInteractivity][PiggyBank] Ignore Piggy Bank (OptIn) opt_in twice interacted."));
    EXPECT_TRUE(logger->Has("[SVDLiveOps][LayoutInteractivity][PiggyBank] Ignore Piggy Bank (OptInBig) opt_in twice interacted."));

    // Another creative's interactivity has its own memory.
    trace.clear();
    // The fabric and the model are the same as before, so the memory must belong to the
    // interactivity. Code that creates a new one for the same creative lets the opt-in be sent
    // again.
    piggy->CreateLayoutInteractivity(model)->Interact("OptIn", Type::PiggyBankContainer);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(InteractivityTest, AnIconPressFindsTheLastingCreativeByItsIdAsANumber) {
    struct Case {
        const char* what;
        std::int64_t creativeId;
        std::vector<std::shared_ptr<LastingCreativeModel>> set;
        Trace effect;
    };
    // The last id does not fit in 32 signed bits: cut down, 3000000000 would become -1294967296.
    // Id 1 comes before it in the set, so the match must go by the full number and not by place.
    const Case cases[] = {
        {"no lasting creative of that id", 8, {FixtureLastingModel(7)}, {}},
        {"a negative creative id", -1, {FixtureLastingModel(7)}, {}},
        {"an id above 32 signed bits", 3'000'000'000, {FixtureLastingModel(1), FixtureLastingModel(3'000'000'000)}, {"display 3000000000"}},
    };
    for (const auto& c : cases) {
        lastingContainer->EnqueueLastingCreatives(ListOf(c.set));
        // The fixture connected only the creatives queued in its constructor, so those of this
        // case need connections of their own before a display request can show up in the trace.
        displayConnections.clear();
        for (const auto& lastingCreative : *lastingContainer->LastingCreatives())
            displayConnections.push_back(lastingCreative->CreativeDisplayRequested.Connect(
                [this](LastingCreative& sender) { trace.push_back("display " + std::to_string(sender.Id())); }));
        // Cleared after the set is in place, so the comparison sees only what the press causes.
        trace.clear();
        lasting->CreateLayoutInteractivity(FixtureModel(c.creativeId))->Interact("", Type::CreativeIconButton);
        EXPECT_EQ(trace, c.effect) << c.what;
    }
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
