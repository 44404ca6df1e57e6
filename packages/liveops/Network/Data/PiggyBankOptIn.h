#pragma once

#include "engine/Json/JsonFields.h"

namespace SolVendar::LiveOpsSdk {

struct PiggyBankOptIn {
    bool Required = false; // the player must opt in before the piggy bank fills
    bool OptedIn = false;
};
HEX_JSON_FIELDS(PiggyBankOptIn, (Required, "required"), (OptedIn, "opted_in"));

} // namespace SolVendar::LiveOpsSdk
