#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopup.h"

#include <string>
#include <vector>

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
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
    Engine::GameObject& made = Box(row, name, slot.position, {180, 240});
    Look::IconShape(Look::Box("Icon", made.GetTransform(), {0.5f, 1}, {0, -70}, {130, 130}), icon);
    text = Engine::Ref<Engine::TextLabel>(&Look::Label(Look::Box("Amount", made.GetTransform(), {0.5f, 0}, {0, 45}, {180, 90}),
                                                       Look::FontSize::Heading));
    made.SetActive(false);
    return made;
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
    popup.PlayOnButton->GetComponentInChildren<Engine::TextLabel>(true)->GetTransform().SetLocalPosition({-70, 0, 0});
    popup.ReviveButton = TreeButton(at, "ReviveButton", "Revive", {0, -360}, {600, 150}, Look::Palette::ButtonSecondary, revive);
    view.m_reviveButton = Engine::Ref<Engine::GameObject>(&popup.ReviveButton->GetGameObject());
    show.m_reviveButtonSelectable = Engine::Ref<Engine::Selectable>(popup.ReviveButton.Get());
    revive.m_reviveButton = show.m_reviveButtonSelectable;
    popup.CloseButton = TreeButton(at, "CloseButton", "Close", {0, -515}, {400, 110}, Look::Palette::Tile, close);

    // The play-on offers below the panel, with their page dots; the dot template stays hidden.
    Engine::GameObject& bundles = Box(content.GetTransform(), "Bundles", {0, -720}, {900, 220});
    Engine::GameObject& bundleDots = Box(content.GetTransform(), "BundlesDots", {0, -870}, {900, 60});
    Engine::GameObject& dotTemplate = Look::Box("BundlesDot", trees.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40}, false);
    auto& dotView = dotTemplate.AddComponent<BundleItemDotView>();
    Engine::GameObject& activeDot = Look::Box("Active", dotTemplate.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40});
    Look::Shape(activeDot, Look::Shapes::Circle(), Look::Palette::Accent);
    Engine::GameObject& passiveDot = Look::Box("Passive", dotTemplate.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40});
    Look::Shape(passiveDot, Look::Shapes::Circle(), Look::Palette::TextDim);
    dotView.m_active = Engine::Ref<Engine::GameObject>(&activeDot);
    dotView.m_passive = Engine::Ref<Engine::GameObject>(&passiveDot);
    auto& offers = Engine::GameObject::Create("Offers", &trees.GetTransform()).AddComponent<ShowPlayOnOfferBehaviorTree>();
    offers.m_bundlesTransform = Engine::Ref<Engine::Transform>(&bundles.GetTransform());
    offers.m_bundlesDotsTransform = Engine::Ref<Engine::Transform>(&bundleDots.GetTransform());
    offers.m_bundlesDot = Engine::Ref<BundleItemDotView>(&dotView);
    // The play-on cards buy through the popup's one request command, with the shop's click haptic.
    auto& purchase = Engine::GameObject::Create("PlayOnPurchase", &trees.GetTransform()).AddComponent<MakePlayOnPurchaseCommand>();
    auto& haptic = purchase.GetGameObject().AddComponent<Haptic::OneShotHapticEffect>();
    haptic.m_hapticType = Haptic::HapticConfig::EntryType::BuyInShop;
    offers.m_playOnOfferItemFactory = std::make_shared<PlayOnOfferItemFactory>(purchase, haptic);
    popup.Offers = Engine::Ref<ShowPlayOnOfferBehaviorTree>(&offers);
    show.m_showPlayOnOfferBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&offers);

    Engine::GameObject& process = Box(at, "Process", {0, -80}, {500, 80});
    Look::Label(process, Look::FontSize::Body, Look::Palette::TextDim).SetText("Loading...");
    process.SetActive(false);
    revive.m_processObject = Engine::Ref<Engine::GameObject>(&process);
    revive.m_processEffect = Engine::Ref<Effects::Effect<>>(&trees.AddComponent<Effects::WaitEffect>().SetDuration(ProcessMs));
    popup.Process = revive.m_processObject;
    return popup;
}

} // namespace Client::Runtime
