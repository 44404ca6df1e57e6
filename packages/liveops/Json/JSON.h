#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Core/Errors.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Json/Json.h"
#include "engine/Json/JsonObjectText.h"
#include "engine/Json/JsonView.h"
#include "engine/Json/ReleaseJson.h"
#include "engine/Json/StrictJsonReading.h"
#include "packages/liveops/Json/ToStringConverter.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// A record whose documents carry "payload" members only where it reads and writes them
// through ToStringConverter declares so beside itself:
//   constexpr bool PayloadsAsText(const EventsCurrentResponse*) { return true; }
// Its payload objects are then never built as trees: the record is read from the parsed
// document in place (Engine::JsonView, its from_json over both sources; or, for a text the
// quick parser leaves to nlohmann, the payloads parsed straight to their text,
// Engine::ObjectTextValue), and written straight to text (Engine::JsonTextWriter, its to_json
// templates over the target): the same texts, records and errors as otherwise.
constexpr bool PayloadsAsText(const void*) { return false; }
template <typename T>
struct HasPayloadsAsText : std::bool_constant<PayloadsAsText(static_cast<const T*>(nullptr))> {};
template <typename T>
struct HasPayloadsAsText<std::optional<T>> : HasPayloadsAsText<T> {};

// The client's JSON texts and files: compact text, records under their wire keys, nulls
// written, unknown members ignored; a member of the wrong type fails the read.
class JSON final {
public:
    // FormatError (or the record's own error) when the text is not a T.
    template <typename T>
    static T Deserialize(std::string_view json) {
        if constexpr (HasPayloadsAsText<T>::value) {
            std::optional<T> read;
            const Engine::StrictJsonReading strict;
            if (Engine::ReadJsonInPlace(json, "payload", [&read](const Engine::JsonView& root) { read.emplace(root.template get<T>()); }))
                return std::move(*read);
        }
        Engine::JsonParseResult parsed =
            HasPayloadsAsText<T>::value ? Engine::TryParseJsonWithObjectTexts(json, "payload") : Engine::TryParseJson(json);
        if (!parsed.Value) throw Engine::FormatError(parsed.Error);
        const Released released{*parsed.Value};
        const Engine::StrictJsonReading strict;
        return parsed.Value->template get<T>();
    }

    // The file's record; `defaultValue`, silently, for a missing, unreadable or broken file.
    template <typename T>
    static T DeserializeFromFile(const std::filesystem::path& filePath, T defaultValue) {
        try {
            Engine::FileReadResult read = Engine::AtomicFile::Read(filePath);
            if (!read.Ok()) return defaultValue;
            return Deserialize<T>(read.content);
        } catch (...) {
            return defaultValue;
        }
    }

    // Makes the missing folders, then replaces the file whole (Engine::AtomicFile): a failed
    // or interrupted write leaves the previous file as it was. Never throws: a failure is the
    // line "[SVDLiveOps] Exception during serialization to file." (logger.Log) and an
    // exception entry in the engine's log.
    template <typename T>
    static void SerializeToFile(const std::filesystem::path& filePath, const T& obj, ILiveOpsLogger& logger) {
        try {
            // Filled after construction: a record whose writing throws (a payload that is no
            // object) would leak what it had written from inside the JSON constructor.
            Engine::Json json;
            const Released released{json};
            if constexpr (std::is_same_v<T, Engine::Json>) {
                json = obj;
            } else if constexpr (HasPayloadsAsText<T>::value) {
                try {
                    std::string& text = TextBuffer();
                    Engine::JsonTextWriter::Write(text, obj);
                    WriteFile(filePath, text);
                    return;
                } catch (const Engine::JsonTextWriter::Declined&) {
                    // a text for nlohmann's writer
                }
                Engine::Json::json_serializer<T, void>::to_json(json, obj);
            } else {
                Engine::Json::json_serializer<T, void>::to_json(json, obj);
            }
            WriteFile(filePath, Engine::DumpJson(json));
        } catch (...) {
            LogWriteFailure(logger, std::current_exception());
        }
    }

    JSON() = delete;

private:
    // Frees a large document the quick way when it goes (Engine::ReleaseJson).
    struct Released {
        Engine::Json& json;
        ~Released() { Engine::ReleaseJson(json); }
    };

    // The thread's buffer for a record's text, emptied; kept between writes unless a rare
    // large text grew it.
    static std::string& TextBuffer();
    static void WriteFile(const std::filesystem::path& filePath, std::string_view text);
    static void LogWriteFailure(ILiveOpsLogger& logger, const std::exception_ptr& error);
};

} // namespace SolVendar::LiveOpsSdk
