#pragma once

#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/TypeName.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"

namespace Client::Runtime {

// Copies a card template through a scene's container, so the copy's components receive their
// bindings before they wake, and returns the copy's view. The copy lies at the root of the
// active scene, as active as the template. A missing or destroyed template, or a copy without
// its view, is an InvalidOperationError.
template <typename TView>
class CardTemplateFactory {
public:
    CardTemplateFactory(Engine::DiContainer& container, Engine::Ref<TView> cardTemplate)
        : m_container(&container), m_template(std::move(cardTemplate)) {}

    Engine::Ref<TView> MakeCard() const {
        if (!m_template)
            throw Engine::InvalidOperationError("No card template for " + Engine::TypeNameOf<TView>() + " cards.");
        Engine::GameObject& copy = m_container->InstantiatePrefab(m_template->GetGameObject());
        Engine::Ref<TView> view = copy.GetComponent<TView>();
        if (!view) throw Engine::InvalidOperationError("The card copy '" + copy.Name() + "' has no " + Engine::TypeNameOf<TView>() + ".");
        return view;
    }

    const Engine::Ref<TView>& Template() const noexcept { return m_template; }

private:
    // The installing scene's context, which outlives the single instance it binds.
    Engine::DiContainer* m_container;
    Engine::Ref<TView> m_template;
};

} // namespace Client::Runtime
