#pragma once

#include <string>

#include "packages/debugmenu/Core/Items/IDebugItem.h"
#include "packages/debugmenu/Core/Members/MemberInfo.h"

namespace Velostra::DebugMenu {

// An item over one declared member.
// - Id: "{declaring type}.{member}"; InvalidOperationError without a member.
// - ShortName: the given one when not empty; else the name's upper-case letters ("Player
//   Level" gives "PL"), or its first character when it has none ("lives" gives "l"); an empty
//   name leaves it as given.
// - The three change events are never raised here; ShouldShow is always true.
class BaseDebugItem : public virtual IDebugItem {
public:
    BaseDebugItem(std::string name, std::string description, std::string shortName, MemberPtr member);

    Engine::Event<const std::string&>& NameChangedEvent() override { return m_nameChangedEvent; }
    Engine::Event<const std::string&>& DescriptionChangedEvent() override { return m_descriptionChangedEvent; }
    Engine::Event<bool>& ShouldShowChangedEvent() override { return m_shouldShowChangedEvent; }
    std::string Id() const override;
    std::string Name() const override { return m_name; }
    std::string ShortName() const override { return m_shortName; }
    std::string Description() const override { return m_description; }
    bool ShouldShow() const override { return true; }

    const MemberPtr& Member() const noexcept { return m_memberInfo; }

protected:
    std::string m_name;
    std::string m_shortName;
    std::string m_description;
    MemberPtr m_memberInfo;

private:
    Engine::Event<const std::string&> m_nameChangedEvent;
    Engine::Event<const std::string&> m_descriptionChangedEvent;
    Engine::Event<bool> m_shouldShowChangedEvent;
};

} // namespace Velostra::DebugMenu
