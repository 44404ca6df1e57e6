/*
 * Settles an item's texts once, at construction, and composes its id from the member on each call.
 */
#include "packages/debugmenu/Core/Items/BaseDebugItem.h"

#include "engine/Core/Errors.h"

namespace Velostra::DebugMenu {

namespace {

// Byte count of a UTF-8 character, told from its lead byte: 0xC3 gives 2, 0xE2 gives 3. It keeps
// ShortNameOf from cutting a character in half.
std::size_t Utf8Length(unsigned char lead) noexcept {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string ShortNameOf(const std::string& name, std::string given) {
    if (!given.empty() || name.empty()) return given;
    std::string capitals;
    for (char c : name)
        if (c >= 'A' && c <= 'Z') capitals += c;
    if (!capitals.empty()) return capitals;
    return name.substr(0, Utf8Length(static_cast<unsigned char>(name[0])));
}

} // namespace

// ShortNameOf reads m_name, not the moved-from name; this relies on m_name being declared before
// m_shortName.
BaseDebugItem::BaseDebugItem(std::string name, std::string description, std::string shortName, MemberPtr member)
    : m_name(std::move(name)), m_shortName(ShortNameOf(m_name, std::move(shortName))),
      m_description(std::move(description)), m_memberInfo(std::move(member)) {}

std::string BaseDebugItem::Id() const {
    if (!m_memberInfo) throw Engine::InvalidOperationError("Failed get Id due to invalid MemberInfo.");
    // Without a declaring type the id is the bare member name, with no leading dot.
    if (m_memberInfo->DeclaringType.empty()) return m_memberInfo->Name;
    return m_memberInfo->DeclaringType + "." + m_memberInfo->Name;
}

} // namespace Velostra::DebugMenu
