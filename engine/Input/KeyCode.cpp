/*
 * Translates between key codes and their two kinds of text: the input name that key queries accept
 * and the member name of the enum. The three functions scan one constant table from the top and
 * stop at the first match, so they share no changing state and can be called in any order. What
 * they return points at string literals, which stay valid for the whole run.
 */
#include "engine/Input/KeyCode.h"

#include <array>

namespace Engine {

namespace {

// One row of the table: member is spelled like the enum member, while name is the text looked up
// by KeyFromName. The two often differ, as in "LeftControl" and "left ctrl".
struct KeyEntry {
    KeyCode code;
    std::string_view member;
    std::string_view name;
};

// Each KeyCode member has one row, and a new member needs one too: without it both name functions
// return empty text and the key can't be found by name. Names must stay unique, because a lookup
// stops at the first match. That is why keypad digits are in brackets, "[1]" beside "1", and why
// the main key is "return" while the keypad one is "enter". The order of rows doesn't affect the
// result as long as codes and names are unique.
constexpr KeyEntry Keys[] = {
    {KeyCode::None, "None", ""},
    {KeyCode::Backspace, "Backspace", "backspace"},
    {KeyCode::Tab, "Tab", "tab"},
    {KeyCode::Return, "Return", "return"},
    {KeyCode::Pause, "Pause", "pause"},
    {KeyCode::Escape, "Escape", "escape"},
    {KeyCode::Space, "Space", "space"},
    {KeyCode::Quote, "Quote", "'"},
    {KeyCode::Comma, "Comma", ","},
    {KeyCode::Minus, "Minus", "-"},
    {KeyCode::Period, "Period", "."},
    {KeyCode::Slash, "Slash", "/"},
    {KeyCode::Alpha0, "Alpha0", "0"},
    {KeyCode::Alpha1, "Alpha1", "1"},
    {KeyCode::Alpha2, "Alpha2", "2"},
    {KeyCode::Alpha3, "Alpha3", "3"},
    {KeyCode::Alpha4, "Alpha4", "4"},
    {KeyCode::Alpha5, "Alpha5", "5"},
    {KeyCode::Alpha6, "Alpha6", "6"},
    {KeyCode::Alpha7, "Alpha7", "7"},
    {KeyCode::Alpha8, "Alpha8", "8"},
    {KeyCode::Alpha9, "Alpha9", "9"},
    {KeyCode::Semicolon, "Semicolon", ";"},
    {KeyCode::Equals, "Equals", "="},
    {KeyCode::LeftBracket, "LeftBracket", "["},
    {KeyCode::Backslash, "Backslash", "\\"},
    {KeyCode::RightBracket, "RightBracket", "]"},
    {KeyCode::BackQuote, "BackQuote", "`"},
    {KeyCode::A, "A", "a"},
    {KeyCode::B, "B", "b"},
    {KeyCode::C, "C", "c"},
    {KeyCode::D, "D", "d"},
    {KeyCode::E, "E", "e"},
    {KeyCode::F, "F", "f"},
    {KeyCode::G, "G", "g"},
    {KeyCode::H, "H", "h"},
    {KeyCode::I, "I", "i"},
    {KeyCode::J, "J", "j"},
    {KeyCode::K, "K", "k"},
    {KeyCode::L, "L", "l"},
    {KeyCode::M, "M", "m"},
    {KeyCode::N, "N", "n"},
    {KeyCode::O, "O", "o"},
    {KeyCode::P, "P", "p"},
    {KeyCode::Q, "Q", "q"},
    {KeyCode::R, "R", "r"},
    {KeyCode::S, "S", "s"},
    {KeyCode::T, "T", "t"},
    {KeyCode::U, "U", "u"},
    {KeyCode::V, "V", "v"},
    {KeyCode::W, "W", "w"},
    {KeyCode::X, "X", "x"},
    {KeyCode::Y, "Y", "y"},
    {KeyCode::Z, "Z", "z"},
    {KeyCode::Delete, "Delete", "delete"},
    {KeyCode::Keypad0, "Keypad0", "[0]"},
    {KeyCode::Keypad1, "Keypad1", "[1]"},
    {KeyCode::Keypad2, "Keypad2", "[2]"},
    {KeyCode::Keypad3, "Keypad3", "[3]"},
    {KeyCode::Keypad4, "Keypad4", "[4]"},
    {KeyCode::Keypad5, "Keypad5", "[5]"},
    {KeyCode::Keypad6, "Keypad6", "[6]"},
    {KeyCode::Keypad7, "Keypad7", "[7]"},
    {KeyCode::Keypad8, "Keypad8", "[8]"},
    {KeyCode::Keypad9, "Keypad9", "[9]"},
    {KeyCode::KeypadPeriod, "KeypadPeriod", "[.]"},
    {KeyCode::KeypadDivide, "KeypadDivide", "[/]"},
    {KeyCode::KeypadMultiply, "KeypadMultiply", "[*]"},
    {KeyCode::KeypadMinus, "KeypadMinus", "[-]"},
    {KeyCode::KeypadPlus, "KeypadPlus", "[+]"},
    {KeyCode::KeypadEnter, "KeypadEnter", "enter"},
    {KeyCode::KeypadEquals, "KeypadEquals", "equals"},
    {KeyCode::UpArrow, "UpArrow", "up"},
    {KeyCode::DownArrow, "DownArrow", "down"},
    {KeyCode::RightArrow, "RightArrow", "right"},
    {KeyCode::LeftArrow, "LeftArrow", "left"},
    {KeyCode::Insert, "Insert", "insert"},
    {KeyCode::Home, "Home", "home"},
    {KeyCode::End, "End", "end"},
    {KeyCode::PageUp, "PageUp", "page up"},
    {KeyCode::PageDown, "PageDown", "page down"},
    {KeyCode::F1, "F1", "f1"},
    {KeyCode::F2, "F2", "f2"},
    {KeyCode::F3, "F3", "f3"},
    {KeyCode::F4, "F4", "f4"},
    {KeyCode::F5, "F5", "f5"},
    {KeyCode::F6, "F6", "f6"},
    {KeyCode::F7, "F7", "f7"},
    {KeyCode::F8, "F8", "f8"},
    {KeyCode::F9, "F9", "f9"},
    {KeyCode::F10, "F10", "f10"},
    {KeyCode::F11, "F11", "f11"},
    {KeyCode::F12, "F12", "f12"},
    {KeyCode::F13, "F13", "f13"},
    {KeyCode::F14, "F14", "f14"},
    {KeyCode::F15, "F15", "f15"},
    {KeyCode::Numlock, "Numlock", "numlock"},
    {KeyCode::CapsLock, "CapsLock", "caps lock"},
    {KeyCode::ScrollLock, "ScrollLock", "scroll lock"},
    {KeyCode::RightShift, "RightShift", "right shift"},
    {KeyCode::LeftShift, "LeftShift", "left shift"},
    {KeyCode::RightControl, "RightControl", "right ctrl"},
    {KeyCode::LeftControl, "LeftControl", "left ctrl"},
    {KeyCode::RightAlt, "RightAlt", "right alt"},
    {KeyCode::LeftAlt, "LeftAlt", "left alt"},
    {KeyCode::RightCommand, "RightCommand", "right cmd"},
    {KeyCode::LeftCommand, "LeftCommand", "left cmd"},
    {KeyCode::Mouse0, "Mouse0", "mouse 0"},
    {KeyCode::Mouse1, "Mouse1", "mouse 1"},
    {KeyCode::Mouse2, "Mouse2", "mouse 2"},
    {KeyCode::Mouse3, "Mouse3", "mouse 3"},
    {KeyCode::Mouse4, "Mouse4", "mouse 4"},
    {KeyCode::Mouse5, "Mouse5", "mouse 5"},
    {KeyCode::Mouse6, "Mouse6", "mouse 6"},
};

} // namespace

// The empty result has two meanings: None, whose row has an empty name, and a code with no row,
// such as 1. KeyCodeName tells them apart, giving "None" for the first and empty text for the
// second.
std::string_view KeyName(KeyCode key) noexcept {
    for (const KeyEntry& entry : Keys)
        if (entry.code == key) return entry.name;
    return {};
}

// The reverse of KeyName for keys other than None. The match is exact: "a" gives A, but "A" and
// "LeftShift" give nothing, since upper case and member names aren't input names.
std::optional<KeyCode> KeyFromName(std::string_view name) noexcept {
    // Without this test the empty name would match the row of None and come back as a found key.
    if (name.empty()) return std::nullopt;
    for (const KeyEntry& entry : Keys)
        if (entry.name == name) return entry.code;
    return std::nullopt;
}

// Works for None as well, unlike KeyName, so the text is empty only for a code that has no row,
// for example a number cast to KeyCode.
std::string_view KeyCodeName(KeyCode key) noexcept {
    for (const KeyEntry& entry : Keys)
        if (entry.code == key) return entry.member;
    return {};
}

} // namespace Engine
