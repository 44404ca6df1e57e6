#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"

#include <memory>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Mask.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemDotView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Pager/BundleScrollSnap.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakePurchaseCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardLooks.h"
#include "game/Sources/Runtime/Activities/Shop/BoughtItemNameRevert.h"
#include "game/Sources/Runtime/Activities/Shop/CloseShopBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/InitShopBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/PurchasePopups.h"
#include "game/Sources/Runtime/Activities/Shop/ShopActivationBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/ShopCanvasOrder.h"
#include "game/Sources/Runtime/Activities/Shop/ShopActiveRunner.h"
#include "game/Sources/Runtime/Activities/Shop/ShopGroupsLayout.h"
#include "game/Sources/Runtime/Activities/Shop/ShopInitializationBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/ShopInputHandlerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/ShopInputHandlerRunner.h"
#include "game/Sources/Runtime/Activities/Shop/ShopInstaller.h"
#include "game/Sources/Runtime/Activities/Shop/ShopItemClickBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/ShopPanelSizeBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/ShopPurchasesProcessor.h"
#include "game/Sources/Runtime/Configuration/ShopConfigurationInstaller.h"
#include "game/Sources/Runtime/System/Haptic/OneShotHapticEffect.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/behaviortree-engine/Core/Runners/OnEnableRunner.h"

namespace Client::Runtime::ShopScene {

namespace {

namespace BTE = BehaviorTree::Engine;

constexpr Engine::Vector2 CardSize{300, 240};
constexpr Engine::Vector2 BundleCardSize{460, 260};
constexpr Engine::Vector2 NoAdsCardSize{640, 200};
constexpr Engine::Vector2 PagerSize{900, 300};

// A tree on `object` run by a new runner of type TRunner on its own instruction there.
template <typename TRunner, typename TTree>
TRunner& RunBy(Engine::GameObject& object, TTree& tree) {
    auto& instruction = object.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& runner = object.AddComponent<TRunner>();
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
    return runner;
}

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

// The card's buy button: the one named for it, else its first button, else a button over the
// whole card.
Engine::Button& BuyButton(Engine::GameObject& card) {
    for (const auto& button : card.GetComponentsInChildren<Engine::Button>(true))
        if (button->GetGameObject().Name() == ShopCardLooks::BuyButtonName) return *button;
    if (const auto button = card.GetComponentInChildren<Engine::Button>(true)) return *button;
    return card.AddComponent<Engine::Button>();
}

// The click of a card (a template or the fixed no-ads card) buys its item through the screen's
// one purchase request.
void BuyOnClick(Engine::Component& view, MakePurchaseCommand& purchase, Effects::Effect<>& haptic) {
    Engine::GameObject& card = view.GetGameObject();
    auto& click = card.AddComponent<ShopItemClickBehaviorTree>();
    click.m_shopItemState = card.GetComponentInChildren<ShopItemState>(true);
    click.m_makePurchaseCommand = Engine::Ref<MakePurchaseCommand>(&purchase);
    click.m_clickHaptic = Engine::Ref<Effects::Effect<>>(&haptic);
    TreeButtons::RunOnClick(BuyButton(card), click, card);
}

} // namespace

void Build(Engine::SceneBuildContext& context) {
    Engine::GameObject& canvas = Look::Canvas("ShopCanvas", nullptr, SortingOrder);
    Engine::GameObject& screen = Look::Stretched(ScreenName, canvas.GetTransform(), {0, 0}, {1, 1});
    // Presses on the backdrop stay in the shop: it answers them itself, covering what lies under it.
    Look::Shape(screen, Look::Shapes::Box(), Look::Palette::Background, true);
    screen.AddComponent<Engine::Button>();
    Engine::GameObject& title = Look::Stretched("Title", screen.GetTransform(), {0.25f, 0.8f}, {0.75f, 0.86f});
    Look::Label(title, Look::FontSize::Heading).SetText("Shop");

    Engine::GameObject& trees = context.CreateGameObject("ShopTrees");
    // At the top left, clear of the coins counter at the top right.
    Engine::GameObject& closeObject = Look::Stretched(CloseButtonName, screen.GetTransform(), {0.03f, 0.805f}, {0.25f, 0.855f});
    auto& close = Look::Button(closeObject, "Close", Look::Palette::Tile, Look::FontSize::Small);
    auto& closeTree = closeObject.AddComponent<CloseShopBehaviorTree>();
    RunBy<BTE::ButtonRunner>(closeObject, closeTree).m_button = close;

    // The groups scroll up and down in their view. Over a level the view reaches down to the
    // bottom; in the lobby the panel-size tree lifts its bottom above the navigation bar.
    Engine::GameObject& view = Look::Stretched(GroupsViewName, screen.GetTransform(), {0.03f, LevelBottom}, {0.97f, 0.79f});
    Look::Shape(view, nullptr, {0, 0, 0, 0}, true); // drags between the cards reach the scroll view
    view.AddComponent<Engine::RectMask2D>();
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    Engine::GameObject& groups = Look::Box(GroupsName, view.GetTransform(), {0.5f, 1}, {0, 0}, {0, 0});
    auto& groupsRect = dynamic_cast<Engine::RectTransform&>(groups.GetTransform());
    groupsRect.SetAnchorMin({0, 1});
    groupsRect.SetAnchorMax({1, 1});
    groupsRect.SetPivot({0.5f, 1});
    groupsRect.SetSizeDelta({0, 0});
    scroll.SetContent(Engine::Ref<Engine::RectTransform>(&groupsRect));
    scroll.SetViewport(Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(&view.GetTransform())));
    auto& panelSize = screen.AddComponent<ShopPanelSizeBehaviorTree>();
    panelSize.m_panel = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(&view.GetTransform()));
    panelSize.m_scrollView = Engine::Ref<Engine::ScrollRect>(&scroll);
    RunBy<BTE::OnEnableRunner>(screen, panelSize);
    auto& order = screen.AddComponent<ShopCanvasOrder>();
    order.m_canvas = canvas.GetComponent<Engine::Canvas>();
    order.m_lobbyOrder = SortingOrder;
    order.m_levelOrder = OverLevelSortingOrder;

    ShopItemView& noAds = ShopCardLooks::NoAdsCard(groups.GetTransform(), NoAdsItemName, NoAdsCardSize);
    noAds.GetGameObject().SetActive(false);
    Engine::GameObject& vertical = AddGroup(groups.GetTransform(), VerticalBundlesName, false);
    Engine::GameObject& coins = AddGroup(groups.GetTransform(), CoinsName);
    Engine::GameObject& powerups = AddGroup(groups.GetTransform(), PowerupsName);
    Engine::GameObject& lives = AddGroup(groups.GetTransform(), LivesName);
    // The horizontal bundles: a pager one card page wide over its pages, its dots below it.
    Engine::GameObject& horizontal = Look::Box(HorizontalBundlesName, groups.GetTransform(), {0.5f, 1}, {0, 0}, PagerSize, false);
    Look::Shape(horizontal, nullptr, {0, 0, 0, 0}, true); // drags between the cards reach the pager
    horizontal.AddComponent<Engine::RectMask2D>(); // the pages beside the current one stay hidden
    auto& pagerScroll = horizontal.AddComponent<Engine::ScrollRect>();
    pagerScroll.SetVertical(false);
    pagerScroll.SetInertia(false);
    Engine::GameObject& pages = Engine::GameObject::Create<Engine::RectTransform>(HorizontalBundlesPagesName, &horizontal.GetTransform());
    auto& pagesRect = dynamic_cast<Engine::RectTransform&>(pages.GetTransform());
    pagesRect.SetAnchorMin({0, 0.5f});
    pagesRect.SetAnchorMax({0, 0.5f});
    pagesRect.SetPivot({0, 0.5f});
    pagesRect.SetSizeDelta(PagerSize);
    pagesRect.SetAnchoredPosition({0, 0});
    pagerScroll.SetContent(Engine::Ref<Engine::RectTransform>(&pagesRect));
    Engine::GameObject& dots = Look::Box(DotsName, groups.GetTransform(), {0.5f, 1}, {0, 0}, {900, 60});
    auto& pager = horizontal.AddComponent<BundleScrollSnap>();
    pager.m_scrollRect = Engine::Ref<Engine::ScrollRect>(&pagerScroll);
    pager.m_contentTransform = Engine::Ref<Engine::Transform>(&pagesRect);
    pager.m_dotsParent = Engine::Ref<Engine::Transform>(&dots.GetTransform());
    auto& layout = groups.AddComponent<ShopGroupsLayout>();
    for (Engine::GameObject* group : {&vertical, &coins, &powerups, &lives})
        layout.m_groups.push_back(Engine::Ref<Engine::Transform>(&group->GetTransform()));
    layout.m_dots = dots.GetTransform();
    layout.m_dotsBelow = horizontal.GetTransform();
    layout.m_fitHeight = true;

    // The one purchase request of the shop's cards, with the click haptic.
    auto& purchase = Engine::GameObject::Create("ShopPurchase", &trees.GetTransform()).AddComponent<MakePurchaseCommand>();
    auto& haptic = purchase.GetGameObject().AddComponent<Haptic::OneShotHapticEffect>();
    haptic.m_hapticType = Haptic::HapticConfig::EntryType::BuyInShop;
    BuyOnClick(noAds, purchase, haptic);

    // The card templates, copied by the factories ShopInstaller binds.
    Engine::GameObject& templates = Engine::GameObject::Create(CardTemplatesName, &trees.GetTransform());
    templates.SetActive(false);
    ShopItemView& coinsCard = ShopCardLooks::ItemCard(templates.GetTransform(), "CoinsItem", CardSize, Look::Palette::Coin);
    ShopItemView& powerupCard = ShopCardLooks::ItemCard(templates.GetTransform(), "PowerupItem", CardSize, Look::Palette::Accent);
    ShopItemView& livesCard = ShopCardLooks::ItemCard(templates.GetTransform(), "LivesItem", CardSize, Look::Palette::Life);
    BundleItemView& bundleCard = ShopCardLooks::BundleCard(templates.GetTransform(), "BundleItem", BundleCardSize);
    for (Engine::Component* card : std::initializer_list<Engine::Component*>{&coinsCard, &powerupCard, &livesCard, &bundleCard})
        BuyOnClick(*card, purchase, haptic);
    context.AddInstaller(std::make_shared<ShopConfigurationInstaller>());
    auto& installer = trees.AddComponent<ShopInstaller>();
    installer.m_shopItemTemplate = Engine::Ref<ShopItemView>(&coinsCard);
    installer.m_powerUpItemTemplate = Engine::Ref<ShopItemView>(&powerupCard);
    installer.m_bundleItemTemplate = Engine::Ref<BundleItemView>(&bundleCard);
    installer.m_livesItemTemplate = Engine::Ref<ShopItemView>(&livesCard);
    context.AddInstaller(installer);

    // The fill: at the scene's start for a preloaded catalogue, else by the first activation
    // that fetched one (it lays a catalogue out once).
    auto& init = StartedTree<InitShopBehaviorTree>(trees);
    init.m_coinsGroup = coins.GetTransform();
    init.m_powerupsGroup = powerups.GetTransform();
    init.m_livesGroup = lives.GetTransform();
    init.m_horizontalBundlesGroup = Engine::Ref<Engine::Transform>(&pagesRect);
    init.m_verticalBundlesGroup = vertical.GetTransform();
    init.m_horizontalBundlesParent = horizontal;
    init.m_verticalBundlesParent = vertical;
    init.m_noAdsItem = noAds;
    init.m_noAdsObject = noAds.GetGameObject();
    init.m_bundleDot = AddDotTemplate(trees.GetTransform());
    init.m_bundleDotsParent = dots.GetTransform();
    init.m_bundleScrollSnap = Engine::Ref<BundleScrollSnap>(&pager);

    Engine::GameObject& activation = Engine::GameObject::Create("ShopActivation", &trees.GetTransform());
    auto& initialization = activation.AddComponent<ShopInitializationBehaviorTree>();
    initialization.m_closeButton = closeObject;
    initialization.m_initShop = Engine::Ref<InitShopBehaviorTree>(&init);
    auto& activate = activation.AddComponent<ShopActivationBehaviorTree>();
    activate.m_view = screen;
    activate.m_initialization = Engine::Ref<ShopInitializationBehaviorTree>(&initialization);
    RunBy<ShopActiveRunner>(activation, activate);

    Engine::GameObject& coinPurchase = Engine::GameObject::Create("ShopInputHandler", &trees.GetTransform());
    RunBy<ShopInputHandlerRunner>(coinPurchase, coinPurchase.AddComponent<ShopInputHandlerBehaviorTree>());

    // The one grant of every purchase, whichever screen asked for it; it stays enabled while
    // the screen is hidden.
    auto& processor = trees.AddComponent<ShopPurchasesProcessor>();
    processor.m_noAdsCard = noAds.GetGameObject();
    PurchasePopups::Build(trees, processor);

    // Hiding the screen names the next bought bundle "Special Offer" (offers set no name).
    screen.AddComponent<BoughtItemNameRevert>();
    screen.SetActive(false);
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Name, Build); }

} // namespace Client::Runtime::ShopScene
