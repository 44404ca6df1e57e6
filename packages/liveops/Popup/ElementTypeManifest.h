#pragma once

#include "engine/Json/Json.h"

namespace SolVendar::LiveOpsSdk {

// The kinds of popup elements, written as their wire names; reading is strict (a string
// that names no member fails the record).
enum class ElementTypeManifest {
    Text = 0,
    Container = 1,
    Button = 2,
    OfferContainer = 3,
    AppLinkButton = 4,
    PiggyOfferContainer = 5,
    PiggyBankContainer = 6,
    Timer = 7,
    TextLocalised = 8,
    CreativeClose = 9,
    CreativeIconButton = 10,
    Picture = 11,
    SequentialOffers = 12, // "offer_container_group"
};

void to_json(Engine::Json& json, ElementTypeManifest type);
void from_json(const Engine::Json& json, ElementTypeManifest& type);

} // namespace SolVendar::LiveOpsSdk
