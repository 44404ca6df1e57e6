#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "editor/Filters/Level/LevelSettingFilter.h"
#include "editor/Level/SettingText.h"
#include "engine/Ui/TextInputField.h"

namespace Client::LevelEditor {

inline constexpr std::string_view EmptyText{};

// The filter of a setting shown in a text input (Member names the setting): resets the input
// to the text of Default: a number, an optional number (empty when unset) or a text.
template <auto Member, const auto& Default>
class InputSettingFilter final : public LevelSettingFilter<Engine::TextInputField> {
public:
    static std::string DefaultText() {
        using T = std::remove_cvref_t<decltype(Default)>;
        if constexpr (std::is_same_v<T, std::string_view>)
            return std::string(Default);
        else if constexpr (std::is_arithmetic_v<T>)
            return SettingText::Write(Default);
        else
            return Default ? SettingText::Write(*Default) : std::string();
    }

protected:
    void ResetControl() override { m_control->SetText(DefaultText()); }
};

} // namespace Client::LevelEditor
