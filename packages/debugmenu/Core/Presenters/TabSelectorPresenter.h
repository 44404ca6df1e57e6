#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ui/TextDropdown.h"
#include "packages/debugmenu/Core/Presenters/PresenterConnection.h"
#include "packages/debugmenu/Core/Presenters/TargetPresenter.h"

namespace Velostra::DebugMenu {

// No tab list and index 0 is the default: nothing bound.
struct TabSelectorArgs {
    TabSelectorArgs() = default;
    TabSelectorArgs(std::vector<std::string> tabs, int selectedTab) : Tabs(std::move(tabs)), SelectedTab(selectedTab) {}
    std::optional<std::vector<std::string>> Tabs;
    int SelectedTab = 0;
    bool IsDefault() const noexcept { return !Tabs && SelectedTab == 0; }
};

// The tab dropdown: one option per tab name, the selected tab chosen; picking an option
// raises TabSelectedEvent with its name and index.
class TabSelectorPresenter final : public TargetPresenter<TabSelectorArgs> {
public:
    using Args = TabSelectorArgs;

    Engine::Ref<Engine::TextDropdown> m_dropdown;

    Engine::UiEvent<const std::string&, int>& TabSelectedEvent() noexcept { return m_tabSelectedEvent; }

    void Show(Args args) override;
    void OnDropdownValueChangedHandler(int index);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<TabSelectorPresenter>(*this); }

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::UiEvent<const std::string&, int> m_tabSelectedEvent;
    PresenterConnection m_dropdownChanged;
};

} // namespace Velostra::DebugMenu
