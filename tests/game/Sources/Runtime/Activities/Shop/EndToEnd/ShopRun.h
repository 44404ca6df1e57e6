#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/Activities/Shop/PurchasePopups.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/LiveOps/Store/StoreScript.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"

namespace Client::Runtime::Testing {

// The shop as a player meets it: the lobby or a level of the real scenes, "Activity_Shop"
// loaded beside them as the start-up's preload leaves it, the catalogue in ShopState and, over
// the scripted client, served by it for the purchases' refetch; the store stand-in sells every
// catalogue product at its catalogue price in USD.
struct ShopRun : GameFieldRunTest {
    using Shop = SolVendar::LiveOpsSdk::Shop;
    using ShopItem = SolVendar::LiveOpsSdk::ShopItem;

    explicit ShopRun(std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps = nullptr) : GameFieldRunTest({}, std::move(liveOps)) {}

    struct Content {
        const char* type;
        long long quantity;
    };
    // An item sold through the store for `dollars`, one content per entry (one: a single card;
    // several: a bundle card), named by `name` ("MEGA_deal").
    static ShopItem Item(std::string id, std::initializer_list<Content> contents, float dollars, std::string name = {}) {
        ShopItem item;
        item.ProductId = std::move(id);
        item.PriceType = SolVendar::LiveOpsSdk::PriceType::PriceReal;
        item.Price.StoreProductId = "com.hexgame." + item.ProductId;
        item.Price.Currency = dollars;
        item.ItemProduct.DisplayNameKey = name.empty() ? item.ProductId : std::move(name);
        int uuid = 0;
        for (const Content& c : contents) {
            SolVendar::LiveOpsSdk::CachedItemContent content;
            content.Uuid = std::to_string(++uuid);
            content.ItemType = c.type;
            content.Quantity = c.quantity;
            item.ItemProduct.ItemContent.push_back(content);
        }
        return item;
    }
    static std::shared_ptr<Shop> Catalogue(std::vector<std::pair<std::string, std::vector<ShopItem>>> sections) {
        auto shop = std::make_shared<Shop>();
        shop->ConfigRef = "e2e";
        for (auto& [name, items] : sections) shop->Sections[name].Items = std::move(items);
        shop->CollectStoreProductIds();
        return shop;
    }

    // The catalogue the runs below show, the bundles' pager first: three bundles, two coins cards,
    // a booster, lives and one play-on offer, each at its own price.
    static std::shared_ptr<Shop> PlayersCatalogue() {
        return Catalogue({
            {"bundles",
             {Item("starter", {{"coins", 1000}, {"powerup_erase", 1}, {"powerup_move", 1}}, 3.99f, "STARTER_pack"),
              Item("mega", {{"coins", 2500}, {"powerup_erase", 2}, {"powerup_shuffle", 2}, {"powerup_move", 2}, {"infinite_lives", 7'200'000}},
                   9.99f, "MEGA_deal"),
              Item("ultimate",
                   {{"coins", 6000}, {"powerup_erase", 5}, {"powerup_shuffle", 5}, {"powerup_move", 5}, {"infinite_lives", 14'400'000}, {"noads", 30}},
                   19.99f, "ULTIMATE_pack")}},
            {"coins", {Item("coins_500", {{"coins", 500}}, 1.99f), Item("coins_1200", {{"coins", 1200}}, 4.99f)}},
            {"powerups", {Item("hand_3", {{"powerup_move", 3}}, 0.99f)}},
            {"lives", {Item("lives_2h", {{"infinite_lives", 7'200'000}}, 2.49f)}},
            {"play_on", {Item("play_on_small", {{"coins", 300}}, 0.49f, "play_on_small")}},
        });
    }

    // `catalogue` served by the scripted client and fetched once, as the start-up's preload does:
    // the client's current catalogue (whose prices the store stand-in sells at) and ShopState.
    void Serve(std::shared_ptr<Shop> catalogue) {
        auto scripted = std::dynamic_pointer_cast<SolVendar::LiveOpsSdk::ScriptedLiveOps>(App<SolVendar::LiveOpsSdk::LiveOps>());
        ASSERT_TRUE(scripted) << "the run's client is not the scripted one";
        scripted->CatalogShop = catalogue;
        auto inApps = App<LiveOpsInApps>();
        Engine::Task<> fetched = inApps->FetchCatalog();
        ASSERT_TRUE(RunUntil([&] { return fetched.IsCompleted(); }, 50)) << "the catalogue was never fetched";
        App<ShopState>()->SetValue(inApps->ShopResult().Shop);
    }
    // The store answers every purchase with `json`'s default step (bound before the service is made).
    void ScriptStore(const char* json) {
        std::string error;
        auto script = StoreScript::Parse(json, error);
        ASSERT_TRUE(script) << error;
        Game().ApplicationContext().Bind<StoreScript>().FromInstance(std::make_shared<StoreScript>(std::move(*script)));
    }
    // "Activity_Shop" loaded (once for the run, as the start-up's preload does).
    void LoadShop() {
        if (!Loaded(ShopScene::Name)) App<BehaviorTree::Engine::Assets::ILoadSceneAsAssetCommand>()->Execute(ShopScene::Name);
        ASSERT_TRUE(RunUntil([&] { return Loaded(ShopScene::Name); }, 50)) << "the shop scene never loaded";
    }
    // A few frames for a transition, a fill or a scroll to end.
    void Settle(int frames = 30) {
        RunUntil([] { return false; }, frames);
    }
    // Until `text` is drawn (at most `frames`).
    bool UntilShown(const std::string& text, int frames = 200) {
        return RunUntil([&] { return static_cast<bool>(eye.Shows(text)); }, frames);
    }

    // The shop's objects: the first named `name` below its roots (active or not).
    Engine::GameObject* InShop(const std::string& name) {
        const Engine::Scene scene = Scenes().GetSceneByName(ShopScene::Name);
        if (!scene.IsLoaded()) return nullptr;
        for (const Engine::Ref<Engine::GameObject>& root : scene.GetRootGameObjects())
            if (Engine::GameObject* found = FindIn(root->GetTransform(), name)) return found;
        return nullptr;
    }
    // The card drawing `text`: of the objects drawing it, the first with an object above it (or
    // itself) holding a component of type `View`; that object, or null.
    template <typename View>
    Engine::GameObject* CardShowing(const std::string& text) {
        for (const Engine::DrawCommand& c : eye.LastFrame().commands) {
            if (c.kind != Engine::DrawCommand::Kind::Text || c.text != text || !Engine::Testing::PlayerEye::Visible(c)) continue;
            for (Engine::GameObject* o = const_cast<Engine::GameObject*>(c.object); o; o = o->Parent())
                if (o->template GetComponent<View>()) return o;
        }
        return nullptr;
    }
    // Whether every one of `texts` is drawn by objects below `card`.
    ::testing::AssertionResult CardDraws(const Engine::GameObject& card, std::initializer_list<const char*> texts) {
        const auto below = Engine::Testing::PlayerEye::Subtree(card);
        std::string missing;
        for (const char* text : texts) {
            bool seen = false;
            for (const Engine::DrawCommand& c : eye.LastFrame().commands)
                seen = seen || (c.kind == Engine::DrawCommand::Kind::Text && c.text == text && Engine::Testing::PlayerEye::Visible(c) &&
                                below.count(c.object));
            if (!seen) missing += std::string(" '") + text + "'";
        }
        if (missing.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "'" << card.Name() << "' does not draw" << missing << "; the frame drew:" << eye.TextsDrawn();
    }

    // The shop's list dragged by a finger moving up (or down) within its view, until `object`
    // is drawn where it takes a press (at most `drags` drags); whether it is.
    bool ScrollShopTo(const Engine::GameObject& object, bool down = true, int drags = 10) {
        Engine::GameObject* view = InShop(ShopScene::GroupsViewName);
        auto* rect = view ? dynamic_cast<Engine::RectTransform*>(&view->GetTransform()) : nullptr;
        if (!rect) return false;
        const auto corners = rect->GetWorldCorners(); // overlay canvas: world units are pixels
        const float x = corners[0].x + (corners[2].x - corners[0].x) * 0.1f;
        const float low = corners[0].y + (corners[2].y - corners[0].y) * 0.3f;
        const float high = corners[0].y + (corners[2].y - corners[0].y) * 0.7f;
        Engine::Vector2 at;
        for (int i = 0; i <= drags; ++i) {
            if (eye.FindObjectControl(object, at)) return true;
            if (i == drags) break;
            if (down) eye.Drag({x, low}, {x, high});
            else eye.Drag({x, high}, {x, low});
            Settle(20);
        }
        return false;
    }
    ::testing::AssertionResult ScrollShopToBuy(const Engine::GameObject& card) {
        for (const Engine::Ref<Engine::Selectable>& control : card.GetComponentsInChildren<Engine::Selectable>())
            if (control->IsActiveAndEnabled() && control->IsInteractable()) {
                if (ScrollShopTo(control->GetGameObject())) return ::testing::AssertionSuccess();
                Engine::Vector2 at;
                return eye.FindObjectControl(control->GetGameObject(), at);
            }
        return ::testing::AssertionFailure() << "'" << card.Name() << "' has no control to buy with";
    }

    // The card's buy control, tapped where it is drawn (the first interactable one).
    ::testing::AssertionResult TapBuy(const Engine::GameObject& card) {
        for (const Engine::Ref<Engine::Selectable>& control : card.GetComponentsInChildren<Engine::Selectable>())
            if (control->IsActiveAndEnabled() && control->IsInteractable()) return eye.TapObject(control->GetGameObject());
        return ::testing::AssertionFailure() << "'" << card.Name() << "' has no control to buy with";
    }

    // The success popup's "OK" tapped where drawn, and the popup gone.
    void DismissSuccess() {
        ASSERT_TRUE(UntilShown(PurchasePopups::SuccessTitle, 300)) << "the success popup never showed";
        Frame();
        ASSERT_TRUE(eye.TapText("OK"));
        ASSERT_TRUE(RunUntil([&] { return !eye.Shows(PurchasePopups::SuccessTitle); }, 50));
    }

    std::string ActiveScene() { return Scenes().GetActiveScene().Name(); }
    int Count(const std::vector<std::string>& lines, const std::string& start) {
        int n = 0;
        for (const std::string& l : lines) n += l.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }
};

} // namespace Client::Runtime::Testing
