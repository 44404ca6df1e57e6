#pragma once

#include <string_view>

namespace Client::Runtime::ConfigurationJson {

// A count read from a file that no game writes negative: a negative value is logged as a
// warning naming the record and the key and becomes 0; true when it did.
bool RefuseNegativeCount(int& value, std::string_view record, std::string_view key);

} // namespace Client::Runtime::ConfigurationJson
