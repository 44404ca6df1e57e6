/*
 * Turns the "hostile" member of a world into a map from path to ready answer, so a bad world fails
 * while it is being read and not on a later request. ReadHostileAnswers walks the paths and hands
 * each entry to Read, which checks it and builds the whole reply, pictures included. Numbers in an
 * entry go through one range check, and every complaint starts with the path it belongs to.
 * BlackPng writes its PNG with zlib alone, chunk by chunk. Nothing here keeps state between calls
 * except a constant set of member names.
 */
#include "tools/fakes/liveops/HostileAnswers.h"

#include <zlib.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

namespace Fakes {

namespace {

using Json = nlohmann::ordered_json;

// 64 << 20 is 67108864 bytes. The bound is applied before any body is built, so a typing error in
// a world can't ask for a huge allocation.
constexpr std::int64_t kMaxBytes = std::int64_t{64} << 20;
// At this width a row is 16384 * 3 + 1 = 49153 bytes, well inside zlib's uInt counts.
constexpr int kMaxSide = 16384;

// An absent member gives `fallback` without a range check, so callers must pass one that is in
// range. A number with a fraction, 5.0 included, is refused. An unsigned value too large for int64
// turns negative on conversion and so falls below the positive lows used here.
std::int64_t Number(const Json& entry, const char* key, std::int64_t fallback, std::int64_t low, std::int64_t high,
                    const std::string& where) {
    if (!entry.contains(key)) return fallback;
    const Json& value = entry[key];
    if (!value.is_number_integer() || value.get<std::int64_t>() < low || value.get<std::int64_t>() > high)
        throw std::invalid_argument(where + "\"" + key + "\" must be a whole number from " + std::to_string(low) + " to " +
                                    std::to_string(high));
    return value.get<std::int64_t>();
}

// PNG stores its integers with the highest byte first, whatever the host's order: 258 becomes 00
// 00 01 02.
void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// A PNG chunk is length, type, data, CRC. The length counts the data alone while the CRC covers
// type and data, which is why the two are joined before the checksum. `type` must have at least
// four characters.
void AppendChunk(std::string& out, const char* type, const std::string& data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    AppendBigEndian(out, static_cast<std::uint32_t>(
                             crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// Builds the answer for one entry. Member names are checked against one list for all kinds, so a
// misspelt member throws, while a known one that the kind doesn't use is accepted.
Answer Read(const Json& entry, const std::string& where) {
    if (!entry.is_object() || !entry.contains("answer") || !entry["answer"].is_string())
        throw std::invalid_argument(where + "an entry must be an object with an \"answer\" text");
    static const std::set<std::string> known = {"answer", "bytes", "status", "body", "width", "height", "count"};
    for (const auto& member : entry.items())
        if (!known.contains(member.key())) throw std::invalid_argument(where + "unknown member \"" + member.key() + "\"");
    const std::string kind = entry["answer"].get<std::string>();
    // Both numbers are checked before the kind is looked at, so an out-of-range "bytes" or
    // "status" throws even for a kind that ignores it.
    const auto bytes = static_cast<std::size_t>(Number(entry, "bytes", 1024, 1, kMaxBytes, where));
    const int status = static_cast<int>(Number(entry, "status", 200, 100, 599, where));
    if (kind == "broken_json") {
        // The opening is 23 bytes long and its last quote starts a text that is never closed. With
        // 1024 bytes, 1001 letters follow; with 10, the substr below cuts the opening itself, so
        // the result is incomplete JSON at every length.
        std::string body = R"({"creatives":[{"name":")";
        if (body.size() < bytes) body.append(bytes - body.size(), 'x');
        return Answer::Reply(200, body.substr(0, bytes));
    }
    if (kind == "html") {
        std::string body = "<html><body>";
        const std::string end = "</body></html>";
        // The two tags take 26 bytes, so 1024 leaves 998 for filling. A smaller "bytes" than 26
        // still gives the whole 26-byte frame.
        if (body.size() + end.size() < bytes) body.append(bytes - body.size() - end.size(), 'x');
        return Answer::Reply(status, body + end, "text/html");
    }
    if (kind == "empty_object") return Answer::Reply(200, "{}");
    if (kind == "body") {
        if (entry.contains("body") && !entry["body"].is_string()) throw std::invalid_argument(where + "\"body\" must be a text");
        return Answer::Reply(status, entry.value("body", std::string()));
    }
    if (kind == "never") return Answer::NeverReply();
    // With 1024 announced, 512 spaces are sent; with 1 announced, the division rounds down and no
    // body byte is sent.
    if (kind == "cut") return Answer::DropMidReply(std::string(bytes / 2, ' '), bytes);
    if (kind == "picture") {
        const int width = static_cast<int>(Number(entry, "width", 1, 1, kMaxSide, where));
        const int height = static_cast<int>(Number(entry, "height", 1, 1, kMaxSide, where));
        // The picture is encoded once here, while the world is read, and not again for each
        // request.
        return Answer::Reply(200, BlackPng(width, height), "image/png");
    }
    throw std::invalid_argument(where + "unknown answer \"" + kind + "\"");
}

} // namespace

std::string BlackPng(int width, int height) {
    std::string ihdr;
    AppendBigEndian(ihdr, static_cast<std::uint32_t>(width));
    AppendBigEndian(ihdr, static_cast<std::uint32_t>(height));
    // The explicit length is needed because the literal holds zero bytes, where a plain C string
    // would end. With the two sizes it makes the 13 bytes an IHDR must have.
    ihdr += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace

    // Each row: filter byte 0, then black pixels; deflated a row at a time.
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) throw std::runtime_error("deflateInit failed");
    // One zeroed row serves for the whole picture, so memory doesn't grow with the uncompressed
    // size.
    const std::vector<Bytef> row(static_cast<std::size_t>(width) * 3 + 1, 0);
    std::string idat;
    std::vector<Bytef> out(1 << 16);
    // The loop runs once more than there are rows: the extra pass gives no input and only finishes
    // the stream.
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        // deflate moves next_in forward, so it is set back to the row's start on each pass. The
        // cast is there for zlib's non-const field; the input is only read.
        stream.next_in = const_cast<Bytef*>(row.data());
        stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
        int result = Z_OK;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            // A full output buffer may mean that more is waiting, so deflate is called again until
            // it leaves room. The last pass must also go on until Z_STREAM_END, or the stream
            // would lack its end.
            idat.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (last && result != Z_STREAM_END));
    }
    deflateEnd(&stream);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", ihdr);
    AppendChunk(png, "IDAT", idat);
    AppendChunk(png, "IEND", "");
    return png;
}

// The map is returned only when every entry is good; the first bad one throws. If two entries come
// to the same path, the later one wins.
std::map<std::string, Answer> ReadHostileAnswers(const Json& hostile) {
    if (!hostile.is_object()) throw std::invalid_argument("\"hostile\" must be an object of paths");
    std::map<std::string, Answer> answers;
    for (const auto& [path, entry] : hostile.items()) {
        const std::string where = "hostile \"" + path + "\": ";
        if (!path.starts_with('/')) throw std::invalid_argument(where + "a path starts with \"/\"");
        const Answer answer = Read(entry, where);
        const auto at = path.find("{n}");
        // Checked for every entry, with or without "{n}". A numbered path without "count" gives
        // just n = 1.
        const auto count = Number(entry, "count", 1, 1, 1000, where);
        if (at == std::string::npos) {
            if (entry.contains("count")) throw std::invalid_argument(where + "\"count\" needs \"{n}\" in the path");
            answers[path] = answer;
            continue;
        }
        // Only the first "{n}" is replaced, on a fresh copy for each n: "/a/{n}.png" with count 3
        // gives /a/1.png, /a/2.png and /a/3.png.
        for (std::int64_t n = 1; n <= count; ++n) answers[std::string(path).replace(at, 3, std::to_string(n))] = answer;
    }
    return answers;
}

} // namespace Fakes
