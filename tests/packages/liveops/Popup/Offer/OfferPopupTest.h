/*
 * Builds an offer template with all its parts and gives tests short ways to fill and read it. The
 * fixture's constructor assembles the object tree and the store prices before a test body runs;
 * OfferElement and WithContents then turn a shop item into layout data for the show. Afterwards
 * the lookup helpers walk the shown copy by object names, so the names given during assembly are
 * also the paths the tests use.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/liveops/Popup/Offer/BadgeOfferContainerComponent.h"
#include "packages/liveops/Popup/Offer/ButtonOfferContainerComponent.h"
#include "packages/liveops/Popup/Offer/LiveOpsOfferContainerPopupComponent.h"
#include "packages/liveops/Popup/Offer/PriceOfferContainerComponents.h"
#include "packages/liveops/Popup/Offer/RewardOfferContainerComponents.h"
#include "tests/packages/liveops/Popup/PopupTest.h"
#include "tests/packages/liveops/ShopItems.h"

namespace SolVendar::LiveOpsSdk::Testing {

// The object at `path` ("A/B") below `from`, or null.
inline Engine::GameObject* FindObject(Engine::GameObject& from, const std::string& path) {
    // Each name is matched against direct children only, and the first match is taken without
    // trying later siblings of the same name. An empty path returns the starting object.
    Engine::GameObject* object = &from;
    std::stringstream names(path);
    for (std::string name; std::getline(names, name, '/');) {
        Engine::GameObject* next = nullptr;
        for (int i = 0; i < object->ChildCount() && !next; ++i)
            if (object->GetChild(i).Name() == name) next = &object->GetChild(i);
        if (!next) return nullptr;
        object = next;
    }
    return object;
}

// Null means that either the object or the component is missing. The pointer does not own the
// component, so it must not be used once the copy is destroyed.
template <typename T>
T* FindIn(const Engine::Ref<LiveOpsPopupComponent>& copy, const std::string& path) {
    Engine::GameObject* object = FindObject(copy->GetGameObject(), path);
    return object ? object->GetComponent<T>().Get() : nullptr;
}

inline ElementLayoutPtr OfferElement(std::string name, ShopItem item) {
    OfferContainerLayoutValue value;
    // Only the ShopItem base part is assigned; whatever the layout value adds keeps its defaults.
    static_cast<ShopItem&>(value) = std::move(item);
    return std::make_shared<ElementLayout<OfferContainerLayoutValue>>("offer_container", std::move(name), std::move(value));
}

// The item is taken by value, so the caller's item stays unchanged. Quantities are appended in
// order after any contents already there.
inline ShopItem WithContents(ShopItem item, std::vector<std::int64_t> quantities) {
    for (const std::int64_t quantity : quantities) {
        CachedItemContent content;
        content.Quantity = quantity;
        item.ItemProduct.ItemContent.push_back(content);
    }
    return item;
}

// An offer container "offer" with every part: Price, PreviousPrice, Badge, Rewards (three
// items, authored "-"), PreviousRewards (one item) and the Buy button, in that order.
struct OfferPopupTest : PopupTest {
    // Must stay declared before `offer`, whose initializer adds a component to this object.
    Engine::GameObject& offerObject = Child("Offer");
    LiveOpsOfferContainerPopupComponent& offer = offerObject.AddComponent<LiveOpsOfferContainerPopupComponent>();

    OfferPopupTest() {
        PopupTemplate::SetInternalName(offer, "offer");
        // The braces evaluate the calls from left to right, so the child objects are created in
        // the same order as the list.
        offer.OfferContainerComponents = {Part<PriceOfferContainerComponent>("Price"), Part<PreviousPriceOfferContainerComponent>("PreviousPrice"),
                                          Part<BadgeOfferContainerComponent>("Badge"), Part<RewardOfferContainerComponent>("Rewards"),
                                          Part<PreviousRewardOfferContainerComponent>("PreviousRewards")};
        Engine::GameObject& buy = Child("Buy", &offerObject);
        buy.AddComponent<Engine::Button>();
        offer.BuyClick.SetPath("Buy");
        offer.OfferContainerComponents.push_back(Engine::Ref<BaseOfferContainerComponent>(buy.AddComponent<ButtonOfferContainerComponent>()));
        // These keys must equal the product ids of the items under test. Each decimal is an
        // integer with a scale: 499 with scale 2 is 4.99. A test can replace an entry before Show.
        processDelegate->metadata["com.game.gems"] = {"4.99 $", Engine::Decimal(499, 0, 0, false, 2), "USD"};
        processDelegate->metadata["com.game.gems.sale"] = {"2.99 $", Engine::Decimal(299, 0, 0, false, 2), "USD"};
    }

    // Makes a child object with the part and a label reading "-", then connects the two. Text that
    // still reads "-" after a show was never written.
    template <typename T>
    Engine::Ref<BaseOfferContainerComponent> Part(const std::string& name) {
        Engine::GameObject& object = Child(name, &offerObject);
        T& part = object.AddComponent<T>();
        Engine::TextLabel& label = object.AddComponent<Engine::TextLabel>();
        label.SetText("-");
        // The label members exist only on some part types, so these choices must be made at
        // compile time; a plain if would not compile for the others.
        if constexpr (std::is_base_of_v<BasePriceOfferContainerComponent, T>) part.priceText = Engine::Ref<Engine::TextGraphic>(label);
        if constexpr (std::is_same_v<T, BadgeOfferContainerComponent>) part.percentText = Engine::Ref<Engine::TextGraphic>(label);
        if constexpr (std::is_base_of_v<BaseRewardOfferContainerComponent, T>)
            for (int i = 0; i < (std::is_same_v<T, RewardOfferContainerComponent> ? 3 : 1); ++i) {
                Engine::GameObject& itemObject = Child("Item" + std::to_string(i), &object);
                auto& item = itemObject.AddComponent<RewardsItemComponent>();
                auto& text = itemObject.AddComponent<Engine::TextLabel>();
                text.SetText("-");
                item.RewardText = Engine::Ref<Engine::TextGraphic>(text);
                part.rewardsItemComponents.push_back(Engine::Ref<RewardsItemComponent>(item));
            }
        return Engine::Ref<BaseOfferContainerComponent>(part);
    }

    static std::string TextOf(const Engine::Ref<LiveOpsPopupComponent>& copy, const std::string& path) {
        const auto* label = FindIn<Engine::TextLabel>(copy, "Offer/" + path);
        // A missing label gives a text different from the authored "-", so a wrong path does not
        // pass for an unfilled part.
        return label ? label->GetText() : "<none>";
    }
    static bool Shown(const Engine::Ref<LiveOpsPopupComponent>& copy, const std::string& path) {
        Engine::GameObject* object = FindObject(copy->GetGameObject(), "Offer/" + path);
        // Looks at the object's own flag, not its parents', and treats a missing object as not
        // shown.
        return object && object->ActiveSelf();
    }
};

} // namespace SolVendar::LiveOpsSdk::Testing
