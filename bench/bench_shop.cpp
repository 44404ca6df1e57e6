// The shop's cards: CPU time to fill 60 coins cards whose images are in the download cache,
// from the first card made by the shop's factory to the last fill done (each card made, placed
// in the coins group and filled: image read from the cache, count, price). The shop scene is
// "Activity_Shop" built over the game's application context; every filling gets images of
// URLs of its own, written to the cache beforehand, so each reads its files from the disk.
// Target: below 16 ms in Release; checked here: above it (or when a fill fails) the program
// exits with 1; a build with assertions or sanitizers does not check the time.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/GameBench.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/AssetScenes.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitShopItemCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemFactory.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/platform/Downloader/FileDownloader.h"

using namespace Client::Runtime;
using BenchSupport::Fail;
using BenchSupport::ProcessCpuMs;
using BenchSupport::TargetChecked;

namespace {

constexpr double TargetMs = 16.0;
constexpr int Cards = 60;

// The game's world with "Activity_Shop" loaded without a catalogue, so that its own fill makes
// no card.
struct ShopBench : BenchSupport::GameWorld {
    Engine::PixelImage picture{96, 96, Engine::Color32{240, 200, 40, 255}};
    int filling = 0;

    ShopBench() : GameWorld("shop") {
        runtime.Scenes().AssetCatalogue().LoadSceneAsync(ShopScene::Name);
        for (int i = 0; i < 20 && !Ready(); ++i) Frame();
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if ((x / 8 + y / 8) % 2) picture.At(x, y) = Engine::Color32{250, 230, 120, 255};
    }
    bool Ready() { return runtime.Scenes().GetSceneByName(ShopScene::Name).IsLoaded(); }

    std::shared_ptr<IShopItemFactory> Factory() {
        auto container = runtime.Scenes().GetSceneByName(ShopScene::Name).Container();
        return container ? container->TryResolve<IShopItemFactory>() : nullptr;
    }
    Engine::Transform* CoinsGroup() {
        for (const Engine::Ref<Engine::GameObject>& root : runtime.Scenes().GetSceneByName(ShopScene::Name).GetRootGameObjects())
            for (const Engine::Ref<Engine::Transform>& t : root->GetComponentsInChildren<Engine::Transform>(true))
                if (t->GetGameObject().Name() == ShopScene::CoinsName) return t.Get();
        return nullptr;
    }

    // Sixty coins items, their images in the download cache under URLs not read before.
    std::vector<SolVendar::LiveOpsSdk::ShopItem> CachedItems() {
        ++filling;
        std::vector<SolVendar::LiveOpsSdk::ShopItem> items;
        SolVendar::FileDownloader& downloader = SolVendar::FileDownloader::Instance();
        for (int i = 0; i < Cards; ++i) {
            SolVendar::LiveOpsSdk::ShopItem item;
            item.ProductId = "coins_" + std::to_string(i);
            item.PriceType = SolVendar::LiveOpsSdk::PriceType::PriceReal;
            item.Price.StoreProductId = "com.hexgame." + item.ProductId;
            item.Price.Currency = 0.99f + static_cast<float>(i);
            item.ItemProduct.ImageUrl = "https://cdn.hexgame.test/shop/" + std::to_string(filling) + "/coins_" + std::to_string(i) + ".png";
            SolVendar::LiveOpsSdk::CachedItemContent content;
            content.ItemType = "coins";
            content.Quantity = 100 + i;
            item.ItemProduct.ItemContent.push_back(content);
            const std::filesystem::path file = downloader.LocalFilenameForUrl(item.ItemProduct.ImageUrl);
            std::filesystem::create_directories(file.parent_path());
            Engine::ImageCodec::WritePngFile(file.string(), picture);
            items.push_back(std::move(item));
        }
        return items;
    }

    // The cards made, placed and filled; the views, or none when a card could not be made.
    std::vector<Engine::Ref<ShopItemView>> Fill(IShopItemFactory& factory, Engine::Transform& group,
                                                const std::vector<SolVendar::LiveOpsSdk::ShopItem>& items, bool& done) {
        std::vector<Engine::Ref<ShopItemView>> cards;
        std::vector<Engine::Task<>> fills;
        for (const SolVendar::LiveOpsSdk::ShopItem& item : items) {
            Engine::Ref<ShopItemView> card = factory.Create();
            if (!card || !card->InitShopItemCommand()) return {};
            card->GetGameObject().GetTransform().SetParent(&group, false);
            fills.push_back(card->InitShopItemCommand()->Execute(item, {}));
            cards.push_back(card);
        }
        const auto finished = [&] {
            for (const Engine::Task<>& fill : fills)
                if (!fill.IsCompleted()) return false;
            return true;
        };
        for (int i = 0; i < 100 && !finished(); ++i) Frame();
        done = finished();
        return cards;
    }

    // Whether every card has its picture from the cache and shows its count (the quantity).
    static bool Filled(const std::vector<Engine::Ref<ShopItemView>>& cards) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const Engine::Ref<Engine::Image>& image = cards[i]->InitShopItemCommand()->m_itemImage;
            if (!image || !image->GetSprite()) return false;
            bool seen = false;
            for (const Engine::Ref<Engine::TextLabel>& label : cards[i]->GetGameObject().GetComponentsInChildren<Engine::TextLabel>(true))
                seen = seen || label->GetText() == std::to_string(100 + i);
            if (!seen) return false;
        }
        return true;
    }
    void Destroy(const std::vector<Engine::Ref<ShopItemView>>& cards) {
        for (const Engine::Ref<ShopItemView>& card : cards) Engine::Object::Destroy(&card->GetGameObject());
        Frame();
    }
};

void BM_FillSixtyCachedImageCards(benchmark::State& state) {
    ShopBench bench;
    const std::shared_ptr<IShopItemFactory> factory = bench.Ready() ? bench.Factory() : nullptr;
    Engine::Transform* group = bench.Ready() ? bench.CoinsGroup() : nullptr;
    if (!factory || !group) {
        Fail(state, "the shop scene never came up with its coins factory and group");
        return;
    }
    double cpuMs = 0;
    int fillings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<SolVendar::LiveOpsSdk::ShopItem> items = bench.CachedItems();
        state.ResumeTiming();
        bool done = false;
        const double before = ProcessCpuMs();
        const std::vector<Engine::Ref<ShopItemView>> cards = bench.Fill(*factory, *group, items, done);
        cpuMs += ProcessCpuMs() - before;
        ++fillings;
        state.PauseTiming();
        if (cards.size() != items.size()) {
            Fail(state, "the factory made no card, or one without its fill");
            break;
        }
        if (!done || !ShopBench::Filled(cards)) {
            Fail(state, "a fill never ended, or left its picture or count unset");
            break;
        }
        bench.Destroy(cards);
        state.ResumeTiming();
    }
    if (fillings == 0) return;
    const double perFilling = cpuMs / fillings;
    state.counters["cpu_ms"] = perFilling;
    if (TargetChecked && perFilling >= TargetMs)
        Fail(state, "60 cards took " + std::to_string(perFilling) + " ms of CPU to fill, the target is below 16 ms");
}
BENCHMARK(BM_FillSixtyCachedImageCards)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(20);

} // namespace

int main(int argc, char** argv) { return BenchSupport::RunBenchmarks(argc, argv); }
