#pragma once

#include <string_view>

namespace Client::Runtime {

// Sums and products of counts that stop at the int bounds instead of overflowing. A stop is
// logged as an error: "<what>: <a> + <b> is beyond the int range; stopped at <bound>" (or
// "... * ..." for a product).
int AddClamped(int old, int amount, std::string_view what);
int MultiplyClamped(int value, int factor, std::string_view what);

} // namespace Client::Runtime
