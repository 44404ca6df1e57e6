/*
 * Reopens the play-on offers quickly while their pictures are still downloading, and checks that
 * just the last set of cards survives and gets its pictures. The fixture builds the pager, the
 * dots, the two commands and the tree by hand, then runs the tree through a yield instruction, so
 * that work goes on across frames. The catalogue fetch ends at once, which leaves the picture
 * downloads as the slow part. Templates live under a separate object, so the children of the
 * content and dots rows are the copies the tree made.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/ShowPlayOnOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitBundleItemCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardLooks.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/Shared/Shop/ShopCardTest.h"
#include "tests/packages/liveops/ShopItems.h"

namespace Client::Runtime::Testing {
namespace {

using SolVendar::LiveOpsSdk::Shop;
using SolVendar::LiveOpsSdk::ShopItem;

// A catalogue fetch that ends at once, keeping the catalogue there is.
struct ImmediateFetch final : Commands::IAsyncCommand<> {
    Engine::Task<> Execute(Engine::CancellationToken) override { co_return; }
};

// The game-over popup's offers over real bundle cards whose pictures come from the file host,
// shown on the tree's own run instruction as the popup shows them.
struct PlayOnOffersDownloadTest : ShopCardTest {
    // These members are initialised in the order they are declared, and later ones use earlier
    // ones: the content is created under the view, so the view has to stay above it.
    std::shared_ptr<ShopState> shop = std::make_shared<ShopState>();
    Engine::GameObject& view = Look::Box("Bundles", canvas.GetTransform(), {0.5f, 0.5f}, {0, 0}, {900, 300});
    Engine::GameObject& content = Engine::GameObject::Create<Engine::RectTransform>("Content", &view.GetTransform());
    Engine::GameObject& dots = Engine::GameObject::Create<Engine::RectTransform>("BundlesDots", &canvas.GetTransform());
    Engine::GameObject& trees = Engine::GameObject::Create("Trees", &canvas.GetTransform());
    // Plain pointers to components on the trees object, filled in by the constructor.
    ShowPlayOnOfferBehaviorTree* tree = nullptr;
    BehaviorTree::Engine::BehaviorTreeYieldInstruction* instruction = nullptr;

    PlayOnOffersDownloadTest() {
        auto& scroll = view.AddComponent<Engine::ScrollRect>();
        scroll.SetVertical(false);
        auto& rect = dynamic_cast<Engine::RectTransform&>(content.GetTransform());
        // Anchors and pivot sit at the middle of the left edge, so the content keeps its left end
        // in place and grows to the right as cards are added.
        rect.SetAnchorMin({0, 0.5f});
        rect.SetAnchorMax({0, 0.5f});
        rect.SetPivot({0, 0.5f});
        scroll.SetContent(Engine::Ref<Engine::RectTransform>(&rect));
        auto& pager = view.AddComponent<BundleScrollSnap>();
        pager.m_scrollRect = Engine::Ref<Engine::ScrollRect>(&scroll);
        pager.m_contentTransform = Engine::Ref<Engine::Transform>(&rect);
        pager.m_dotsParent = Engine::Ref<Engine::Transform>(&dots.GetTransform());

        // Kept under the trees object and not in the dots row, otherwise the template itself would
        // be counted among the dots.
        Engine::GameObject& dot = Look::Box("BundlesDot", trees.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40}, false);
        auto& dotView = dot.AddComponent<BundleItemDotView>();
        dotView.m_active = Engine::Ref<Engine::GameObject>(&Engine::GameObject::Create("Active", &dot.GetTransform()));
        dotView.m_passive = Engine::Ref<Engine::GameObject>(&Engine::GameObject::Create("Passive", &dot.GetTransform()));
        auto& destroy = trees.AddComponent<DestroyPreviousPlayOnOffersCommand>();
        destroy.m_bundlesTransform = Engine::Ref<Engine::Transform>(&rect);
        destroy.m_dotsTransform = Engine::Ref<Engine::Transform>(&dots.GetTransform());
        auto& init = trees.AddComponent<InitOffersScrollSnapCommand>();
        init.m_scrollSnap = Engine::Ref<BundleScrollSnap>(&pager);
        tree = &trees.AddComponent<ShowPlayOnOfferBehaviorTree>();
        tree->m_bundlesTransform = Engine::Ref<Engine::Transform>(&rect);
        tree->m_bundlesDotsTransform = Engine::Ref<Engine::Transform>(&dots.GetTransform());
        tree->m_bundlesDot = Engine::Ref<BundleItemDotView>(&dotView);
        tree->m_destroyPreviousPlayOnOffersCommand = Engine::Ref<DestroyPreviousPlayOnOffersCommand>(&destroy);
        tree->m_initOffersScrollSnapCommand = Engine::Ref<InitOffersScrollSnapCommand>(&init);
        tree->m_shopState = shop;
        tree->m_fetchCatalogCommand = std::make_shared<ImmediateFetch>();
        // The card template also stays outside the content, so Cards() never finds it.
        BundleItemView& card = ShopCardLooks::BundleCard(trees.GetTransform(), "PlayOnOffer", {560, 300});
        tree->m_playOnOfferItemFactory = std::make_shared<PlayOnOfferItemFactory>(container, Engine::Ref<BundleItemView>(&card));
        instruction = &trees.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        // Gives the new components a frame to start before the first opening.
        Frames(1);
    }

    // The id doubles as the tail of the store id: play_on_a becomes com.game.play_on_a. Two
    // contents of 5 pieces are added so that the card has something to list besides its picture.
    ShopItem Offer(const std::string& id, const std::string& picture) {
        ShopItem item = SolVendar::LiveOpsSdk::Testing::StoreItem(id, "com.game." + id, 1.99f);
        item.ItemProduct.ImageUrl = picture;
        for (const char* type : {"coins", "powerup_move"}) {
            SolVendar::LiveOpsSdk::CachedItemContent part;
            part.ItemType = type;
            part.Quantity = 5;
            item.ItemProduct.ItemContent.push_back(part);
        }
        return item;
    }

    void Open() {
        // The same instruction is run again for each opening, as when the popup is shown anew. The
        // single frame that follows is far too short for the slow picture to arrive.
        instruction->Run(tree->Execute());
        Frames(1);
    }

    // Reads the cards in child order and passes over children without a card view. The references
    // are taken at the moment of the call, so call it again after frames that may have rebuilt the
    // cards.
    std::vector<Engine::Ref<BundleItemView>> Cards() const {
        std::vector<Engine::Ref<BundleItemView>> found;
        for (int i = 0; i < content.GetTransform().ChildCount(); ++i)
            if (auto card = content.GetTransform().GetChild(i).GetGameObject().GetComponent<BundleItemView>()) found.push_back(card);
        return found;
    }
};

// The popup opened again and again while the cards' pictures are still arriving: the cards of
// each earlier opening go, the late pictures touch nothing of them, and the last cards get theirs.
TEST_F(PlayOnOffersDownloadTest, ReopenedWhilePicturesDownloadOnlyTheLastCardsRemainAndGetTheirPictures) {
    files.Trickle("/pictures/slow.png", 16, 100ms);
    // A real encoded image is served, since the card has to decode it before its sprite can
    // change.
    const std::vector<std::uint8_t> png = Engine::ImageCodec::EncodePng(Engine::PixelImage(4, 4, {200, 40, 40, 255}));
    files.Put("/pictures/slow.png", std::string(png.begin(), png.end()));
    const std::string picture = files.Url("/pictures/slow.png");
    auto catalogue = std::make_shared<Shop>();
    // The three offers share one picture address, so downloads for old and new cards concern the
    // same file.
    for (const char* id : {"play_on_a", "play_on_b", "play_on_c"}) catalogue->Sections["play_on"].Items.push_back(Offer(id, picture));
    shop->SetValue(catalogue);

    // Three openings of three offers build nine cards in all; the six from the first two must be
    // gone before the count below.
    for (int opening = 0; opening < 3; ++opening) Open();
    const std::vector<Engine::Ref<BundleItemView>> cards = Cards();
    ASSERT_EQ(cards.size(), 3u) << "only the last opening's cards";
    EXPECT_EQ(dots.GetTransform().ChildCount(), 3);
    EXPECT_TRUE(Until([&] {
        for (const auto& card : cards) {
            // The rounded box is the placeholder, so a card that still shows it, or has no sprite,
            // is not done yet.
            const auto sprite = card->InitBundleItemCommand()->m_mainImage->GetSprite();
            if (!sprite || sprite == Look::Shapes::RoundedBox()) return false;
        }
        return true;
    })) << "the last cards get their pictures";
    Frames(20); // every earlier download has ended by now
    EXPECT_EQ(Cards().size(), 3u);
    // A late download that reached for a destroyed card would show up as an error line or an
    // exception, even with the right number of cards on screen.
    EXPECT_EQ(Lines(Engine::LogLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(log->ExceptionCount(), 0u);
}

} // namespace
} // namespace Client::Runtime::Testing
