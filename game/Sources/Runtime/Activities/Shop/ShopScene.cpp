#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"

#include <memory>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shop/BoughtItemNameRevert.h"
#include "game/Sources/Runtime/Activities/Shop/CloseShopBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/InitShopBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/PurchasePopups.h"
#include "game/Sources/Runtime/Activities/Shop/ShopGroupsLayout.h"
#include "game/Sources/Runtime/Activities/Shop/ShopItemFactories.h"
#include "game/Sources/Runtime/Activities/Shop/ShopPurchasesProcessor.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScreenPresence.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"

namespace Client::Runtime::ShopScene {

namespace {

namespace BTE = BehaviorTree::Engine;

constexpr Engine::Vector2 CardSize{300, 240};

// An empty group of the stack, at the top until laid out.
Engine::GameObject& AddGroup(Engine::Transform& groups, const char* name, bool active = true) {
    Engine::GameObject& group = Look::Box(name, groups, {0.5f, 1}, {0, 0}, {0, 0}, active);
    return group;
}

// The page dot template: the current page's accent dot over the others' dim one.
BundleItemDotView& AddDotTemplate(Engine::Transform& parent) {
    Engine::GameObject& dot = Look::Box("BundlesDot", parent, {0.5f, 0.5f}, {0, 0}, {40, 40}, false);
    auto& view = dot.AddComponent<BundleItemDotView>();
    Engine::GameObject& active = Look::Box("Active", dot.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40});
    Look::Shape(active, Look::Shapes::Circle(), Look::Palette::Accent);
    Engine::GameObject& passive = Look::Box("Passive", dot.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40});
    Look::Shape(passive, Look::Shapes::Circle(), Look::Palette::TextDim);
    view.m_active = active;
    view.m_passive = passive;
    return view;
}

// The fixed no-ads card, hidden until a "noads" item is laid out on it.
ShopItemView& AddNoAdsCard(Engine::Transform& groups) {
    Engine::GameObject& card = Look::Box(NoAdsItemName, groups, {0.5f, 1}, {0, 0}, {640, 200}, false);
    Look::Panel(card);
    auto& view = card.AddComponent<ShopItemView>();
    view.m_shopItemState = card.AddComponent<ShopItemState>();
    view.m_titleText = Look::Label(Look::Stretched("Title", card.GetTransform(), {0.05f, 0.5f}, {0.95f, 0.9f}), Look::FontSize::Small);
    view.m_priceText = Look::Label(Look::Stretched("Price", card.GetTransform(), {0.05f, 0.1f}, {0.95f, 0.5f}), Look::FontSize::Body,
                                   Look::Palette::Accent);
    return view;
}

// The shop screen's own states until the shop screen has its installer.
class ShopStatesInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override { container.Bind<ShopItemProductNameState>().AsSingle(); }
};

} // namespace

void Build(Engine::SceneBuildContext& context) {
    Engine::GameObject& canvas = Look::Canvas("ShopCanvas", nullptr, SortingOrder);
    Engine::GameObject& screen = Look::Stretched(ScreenName, canvas.GetTransform(), {0, 0}, {1, 1});
    // Presses on the backdrop stay in the shop.
    Look::Shape(screen, Look::Shapes::Box(), Look::Palette::Background, true);
    Engine::GameObject& title = Look::Stretched("Title", screen.GetTransform(), {0.25f, 0.8f}, {0.75f, 0.86f});
    Look::Label(title, Look::FontSize::Heading).SetText("Shop");

    Engine::GameObject& trees = context.CreateGameObject("ShopTrees");
    Engine::GameObject& closeObject = Look::Stretched("CloseButton", screen.GetTransform(), {0.75f, 0.805f}, {0.97f, 0.855f});
    auto& close = Look::Button(closeObject, "Close", Look::Palette::Tile, Look::FontSize::Small);
    auto& closeTree = closeObject.AddComponent<CloseShopBehaviorTree>();
    auto& closeRunner = closeObject.AddComponent<BTE::ButtonRunner>();
    closeRunner.m_button = close;
    closeRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&closeTree);
    closeRunner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&closeObject.AddComponent<BTE::BehaviorTreeYieldInstruction>());

    Engine::GameObject& groups = Look::Stretched(GroupsName, screen.GetTransform(), {0.03f, 0.12f}, {0.97f, 0.79f});
    ShopItemView& noAds = AddNoAdsCard(groups.GetTransform());
    Engine::GameObject& vertical = AddGroup(groups.GetTransform(), VerticalBundlesName, false);
    Engine::GameObject& coins = AddGroup(groups.GetTransform(), CoinsName);
    Engine::GameObject& powerups = AddGroup(groups.GetTransform(), PowerupsName);
    Engine::GameObject& lives = AddGroup(groups.GetTransform(), LivesName);
    Engine::GameObject& horizontal = AddGroup(groups.GetTransform(), HorizontalBundlesName, false);
    Engine::GameObject& dots = Look::Box(DotsName, groups.GetTransform(), {0.5f, 1}, {0, 0}, {900, 60});
    auto& layout = groups.AddComponent<ShopGroupsLayout>();
    for (Engine::GameObject* group : {&vertical, &coins, &powerups, &lives, &horizontal})
        layout.m_groups.push_back(Engine::Ref<Engine::Transform>(&group->GetTransform()));
    layout.m_dots = dots.GetTransform();
    layout.m_dotsBelow = horizontal.GetTransform();

    auto& init = StartedTree<InitShopBehaviorTree>(trees);
    init.m_coinsGroup = coins.GetTransform();
    init.m_powerupsGroup = powerups.GetTransform();
    init.m_livesGroup = lives.GetTransform();
    init.m_horizontalBundlesGroup = horizontal.GetTransform();
    init.m_verticalBundlesGroup = vertical.GetTransform();
    init.m_horizontalBundlesParent = horizontal;
    init.m_verticalBundlesParent = vertical;
    init.m_noAdsItem = noAds;
    init.m_noAdsObject = noAds.GetGameObject();
    init.m_bundleDot = AddDotTemplate(trees.GetTransform());
    init.m_bundleDotsParent = dots.GetTransform();
    init.m_shopItemFactory = std::make_shared<LookShopItemFactory>("CoinsItem", CardSize, Look::Palette::Coin);
    init.m_powerupItemFactory = std::make_shared<LookShopItemFactory>("PowerupItem", CardSize, Look::Palette::Accent);
    init.m_livesItemFactory = std::make_shared<LookShopItemFactory>("LivesItem", CardSize, Look::Palette::Life);
    init.m_bundleItemFactory = std::make_shared<LookBundleItemFactory>();

    // The one grant of every purchase, whichever screen asked for it; it stays enabled while
    // the screen is hidden.
    auto& processor = trees.AddComponent<ShopPurchasesProcessor>();
    processor.m_noAdsCard = noAds.GetGameObject();
    PurchasePopups::Build(trees, processor);
    context.AddInstaller(std::make_shared<ShopStatesInstaller>());

    // Hiding the screen names the next bought bundle "Special Offer" (offers set no name).
    screen.AddComponent<BoughtItemNameRevert>();

    auto& presence = trees.AddComponent<ShopScreenPresence>();
    presence.m_screen = screen;
    screen.SetActive(false);
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Name, Build); }

} // namespace Client::Runtime::ShopScene
