#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Render/PixelImage.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ProductLabels.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/Store/ScriptedStore.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "tests/packages/platform/Downloader/DownloaderTest.h"

namespace Client::Runtime::Testing {

using namespace std::chrono_literals;

// Cards over the downloader's world (a headless runtime on virtual time, the fake file host
// serving the item pictures through the runtime's downloader), the scripted store with the
// prices of `Prices`, a container binding the store and the labels, and a canvas to hold the
// templates.
struct ShopCardTest : SolVendar::Testing::DownloaderTest {
    ShopCardTest() {
        labels->Labels = {{"best_value", bestValueSprite}, {"VIP_pass", vipSprite}, {"best_value", nullptr}};
        container.Bind<LiveOpsInApps>().FromInstance(inApps);
        container.Bind<ProductLabels>().FromInstance(labels);
    }
    ~ShopCardTest() override { CloseDownloads(); }

    // The store knows these products: store id -> (currency, price).
    void Prices(const std::vector<std::tuple<std::string, std::string, std::string>>& products) {
        StoreScript script;
        script.Products.emplace();
        for (const auto& [id, currency, price] : products) (*script.Products)[id] = StoreProductMetadata{currency, Engine::Decimal::Parse(price)};
        store->SetScript(std::move(script));
    }
    // A 64 x 48 picture the host serves at `path`; its address.
    std::string Picture(const std::string& path) {
        const std::vector<std::uint8_t> png = Engine::ImageCodec::EncodePng(Engine::PixelImage(64, 48, {200, 120, 40, 255}));
        files.Put("/" + path, std::string(png.begin(), png.end()));
        return files.Url("/" + path);
    }

    // Runs a fill to its end; false when it never ended or faulted.
    bool Complete(Engine::Task<> fill) {
        if (!Until([&] { return fill.IsCompleted(); })) {
            ADD_FAILURE() << "the fill never ended";
            return false;
        }
        if (fill.IsFaulted()) {
            try {
                std::rethrow_exception(fill.Exception());
            } catch (const std::exception& error) {
                ADD_FAILURE() << "the fill failed: " << error.what();
            }
            return false;
        }
        return true;
    }
    std::vector<std::string> Lines(Engine::LogLevel level) {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.level == level) lines.push_back(entry.message);
        return lines;
    }

    std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> client = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
    Engine::MemorySettingsStore storeSettings;
    std::shared_ptr<LiveOpsInApps> inApps =
        std::make_shared<LiveOpsInApps>(client, store, [](const SolVendar::Rewards::UserReward&) {}, &storeSettings);
    std::shared_ptr<Engine::Sprite> bestValueSprite = Look::Shapes::Star();
    std::shared_ptr<Engine::Sprite> vipSprite = Look::Shapes::Diamond();
    std::shared_ptr<ProductLabels> labels = std::make_shared<ProductLabels>();
    Engine::DiContainer container;
    Engine::GameObject& canvas = Look::Canvas("Cards", nullptr, 0);
};

} // namespace Client::Runtime::Testing
