/*
 * Follows a creative's popup from preload through show, press and close, then checks how its
 * offers and model fields are read. The popup tests prepare the file, the template and the layout
 * in the shared fixture before the show, because the popup on screen is a copy of the template.
 * They then compare what the file loaded, what was logged and the order of entries in the trace.
 * The last two tests need no popup and build their creative directly.
 */
#include <gtest/gtest.h>

#include "packages/liveops/Popup/PopupComponents/AppLinkButtonPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsCloseCreativeButtonComponent.h"
#include "tests/packages/liveops/Popup/PopupTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using LifeCycle = PopupTest;

TEST_F(LifeCycle, APreloadThenAShowLoadTheTemplateOnce) {
    auto creative = MakeCreative();
    Run(creative->PreLoadPopupAsync());
    EXPECT_TRUE(Show(*creative));
    EXPECT_EQ(file->Loads, (std::vector<std::string>{"Offer"}));
}

TEST_F(LifeCycle, OverlappingPreloadAndShowShareOneLoad) {
    // An unsettled source holds the load open, so the show starts while the preload is still
    // waiting.
    file->Pending = std::make_shared<Engine::TaskCompletionSource<Engine::Ref<LiveOpsPopupComponent>>>();
    auto creative = MakeCreative();
    Engine::Task<> preload = creative->PreLoadPopupAsync();
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> show = creative->ShowPopupAsync();
    // The frames prove that the show waits for the load and does not fail or finish without a
    // template.
    Frames(2);
    EXPECT_FALSE(show.IsCompleted());
    file->Pending->SetResult(Engine::Ref<LiveOpsPopupComponent>(popupTemplate));
    EXPECT_TRUE(Run(show));
    Run(preload);
    // The file records a name on each LoadAsync, before it waits, so a single entry means the show
    // joined the load begun by the preload.
    EXPECT_EQ(file->Loads.size(), 1u);
}

TEST_F(LifeCycle, AFailedLoadFailsEveryLaterShow) {
    file->Fails = true;
    auto creative = MakeCreative();
    Run(creative->PreLoadPopupAsync());
    // The file would succeed from here on, so the failures below come from the kept result of the
    // first load. A creative whose load has failed does not try again.
    file->Fails = false;
    EXPECT_FALSE(Show(*creative));
    EXPECT_FALSE(Show(*creative));
    EXPECT_EQ(file->Loads.size(), 1u);
    EXPECT_EQ(logger->errors, (std::vector<std::string>{"[SVDLiveOps] Failed to preload popup \"Offer\"",
                                                        "[SVDLiveOps] Failed to instantiate popup \"Offer\"",
                                                        "[SVDLiveOps] Failed to instantiate popup \"Offer\""}));
    // One entry for the preload and one for each of the two shows, matching the three errors
    // above.
    EXPECT_EQ(log->ExceptionCount(), 3u);
}

TEST_F(LifeCycle, AnEmptyTemplateFailsTheShow) {
    // The load itself succeeds with an empty Ref, so there is no preload error; the failure is
    // found only when the show needs something to copy.
    file->Template = {};
    EXPECT_FALSE(Show(*MakeCreative()));
    EXPECT_EQ(logger->errors, (std::vector<std::string>{"[SVDLiveOps] Failed to instantiate popup \"Offer\""}));
}

TEST_F(LifeCycle, CloseWithoutAShowRaisesClosedOnceAndUnloadsOnlyALoadedFile) {
    for (const bool loaded : {false, true}) {
        // Both rounds use the same trace and file, so what the first one left has to be reset.
        trace->clear();
        file->IsLoaded = loaded;
        file->Unloads = 0;
        MakeCreative()->Close();
        EXPECT_EQ(*trace, (std::vector<std::string>{"Closed"})) << loaded;
        // Closed is raised in both rounds, but Unload is called only if the file says it is
        // loaded.
        EXPECT_EQ(file->Unloads, loaded ? 1 : 0);
    }
}

TEST_F(LifeCycle, PressingACloseButtonOfTheCopyClosesTheCreative) {
    CloseButton("close");
    Layout({CloseElement("close")});
    auto creative = MakeCreative();
    auto popup = Show(*creative);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(file->IsLoaded);
    // Pressed through the engine's button on the copy, so this also proves that showing the popup
    // connected the button to the creative.
    popup->GetGameObject().GetChild(0).GetComponent<Engine::Button>()->onClick.Invoke();
    // The press is reported before the close it causes, so a listener hears of the element while
    // the creative is not yet closed.
    EXPECT_EQ(*trace, (std::vector<std::string>{"Displayed", "close/creative_close", "Closed"}));
    // Closing hides the popup at once but leaves destruction to the end of the frame. Code that
    // runs in the same frame can therefore still hold a live Ref to an inactive popup.
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup) << "destroyed at the end of the frame";
    EXPECT_EQ(file->Unloads, 1);
    Frames(1);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(creative->Popup());
    popupTemplate.GetGameObject().GetChild(0).GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(trace->size(), 3u) << "the template's button is not the copy's";
}

TEST_F(LifeCycle, DisplayedIsRaisedOncePerShow) {
    auto creative = MakeCreative();
    auto first = Show(*creative);
    creative->Close();
    auto second = Show(*creative);
    ASSERT_TRUE(second);
    // The second show makes a new copy and does not bring back the closed one, so a Ref kept from
    // the first show must not be used for the second.
    EXPECT_FALSE(first == second);
    EXPECT_EQ(*trace, (std::vector<std::string>{"Displayed", "Closed", "Displayed"}));
}

using Components = PopupTest;

// Components and LifeCycle are two names for one fixture; the alias only gives the suites separate
// names.
TEST_F(Components, PressesReportWhatEachComponentIs) {
    Element<AppLinkButtonPopupComponent>("Link", "store_link");
    Child("OldClose").AddComponent<LiveOpsCloseCreativeButtonComponent>();
    Layout({std::make_shared<ElementLayout<AppLinkButtonLayoutValue>>("app_link_button", "store_link",
                                                                     AppLinkButtonLayoutValue{"https://example.invalid"})});
    auto creative = MakeCreative();
    auto popup = Show(*creative);
    ASSERT_TRUE(popup);
    InCopy<AppLinkButtonPopupComponent>(popup, "Link")->Trigger();
    EXPECT_EQ(trace->back(), "store_link/app_link_button");
    InCopy<LiveOpsCloseCreativeButtonComponent>(popup, "OldClose")->CloseCreativeUI();
    EXPECT_EQ(*trace, (std::vector<std::string>{"Displayed", "store_link/app_link_button", "Closed"}))
        << "the deprecated close button reports nothing and closes";
}

TEST_F(Components, APressBeforePopulateIsLoggedAndDoesNothing) {
    // This is the template's own component and nothing has been shown, so it has not been
    // populated. The press is logged with the element's name and leaves the trace empty.
    auto& link = Element<AppLinkButtonPopupComponent>("Link", "store_link");
    link.Trigger();
    EXPECT_TRUE(log->Contains("[SVDLiveOps][Popup] Interaction before populate (store_link)."));
    EXPECT_TRUE(trace->empty());
    // An unpopulated close element still closes its popup.
    CloseButton("close");
    // No layout was set for the close element, so its copy stays unpopulated too. Its press is
    // logged in the same way, yet the close goes ahead so the user can leave the popup.
    auto creative = MakeCreative();
    auto popup = Show(*creative);
    ASSERT_TRUE(popup);
    // Child 1, because the link element was added to the template first and is child 0.
    popup->GetGameObject().GetChild(1).GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(trace->back(), "Closed");
    EXPECT_TRUE(log->Contains("[SVDLiveOps][Popup] Interaction before populate (close)."));
}

TEST(CreativeOffers, GroupOffersFirstThenPlainOffersInLayoutOrder) {
    auto offer = [](const std::string& id) {
        OfferContainerLayoutValue value;
        value.ProductId = id;
        return value;
    };
    auto plain = [&](const std::string& id) {
        return std::make_shared<ElementLayout<OfferContainerLayoutValue>>("offer_container", id, offer(id));
    };
    auto group = [&](const std::string& name, std::vector<std::string> ids) {
        SequentialOffersLayoutValue value;
        for (const auto& id : ids) value.Offers.push_back(offer(id));
        return std::make_shared<ElementLayout<SequentialOffersLayoutValue>>("offer_container_group", name, value);
    };
    // A piggy offer has its own value type and is not expected among the offers; it sits in the
    // layout to show that it is skipped.
    PiggyOfferContainerLayoutValue piggy;
    piggy.ProductId = "piggy";
    auto model = FixtureModel(3);
    model->Layout = std::vector<ElementLayoutPtr>{
        plain("p1"), group("g1", {"a", "b"}),
        std::make_shared<ElementLayout<PiggyOfferContainerLayoutValue>>("piggy_offer_container", "piggy", piggy),
        plain("p2"), group("g2", {"c"})};
    std::vector<std::string> ids;
    for (const auto& value : NewCreative(model)->GetOffers()) ids.push_back(value.ProductId);
    // The layout holds p1, g1 (a, b), piggy, p2, g2 (c). Groups are gathered first, giving a, b,
    // c, and plain offers follow as p1, p2, so an offer's index here is not its place in the
    // layout.
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c", "p1", "p2"}));
}

TEST(CreativeModelFields, ReadThroughToTheModel) {
    // Above 2147483647, the largest signed 32-bit value, so an id narrowed anywhere on the way
    // would fail the check below.
    auto model = FixtureModel(3000000000);
    model->VariantId = 4;
    model->ConfigRef = "ref";
    model->CreativeType = ManifestCreativeType::QuitOffer;
    model->StoreProductIds = std::vector<std::string>{"com.example.a"};
    auto file = std::make_shared<RecordingLiveOpsFile>();
    const auto creative = NewCreative(model, file);
    EXPECT_EQ(creative->Id(), 3000000000);
    EXPECT_EQ(creative->VariantId(), 4u);
    EXPECT_EQ(creative->ConfigRef(), "ref");
    EXPECT_EQ(creative->CreativeType(), ManifestCreativeType::QuitOffer);
    EXPECT_EQ(creative->StoreProductIds(), model->StoreProductIds);
    EXPECT_EQ(creative->LiveOpsFile(), file);
    // Addresses are compared, so the creative must expose the very model it was given and not a
    // copy.
    EXPECT_EQ(&creative->Model(), model.get());
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
