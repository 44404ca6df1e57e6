/*
 * Turns the support desk's field table into a map from numeric field id to the value given for the
 * same title. Split cuts the text into lines and then cells, and Parse checks each record in turn,
 * so a bad record costs a warning but not the rest of the table.
 */
#include "packages/supportdesk/Zendesk/CustomFieldsTable.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace SolVendar::Zendesk::CustomFieldsTable {
namespace {

// The parts are views into the text, which must outlive them. Dropping empty parts moves later
// cells left: "Region,,42" gives 42 as cell 1.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t at = text.find(separator);
        const std::string_view part = text.substr(0, at);
        if (!part.empty()) parts.push_back(part);
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

} // namespace

std::map<std::int64_t, std::string> Parse(std::string_view table, const ZendeskFields& fields, const std::set<std::string>& ignored,
                                          const std::function<void(const std::string&)>& warn) {
    std::map<std::int64_t, std::string> result;
    std::set<std::int64_t> taken;
    for (const std::string_view record : Split(table, '\n')) {
        const std::vector<std::string_view> cells = Split(record, ',');
        if (cells.empty()) continue;
        const std::string title(cells[0]);
        if (ignored.contains(title)) continue;
        if (cells.size() < 2) {
            warn("[SVD][Zendesk] The custom field '" + title + "' has no id. Skipped.");
            continue;
        }
        std::int64_t id = 0;
        const std::string_view text = cells[1];
        const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The whole cell must be digits with an optional minus: "42x" stops before the x and is
        // rejected.
        if (code != std::errc() || end != text.data() + text.size()) {
            warn("[SVD][Zendesk] The custom field '" + title + "' has no decimal 64-bit id. Skipped.");
            continue;
        }
        // The id is taken before the title is looked up, so a record with an unknown title still
        // blocks later records of that id.
        if (!taken.insert(id).second) {
            warn("[SVD][Zendesk] The custom field '" + title + "' repeats the id " + std::to_string(id) + ". Skipped.");
            continue;
        }
        const auto field = std::find_if(fields.begin(), fields.end(), [&title](const auto& entry) { return entry.first == title; });
        if (field == fields.end()) {
            warn("[SVD][Zendesk] Can't find field '" + title + "' in customFields dictionary'. Please check field name!");
            continue;
        }
        result.emplace(id, field->second);
    }
    return result;
}

} // namespace SolVendar::Zendesk::CustomFieldsTable
