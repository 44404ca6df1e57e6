#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "packages/supportdesk/Zendesk/IZendeskDataProvider.h"

namespace SolVendar::Zendesk::CustomFieldsTable {

// The invisible custom fields of a request from the support desk's table (records split on
// line feeds, cells on ',', empty ones dropped; cell 0 the title, cell 1 the id):
// - a title in `ignored` is skipped silently;
// - fewer than two cells, an id that is not a decimal 64-bit number or an id taken already:
//   skipped with a warning naming the title (the first record of an id stays);
// - a title `fields` holds: id -> its value; any other: the warning "Can't find field".
// Warnings go to `warn`. Never throws.
std::map<std::int64_t, std::string> Parse(std::string_view table, const ZendeskFields& fields, const std::set<std::string>& ignored,
                                          const std::function<void(const std::string&)>& warn);

} // namespace SolVendar::Zendesk::CustomFieldsTable
