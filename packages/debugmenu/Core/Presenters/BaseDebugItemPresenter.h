/*
 * Binds a row to one item at a time and pushes the item's state into it. Show fills the row
 * through the same handlers that the item's events call later, so the first fill and later updates
 * take one path. Detach runs at the start of both Show and Hide, which keeps the three connections
 * tied to the item currently bound.
 */
#pragma once

#include <memory>

#include "engine/Core/Log.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/debugmenu/Core/Items/IDebugItem.h"
#include "packages/debugmenu/Core/Presenters/PinPresenter.h"
#include "packages/debugmenu/Core/Presenters/PresenterConnection.h"
#include "packages/debugmenu/Core/Presenters/TargetPresenter.h"

namespace Velostra::DebugMenu {

// An item row: name, optional description and pin toggle. Show fills them, shows the content
// as the item's ShouldShow says and follows the item's name, description and should-show
// events; an item that should not show stays bound with its content hidden.
template <typename TItem>
class BaseDebugItemPresenter : public TargetPresenter<std::shared_ptr<TItem>> {
public:
    Engine::Ref<Engine::TextLabel> m_nameText;
    Engine::Ref<Engine::TextLabel> m_descriptionText;
    Engine::Ref<PinPresenter> m_pinViewer;

    void Show(std::shared_ptr<TItem> item) override {
        // The old item's connections go before the new binding, so its events cannot write into a
        // row that now shows another item; a null item then leaves the row with no connections.
        Detach();
        TargetPresenter<std::shared_ptr<TItem>>::Show(std::move(item));
        // The argument has been moved from, so the item is read back through Target.
        const auto& target = this->Target();
        if (!target) return;
        // The cast gives null for an item that is not IPinnable, and the pin presenter is shown
        // with that null.
        if (m_pinViewer) m_pinViewer->Show(std::dynamic_pointer_cast<IPinnable>(target));
        OnNameChangedEventHandler(target->Name());
        OnDescriptionChangedEventHandler(target->Description());
        // Comes after the base Show so that the item's own answer has the last word on visibility.
        this->ShowContent(target->ShouldShow());
        Engine::Ref<BaseDebugItemPresenter> self(this);
        m_nameChanged = target->NameChangedEvent().Connect([self](const std::string& name) {
            if (self) self->OnNameChangedEventHandler(name);
        });
        m_descriptionChanged = target->DescriptionChangedEvent().Connect([self](const std::string& text) {
            if (self) self->OnDescriptionChangedEventHandler(text);
        });
        m_shouldShowChanged = target->ShouldShowChangedEvent().Connect([self](bool shouldShow) {
            if (self) self->OnShouldShowChangedEventHandler(shouldShow);
        });
    }
    void Hide(bool actuallyHide = true) override {
        Detach();
        TargetPresenter<std::shared_ptr<TItem>>::Hide(actuallyHide);
    }

    void OnNameChangedEventHandler(const std::string& newName) {
        if (m_nameText) m_nameText->SetText(newName);
    }
    void OnDescriptionChangedEventHandler(const std::string& newDescription) {
        if (m_descriptionText) m_descriptionText->SetText(newDescription);
    }
    void OnShouldShowChangedEventHandler(bool shouldShow) { this->ShowContent(shouldShow); }

protected:
    void Awake() override {
        // Only logged: the name handler skips a null label, so the other parts of the row still
        // work.
        if (!m_nameText) Engine::Log::Error("BaseDebugItemViewer: invalid value of the NameText");
        TargetPresenter<std::shared_ptr<TItem>>::Awake();
    }
    // A derived row with references of its own has to call this version too, or these three are
    // not remapped.
    void RemapReferences(const Engine::CloneMap& map) override {
        TargetPresenter<std::shared_ptr<TItem>>::RemapReferences(map);
        map.Remap(m_nameText);
        map.Remap(m_descriptionText);
        map.Remap(m_pinViewer);
    }

private:
    void Detach() {
        m_nameChanged.Disconnect();
        m_descriptionChanged.Disconnect();
        m_shouldShowChanged.Disconnect();
    }

    PresenterConnection m_nameChanged;
    PresenterConnection m_descriptionChanged;
    PresenterConnection m_shouldShowChanged;
};

} // namespace Velostra::DebugMenu
