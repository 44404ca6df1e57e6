/*
 * Builds the whole game-over popup in code: the panel with lives, targets and buttons, the offer
 * pager below it, and the trees and commands behind them. Build works in one pass in which order
 * matters, since a button needs its tree, and the offers tree needs the pager, the dot template
 * and the clearing command. Visible parts hang under Content, which is switched off at the start,
 * while trees and templates hang under a separate sibling object. Several components share the
 * same objects: one canvas group, one revive button and one pages transform.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopup.h"

#include <string>
#include <vector>

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Mask.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitBundleItemCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/BuyPlayOnOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardLooks.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakePurchaseCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Targets/TargetRowSlots.h"
#include "game/Sources/Runtime/System/Haptic/OneShotHapticEffect.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime {

namespace {

Engine::GameObject& Box(Engine::Transform& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size) {
    return Look::Box(name, parent, {0.5f, 0.5f}, position, size);
}

Engine::Ref<Engine::TextLabel> Label(Engine::Transform& parent, const std::string& name, Engine::Vector2 position,
                                     Engine::Vector2 size, float fontSize, Engine::Color color = Look::Palette::Text) {
    return Engine::Ref<Engine::TextLabel>(&Look::Label(Box(parent, name, position, size), fontSize, color));
}

// The tree's own object is passed as the place for its run, so the tree must already exist when
// its button is made. Build gives the popup's trees separate objects, which keeps the run of one
// button apart from that of another.
Engine::Ref<Engine::Button> TreeButton(Engine::Transform& parent, const std::string& name, const std::string& text,
                                       Engine::Vector2 position, Engine::Vector2 size, Engine::Color color,
                                       BehaviorTree::Engine::ComponentBehaviorTree<>& tree) {
    Engine::GameObject& object = Box(parent, name, position, size);
    auto& button = Look::Button(object, text, color, Look::FontSize::Heading);
    return Engine::Ref<Engine::Button>(&TreeButtons::RunOnClick(button, tree, tree.GetGameObject()));
}

// One target: its icon over what is still missing; hidden until the show tree decides.
Engine::GameObject& Target(Engine::Transform& row, const std::string& name, Look::Icon icon, CounterSlot slot,
                           Engine::Ref<Engine::TextLabel>& text) {
    // The icon is anchored to the top edge and the amount to the bottom: in the 240 high box the
    // icon covers 5 to 135 from the top and the amount the last 90, so 15 stay free between them.
    Engine::GameObject& made = Box(row, name, slot.position, {180, 240});
    Look::IconShape(Look::Box("Icon", made.GetTransform(), {0.5f, 1}, {0, -70}, {130, 130}), icon);
    text = Engine::Ref<Engine::TextLabel>(&Look::Label(Look::Box("Amount", made.GetTransform(), {0.5f, 0}, {0, 45}, {180, 90}),
                                                       Look::FontSize::Heading));
    made.SetActive(false);
    return made;
}

// The card's buy button: its "BuyButton" child, else its first button, else one on the card.
Engine::Button& CardButton(Engine::GameObject& card) {
    // An exact name match wins over child order, so a card with several buttons still buys through
    // the one so named. A card without a button becomes a button as a whole.
    for (const auto& button : card.GetComponentsInChildren<Engine::Button>(true))
        if (button->GetGameObject().Name() == IPlayOnOfferItemFactory::BuyButtonName) return *button;
    if (const auto button = card.GetComponentInChildren<Engine::Button>(true)) return *button;
    return card.AddComponent<Engine::Button>();
}

} // namespace

GameOverPopup GameOverPopup::Build(Engine::Transform& parent, const LevelConfiguration& level) {
    GameOverPopup popup;
    Engine::GameObject& root = Engine::GameObject::Create<Engine::RectTransform>("GameOverPopup", &parent);
    Look::Fill(root);
    auto& view = root.AddComponent<GameOverPopupView>();
    popup.View = Engine::Ref<GameOverPopupView>(&view);

    Engine::GameObject& content = Engine::GameObject::Create<Engine::RectTransform>("Content", &root.GetTransform());
    Look::Fill(content);
    content.SetActive(false);
    view.m_content = Engine::Ref<Engine::GameObject>(&content);
    // Sits on Content, so its alpha covers the panel, the offers and the dots together. The fade
    // handler and the revive tree get this same group.
    auto& group = content.AddComponent<Engine::CanvasGroup>();
    // The backdrop dims the board and takes the touches meant for it; holding it fades the popup.
    Look::Shape(content, nullptr, {0, 0, 0, 0.6f}, true);
    auto& fade = content.AddComponent<FadeGameOverPopupHandler>();
    fade.m_popupCanvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    popup.Fade = Engine::Ref<FadeGameOverPopupHandler>(&fade);

    Engine::GameObject& panel = Box(content.GetTransform(), "Panel", {0, 60}, {900, 1240});
    Look::Panel(panel);
    Engine::Transform& at = panel.GetTransform();
    Look::Label(Box(at, "Title", {0, 520}, {800, 110}), Look::FontSize::Title).SetText("Out of space");

    Engine::GameObject& lives = Box(at, "Lives", {0, 390}, {360, 110});
    Look::IconShape(Look::Box("Icon", lives.GetTransform(), {0, 0.5f}, {60, 0}, {100, 100}), Look::Icon::Life);
    view.m_livesCountText = Label(lives.GetTransform(), "LivesCountText", {60, 0}, {220, 110}, Look::FontSize::Heading);

    Look::Label(Box(at, "Missing", {0, 270}, {800, 80}), Look::FontSize::Body, Look::Palette::TextDim).SetText("Still to collect");
    Engine::GameObject& row = Box(at, "Targets", {0, 110}, {880, 240});
    // The order of this list fixes the indexes used below: score is slot 0, wood 1, up to brown
    // eggs at 8. A target inserted in the middle shifts the later ones, so their indexes must
    // change with it.
    const std::vector<CounterSlot> slots =
        RowSlots({level.TargetScore(), level.TargetWoodPlanks(), level.TargetCoins(), level.TargetGems(), level.TargetHeartGems(),
                  level.TargetStarGems(), level.TargetSleepingTile(), level.TargetEggs(), level.TargetEggsBrown()},
                 190.0f);
    Engine::Transform& targets = row.GetTransform();
    const auto object = [](Engine::GameObject& made) { return Engine::Ref<Engine::GameObject>(&made); };
    view.m_scoreTargetView = object(Target(targets, "ScoreTarget", Look::Icon::Score, slots[0], view.m_scoreTargetText));
    view.m_woodTargetView = object(Target(targets, "WoodTarget", Look::Icon::Wood, slots[1], view.m_woodTargetText));
    view.m_coinsTargetView = object(Target(targets, "CoinsTarget", Look::Icon::Coin, slots[2], view.m_coinsTargetText));
    view.m_gemsTargetView = object(Target(targets, "GemsTarget", Look::Icon::Gem, slots[3], view.m_gemsTargetText));
    view.m_heartGemsTargetView = object(Target(targets, "HeartGemsTarget", Look::Icon::HeartGem, slots[4], view.m_gemsHeartTargetText));
    view.m_starGemsTargetView = object(Target(targets, "StarGemsTarget", Look::Icon::StarGem, slots[5], view.m_gemsStarTargetText));
    view.m_sleepingTileTargetView =
        object(Target(targets, "SleepingTileTarget", Look::Icon::SleepingTile, slots[6], view.m_sleepingTileTargetText));
    // Egg targets are kept in the view as one component with a show and a hide command, where the
    // others are a bare object and a label. Both commands act on the object they sit on, and the
    // label goes to the show command alone.
    const auto eggs = [&](const std::string& name, Look::Icon icon, CounterSlot slot) {
        Engine::Ref<Engine::TextLabel> text;
        Engine::GameObject& made = Target(targets, name, icon, slot, text);
        auto& show = made.AddComponent<ShowGameOverTargetViewCommand>();
        show.m_content = object(made);
        show.m_text = text;
        auto& hide = made.AddComponent<HideGameOverTargetViewCommand>();
        hide.m_content = object(made);
        auto& target = made.AddComponent<GameOverTargetView>();
        target.Show = Engine::Ref<ShowGameOverTargetViewCommand>(&show);
        target.Hide = Engine::Ref<HideGameOverTargetViewCommand>(&hide);
        return Engine::Ref<GameOverTargetView>(&target);
    };
    view.m_eggsTargetView = eggs("EggsTarget", Look::Icon::Egg, slots[7]);
    view.m_eggsBrownTargetView = eggs("EggsBrownTarget", Look::Icon::EggBrown, slots[8]);

    // Stands beside Content rather than inside it, so hiding the popup does not switch off a tree
    // that is still running, such as the close tree, which can hide Content and then go on to the
    // exit tree.
    Engine::GameObject& trees = Engine::GameObject::Create("GameOverPopupTrees", &root.GetTransform());
    auto& show = Engine::GameObject::Create("Show", &trees.GetTransform()).AddComponent<ShowGameOverPopupBehaviorTree>();
    show.m_popupView = popup.View;
    popup.Show = Engine::Ref<ShowGameOverPopupBehaviorTree>(&show);
    auto& revive = Engine::GameObject::Create("Revive", &trees.GetTransform()).AddComponent<GameOverPopupReviveBehaviorTree>();
    revive.m_popupView = popup.View;
    revive.m_popupCanvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    popup.Revive = Engine::Ref<GameOverPopupReviveBehaviorTree>(&revive);
    auto& playOn = Engine::GameObject::Create("PlayOn", &trees.GetTransform()).AddComponent<GameOverPopupPlayOnBehaviorTree>();
    playOn.m_popupView = popup.View;
    popup.PlayOn = Engine::Ref<GameOverPopupPlayOnBehaviorTree>(&playOn);
    auto& close = Engine::GameObject::Create("Close", &trees.GetTransform()).AddComponent<GameOverPopupCloseBehaviorTree>();
    close.m_popupView = popup.View;
    popup.Close = Engine::Ref<GameOverPopupCloseBehaviorTree>(&close);

    popup.PlayOnButton = TreeButton(at, "PlayOnButton", "Play on", {0, -190}, {600, 150}, Look::Palette::Button, playOn);
    // The price sits on a coin at the play-on button's right.
    Engine::GameObject& price = Look::Box("Price", popup.PlayOnButton->GetTransform(), {1, 0.5f}, {-90, 0}, {170, 120});
    Look::Shape(price, Look::Shapes::Circle(), Look::Palette::Coin);
    view.m_playOnPriceText = Engine::Ref<Engine::TextLabel>(&Look::LabelOver(price, "PlayOnPriceText", Look::FontSize::Body,
                                                                             Look::Palette::TextDark));
    // Moves the caption left to clear the coin, which covers 125 to 295 right of the 600 wide
    // button's centre. The price is a label under the same button, so the search depends on the
    // caption coming first among the children.
    popup.PlayOnButton->GetComponentInChildren<Engine::TextLabel>(true)->GetTransform().SetLocalPosition({-70, 0, 0});
    popup.ReviveButton = TreeButton(at, "ReviveButton", "Revive", {0, -360}, {600, 150}, Look::Palette::ButtonSecondary, revive);
    view.m_reviveButton = Engine::Ref<Engine::GameObject>(&popup.ReviveButton->GetGameObject());
    // The show tree and the revive tree share this one selectable, while the view gets the
    // button's object, so all three deal with the same button.
    show.m_reviveButtonSelectable = Engine::Ref<Engine::Selectable>(popup.ReviveButton.Get());
    revive.m_reviveButton = show.m_reviveButtonSelectable;
    popup.CloseButton = TreeButton(at, "CloseButton", "Close", {0, -515}, {400, 110}, Look::Palette::Tile, close);

    // The play-on offers below the panel: a pager over the cards, its page dots under it; the
    // dot and card templates stay hidden.
    Engine::GameObject& bundles = Box(content.GetTransform(), "Bundles", {0, -745}, {900, 300});
    Look::Shape(bundles, nullptr, {0, 0, 0, 0}, true); // drags between the cards reach the pager
    bundles.AddComponent<Engine::RectMask2D>(); // the pages beside the current one stay hidden
    auto& scroll = bundles.AddComponent<Engine::ScrollRect>();
    // Drags move the pages sideways only, and without inertia the content does not glide on after
    // release, which leaves the final position to the pager.
    scroll.SetVertical(false);
    scroll.SetInertia(false);
    Engine::GameObject& pages = Engine::GameObject::Create<Engine::RectTransform>("Content", &bundles.GetTransform());
    auto& pagesRect = dynamic_cast<Engine::RectTransform&>(pages.GetTransform());
    // Anchored and pivoted at the viewport's left edge, so added width grows to the right only and
    // the first page stays in place. The start size equals the viewport, one page of 900; at a
    // width of 2700 a position of -900 would bring the second page into view.
    pagesRect.SetAnchorMin({0, 0.5f});
    pagesRect.SetAnchorMax({0, 0.5f});
    pagesRect.SetPivot({0, 0.5f});
    pagesRect.SetSizeDelta({900, 300});
    pagesRect.SetAnchoredPosition({0, 0});
    scroll.SetContent(Engine::Ref<Engine::RectTransform>(&pagesRect));
    // The dots are a child of Content, not of the masked pager, because they lie outside it: the
    // pager ends at -895 and the dots begin at -900, so the mask would cut them off.
    Engine::GameObject& bundleDots = Box(content.GetTransform(), "BundlesDots", {0, -925}, {900, 50});
    auto& pager = bundles.AddComponent<BundleScrollSnap>();
    pager.m_scrollRect = Engine::Ref<Engine::ScrollRect>(&scroll);
    pager.m_contentTransform = Engine::Ref<Engine::Transform>(&pagesRect);
    pager.m_dotsParent = Engine::Ref<Engine::Transform>(&bundleDots.GetTransform());
    popup.Pager = Engine::Ref<BundleScrollSnap>(&pager);

    // The template is kept under the trees object, away from the dots' parent, since the clearing
    // command destroys every child there and would take the template with it. The card template
    // below is placed by the same rule.
    Engine::GameObject& dotTemplate = Look::Box("BundlesDot", trees.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40}, false);
    auto& dotView = dotTemplate.AddComponent<BundleItemDotView>();
    Engine::GameObject& activeDot = Look::Box("Active", dotTemplate.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40});
    Look::Shape(activeDot, Look::Shapes::Circle(), Look::Palette::Accent);
    Engine::GameObject& passiveDot = Look::Box("Passive", dotTemplate.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40});
    Look::Shape(passiveDot, Look::Shapes::Circle(), Look::Palette::TextDim);
    dotView.m_active = Engine::Ref<Engine::GameObject>(&activeDot);
    dotView.m_passive = Engine::Ref<Engine::GameObject>(&passiveDot);

    // The play-on cards buy through the popup's one request command, with the shop's click haptic.
    auto& purchase = Engine::GameObject::Create("PlayOnPurchase", &trees.GetTransform()).AddComponent<MakePlayOnPurchaseCommand>();
    // The haptic and the purchase command live on an object outside the card template, so copies
    // of the card refer to these two instead of bringing their own.
    auto& haptic = purchase.GetGameObject().AddComponent<Haptic::OneShotHapticEffect>();
    haptic.m_hapticType = Haptic::HapticConfig::EntryType::BuyInShop;
    // The card template (inactive: each copy is placed, filled, then shown by the offers tree).
    BundleItemView& card = ShopCardLooks::BundleCard(trees.GetTransform(), "PlayOnOffer", {560, 300});
    auto& buy = card.GetGameObject().AddComponent<BuyPlayOnOfferBehaviorTree>();
    // Taking the state from the init command when there is one makes the buy tree use the same
    // object as that command; the search through the children is only the fallback.
    buy.m_shopItemState = card.m_initBundleItemCommand ? card.m_initBundleItemCommand->m_shopItemState
                                                       : card.GetComponentInChildren<ShopItemState>(true);
    buy.m_makePlayOnPurchaseCommand = Engine::Ref<MakePlayOnPurchaseCommand>(&purchase);
    buy.m_clickHaptic = Engine::Ref<Effects::Effect<>>(&haptic);
    TreeButtons::RunOnClick(CardButton(card.GetGameObject()), buy, card.GetGameObject());
    auto& installer = trees.AddComponent<PlayOnOfferInstaller>();
    installer.m_template = Engine::Ref<BundleItemView>(&card);
    popup.Installer = Engine::Ref<PlayOnOfferInstaller>(&installer);

    Engine::GameObject& offersObject = Engine::GameObject::Create("Offers", &trees.GetTransform());
    // The clearing command, the offers tree and the pager must all point at the same pages and
    // dots objects. If one differed, old cards would stay or the pager would scroll something
    // else.
    auto& destroyPrevious = offersObject.AddComponent<DestroyPreviousPlayOnOffersCommand>();
    destroyPrevious.m_bundlesTransform = Engine::Ref<Engine::Transform>(&pagesRect);
    destroyPrevious.m_dotsTransform = Engine::Ref<Engine::Transform>(&bundleDots.GetTransform());
    auto& initPager = offersObject.AddComponent<InitOffersScrollSnapCommand>();
    initPager.m_scrollSnap = popup.Pager;
    auto& offers = offersObject.AddComponent<ShowPlayOnOfferBehaviorTree>();
    offers.m_bundlesTransform = Engine::Ref<Engine::Transform>(&pagesRect);
    offers.m_bundlesDotsTransform = Engine::Ref<Engine::Transform>(&bundleDots.GetTransform());
    offers.m_bundlesDot = Engine::Ref<BundleItemDotView>(&dotView);
    offers.m_destroyPreviousPlayOnOffersCommand = Engine::Ref<DestroyPreviousPlayOnOffersCommand>(&destroyPrevious);
    offers.m_initOffersScrollSnapCommand = Engine::Ref<InitOffersScrollSnapCommand>(&initPager);
    popup.Offers = Engine::Ref<ShowPlayOnOfferBehaviorTree>(&offers);
    // Set here and not with the other fields of the show tree, because the offers tree needs the
    // pager and the templates, which are made after it.
    show.m_showPlayOnOfferBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&offers);

    Engine::GameObject& process = Box(at, "Process", {0, -80}, {500, 80});
    Look::Label(process, Look::FontSize::Body, Look::Palette::TextDim).SetText("Loading...");
    process.SetActive(false);
    revive.m_processObject = Engine::Ref<Engine::GameObject>(&process);
    // The wait effect is on the trees object, not on the process label, so it does not sit on an
    // object that starts switched off.
    revive.m_processEffect = Engine::Ref<Effects::Effect<>>(&trees.AddComponent<Effects::WaitEffect>().SetDuration(ProcessMs));
    popup.Process = revive.m_processObject;
    return popup;
}

} // namespace Client::Runtime
