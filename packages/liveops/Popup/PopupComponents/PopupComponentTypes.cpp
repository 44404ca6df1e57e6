/*
 * Lets an asset component registry build the popup components from a template's JSON, with one
 * reader per type name. Register picks the registry and goes through the types; the helpers it
 * calls all end in Add, which stores the reader unless the name is taken. A reader runs later, on
 * the fields of one component: it first refuses names it doesn't know, then copies texts, numbers
 * and button paths into the component and records references as paths, to be resolved when the
 * component is filled. A field may be left out, but an unknown one throws FormatError.
 */
#include "packages/liveops/Popup/PopupComponents/PopupComponentTypes.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Core/Errors.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"
#include "packages/liveops/Popup/Offer/BadgeOfferContainerComponent.h"
#include "packages/liveops/Popup/Offer/ButtonOfferContainerComponent.h"
#include "packages/liveops/Popup/Offer/LiveOpsOfferContainerPopupComponent.h"
#include "packages/liveops/Popup/Offer/PriceOfferContainerComponents.h"
#include "packages/liveops/Popup/Offer/RewardOfferContainerComponents.h"
#include "packages/liveops/Popup/Picture/PictureComponent.h"
#include "packages/liveops/Popup/Piggy/PiggyBankComponents.h"
#include "packages/liveops/Popup/Piggy/PiggyOfferComponents.h"
#include "packages/liveops/Popup/PopupComponents/AppLinkButtonPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/CreativeCloseComponent.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsButtonPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsCloseCreativeButtonComponent.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsContainerPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsCreativeIconButtonComponent.h"
#include "packages/liveops/Popup/SequentialOffers/SequentialOffersComponent.h"
#include "packages/liveops/Popup/Texts/TextPopupComponents.h"
#include "packages/liveops/Popup/Timer/TimerPopupElementComponent.h"

namespace SolVendar::LiveOpsSdk::PopupComponentTypes {

namespace {

// Throws at the first field that is neither "type" nor in `known`, so a misspelt key fails instead
// of being ignored. With only "button" known, a field "buton" throws: unknown field "buton".
void OnlyFields(const Engine::Json& fields, const std::vector<std::string_view>& known) {
    for (const auto& [key, value] : fields.items()) {
        // Accepted for every type, so the lists of known fields leave it out.
        if (key == "type") continue;
        bool found = false;
        for (const std::string_view name : known) found = found || key == name;
        if (!found) throw Engine::FormatError("unknown field \"" + key + "\"");
    }
}

// A missing field and an empty text both give "". Callers that must tell them apart test for the
// key first, as Reference does.
std::string Text(const Engine::Json& fields, std::string_view key) {
    const auto found = fields.find(key);
    if (found == fields.end()) return {};
    if (!found->is_string()) throw Engine::FormatError("\"" + std::string(key) + "\" must be a text");
    return found->get<std::string>();
}

// A missing field and an empty array both give an empty list. One item of another kind refuses the
// whole list: ["a/b", 3] throws.
std::vector<std::string> Texts(const Engine::Json& fields, std::string_view key) {
    std::vector<std::string> texts;
    const auto found = fields.find(key);
    if (found == fields.end()) return texts;
    if (!found->is_array()) throw Engine::FormatError("\"" + std::string(key) + "\" must be an array of texts");
    for (const Engine::Json& item : *found) {
        if (!item.is_string()) throw Engine::FormatError("\"" + std::string(key) + "\" must be an array of texts");
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

// [x, y], both finite floats.
Engine::Vector2 Pair(const Engine::Json& fields, std::string_view key, Engine::Vector2 defaultValue) {
    const auto found = fields.find(key);
    if (found == fields.end()) return defaultValue;
    // The order of the tests matters: the items are read only once the value is known to be an
    // array of exactly two.
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() || !(*found)[1].is_number())
        throw Engine::FormatError("\"" + std::string(key) + "\" must be [x, y]");
    // Checked as doubles: a value beyond the float range must not be converted.
    const double x = (*found)[0].get<double>(), y = (*found)[1].get<double>();
    constexpr double largest = std::numeric_limits<float>::max();
    // Written as a negated <= so that NaN, which fails every comparison, is refused as well. 0.5
    // passes; 1e39 is a valid double but lies above the largest float, about 3.4e38, and throws.
    if (!(std::abs(x) <= largest) || !(std::abs(y) <= largest)) throw Engine::FormatError("\"" + std::string(key) + "\" must be finite");
    return {static_cast<float>(x), static_cast<float>(y)};
}

// A reference by path: set only when the field is given.
template <typename TOwner, typename TField, typename T>
void Reference(TOwner& component, const Engine::Json& fields, std::string_view key, Engine::Ref<T> TField::*field) {
    // The key is tested first because Text would turn a missing field into "", and that path names
    // the component's own object. TField is deduced apart from TOwner, so the member may belong to
    // a base of the component.
    if (fields.contains(key)) component.AuthoredReferences.AddComponent(Text(fields, key), field);
}
// The list form of Reference: one path for each entry. A given but empty array is still recorded,
// as a list without paths.
template <typename TOwner, typename TField, typename T>
void References(TOwner& component, const Engine::Json& fields, std::string_view key, std::vector<Engine::Ref<T>> TField::*field) {
    if (fields.contains(key)) component.AuthoredReferences.AddComponents(Texts(fields, key), field);
}

// Sets both fields even when the template omits them, in which case they become empty.
void ReadElement(PopupElementAuthoredFields& element, const Engine::Json& fields) {
    PopupTemplate::SetInternalName(element, Text(fields, "internalName"));
    PopupTemplate::SetDescription(element, Text(fields, "description"));
}

template <typename T>
void Add(Engine::AssetComponentRegistry& registry, const char* type, std::function<void(T&, const Engine::Json&)> read) {
    // The first registration of a name wins. A second call of Register on the same registry
    // changes nothing, and a type added beforehand under one of these names keeps its own reader.
    if (registry.Contains(type)) return;
    // The resolver is dropped here: these readers load no assets and store references only as
    // paths.
    registry.Register<T>(type, [read = std::move(read)](T& component, const Engine::Json& fields, const Engine::AssetResolver&) {
        read(component, fields);
    });
}

// T needs a PopupClick member named Click as well as the authored element fields. Elements whose
// click has another name, such as BuyClick, go through AddElement and set the path themselves.
template <typename T>
void AddClickableElement(Engine::AssetComponentRegistry& registry, const char* type) {
    Add<T>(registry, type, [](T& component, const Engine::Json& fields) {
        OnlyFields(fields, {"internalName", "description", "button"});
        ReadElement(component, fields);
        // Stores the path only; the button is looked up when the component wakes, so the path has
        // to be set before that. An omitted "button" gives "", the component's own object.
        component.Click.SetPath(Text(fields, "button"));
    });
}

// For elements without a click of their own. A "button" field is refused here, even for
// LiveOpsButtonPopupComponent.
template <typename T>
void AddStructuralElement(Engine::AssetComponentRegistry& registry, const char* type) {
    Add<T>(registry, type, [](T& component, const Engine::Json& fields) {
        OnlyFields(fields, {"internalName", "description"});
        ReadElement(component, fields);
    });
}

// For components that answer a click but take no authored name or description: "internalName" is
// refused here as an unknown field.
template <typename T>
void AddClickable(Engine::AssetComponentRegistry& registry, const char* type) {
    Add<T>(registry, type, [](T& component, const Engine::Json& fields) {
        OnlyFields(fields, {"button"});
        component.Click.SetPath(Text(fields, "button"));
    });
}

// An element with its name, its description and the fields `read` takes.
template <typename T>
void AddElement(Engine::AssetComponentRegistry& registry, const char* type, std::initializer_list<std::string_view> known,
                std::function<void(T&, const Engine::Json&)> read) {
    // The names are copied into a vector because the storage behind an initializer_list ends with
    // the call, while the reader stays in the registry. The views themselves aren't copied deeply,
    // so the names must be string literals or live as long as the registry.
    Add<T>(registry, type, [known = std::vector<std::string_view>(known), read = std::move(read)](T& component, const Engine::Json& fields) {
        // `known` has to list "internalName" and "description" too: ReadElement reads them, but
        // nothing adds them to the list. The check comes first, so an unknown field is refused
        // before the component is changed.
        OnlyFields(fields, known);
        ReadElement(component, fields);
        read(component, fields);
    });
}

// A part of a container: only the fields `read` takes.
template <typename T>
void AddPart(Engine::AssetComponentRegistry& registry, const char* type, std::initializer_list<std::string_view> known,
             std::function<void(T&, const Engine::Json&)> read = {}) {
    Add<T>(registry, type, [known = std::vector<std::string_view>(known), read = std::move(read)](T& component, const Engine::Json& fields) {
        OnlyFields(fields, known);
        // Parts without fields pass no reader, and calling an empty std::function would throw.
        if (read) read(component, fields);
    });
}

// For a part whose single field is the path of a label. `key` serves both as the one known field
// and as the key to read; the reader keeps the bare pointer, so it must be a literal.
template <typename T>
void AddLabelPart(Engine::AssetComponentRegistry& registry, const char* type, const char* key, Engine::Ref<Engine::TextGraphic> T::*field) {
    AddPart<T>(registry, type, {key}, [key, field](T& part, const Engine::Json& fields) { Reference(part, fields, key, field); });
}

void RegisterOffer(Engine::AssetComponentRegistry& target) {
    AddElement<LiveOpsOfferContainerPopupComponent>(
        target, "LiveOpsOfferContainerPopupComponent", {"internalName", "description", "offerContainerComponents", "button"},
        [](LiveOpsOfferContainerPopupComponent& offer, const Engine::Json& fields) {
            References(offer, fields, "offerContainerComponents", &LiveOpsOfferContainerPopupComponent::OfferContainerComponents);
            // The path goes to BuyClick, the click this container binds for buying.
            offer.BuyClick.SetPath(Text(fields, "button"));
        });
    AddLabelPart<BadgeOfferContainerComponent>(target, "BadgeOfferContainerComponent", "percentText", &BadgeOfferContainerComponent::percentText);
    // With no known fields and no reader, this part accepts nothing besides "type".
    AddPart<ButtonOfferContainerComponent>(target, "ButtonOfferContainerComponent", {});
    AddLabelPart<PriceOfferContainerComponent>(target, "PriceOfferContainerComponent", "priceText", &PriceOfferContainerComponent::priceText);
    AddLabelPart<PreviousPriceOfferContainerComponent>(target, "PreviousPriceOfferContainerComponent", "priceText",
                                                       &PreviousPriceOfferContainerComponent::priceText);
    // Generic, so the same lambda can become the reader of both reward parts, although each needs
    // a std::function over its own type.
    const auto rewards = [](auto& part, const Engine::Json& fields) {
        // The member is named through the base the two parts share, so both record into the same
        // inherited list.
        References(part, fields, "rewardsItemComponents", &BaseRewardOfferContainerComponent::rewardsItemComponents);
    };
    AddPart<RewardOfferContainerComponent>(target, "RewardOfferContainerComponent", {"rewardsItemComponents"}, rewards);
    AddPart<PreviousRewardOfferContainerComponent>(target, "PreviousRewardOfferContainerComponent", {"rewardsItemComponents"}, rewards);
    AddLabelPart<RewardsItemComponent>(target, "RewardsItemComponent", "rewardText", &RewardsItemComponent::RewardText);
}

// These elements differ only in the references they take. The two text types read the same "text"
// key, each into its own class's member.
void RegisterPictureTextsAndTimer(Engine::AssetComponentRegistry& target) {
    AddElement<PictureComponent>(target, "PictureComponent", {"internalName", "description", "image"},
                                 [](PictureComponent& picture, const Engine::Json& fields) {
                                     Reference(picture, fields, "image", &PictureComponent::Image);
                                 });
    AddElement<RichTextPopupComponent>(target, "RichTextPopupComponent", {"internalName", "description", "text"},
                                       [](RichTextPopupComponent& text, const Engine::Json& fields) {
                                           Reference(text, fields, "text", &RichTextPopupComponent::text);
                                       });
    AddElement<RichTextLocalisedPopupComponent>(target, "RichTextLocalisedPopupComponent", {"internalName", "description", "text"},
                                                [](RichTextLocalisedPopupComponent& text, const Engine::Json& fields) {
                                                    Reference(text, fields, "text", &RichTextLocalisedPopupComponent::text);
                                                });
    AddElement<TimerPopupElementComponent>(target, "TimerPopupElementComponent", {"internalName", "description", "text", "timerModificator"},
                                           [](TimerPopupElementComponent& timer, const Engine::Json& fields) {
                                               Reference(timer, fields, "text", &TimerPopupElementComponent::text);
                                               // Independent of "text": either field may be given
                                               // without the other, and an omitted one records no
                                               // path.
                                               Reference(timer, fields, "timerModificator", &TimerPopupElementComponent::timerModificator);
                                           });
}

void RegisterPiggyBank(Engine::AssetComponentRegistry& target) {
    AddElement<PiggyBankContainerComponent>(
        target, "PiggyBankContainerComponent", {"internalName", "description", "piggyBankContainerComponents", "button"},
        [](PiggyBankContainerComponent& bank, const Engine::Json& fields) {
            References(bank, fields, "piggyBankContainerComponents", &PiggyBankContainerComponent::PiggyBankContainerComponents);
            // The bank's button opts in, so its path goes to OptInClick; the piggy offer's
            // "button" below feeds BuyClick.
            bank.OptInClick.SetPath(Text(fields, "button"));
        });
    AddLabelPart<AccumulatedAmountPiggyComponent>(target, "AccumulatedAmountPiggyComponent", "text", &AccumulatedAmountPiggyComponent::text);
    AddLabelPart<MaxAmountPiggyComponent>(target, "MaxAmountPiggyComponent", "text", &MaxAmountPiggyComponent::text);
    AddLabelPart<MinBreakAmountPiggyComponent>(target, "MinBreakAmountPiggyComponent", "text", &MinBreakAmountPiggyComponent::text);
    AddPart<ButtonPiggyBankComponent>(target, "ButtonPiggyBankComponent", {"selectable"}, [](ButtonPiggyBankComponent& button, const Engine::Json& fields) {
        Reference(button, fields, "selectable", &ButtonPiggyBankComponent::selectable);
    });
    AddPart<OptInButtonPiggyComponent>(target, "OptInButtonPiggyComponent", {});
    AddPart<ImageProgressPiggyComponent>(target, "ImageProgressPiggyComponent", {"image", "interpolation"},
                                         [](ImageProgressPiggyComponent& progress, const Engine::Json& fields) {
                                             Reference(progress, fields, "image", &ImageProgressPiggyComponent::image);
                                             // The component's current value is the default, so
                                             // omitting the field keeps what the class starts
                                             // with. Given [0.1, 0.9], x becomes 0.1 and y 0.9;
                                             // the order isn't checked, so [1, 0] is taken as it
                                             // stands.
                                             progress.Interpolation = Pair(fields, "interpolation", progress.Interpolation);
                                         });
    AddPart<SliderProgressPiggyComponent>(target, "SliderProgressPiggyComponent", {"slider", "interpolation"},
                                          [](SliderProgressPiggyComponent& progress, const Engine::Json& fields) {
                                              Reference(progress, fields, "slider", &SliderProgressPiggyComponent::slider);
                                              progress.Interpolation = Pair(fields, "interpolation", progress.Interpolation);
                                          });
    AddPart<ProgressionPiggyComponent>(target, "ProgressionPiggyComponent", {"percentRange"},
                                       [](ProgressionPiggyComponent& range, const Engine::Json& fields) {
                                           range.PercentRange = Pair(fields, "percentRange", range.PercentRange);
                                       });
    AddElement<PiggyOfferContainerComponent>(
        target, "PiggyOfferContainerComponent", {"internalName", "description", "piggyOfferContainerComponents", "button"},
        [](PiggyOfferContainerComponent& offer, const Engine::Json& fields) {
            // Each path should name an existing part: one that names nothing leaves a null entry,
            // and a null part fails the show.
            References(offer, fields, "piggyOfferContainerComponents", &PiggyOfferContainerComponent::PiggyOfferContainerComponents);
            offer.BuyClick.SetPath(Text(fields, "button"));
        });
    AddLabelPart<PricePiggyComponent>(target, "PricePiggyComponent", "text", &PricePiggyComponent::text);
    AddLabelPart<CurrentRewardPiggyComponent>(target, "CurrentRewardPiggyComponent", "text", &CurrentRewardPiggyComponent::text);
    AddPart<RewardOffersPiggyComponent>(target, "RewardOffersPiggyComponent", {"offerContainerComponents"},
                                        [](RewardOffersPiggyComponent& part, const Engine::Json& fields) {
                                            // Takes the part types RegisterOffer adds, under the
                                            // same key as the offer container. Here an entry that
                                            // names nothing is skipped when the part is filled.
                                            References(part, fields, "offerContainerComponents", &RewardOffersPiggyComponent::OfferContainerComponents);
                                        });
}

void RegisterSequentialOffers(Engine::AssetComponentRegistry& target) {
    AddElement<SequentialOffersComponent>(target, "SequentialOffersComponent", {"internalName", "description", "sequentialOffersDisplay"},
                                          [](SequentialOffersComponent& offers, const Engine::Json& fields) {
                                              // No display type is registered here; the template
                                              // brings its own, and this only records where it
                                              // sits.
                                              Reference(offers, fields, "sequentialOffersDisplay", &SequentialOffersComponent::SequentialOffersDisplay);
                                          });
}

} // namespace

void Register(Engine::AssetComponentRegistry* registry) {
    // Bound once, so all the calls below fill the same registry.
    Engine::AssetComponentRegistry& target = registry ? *registry : Engine::AssetComponentRegistry::Default();
    Add<LiveOpsPopupComponent>(target, "LiveOpsPopupComponent", [](LiveOpsPopupComponent& popup, const Engine::Json& fields) {
        OnlyFields(fields, {"creativeType"});
        // Without the field the popup keeps the type it already has; otherwise the enum's JSON
        // conversion reads the wire name.
        if (const auto type = fields.find("creativeType"); type != fields.end()) popup.SetType(type->get<ManifestCreativeType>());
    });
    AddClickableElement<AppLinkButtonPopupComponent>(target, "AppLinkButtonPopupComponent");
    AddClickableElement<CreativeCloseComponent>(target, "CreativeCloseComponent");
    AddStructuralElement<LiveOpsButtonPopupComponent>(target, "LiveOpsButtonPopupComponent");
    AddStructuralElement<LiveOpsContainerPopupComponent>(target, "LiveOpsContainerPopupComponent");
    AddClickable<LiveOpsCloseCreativeButtonComponent>(target, "LiveOpsCloseCreativeButtonComponent");
    AddClickable<LiveOpsCreativeIconButtonComponent>(target, "LiveOpsCreativeIconButtonComponent");
    // The groups can run in any order: each adds different names, and a reader refers to other
    // components by path, not by their registration.
    RegisterOffer(target);
    RegisterPictureTextsAndTimer(target);
    RegisterPiggyBank(target);
    RegisterSequentialOffers(target);
}

} // namespace SolVendar::LiveOpsSdk::PopupComponentTypes
