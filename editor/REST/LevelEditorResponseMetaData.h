#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Json/JsonFields.h"

namespace Client::LevelEditor {

// The "errors" object of an answer: each refused field's name with the service's messages,
// in the service's order. Reading anything but an object of string arrays throws.
struct LevelEditorFieldErrors {
    std::vector<std::pair<std::string, std::vector<std::string>>> Fields;

    bool empty() const noexcept { return Fields.empty(); }
    auto begin() const noexcept { return Fields.begin(); }
    auto end() const noexcept { return Fields.end(); }
    void Add(std::string field, std::vector<std::string> messages) { Fields.emplace_back(std::move(field), std::move(messages)); }
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const LevelEditorFieldErrors& errors) {
    j = BasicJsonType::object();
    for (const auto& [field, messages] : errors.Fields) j[field] = messages;
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, LevelEditorFieldErrors& errors) {
    if (!j.is_object()) throw Engine::FormatError(std::string("expected an object of errors, found ") + j.type_name());
    LevelEditorFieldErrors read;
    for (auto it = j.begin(); it != j.end(); ++it) read.Add(it.key(), it.value().template get<std::vector<std::string>>());
    errors = std::move(read);
}

// The "_meta" member of the service's answers.
struct LevelEditorResponseMetaData {
    std::optional<LevelEditorFieldErrors> Errors; // none when absent
    int PagesCount = -1;
    int Count = 0;
};
HEX_JSON_FIELDS(LevelEditorResponseMetaData, (Errors, "errors"), (PagesCount, "pages"), (Count, "count"));

} // namespace Client::LevelEditor
