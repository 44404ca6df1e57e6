#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "packages/supportdesk/Zendesk/CustomFieldsTable.h"

// The support desk's custom-fields table: any text gives fields or warnings, never a crash;
// every field found carries a value the provider supplied for a title the table names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    const SolVendar::Zendesk::ZendeskFields fields{{"User", "value-user"}, {"OS", "value-os"}, {"Subject", "value-subject"}};
    const auto parsed =
        SolVendar::Zendesk::CustomFieldsTable::Parse(text, fields, {"Subject", "Title"}, [](const std::string&) {});
    for (const auto& [id, value] : parsed) {
        if (value != "value-user" && value != "value-os") Fuzz::Fail("a field holds a value nobody supplied", value);
        if (value == "value-user" && text.find("User") == std::string_view::npos) Fuzz::Fail("a field from no record", value);
    }
    return 0;
}
