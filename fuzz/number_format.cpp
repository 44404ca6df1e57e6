#include <cstring>
#include <limits>

#include "engine/Core/Decimal.h"
#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "packages/behaviortree/Extensions/Linq/NumberFormat.h"

// Number-format texts. The first byte picks the value's type, the next 16 bytes give
// its value (16 bytes of a Decimal's layout, or the low bytes for the other types),
// the rest is the format. Formatting fails only with FormatError (a standard letter
// the type does not take, too long a precision).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace NF = BehaviorTree::NumberFormat;
    const auto text = Fuzz::Text(data, size);
    if (text.size() < 17) return 0;
    const int kind = static_cast<unsigned char>(text[0]) % 7;
    std::uint8_t bytes[16];
    std::memcpy(bytes, data + 1, sizeof bytes);
    const std::string_view format = text.substr(17);
    const auto& provider = *BehaviorTree::FormatProvider::Invariant();
    std::int64_t i64;
    std::memcpy(&i64, bytes, sizeof i64);
    try {
        switch (kind) {
        case 0: (void)NF::Format(i64, 64, format, provider); break;
        case 1: (void)NF::Format(static_cast<std::int64_t>(static_cast<std::int32_t>(i64)), 32, format, provider); break;
        case 2: (void)NF::Format(static_cast<std::uint64_t>(i64), format, provider); break;
        case 3: {
            double value;
            std::memcpy(&value, bytes, sizeof value);
            (void)NF::Format(value, format, provider);
            break;
        }
        case 4: {
            float value;
            std::memcpy(&value, bytes, sizeof value);
            (void)NF::Format(value, format, provider);
            break;
        }
        case 5: {
            // A layout with bad flags is refused by FromBytes; clear them to a valid scale and sign.
            bytes[12] = bytes[13] = 0;
            bytes[14] %= 29;
            bytes[15] &= 0x80;
            (void)NF::Format(Engine::Decimal::FromBytes(bytes), format, provider);
            break;
        }
        default: (void)NF::Format(static_cast<std::int64_t>(static_cast<std::int16_t>(i64)), 16, format, provider); break;
        }
    } catch (const Engine::FormatError&) {
    }
    return 0;
}
