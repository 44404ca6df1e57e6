#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/EventSystem.h"
#include "packages/liveops/CreativeContainers/PiggyBankCreativeContainer.h"
#include "packages/liveops/Popup/CreativeInstantiateTemplateFactory.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsCreativeIconButtonComponent.h"
#include "tests/packages/liveops/Downloading/DownloadingTest.h"
#include "tests/packages/liveops/LiveOps/LiveOpsClientTest.h"
#include "tests/support/PlayerEye.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

// The default copy, with a behaviour component on its root that keeps the delegate the popup
// is filled with.
struct DelegateKeepingFactory final : ICreativeInstantiateTemplateFactory {
    Engine::Ref<LiveOpsPopupComponent> InstantiateTemplate(const Engine::GameObject& templateObject) override {
        Engine::Ref<LiveOpsPopupComponent> copy = inner.InstantiateTemplate(templateObject);
        if (copy) kept = Engine::Ref<LiveOpsCreativeIconButtonComponent>(&copy->GetGameObject().AddComponent<LiveOpsCreativeIconButtonComponent>());
        return copy;
    }
    CreativeInstantiateTemplateFactory inner;
    Engine::Ref<LiveOpsCreativeIconButtonComponent> kept;
};

struct PricedDelegate final : ILiveOpsProcessDelegate {
    bool HasCachedRewardedVideo() override { return true; }
    Engine::Task<bool> MakePurchase(const ShopItem&) override {
        ++purchases;
        co_return true;
    }
    LiveOpsStoreProductMetadata GetStoreProductMetadata(const std::string&) override { return {"0.99 USD", Engine::Decimal(1), "USD"}; }
    std::string GetTranslation(const std::string& key) override { return "[" + key + "]"; }
    int purchases = 0;
};

// The real Init against the fake service whose trigger rules answer creatives whose files and
// pictures a file host serves; a headless scene to show them in, seen and pressed through the
// player's eye.
struct ClientCreativesTest : CreativeFileHost, LiveOpsClientTest {
    ClientCreativesTest() {
        runtime.SetRenderer(renderer);
        runtime.SetInputSource(input);
        runtime.Scenes().CreateScene("Lobby");
        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        client->SetDebugLogsEnabled(true);
    }
    ~ClientCreativesTest() override { Engine::AssetBundle::UnloadAllAssetBundles(true); }

    void LoadWorld(const std::string& text) { fake.LoadWorld(Fakes::FakeLiveOpsServer::WithFilesBase(Json::parse(text), server.BaseUrl())); }
    bool Until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 15s;
        while (!done() && std::chrono::steady_clock::now() < end) Frames(1);
        return done();
    }
    bool FakeHasTrigger(const std::string& key, const Json& arguments) {
        for (const auto& trigger : fake.Triggers("install-1"))
            if (trigger["key"] == key && trigger["arguments"] == arguments) return true;
        return false;
    }

    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Testing::PlayerEye eye{*renderer, *input, [this] { Frames(1); }};
};

constexpr const char* CampaignWorld = R"({"triggers": {"creative_load": {"creatives": [{
    "id": 5, "internal_name": "ClosePopup",
    "file": {"asset_bundle": {"url": "{files}/bundles/creative_close", "manifest_url": "{files}/bundles/creative_close.manifest"}},
    "layout": [{"type": "picture", "internal_name": "Picture", "value": {"url": "{files}/pictures/coin.png"}},
               {"type": "creative_close", "internal_name": "close", "value": {}}]}]}}})";

// A trigger reaches the fake, whose rule answers a creative; the creative arrives in the
// campaign container with its picture and shows its packed popup (title, "Close" button). A
// press on the drawn "Close" reaches the fake as "creative_action" with the close element's
// name, and the popup is gone.
TEST_F(ClientCreativesTest, ATriggeredCreativeArrivesShowsAndReportsItsClose) {
    LoadWorld(CampaignWorld);
    Run(client->Init("install-1", nullptr, nullptr));
    std::vector<std::shared_ptr<Creative>> received;
    auto connection = client->CreativeReceived.Connect([&](LiveOps&, std::shared_ptr<Creative> creative) { received.push_back(creative); });

    const std::optional<TriggerRequest> sent = client->Trigger("creative_load");
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(Run(sent->Task()));
    ASSERT_TRUE(Until([&] { return !client->Creatives().empty(); })) << testing::PrintToString(log->Entries().size());
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(client->Creatives(), received);
    EXPECT_TRUE(Logged("[SVDLiveOps] creative received \"ClosePopup\""));
    const auto& picture = *As<PictureLayoutValue>(*received[0]->Model().Layout->at(0));
    ASSERT_NE(picture.Value.PictureTexture, nullptr) << "the picture is downloaded before the creative is ready";
    EXPECT_GT(picture.Value.PictureTexture->Width(), 0);
    EXPECT_TRUE(Until([&] { return FakeHasTrigger("creative_received", Json::object({{"ids", Json::array({5})}})); }));

    const Engine::Ref<LiveOpsPopupComponent> popup = Run(received[0]->ShowPopupAsync());
    ASSERT_TRUE(popup) << [&] { std::string all; for (const auto& e : log->Entries()) all += e.message + "\n"; return all; }();
    EXPECT_TRUE(popup->GetGameObject().ActiveInHierarchy());
    eye.Wait();
    EXPECT_TRUE(eye.Shows("Coins on sale"));
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
    ASSERT_TRUE(eye.TapText("Close"));
    EXPECT_TRUE(Until([&] { return FakeHasTrigger("creative_action", Json{{"id", 5}, {"layout_internal_name", "close"}}); }));
    EXPECT_TRUE(client->Creatives().empty()) << "a closed creative leaves the container";
    eye.Wait();
    EXPECT_FALSE(eye.Shows("Coins on sale")) << "the closed popup is still drawn";
}

// Mended: the processors hold the facade's delegate of the moment. A creative made before the
// game set its delegate answers empty prices (no crash); after SetProcessDelegate its prices
// and purchases go to the new delegate.
TEST_F(ClientCreativesTest, ACreativeMadeBeforeTheDelegateUsesTheOneSetLater) {
    auto factory = std::make_shared<DelegateKeepingFactory>();
    client->SetInstantiateTemplateFactory(factory);
    LoadWorld(CampaignWorld);
    Run(client->Init("install-1", nullptr, nullptr));
    client->Trigger("creative_load");
    ASSERT_TRUE(Until([&] { return !client->Creatives().empty(); }));
    ASSERT_TRUE(Run(client->Creatives()[0]->ShowPopupAsync()));
    ASSERT_TRUE(factory->kept);
    const std::shared_ptr<ILiveOpsProcessDelegate> used = factory->kept->LiveOpsProcessDelegate();
    ASSERT_NE(used, nullptr);

    EXPECT_EQ(used->GetStoreProductMetadata("coins_1").LocalizedPriceString, "");
    EXPECT_FALSE(Run(used->MakePurchase(ShopItem{})));
    EXPECT_TRUE(Logged("No process delegate is set yet"));

    auto priced = std::make_shared<PricedDelegate>();
    client->SetProcessDelegate(priced);
    EXPECT_EQ(client->LiveOpsProcessDelegate(), priced);
    EXPECT_EQ(used->GetStoreProductMetadata("coins_1").LocalizedPriceString, "0.99 USD");
    EXPECT_TRUE(Run(used->MakePurchase(ShopItem{})));
    EXPECT_EQ(priced->purchases, 1);
}

// The piggy-bank creatives: none without a piggy bank; with one, its icon and its popup once
// both files are ready.
TEST_F(ClientCreativesTest, PiggyBankCreativesComeOnceBothFilesAreReady) {
    LoadWorld(R"({"piggy_bank": {"id": 9, "config_ref": "pig-1", "opt_in": {"required": false, "opted_in": true},
        "icon": {"id": 1, "internal_name": "pig_icon",
                 "file": {"asset_bundle": {"url": "{files}/bundles/creative_chest", "manifest_url": "{files}/bundles/creative_chest.manifest"}}},
        "piggy": {"id": 2, "internal_name": "pig_popup", "layout": [],
                  "file": {"asset_bundle": {"url": "{files}/bundles/creative_close", "manifest_url": "{files}/bundles/creative_close.manifest"}}}}})");
    Run(client->Init("install-1", nullptr, nullptr));
    const std::vector<std::shared_ptr<Creative>> creatives = Run(client->LoadPiggyBankCreativesAsync());
    ASSERT_EQ(creatives.size(), 2u);
    std::vector<std::string> names;
    for (const auto& creative : creatives) {
        ASSERT_NE(creative, nullptr);
        EXPECT_NE(creative->LiveOpsFile(), nullptr);
        names.push_back(creative->Model().InternalName);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"pig_icon", "pig_popup"}));

    fake.LoadWorld(Json::parse(R"({"piggy_bank": null})"));
    EXPECT_TRUE(Run(client->LoadPiggyBankCreativesAsync()).empty());
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
