/*
 * Creates the ad-free popup's objects in code and wires them together: a dimmed canvas with a
 * window, two price groups in the same place, the buy and close buttons with their trees, and a
 * separate object for the purchase command and the component that fills the texts. Targets are
 * created before the components that refer to them. AddBuilder registers Build under the same
 * scene name that the close tree unloads.
 */
#include "game/Sources/Runtime/Activities/NoAds/NoAdsScene.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/NoAds/InitNoAdsPopup.h"
#include "game/Sources/Runtime/Activities/NoAds/NoAdsPopupTrees.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakePurchaseCommand.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"

namespace Client::Runtime::NoAdsScene {

namespace {

using Engine::GameObject;

// Positions are offsets from the middle of the parent: the title at y 380, 110 high, reaches up to
// 435, inside the window's half height of 500.
GameObject& Box(GameObject& parent, const char* name, Engine::Vector2 position, Engine::Vector2 size) {
    return Look::Box(name, parent.GetTransform(), {0.5f, 0.5f}, position, size);
}

Engine::TextLabel& PriceLabel(GameObject& group, const char* name, Engine::Vector2 position, Engine::Color color) {
    Engine::TextLabel& label = Look::Label(Box(group, name, position, {760, 90}), Look::FontSize::Heading, color);
    label.SetText(PriceTemplate);
    return label;
}

} // namespace

void Build(Engine::SceneBuildContext&) {
    GameObject& canvas = Look::Canvas(CanvasName, nullptr, SortingOrder);
    Look::Shape(Look::Stretched("Dim", canvas.GetTransform(), {0, 0}, {1, 1}), nullptr, {0, 0, 0, 0.6f}, true);
    GameObject& window = Box(canvas, "Window", {0, 40}, {900, 1000});
    Look::Panel(window);
    Look::Label(Box(window, "Title", {0, 380}, {820, 110}), Look::FontSize::Title).SetText(Title);
    Engine::TextLabel& days = Look::Label(Box(window, "Days", {0, 220}, {820, 100}), Look::FontSize::Body);
    // InitNoAdsPopup reads this text back from the label when it starts and fills in each "{0}",
    // so the template has to be in place by then.
    days.SetText(DaysTemplate);

    // Both prices share this group because InitNoAdsPopup switches a label's parent, so showing
    // the discounted price shows the regular one too. At 55 above and below the middle and 90 high
    // each, the two labels leave a gap of 20.
    GameObject& cut = Box(window, "PriceCutGroup", {0, 30}, {820, 220});
    Engine::TextLabel& regular = PriceLabel(cut, "RegularPrice", {0, 55}, Look::Palette::TextDim);
    Engine::TextLabel& discounted = PriceLabel(cut, "DiscountPrice", {0, -55}, Look::Palette::Accent);
    cut.SetActive(false);
    // Placed at the same spot as the price-cut group. Both start hidden, and InitNoAdsPopup shows
    // one of them once it knows the kind of price.
    GameObject& plain = Box(window, "PriceGroup", {0, 30}, {820, 120});
    Engine::TextLabel& noDiscount = PriceLabel(plain, "Price", {0, 0}, Look::Palette::Accent);
    plain.SetActive(false);

    GameObject& trees = GameObject::Create("NoAdsTrees");
    auto& purchase = GameObject::Create("MakePurchase", &trees.GetTransform()).AddComponent<MakePurchaseCommand>();

    GameObject& buyObject = Box(window, "BuyButton", {0, -220}, {520, 140});
    auto& buy = ButtonTree<NoAdsPopupPurchaseBehaviorTree>(buyObject, Look::Button(buyObject, BuyText, Look::Palette::Button,
                                                                                     Look::FontSize::Heading));
    buy.m_makePurchaseCommand = purchase;

    GameObject& closeObject = Box(window, "CloseButton", {0, -390}, {380, 120});
    auto& close = ButtonTree<CloseNoAdsPopup>(closeObject, Look::Button(closeObject, CloseText, Look::Palette::Tile, Look::FontSize::Body));
    // This is the raycaster of the canvas that holds both buttons, so closing stops presses on the
    // buy button as well.
    close.m_raycaster = canvas.GetComponent<Engine::GraphicRaycaster>();

    auto& init = trees.AddComponent<InitNoAdsPopup>();
    // Taken from the close button's object, so a successful purchase runs the same tree as a
    // press, its "No_Ads_Close" report included. The lookup has to stay after the ButtonTree call
    // that sets up that object.
    init.m_closeRunner = closeObject.GetComponent<BehaviorTree::Engine::BaseRunner>();
    init.m_daysText = days;
    init.m_regularPriceText = regular;
    init.m_discountPriceText = discounted;
    init.m_noDiscountPriceText = noDiscount;
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(NoAdsSceneName, Build); }

} // namespace Client::Runtime::NoAdsScene
