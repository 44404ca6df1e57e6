/*
 * Converts element kinds to and from their wire names in JSON. Both directions use the one table
 * below, so a kind is written and read under the same name; a kind missing from it is written as
 * null, while reading goes through the strict reader.
 */
#include "packages/liveops/Popup/ElementTypeManifest.h"

#include <array>

#include "packages/liveops/Json/StrictEnum.h"

namespace SolVendar::LiveOpsSdk {

namespace {

// A new kind needs a row here and a larger array size, since one row too many does not compile.
// The wire name need not follow the enumerator: SequentialOffers is "offer_container_group".
constexpr std::array<Engine::JsonEnumEntry<ElementTypeManifest>, 13> ElementTypes{{
    {ElementTypeManifest::Text, "text", "Text"},
    {ElementTypeManifest::Container, "container", "Container"},
    {ElementTypeManifest::Button, "button", "Button"},
    {ElementTypeManifest::OfferContainer, "offer_container", "OfferContainer"},
    {ElementTypeManifest::AppLinkButton, "app_link_button", "AppLinkButton"},
    {ElementTypeManifest::PiggyOfferContainer, "piggy_offer_container", "PiggyOfferContainer"},
    {ElementTypeManifest::PiggyBankContainer, "piggy_bank_container", "PiggyBankContainer"},
    {ElementTypeManifest::Timer, "timer", "Timer"},
    {ElementTypeManifest::TextLocalised, "text_localised", "TextLocalised"},
    {ElementTypeManifest::CreativeClose, "creative_close", "CreativeClose"},
    {ElementTypeManifest::CreativeIconButton, "creative_icon_button", "CreativeIconButton"},
    {ElementTypeManifest::Picture, "picture", "Picture"},
    {ElementTypeManifest::SequentialOffers, "offer_container_group", "SequentialOffers"},
}};

} // namespace

void to_json(Engine::Json& json, ElementTypeManifest type) {
    const auto* entry = FindStrictEnum<ElementTypeManifest>(type, ElementTypes);
    json = entry ? Engine::Json(entry->wire) : Engine::Json(nullptr);
}

void from_json(const Engine::Json& json, ElementTypeManifest& type) {
    type = ReadStrictEnum<ElementTypeManifest>(json, ElementTypes, "element type");
}

} // namespace SolVendar::LiveOpsSdk
