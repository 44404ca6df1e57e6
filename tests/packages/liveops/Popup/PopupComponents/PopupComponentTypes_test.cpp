/*
 * Checks that popup components described in JSON are built with working references. One test packs
 * a whole popup into a bundle file, shows it through the popup fixture with a layout for its
 * elements and reads the labels of the copy. The other feeds single component descriptions to the
 * template reader and expects an error that names the offending field. In both, the component
 * types must be registered before any description is read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Assets/BundleFile.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/liveops/Popup/Piggy/PiggyBankComponents.h"
#include "packages/liveops/Popup/PopupComponents/PopupComponentTypes.h"
#include "packages/liveops/Popup/SequentialOffers/SequentialOffersComponent.h"
#include "packages/liveops/Popup/Texts/TextPopupComponents.h"
#include "packages/liveops/Popup/Timer/TimerPopupElementComponent.h"
#include "tests/packages/liveops/Popup/Offer/OfferPopupTest.h"
#include "tests/packages/liveops/Popup/PackedTemplateFile.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

// A chain display a template would bring along: counts its offers.
class CountingDisplay final : public BaseSequentialOffersDisplay {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<CountingDisplay>(*this); }
    // Runs on the copy in the shown popup, so the test reads the count from there and not from a
    // template. The value is overwritten on each call, not added up.
    void HandleOffers() override { handled = Offers().size(); }
    std::size_t handled = 0;
};

// The display a bundle carries beside the popup types, for this test only (its labels are the
// engine's own "TextLabel").
void RegisterTestTypes(Engine::AssetComponentRegistry& registry) {
    // The fixture is constructed anew for each test while the default registry is shared between
    // them, so the type is registered just the first time.
    if (!registry.Contains("TestDisplay")) registry.Register<CountingDisplay>("TestDisplay");
}

// Part and label fields hold object paths relative to the object carrying the component: "" is
// that object itself, "Text" its child. "Missing" names no object on purpose of the skip check.
// The internalName values are the names the layout uses. Labels start as "-", so a label that was
// never filled fails its comparison, whereas the timer label starts as "authored" and is expected
// to keep it.
constexpr const char* BundledPopup = R"({"name": "OfferPopup",
  "components": [{"type": "LiveOpsPopupComponent", "creativeType": "offer"}],
  "children": [
    {"name": "Title", "components": [{"type": "RichTextLocalisedPopupComponent", "internalName": "title", "text": ""},
                                     {"type": "TextLabel", "text": "-"}]},
    {"name": "Timer", "components": [{"type": "TimerPopupElementComponent", "internalName": "ends", "text": "Label"}],
     "children": [{"name": "Label", "components": [{"type": "TextLabel", "text": "authored"}]}]},
    {"name": "Offer", "components": [{"type": "LiveOpsOfferContainerPopupComponent", "internalName": "offer",
                                      "offerContainerComponents": ["Price", "Missing", "Badge", "Rewards"], "button": "Buy"}],
     "children": [
       {"name": "Price", "components": [{"type": "PriceOfferContainerComponent", "priceText": ""}, {"type": "TextLabel", "text": "-"}]},
       {"name": "Badge", "components": [{"type": "BadgeOfferContainerComponent", "percentText": "Text"}],
        "children": [{"name": "Text", "components": [{"type": "TextLabel", "text": "-"}]}]},
       {"name": "Rewards", "components": [{"type": "RewardOfferContainerComponent", "rewardsItemComponents": ["A", "B"]}],
        "children": [
          {"name": "A", "components": [{"type": "RewardsItemComponent", "rewardText": ""}, {"type": "TextLabel", "text": "-"}]},
          {"name": "B", "components": [{"type": "RewardsItemComponent", "rewardText": ""}, {"type": "TextLabel", "text": "-"}]}]}]},
    {"name": "Bank", "components": [{"type": "PiggyBankContainerComponent", "internalName": "bank",
                                     "piggyBankContainerComponents": ["Amount", "Half"]}],
     "children": [
       {"name": "Amount", "components": [{"type": "AccumulatedAmountPiggyComponent", "text": ""}, {"type": "TextLabel", "text": "-"}]},
       {"name": "Half", "components": [{"type": "ProgressionPiggyComponent", "percentRange": [50, 100]}]}]},
    {"name": "Chain", "components": [{"type": "SequentialOffersComponent", "internalName": "chain", "sequentialOffersDisplay": "Row"}],
     "children": [{"name": "Row", "components": [{"type": "TestDisplay"}]}]}]})";

struct BundledElements : PopupTest {
    BundledElements() {
        // Called without a registry, unlike in the error test, which passes its own. This happens
        // in the constructor so that the types are known before a test shows a bundled popup.
        PopupComponentTypes::Register();
        RegisterTestTypes(Engine::AssetComponentRegistry::Default());
    }
    std::filesystem::path Bundle(const std::string& templateJson) {
        Engine::BundleFile bundle;
        bundle.name = "offer_creative";
        // The bundle holds a single template entry whose payload is the JSON text itself, byte for
        // byte.
        bundle.entries.push_back({Engine::BundleAssetKind::Template, "Offer", std::vector<std::uint8_t>(templateJson.begin(), templateJson.end())});
        const auto bytes = bundle.Serialize();
        const std::filesystem::path path = folder.path / "offer.bundle";
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete when the path is returned. Binary mode keeps line-end translation
        // from altering the bytes.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    static std::string Label(const Engine::Ref<LiveOpsPopupComponent>& popup, const std::string& path) {
        const auto* label = FindIn<Engine::TextLabel>(popup, path);
        return label ? label->GetText() : "<none>";
    }
};

// Every element kind named in a bundle finds its parts and labels by path: the popup is filled
// as one built in code is (a part path naming nothing is skipped like a missing part).
TEST_F(BundledElements, ABundledPopupsElementsFindTheirPartsAndLabels) {
    processDelegate->metadata["com.game.gems"] = {"4.99 $", Engine::Decimal(499, 0, 0, false, 2), "USD"};
    processDelegate->translations["offer.title"] = "Gem sale";
    // The contents 100 and 5 feed the two reward labels. At 130 percent they become 130 and 6.5,
    // and the second is shown as "6".
    ShopItem item = WithContents(StoreItem("gems", "com.game.gems", 4.99f), {100, 5});
    item.SaleType = SaleType::MoreValue;
    item.Sale.emplace();
    item.Sale->Percents = 130;
    SequentialOffersLayoutValue chain;
    // Default offers are enough here, since CountingDisplay looks at their number alone.
    chain.Offers.resize(3);
    // 600 of 1000 is 60 percent, which puts the "Half" object inside its range of 50 to 100.
    OptInPiggyBankContainerLayoutValue bank(PiggyBankOptIn{}, PiggyBankContainerLayoutValue{600, 1000, 300});
    // The element names title, ends, offer, bank and chain must match the internalName values in
    // the JSON above.
    Layout({std::make_shared<ElementLayout<TextLocalisedLayoutValue>>("text_localised", "title", TextLocalisedLayoutValue{"offer.title"}),
            TimerElement("ends"), OfferElement("offer", item),
            std::make_shared<ElementLayout<OptInPiggyBankContainerLayoutValue>>("piggy_bank_container", "bank", bank),
            std::make_shared<ElementLayout<SequentialOffersLayoutValue>>("offer_container_group", "chain", chain)});

    // Passing a file makes the creative take its popup from the bundle instead of the template the
    // fixture builds in code.
    auto popup = Show(*MakeCreative(std::make_shared<PackedTemplateFile>(Bundle(BundledPopup))));
    // Adds the first logged error to the failure message; the check for an empty list is needed
    // because front() on an empty vector is undefined.
    ASSERT_TRUE(popup) << (logger->errors.empty() ? "" : logger->errors.front());
    EXPECT_EQ(Label(popup, "Title"), "Gem sale");
    EXPECT_EQ(Label(popup, "Timer/Label"), "authored") << "no moment: the authored text stays";
    EXPECT_EQ(Label(popup, "Offer/Price"), "4.99 $");
    EXPECT_EQ(Label(popup, "Offer/Badge/Text"), "30%");
    EXPECT_EQ(Label(popup, "Offer/Rewards/A"), "130");
    EXPECT_EQ(Label(popup, "Offer/Rewards/B"), "6");
    EXPECT_EQ(Label(popup, "Bank/Amount"), "600");
    EXPECT_TRUE(FindObject(popup->GetGameObject(), "Bank/Half")->ActiveSelf()) << "60 % lies in (50, 100)";
    EXPECT_EQ(FindIn<CountingDisplay>(popup, "Chain/Row")->handled, 3u);
    // The path that names nothing keeps its place in the list as an empty reference, so the size
    // stays at the four entries written in the JSON.
    EXPECT_EQ(FindIn<LiveOpsOfferContainerPopupComponent>(popup, "Offer")->OfferContainerComponents.size(), 4u);
}

// A field a type does not take, or one of the wrong kind, fails the read with its name.
TEST_F(BundledElements, AFieldATypeDoesNotTakeIsAClearError) {
    // A registry of its own, so the outcome does not depend on what else was registered in the
    // default one.
    Engine::AssetComponentRegistry registry;
    PopupComponentTypes::Register(&registry);
    // The first five cases use a field the type does not know, the rest give a known field a value
    // of the wrong shape. In the last one 1e39 is valid JSON and a valid double, but lies above
    // the largest float (about 3.4e38), so it is refused as not finite.
    const struct {
        const char* component;
        const char* error;
    } cases[] = {
        {R"({"type": "LiveOpsOfferContainerPopupComponent", "onBuy": "OpenUrl"})", R"(unknown field "onBuy")"},
        {R"({"type": "PriceOfferContainerComponent", "internalName": "price"})", R"(unknown field "internalName")"},
        {R"({"type": "TimerPopupElementComponent", "onTimerEnd": "x"})", R"(unknown field "onTimerEnd")"},
        {R"({"type": "SequentialOffersComponent", "display": "Row"})", R"(unknown field "display")"},
        {R"({"type": "ButtonOfferContainerComponent", "button": ""})", R"(unknown field "button")"},
        {R"({"type": "RichTextPopupComponent", "text": 3})", R"("text" must be a text)"},
        {R"({"type": "RewardOfferContainerComponent", "rewardsItemComponents": "A"})", R"("rewardsItemComponents" must be an array of texts)"},
        {R"({"type": "PiggyOfferContainerComponent", "piggyOfferContainerComponents": ["A", 1]})",
         R"("piggyOfferContainerComponents" must be an array of texts)"},
        {R"({"type": "ImageProgressPiggyComponent", "interpolation": [0]})", R"("interpolation" must be [x, y])"},
        {R"({"type": "ProgressionPiggyComponent", "percentRange": [0, 1e39]})", R"("percentRange" must be finite)"},
    };
    for (const auto& c : cases) {
        // Wraps the single component in the smallest object description the reader needs here: a
        // components array without name or children.
        Engine::Json description = Engine::Json::object();
        description["components"] = Engine::Json::array({Engine::Json::parse(c.component)});
        // Only FormatError is caught. Any other exception leaves the loop and fails the test, so
        // the kind of error is checked along with its text.
        try {
            (void)Engine::ObjectTemplate::Read("popup", description, Engine::EmptyAssetResolver{}, registry);
            ADD_FAILURE() << c.component << " was read";
        } catch (const Engine::FormatError& error) {
            // Searches for a part of the message, so the reader may put context around it, but the
            // quoted field name has to be there.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << c.component << ": " << error.what();
        }
    }
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
