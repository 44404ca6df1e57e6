#pragma once

#include <exception>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>
#include <string>
#include <string_view>

#include "engine/Core/Errors.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Json/Json.h"
#include "engine/Storage/Resources.h"

namespace SolVendar {

namespace JsonDetail {

// The integer type a record of these shapes reads its numbers into (void: none).
template <typename T>
struct IntegerTarget {
    using type = void;
};
template <typename I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
struct IntegerTarget<I> {
    using type = I;
};
template <typename K, typename V, typename... R>
struct IntegerTarget<std::map<K, V, R...>> : IntegerTarget<V> {};
template <typename V, typename... R>
struct IntegerTarget<std::vector<V, R...>> : IntegerTarget<V> {};

// A fractional number outside the integer's range would be converted with undefined behaviour.
template <typename I>
void CheckFloatsFit(const Engine::Json& value) {
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!(number >= static_cast<double>(std::numeric_limits<I>::min()) && number <= static_cast<double>(std::numeric_limits<I>::max())))
            throw std::out_of_range("a number does not fit the integer it is read into");
    } else if (value.is_structured()) {
        for (const Engine::Json& item : value) CheckFloatsFit<I>(item);
    }
}

} // namespace JsonDetail

// The platform's JSON helper over the engine's JSON (nlohmann ordered_json with the engine's
// converters): compact text, members under their declared names, nulls written, members the
// record does not declare ignored. Files are UTF-8 without a byte-order mark when written; a
// UTF-8 or UTF-16 mark is honoured when read.
// - Deserialize, Serialize, SerializeToFile, FileMoveWithOverwrite, SerializeToEncryptedFile:
//   errors reach the caller, nothing is logged.
// - The Deserialize...DefaultValue / FromFile / FromResources / FromEncryptedFile readers log an
//   error line ("[SVDSDK] Failed to deserialize ...") and an exception entry, and give the default.
// - Every file is written atomically (Engine::AtomicFile): a failed write leaves the target as it
//   was and no temporary file beside it.
class JSON final {
public:
    template <typename T>
    static T Deserialize(std::string_view json) {
        Engine::Json document = ParseOrThrow(json);
        using Integer = typename JsonDetail::IntegerTarget<T>::type;
        if constexpr (!std::is_void_v<Integer>) JsonDetail::CheckFloatsFit<Integer>(document);
        return document.template get<T>();
    }

    // The default for an empty text.
    template <typename T>
    static T DeserializeWithExplicitDefaultValue(std::string_view json, T defaultValue) {
        if (json.empty()) return defaultValue;
        try {
            return Deserialize<T>(json);
        } catch (...) {
            std::string line = "[SVDSDK] Failed to deserialize json string ";
            line.append(json);
            LogFailure(line, std::current_exception());
            return defaultValue;
        }
    }

    // The default for a missing file; a read, parse or shape error is logged and gives it too.
    template <typename T>
    static T DeserializeFromFile(const std::filesystem::path& filePath, T defaultValue) {
        Engine::FileReadResult read = Engine::AtomicFile::Read(filePath);
        if (read.Missing()) return defaultValue;
        try {
            if (!read.Ok()) throw Engine::IoError(read.error);
            return Deserialize<T>(DecodeText(read.content));
        } catch (...) {
            LogFailure(QuotedLine("[SVDSDK] Failed to deserialize json file ", filePath.string()), std::current_exception());
            return defaultValue;
        }
    }

    // The built-in text resource `path` (Engine::Resources). A missing resource is logged unless
    // optional; a parse error is always logged.
    template <typename T>
    static T DeserializeFromResources(std::string_view path, T defaultValue, bool optional = false) {
        const std::optional<std::string> text = Engine::Resources::LoadText(path);
        if (!text) {
            if (!optional) LogMissingResource(path);
            return defaultValue;
        }
        try {
            return Deserialize<T>(*text);
        } catch (...) {
            LogFailure(QuotedLine("[SVDSDK] Failed to deserialize json resource ", path), std::current_exception());
            return defaultValue;
        }
    }

    template <typename T>
    static std::string Serialize(const T& o, bool pretty = false) {
        return Engine::DumpJson(Engine::Json(o), pretty ? 2 : -1);
    }

    // Creates the folder with its parents, then writes the text atomically. IoError on failure;
    // the target is then untouched.
    template <typename T>
    static void SerializeToFile(const std::filesystem::path& filePath, const T& o) {
        WriteFile(filePath, Serialize(o));
    }
    static void WriteFile(const std::filesystem::path& filePath, std::string_view bytes);

    // Replaces destFile with sourceFile in one rename (a copy and delete across file systems,
    // still atomic for the target). Errors reach the caller.
    static void FileMoveWithOverwrite(const std::filesystem::path& sourceFile, const std::filesystem::path& destFile);

    // Encrypted files: the format byte 2, then AES-256-GCM of the UTF-8 text (12-byte nonce,
    // ciphertext, 16-byte tag) under GetAESKey(), the format byte as associated data.
    template <typename T>
    static void SerializeToEncryptedFile(const std::filesystem::path& filePath, const T& o) {
        WriteEncryptedText(filePath, Serialize(o));
    }
    static void WriteEncryptedText(const std::filesystem::path& filePath, std::string_view text);
    // The decrypted text; none for a missing or empty file, another format byte, or a file that
    // fails authentication (damaged, or sealed under another key).
    static std::optional<std::string> ReadEncryptedFile(const std::filesystem::path& filePath) noexcept;
    template <typename T>
    static T DeserializeFromEncryptedFile(const std::filesystem::path& filePath, T defaultValue) {
        std::error_code error;
        if (!std::filesystem::exists(filePath, error)) return defaultValue;
        try {
            const std::optional<std::string> text = ReadEncryptedFile(filePath);
            if (!text) throw Engine::FormatError("The file could not be decrypted.");
            return Deserialize<T>(*text);
        } catch (...) {
            LogFailure(QuotedLine("[SVDSDK] Failed to deserialize encrypted json file ", filePath.string()),
                       std::current_exception());
            return defaultValue;
        }
    }

    // The 32-byte file key: SHA-256 of the secret followed by the test bundle id (when set) or
    // the application identifier, then nine more SHA-256 rounds over the previous digest.
    // Derived once and kept until one of the inputs changes.
    static std::string GetAESKey();
    // The installed application's identifier (handed in by the platform start-up).
    static void SetApplicationIdentifier(std::string identifier);
    // The platform setting LocalFileEncryptionKey; empty unless the application sets it.
    static void SetLocalFileEncryptionKey(std::string secret);
    // Replaces the application identifier in the key material and forgets the key.
    static void SetUnitTestBundleId(std::optional<std::string> bundleId);

    // The text of file bytes: a UTF-8 mark is dropped, UTF-16 text (by its mark) becomes UTF-8.
    static std::string DecodeText(std::string_view bytes);

    JSON() = delete;

private:
    static Engine::Json ParseOrThrow(std::string_view json);
    static std::string QuotedLine(std::string_view head, std::string_view value);
    static void LogFailure(std::string_view line, const std::exception_ptr& error);
    static void LogMissingResource(std::string_view path);
};

} // namespace SolVendar
