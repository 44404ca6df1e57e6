/*
 * Builds the three kinds of shop card, each complete with its item state, command and view. A
 * builder starts from CardRoot, adds the command, creates the visible parts, stores references to
 * them in the command's fields and ends with a view pointing to that command. The two single cards
 * share AddSingleParts, while the bundle card has content rows of its own. Most parts are placed
 * by fractions of the card, so they follow its size. Cards are returned inactive and without
 * prices or counts, so they have to be filled and switched on before they show anything.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardLooks.h"

#include <algorithm>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitBundleItemCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitNoAdsShopItemCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitShopItemCommand.h"
#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::Runtime::ShopCardLooks {

namespace {

// The card's root: a panel, inactive, with its item state.
Engine::GameObject& CardRoot(Engine::Transform& parent, const std::string& name, Engine::Vector2 size) {
    Engine::GameObject& card = Look::Box(name, parent, {0.5f, 0.5f}, {0, 0}, size, false);
    Look::Panel(card);
    // Added before any command, because the builders fetch it with GetComponent to set
    // m_shopItemState.
    card.AddComponent<ShopItemState>();
    return card;
}

// The label ribbon across the card's top edge, hidden until a fill shows it.
struct Ribbon {
    Engine::GameObject* object;
    Engine::Image* image;
    Engine::TextLabel* text;
};
Ribbon AddRibbon(Engine::GameObject& card, float width) {
    // Anchor y runs from 0 at the bottom to 1 at the top, so the ribbon hangs on the middle of the
    // top edge. The height is fixed at 48; only the width follows the card.
    Engine::GameObject& ribbon = Look::Box("Label", card.GetTransform(), {0.5f, 1}, {0, -4}, {width, 48}, false);
    Engine::Image& image = Look::Shape(ribbon, Look::Shapes::RoundedBox(), Look::Palette::ButtonSecondary);
    Engine::TextLabel& text = Look::LabelOver(ribbon, "Text", Look::FontSize::Small * 0.8f);
    return {&ribbon, &image, &text};
}

// A price line: a container (the object the fills show or hide) holding one label.
Engine::TextLabel& PriceLine(Engine::Transform& parent, const std::string& name, Engine::Vector2 min, Engine::Vector2 max, float fontSize,
                             Engine::Color color, bool active) {
    // Only the label is returned, so a fill that shows or hides the line has to reach it from the
    // label.
    Engine::GameObject& line = Look::Stretched(name, parent, min, max);
    line.SetActive(active);
    return Look::LabelOver(line, "Text", fontSize, color);
}

// The buy button over the lower part of a card.
Engine::GameObject& BuyButton(Engine::GameObject& card, Engine::Vector2 min, Engine::Vector2 max) {
    Engine::GameObject& button = Look::Stretched(BuyButtonName, card.GetTransform(), min, max);
    // The caption is left empty: single cards put their own price labels inside the button, while
    // BundleCard takes the button's label as its price text.
    Look::Button(button, "", Look::Palette::Button, Look::FontSize::Small);
    return button;
}

// A single card's parts on `command`; the price area inside the buy button: the plain price, or
// the sale price over the struck regular one.
void AddSingleParts(Engine::GameObject& card, InitShopItemCommand& command, Engine::Vector2 size, Engine::Color accent,
                    Engine::Vector2 imageAnchor, float imageSide) {
    command.m_shopItemState = card.GetComponent<ShopItemState>();
    const Ribbon ribbon = AddRibbon(card, size.x * 0.8f);
    command.m_labelObject = *ribbon.object;
    command.m_labelImage = *ribbon.image;
    command.m_labelText = *ribbon.text;

    Engine::GameObject& image = Look::Box("Image", card.GetTransform(), imageAnchor, {0, 0}, {imageSide, imageSide});
    command.m_itemImage = Look::Shape(image, Look::Shapes::Circle(), Look::Palette::Text);

    // The band starts at 0.33, just above the buy button, which ends at 0.3.
    Engine::GameObject& count = Look::Stretched("Count", card.GetTransform(), {0.05f, 0.33f}, {0.95f, 0.5f});
    command.m_countText = Look::Label(count, Look::FontSize::Body, accent);

    Engine::GameObject& buy = BuyButton(card, {0.08f, 0.04f}, {0.92f, 0.3f});
    // This line and the sale group below both cover the whole button, so showing both would print
    // one price over the other. Both start hidden.
    command.m_noDiscountText = PriceLine(buy.GetTransform(), "NoDiscount", {0, 0}, {1, 1}, Look::FontSize::Small, Look::Palette::Text, false);
    Engine::GameObject& sale = Look::Stretched("Discount", buy.GetTransform(), {0, 0}, {1, 1});
    sale.SetActive(false);
    Engine::GameObject& salePrice = Look::Stretched("Sale", sale.GetTransform(), {0, 0}, {1, 0.62f});
    command.m_costWithDiscountText = Look::Label(salePrice, Look::FontSize::Small * 0.9f, Look::Palette::Accent);
    Engine::GameObject& regular = Look::Stretched("Regular", sale.GetTransform(), {0, 0.58f}, {1, 1});
    command.m_costText = Look::Label(regular, Look::FontSize::Small * 0.6f, Look::Palette::TextDim);
    // The list holds copies of the references, which still point to the card's own labels. The
    // loop must come after all four are set, since each is dereferenced.
    for (const Engine::Ref<Engine::TextLabel>& label : {command.m_countText, command.m_noDiscountText, command.m_costWithDiscountText, command.m_costText})
        label->SetWordWrap(false);
}

// One content row of a bundle card: `slots` slots side by side, each hidden until filled.
// Counts stay on one line: the font shrinks with the slot ("2 hrs" fits).
BundleItemsLayout ContentRow(Engine::GameObject& card, const std::string& name, int slots, float cardWidth) {
    BundleItemsLayout layout;
    constexpr float RowFrom = 0.03f;
    constexpr float RowTo = 0.97f;
    // A slot's width divided by 3.1, capped at 0.8 of the small size. On a 600-wide card the row
    // is 564 wide: three slots get 188 each, allowing about 60.6, and six get 94 each, allowing
    // about 30.3, before the cap.
    const float countFont = std::min(Look::FontSize::Small * 0.8f, (RowTo - RowFrom) * cardWidth / static_cast<float>(slots) / 3.1f);
    Engine::GameObject& row = Look::Stretched(name, card.GetTransform(), {RowFrom, 0.31f}, {RowTo, 0.63f});
    // The three rows of a bundle card lie in the same band, 0.31 to 0.63 of its height, so at most
    // one should be shown at a time.
    row.SetActive(false);
    layout.m_layout = row;
    for (int i = 0; i < slots; ++i) {
        // Edges are fractions of the row: with five slots, slot 1 runs from 0.2 to 0.4, and slot 2
        // starts where it ends.
        const float from = static_cast<float>(i) / static_cast<float>(slots);
        const float to = static_cast<float>(i + 1) / static_cast<float>(slots);
        Engine::GameObject& slot = Look::Stretched("Slot" + std::to_string(i), row.GetTransform(), {from, 0}, {to, 1});
        slot.SetActive(false); // the icon's parent: what the fill shows
        Engine::GameObject& icon = Look::Stretched("Icon", slot.GetTransform(), {0.15f, 0.42f}, {0.85f, 1});
        Engine::Image& image = Look::Shape(icon, Look::Shapes::Circle(), Look::Palette::Text);
        // The icon's area follows the card's proportions and need not be square; without this the
        // picture would be stretched.
        image.SetPreserveAspect(true);
        Engine::GameObject& count = Look::Stretched("Count", slot.GetTransform(), {0, 0}, {1, 0.42f});
        // Images and counts are each added once per pass, so the same index in both lists means
        // the same slot.
        layout.m_images.push_back(Engine::Ref<Engine::Image>(&image));
        Engine::TextLabel& label = Look::Label(count, countFont);
        label.SetWordWrap(false);
        layout.m_counts.push_back(Engine::Ref<Engine::TextLabel>(&label));
    }
    return layout;
}

} // namespace

ShopItemView& ItemCard(Engine::Transform& parent, const std::string& name, Engine::Vector2 size, Engine::Color accent) {
    Engine::GameObject& card = CardRoot(parent, name, size);
    auto& command = card.AddComponent<InitShopItemCommand>();
    // The picture's side follows the card's height: a 200-high card gets one of 60.
    AddSingleParts(card, command, size, accent, {0.5f, 0.72f}, size.y * 0.3f);
    auto& view = card.AddComponent<ShopItemView>();
    view.m_initShopItemCommand = command;
    return view;
}

ShopItemView& NoAdsCard(Engine::Transform& parent, const std::string& name, Engine::Vector2 size) {
    Engine::GameObject& card = CardRoot(parent, name, size);
    auto& command = card.AddComponent<InitNoAdsShopItemCommand>();
    // The side follows the height, but the description's left edge follows the width. At 600 by
    // 200 the side is 90 and the text starts at 150; a narrower card brings the two together.
    AddSingleParts(card, command, size, Look::Palette::Accent, {0.12f, 0.6f}, size.y * 0.45f);
    Engine::GameObject& description = Look::Stretched("Description", card.GetTransform(), {0.25f, 0.5f}, {0.95f, 0.9f});
    command.m_descriptionText = Look::Label(description, Look::FontSize::Small);
    // A pattern, not the final text: new wording has to keep {0}, the place for the number of
    // days.
    command.m_descriptionText->SetText("No ads for {0} days");
    auto& view = card.AddComponent<ShopItemView>();
    // The ad-free command also serves as an InitShopItemCommand, so this card needs no view type
    // of its own.
    view.m_initShopItemCommand = command;
    return view;
}

BundleItemView& BundleCard(Engine::Transform& parent, const std::string& name, Engine::Vector2 size) {
    Engine::GameObject& card = CardRoot(parent, name, size);
    auto& command = card.AddComponent<InitBundleItemCommand>();
    command.m_shopItemState = card.GetComponent<ShopItemState>();
    const Ribbon ribbon = AddRibbon(card, size.x * 0.4f);
    command.m_labelObject = *ribbon.object;
    command.m_labelImage = *ribbon.image;
    command.m_labelText = *ribbon.text;

    Engine::GameObject& title = Look::Stretched("Name", card.GetTransform(), {0.24f, 0.66f}, {0.97f, 0.86f});
    command.m_nameText = Look::Label(title, Look::FontSize::Small);
    command.m_nameText->SetWordWrap(false);
    Engine::GameObject& image = Look::Stretched("Image", card.GetTransform(), {0.03f, 0.64f}, {0.22f, 0.9f});
    command.m_mainImage = Look::Shape(image, Look::Shapes::RoundedBox(), Look::Palette::Accent);
    command.m_mainImage->SetPreserveAspect(true);

    command.m_threeItemsLayout = ContentRow(card, "ThreeItems", 3, size.x);
    command.m_fiveItemsLayout = ContentRow(card, "FiveItems", 5, size.x);
    command.m_sixItemsLayout = ContentRow(card, "SixItems", 6, size.x);
    // Anchored at the rows' upper right corner (0.97, 0.63) and moved 20 units left, so it lies
    // over the last slot of whichever row is shown. It starts hidden.
    Engine::GameObject& clock = Look::Box("Clock", card.GetTransform(), {0.97f, 0.63f}, {-20, 0}, {32, 32}, false);
    Look::Shape(clock, Look::Shapes::Circle(), Look::Palette::TextDim);
    command.m_clockImage = clock;

    // Each kind of content gets a different shape, so that the slots can be told apart by outline.
    command.m_coinsSprite = Look::Shapes::Circle();
    command.m_livesSprite = Look::Shapes::Heart();
    command.m_shuffleSprite = Look::Shapes::Diamond();
    command.m_hammerSprite = Look::Shapes::Box();
    command.m_handSprite = Look::Shapes::Triangle();
    command.m_noAdsSprite = Look::Shapes::Star();

    Engine::GameObject& buy = BuyButton(card, {0.38f, 0.04f}, {0.97f, 0.28f});
    // `true` takes in inactive objects, which matters because the card is still switched off here.
    // The search must find the button's own label, as the next line dereferences the result.
    command.m_costText = buy.GetComponentInChildren<Engine::TextLabel>(true);
    command.m_costText->SetWordWrap(false);
    // The regular price beside the button, left of it, under a price cut.
    const float regularFont = std::min(Look::FontSize::Small * 0.75f, 0.33f * size.x / 4.8f);
    // Here this field holds the regular price and m_costText the one on the button, the reverse of
    // the single cards. The 0.33 in the font limit is this line's width, 0.36 - 0.03: a 600-wide
    // card gives 198 / 4.8 = 41.25 before the cap.
    command.m_costWithDiscountText =
        PriceLine(card.GetTransform(), "Regular", {0.03f, 0.04f}, {0.36f, 0.28f}, regularFont, Look::Palette::TextDim, false);
    command.m_costWithDiscountText->SetWordWrap(false);

    auto& view = card.AddComponent<BundleItemView>();
    view.m_initBundleItemCommand = command;
    return view;
}

} // namespace Client::Runtime::ShopCardLooks
