/*
 * Wraps OpenSSL's one-shot and EVP calls and zlib's stream calls in functions that take string
 * views and return owned values. The small helpers in the unnamed namespace convert pointers, own
 * the cipher context, check the key size and map a format to zlib's window setting. No state is
 * kept here between calls, so each call builds its own context or stream and releases it. Sealing
 * draws its nonce from the random generator and lays out a box that opening splits at the same
 * offsets; GUIDs go through the same generator and the hex writer.
 */
#include "engine/Crypto/Crypto.h"

#include <algorithm>
#include <memory>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <zlib.h>

#include "engine/Core/Errors.h"

namespace Engine::Crypto {

namespace {

// The pointer borrows the view's bytes, so it is good only while the caller's buffer lives, and no
// terminating zero is implied.
const unsigned char* Data(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Frees the context on every way out of a function, including the throw after a failed encryption
// and the early empty result of a failed decryption.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const noexcept { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) throw Error("The cipher context could not be created.");
    return context;
}

// Runs before any cipher call because OpenSSL takes the key as a bare pointer and reads 32 bytes
// for AES-256, whatever the view's real length.
void CheckKey(std::string_view key) {
    if (key.size() != kAesKeySize) throw ArgumentError("The AES-256 key must be 32 bytes; it has " + std::to_string(key.size()) + ".");
}

// zlib encodes the container in this number: 15 is the largest window (32 KB) with a zlib wrapper,
// adding 16 selects gzip, and a negative value means raw deflate with no header or checksum.
// Compress and Inflate must both use this mapping for their streams to match.
int WindowBits(Compression format) {
    switch (format) {
    case Compression::Gzip: return 15 + 16;
    case Compression::Zlib: return 15;
    case Compression::Deflate: return -15;
    }
    return 15;
}

} // namespace

Digest Sha256(std::string_view data) {
    Digest digest{};
    SHA256(Data(data), data.size(), digest.data());
    return digest;
}

Digest HmacSha256(std::string_view key, std::string_view data) {
    Digest digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Data(data), data.size(), digest.data(), &length))
        throw Error("HMAC-SHA256 failed.");
    return digest;
}

std::string ToHex(std::string_view bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Reading as unsigned char keeps both table indexes within 0 to 15; byte 0xAF gives indexes 10
    // and 15, so "af".
    for (unsigned char byte : bytes) {
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

std::string ToHex(const Digest& digest, bool upperCase) {
    return ToHex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()), upperCase);
}

std::string AesGcmSeal(std::string_view key, std::string_view plaintext, std::string_view associatedData) {
    CheckKey(key);
    std::string box = RandomBytes(kGcmNonceSize);
    // Resizing keeps the nonce in front and makes room for ciphertext and tag at once, so `out`
    // stays valid below. GCM ciphertext is as long as its plaintext: 5 bytes of text make a box of
    // 12 + 5 + 16 = 33.
    box.resize(kGcmNonceSize + plaintext.size() + kGcmTagSize);
    CipherContext context = NewContext();
    auto* out = reinterpret_cast<unsigned char*>(box.data());
    int length = 0;
    // The order matters: the cipher is chosen first, then the nonce length is set, and only then
    // are key and nonce loaded, the nonce being read from the start of the box.
    bool ok = EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kGcmNonceSize), nullptr) == 1 &&
              EVP_EncryptInit_ex(context.get(), nullptr, nullptr, Data(key), out) == 1;
    // A null output pointer marks the input as associated data, which is authenticated but not
    // stored in the box. The opener must therefore supply the same bytes.
    if (ok && !associatedData.empty())
        ok = EVP_EncryptUpdate(context.get(), nullptr, &length, Data(associatedData), static_cast<int>(associatedData.size())) == 1;
    if (ok) ok = EVP_EncryptUpdate(context.get(), out + kGcmNonceSize, &length, Data(plaintext), static_cast<int>(plaintext.size())) == 1;
    if (ok) ok = EVP_EncryptFinal_ex(context.get(), out + kGcmNonceSize + length, &length) == 1;
    // The tag exists only after the final call, and it goes directly behind the ciphertext.
    if (ok)
        ok = EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagSize),
                                 out + kGcmNonceSize + plaintext.size()) == 1;
    if (!ok) throw Error("AES-256-GCM encryption failed.");
    return box;
}

std::optional<std::string> AesGcmOpen(std::string_view key, std::string_view sealed, std::string_view associatedData) {
    CheckKey(key);
    // Rejecting short input first keeps the subtraction below from wrapping. A box of exactly 28
    // bytes passes and stands for an empty plaintext.
    if (sealed.size() < kGcmNonceSize + kGcmTagSize) return std::nullopt;
    const std::size_t textSize = sealed.size() - kGcmNonceSize - kGcmTagSize;
    std::string plaintext(textSize, '\0');
    CipherContext context = NewContext();
    int length = 0;
    // A mutable copy, since the control call that sets the tag takes a non-const pointer.
    std::string tag(sealed.substr(kGcmNonceSize + textSize));
    bool ok = EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kGcmNonceSize), nullptr) == 1 &&
              EVP_DecryptInit_ex(context.get(), nullptr, nullptr, Data(key), Data(sealed)) == 1;
    if (ok && !associatedData.empty())
        ok = EVP_DecryptUpdate(context.get(), nullptr, &length, Data(associatedData), static_cast<int>(associatedData.size())) == 1;
    if (ok)
        ok = EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plaintext.data()), &length,
                               Data(sealed.substr(kGcmNonceSize, textSize)), static_cast<int>(textSize)) == 1;
    // The expected tag has to be in place before the final call, which does the comparison. Until
    // that succeeds the decrypted bytes are unauthenticated, so they are returned only after it. A
    // wrong key, changed associated data and an altered box all end in the same empty result.
    if (ok) ok = EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagSize), tag.data()) == 1;
    if (ok) ok = EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plaintext.data()) + length, &length) == 1;
    if (!ok) return std::nullopt;
    return plaintext;
}

std::string Compress(std::string_view data, Compression format) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(format), 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("The deflate stream could not be created.");
    // The bound depends on the stream's settings, so it is asked for after initialization. It lets
    // a single deflate call with Z_FINISH take all input and reach the stream's end.
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32, '\0');
    stream.next_in = const_cast<Bytef*>(Data(data));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t written = stream.total_out;
    // Released before the result is tested, so the throw does not leak zlib's state.
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw Error("Deflating failed.");
    out.resize(written);
    return out;
}

// Inflates through a fixed buffer, so memory grows with the real output and not with a size
// claimed by the input.
std::optional<std::string> Inflate(std::string_view data, Compression format, std::size_t maxOutput) {
    z_stream stream{};
    if (inflateInit2(&stream, WindowBits(format)) != Z_OK) return std::nullopt;
    std::string out;
    char buffer[16384];
    stream.next_in = const_cast<Bytef*>(Data(data));
    stream.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) break; // malformed, or truncated (Z_BUF_ERROR)
        const std::size_t produced = sizeof buffer - stream.avail_out;
        // Checked before appending, so `out` does not grow past the cap. With a cap of 20000, a
        // first full buffer of 16384 is kept, and a second one would make 32768 and ends in an
        // empty result. Output of exactly the cap is accepted.
        if (out.size() + produced > maxOutput) {
            result = Z_MEM_ERROR;
            break;
        }
        out.append(buffer, produced);
        if (result == Z_OK && produced == 0 && stream.avail_in == 0) {
            result = Z_BUF_ERROR; // the input ended before the stream did
            break;
        }
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

std::uint32_t Crc32(std::string_view bytes) {
    // This call yields zlib's starting value, which is also the result for empty input. Feeding
    // each result into the next call makes the chunked sum equal to one over the whole text.
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most a uInt per call.
    for (std::size_t at = 0; at < bytes.size();) {
        const uInt chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), chunk);
        at += chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

std::string Base64Encode(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Rounds up to whole groups of four characters: 5 bytes reserve (5 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                static_cast<unsigned char>(bytes[i + 2]);
        text.push_back(kAlphabet[(n >> 18) & 63]);
        text.push_back(kAlphabet[(n >> 12) & 63]);
        text.push_back(kAlphabet[(n >> 6) & 63]);
        text.push_back(kAlphabet[n & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two leftover bytes are placed at the top of the 24 bits with zeros below. A lone
        // "A" (0x41) gives 0x410000, whose top two sextets are both 16, so the text is "QQ==".
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        text.push_back(kAlphabet[(n >> 18) & 63]);
        text.push_back(kAlphabet[(n >> 12) & 63]);
        text.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only in the last group. Elsewhere '=' has no digit value and fails the
        // lookup below, as does white space.
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (padding == 1 && text[i + 2] == '=') return std::nullopt; // "x=y=" style
        int digits[4];
        for (int k = 0; k < 4 - padding; ++k) {
            digits[k] = value(text[i + static_cast<std::size_t>(k)]);
            if (digits[k] < 0) return std::nullopt;
        }
        for (int k = 4 - padding; k < 4; ++k) digits[k] = 0;
        const std::uint32_t n = (static_cast<std::uint32_t>(digits[0]) << 18) | (static_cast<std::uint32_t>(digits[1]) << 12) |
                                (static_cast<std::uint32_t>(digits[2]) << 6) | static_cast<std::uint32_t>(digits[3]);
        // Bits below the last whole byte must be zero (canonical text).
        if ((padding == 1 && (n & 0xFF) != 0) || (padding == 2 && (n & 0xFFFF) != 0)) return std::nullopt;
        bytes.push_back(static_cast<char>((n >> 16) & 0xFF));
        if (padding < 2) bytes.push_back(static_cast<char>((n >> 8) & 0xFF));
        if (padding < 1) bytes.push_back(static_cast<char>(n & 0xFF));
    }
    return bytes;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw Error("The random generator failed.");
    return bytes;
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    // Only the high four bits are replaced, so 0xAB becomes 0x4B. This byte opens the third group,
    // which therefore starts with '4'.
    bytes[6] = static_cast<char>((static_cast<unsigned char>(bytes[6]) & 0x0F) | 0x40); // version 4
    // Fixes the top two bits to 10, so the fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<char>((static_cast<unsigned char>(bytes[8]) & 0x3F) | 0x80); // RFC 4122 variant
    const std::string hex = ToHex(bytes);
    std::string guid;
    guid.reserve(36);
    guid.append(hex, 0, 8).append("-").append(hex, 8, 4).append("-").append(hex, 12, 4).append("-").append(hex, 16, 4).append("-").append(hex, 20, 12);
    return guid;
}

} // namespace Engine::Crypto
