/*
 * Keeps one counter reference per scene name in a small list searched from the front, and binds
 * that list's owner as a single instance.
 */
#include "game/Sources/Runtime/Activities/Lobby/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"

#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

void SoftCurrencyCounterViewStateContainer::AddView(const std::string& sceneName,
                                                    Engine::Ref<SoftCurrencyCounterViewState> viewState) {
    for (auto& [name, view] : m_views) {
        if (name != sceneName) continue;
        // Replaced in place, which keeps names unique and the order of first registration.
        view = std::move(viewState);
        return;
    }
    m_views.emplace_back(sceneName, std::move(viewState));
}

Engine::Ref<SoftCurrencyCounterViewState> SoftCurrencyCounterViewStateContainer::Find(const std::string& sceneName) const {
    // The first match settles it, as AddView keeps names unique. A reference that tests false is
    // returned as a plain empty one.
    for (const auto& [name, view] : m_views)
        if (name == sceneName) return view ? view : Engine::Ref<SoftCurrencyCounterViewState>();
    return {};
}

std::vector<Engine::Ref<SoftCurrencyCounterViewState>> SoftCurrencyCounterViewStateContainer::Views() const {
    std::vector<Engine::Ref<SoftCurrencyCounterViewState>> views;
    // Entries of unloaded scenes stay in the list and are only left out of the result.
    for (const auto& entry : m_views)
        if (entry.second) views.push_back(entry.second);
    return views;
}

void SoftCurrencyInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<SoftCurrencyCounterViewStateContainer>().AsSingle();
}

} // namespace Client::Runtime
