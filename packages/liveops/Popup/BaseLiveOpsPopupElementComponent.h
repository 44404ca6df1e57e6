#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/Core/Errors.h"
#include "engine/Scenes/Behaviour.h"
#include "packages/liveops/Popup/ILiveOpsPopupElementComponent.h"
#include "packages/liveops/Popup/PopupElementAuthoring.h"
#include "packages/liveops/Popup/PopupInteraction.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace SolVendar::LiveOpsSdk {

// The base of every element component. TManifest is the manifest record made for it, TLayout
// the value type of the layout element it takes (IElementLayout: none, any element is refused).
// - Populate sets the template's references by path (AuthoredReferences), keeps the element and
//   the interactivity, then hands the value to PopulateInternal;
//   an element of another value type throws InvalidCastError (the show fails).
// - Interact reports (the element's name, this kind) to the interactivity; before Populate it
//   logs the press and does nothing.
template <typename TManifest, typename TLayout>
class BaseLiveOpsPopupElementComponent : public Engine::Behaviour,
                                         public ILiveOpsPopupElementComponent,
                                         public PopupElementAuthoredFields {
    static_assert(std::is_base_of_v<BaseElementManifest, TManifest>);

public:
    const std::string& InternalName() const override { return AuthoredInternalName(); }
    const std::string& Description() const noexcept { return AuthoredDescription(); }

    void Populate(const ElementLayoutPtr& elementLayout, std::shared_ptr<ILayoutInteractivity> layoutInteractivity,
                  std::shared_ptr<ILiveOpsProcessDelegate> processDelegate, std::shared_ptr<ITime> time) override {
        AuthoredReferences.Resolve(*this);
        m_elementLayout = elementLayout;
        m_layoutInteractivity = std::move(layoutInteractivity);
        const TLayout* value = nullptr;
        if constexpr (!std::is_same_v<TLayout, IElementLayout>) {
            if (elementLayout)
                if (const auto* typed = As<TLayout>(*elementLayout)) value = &typed->Value;
        }
        if (!value)
            throw Engine::InvalidCastError("[SVDLiveOps][Popup] The layout element (" + InternalName() + ") of type \"" +
                                           (elementLayout ? elementLayout->Type : std::string()) +
                                           "\" does not fit the component.");
        PopulateInternal(*value, processDelegate, time);
    }

    ElementManifestPtr CreateElementManifest() const override { return CreateElementManifestInternal(); }

    virtual LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const = 0;

    const std::shared_ptr<ILayoutInteractivity>& LayoutInteractivity() const noexcept { return m_layoutInteractivity; }
    // The element of the last Populate (null before).
    const ElementLayoutPtr& PopulatedElement() const noexcept { return m_elementLayout; }

    PopupPartReferences AuthoredReferences;

    void Interact() {
        if (!m_layoutInteractivity || !m_elementLayout) {
            PopupInteraction::LogBeforePopulate(InternalName());
            return;
        }
        m_layoutInteractivity->Interact(m_elementLayout->InternalName, ElementTypeManifest());
    }

protected:
    virtual ElementManifestPtr CreateElementManifestInternal() const {
        auto manifest = std::make_shared<TManifest>();
        manifest->InternalName = InternalName();
        manifest->Description = Description();
        manifest->Type = ElementTypeManifest();
        return manifest;
    }
    virtual void PopulateInternal(const TLayout& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate,
                                  const std::shared_ptr<ITime>& time) = 0;

private:
    ElementLayoutPtr m_elementLayout;
    std::shared_ptr<ILayoutInteractivity> m_layoutInteractivity;
};

} // namespace SolVendar::LiveOpsSdk
