#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Hashes, authenticated encryption, compression, base64 and random values, over OpenSSL and
// zlib. Bytes travel as std::string (any byte value). Expected failures (a refused tag, a
// stream past its cap, malformed text) are empty results, never exceptions; a wrong argument
// (a key of the wrong size) is an ArgumentError.
namespace Engine::Crypto {

using Digest = std::array<std::uint8_t, 32>;

Digest Sha256(std::string_view data);
Digest HmacSha256(std::string_view key, std::string_view data);
// Hexadecimal text of bytes, lower case unless asked otherwise.
std::string ToHex(std::string_view bytes, bool upperCase = false);
std::string ToHex(const Digest& digest, bool upperCase = false);
inline std::string AsBytes(const Digest& digest) { return std::string(digest.begin(), digest.end()); }

constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kGcmNonceSize = 12;
constexpr std::size_t kGcmTagSize = 16;
// AES-256-GCM: nonce (12 random bytes) + ciphertext + tag (16 bytes). `key` is 32 bytes.
std::string AesGcmSeal(std::string_view key, std::string_view plaintext, std::string_view associatedData = {});
// The plaintext, or none when the box is too short or fails authentication.
std::optional<std::string> AesGcmOpen(std::string_view key, std::string_view sealed, std::string_view associatedData = {});

enum class Compression : std::uint8_t {
    Gzip,    // gzip header and trailer
    Zlib,    // zlib header and trailer
    Deflate, // raw deflate
};
std::string Compress(std::string_view data, Compression format);
// The inflated bytes, or none when the stream is malformed or truncated, or would inflate to
// more than `maxOutput` bytes (nothing is handed back then).
std::optional<std::string> Inflate(std::string_view data, Compression format, std::size_t maxOutput);

// The CRC-32 (zlib's, as in gzip and PNG) of the bytes.
std::uint32_t Crc32(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
// Standard alphabet with padding; none for text that is not such base64.
std::optional<std::string> Base64Decode(std::string_view text);

// Bytes from OpenSSL's generator.
std::string RandomBytes(std::size_t count);
// A random (version 4) GUID, lower case, 8-4-4-4-12.
std::string NewGuid();

} // namespace Engine::Crypto
