#include "packages/platform/Json/JSON.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Crypto/Crypto.h"
#include "packages/platform/Logging/Logs.h"

namespace SolVendar {
namespace {

constexpr char kEncryptedFormat = 2;

struct KeyState {
    std::mutex mutex;
    std::string secret;
    std::string applicationIdentifier;
    std::optional<std::string> testBundleId;
    std::optional<std::string> key;
};

KeyState& Keys() {
    static KeyState state;
    return state;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<std::uint8_t>(bytes[i]);
        const auto b = static_cast<std::uint8_t>(bytes[i + 1]);
        return static_cast<std::uint32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    constexpr std::uint32_t replacement = 0xFFFD;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const std::uint32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00) {
            if (i + 3 < bytes.size()) {
                const std::uint32_t low = unit(i + 2);
                if (low >= 0xDC00 && low < 0xE000) {
                    AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                    i += 2;
                    continue;
                }
            }
            AppendUtf8(out, replacement);
        } else if (u >= 0xDC00 && u < 0xE000) {
            AppendUtf8(out, replacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (bytes.size() % 2 != 0) AppendUtf8(out, replacement);
    return out;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

Engine::Json JSON::ParseOrThrow(std::string_view json) {
    Engine::JsonParseResult parsed = Engine::TryParseJson(json);
    if (!parsed.Value) throw Engine::FormatError("Invalid JSON: " + parsed.Error);
    return std::move(*parsed.Value);
}

std::string JSON::QuotedLine(std::string_view head, std::string_view value) {
    std::string line(head);
    line.push_back('"');
    line.append(value);
    line.push_back('"');
    return line;
}

void JSON::LogFailure(std::string_view line, const std::exception_ptr& error) {
    if (auto* logger = Solvendar::Logging::Logs().Error()) logger->Log(line);
    Engine::Log::Exception(error);
}

void JSON::LogMissingResource(std::string_view path) {
    if (auto* logger = Solvendar::Logging::Logs().Error()) {
        std::string line = QuotedLine("[SVDSDK] Failed to deserialize json resource ", path);
        line.append(". Resource does not exist");
        logger->Log(line);
    }
}

std::string JSON::DecodeText(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.substr(2), true);
    return std::string(bytes);
}

void JSON::WriteFile(const std::filesystem::path& filePath, std::string_view bytes) {
    const std::filesystem::path folder = filePath.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    const Engine::FileWriteResult written = Engine::AtomicFile::Write(filePath, bytes);
    if (!written) throw Engine::IoError("Could not write \"" + filePath.string() + "\": " + written.error);
}

void JSON::FileMoveWithOverwrite(const std::filesystem::path& sourceFile, const std::filesystem::path& destFile) {
    std::error_code error;
    std::filesystem::rename(sourceFile, destFile, error);
    if (!error) {
        SyncFolder(destFile.parent_path());
        return;
    }
    if (error != std::errc::cross_device_link) throw std::filesystem::filesystem_error("move", sourceFile, destFile, error);
    const Engine::FileReadResult read = Engine::AtomicFile::Read(sourceFile);
    if (!read) throw Engine::IoError("Could not read \"" + sourceFile.string() + "\": " + read.error);
    WriteFile(destFile, read.content);
    std::filesystem::remove(sourceFile);
}

void JSON::WriteEncryptedText(const std::filesystem::path& filePath, std::string_view text) {
    const std::string format(1, kEncryptedFormat);
    std::string bytes = format;
    bytes.append(Engine::Crypto::AesGcmSeal(GetAESKey(), text, format));
    WriteFile(filePath, bytes);
}

std::optional<std::string> JSON::ReadEncryptedFile(const std::filesystem::path& filePath) noexcept {
    try {
        const Engine::FileReadResult read = Engine::AtomicFile::Read(filePath);
        if (!read || read.content.empty() || read.content[0] != kEncryptedFormat) return std::nullopt;
        const std::string_view content(read.content);
        return Engine::Crypto::AesGcmOpen(GetAESKey(), content.substr(1), content.substr(0, 1));
    } catch (...) {
        return std::nullopt;
    }
}

std::string JSON::GetAESKey() {
    KeyState& state = Keys();
    std::lock_guard lock(state.mutex);
    if (state.key) return *state.key;
    std::string material = state.secret;
    material.append(state.testBundleId ? *state.testBundleId : state.applicationIdentifier);
    Engine::Crypto::Digest digest = Engine::Crypto::Sha256(material);
    for (int round = 1; round < 10; ++round) digest = Engine::Crypto::Sha256(Engine::Crypto::AsBytes(digest));
    state.key = Engine::Crypto::AsBytes(digest);
    return *state.key;
}

void JSON::SetApplicationIdentifier(std::string identifier) {
    KeyState& state = Keys();
    std::lock_guard lock(state.mutex);
    state.applicationIdentifier = std::move(identifier);
    state.key.reset();
}

void JSON::SetLocalFileEncryptionKey(std::string secret) {
    KeyState& state = Keys();
    std::lock_guard lock(state.mutex);
    state.secret = std::move(secret);
    state.key.reset();
}

void JSON::SetUnitTestBundleId(std::optional<std::string> bundleId) {
    KeyState& state = Keys();
    std::lock_guard lock(state.mutex);
    state.testBundleId = std::move(bundleId);
    state.key.reset();
}

} // namespace SolVendar
