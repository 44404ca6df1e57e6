/*
 * Holds the counters in a vector of name and reference pairs and acts as a single counter over
 * them. Reads go through First and writes through Views, and both skip references that have gone
 * dead, so nothing has to unregister.
 */
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"

#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

void SoftCurrencyCounterViewStateContainer::AddView(const std::string& sceneName,
                                                    Engine::Ref<SoftCurrencyCounterViewState> viewState) {
    // A linear search over a vector keeps registration order, on which First relies; a map sorted
    // by name would change which counter is read.
    for (auto& [name, view] : m_views) {
        if (name != sceneName) continue;
        view = std::move(viewState);
        return;
    }
    m_views.emplace_back(sceneName, std::move(viewState));
}

Engine::Ref<SoftCurrencyCounterViewState> SoftCurrencyCounterViewStateContainer::Find(const std::string& sceneName) const {
    for (const auto& [name, view] : m_views)
        if (name == sceneName) return view ? view : Engine::Ref<SoftCurrencyCounterViewState>();
    return {};
}

std::vector<Engine::Ref<SoftCurrencyCounterViewState>> SoftCurrencyCounterViewStateContainer::Views() const {
    std::vector<Engine::Ref<SoftCurrencyCounterViewState>> views;
    // Dead entries are left out of the result but stay in m_views, so their names keep their
    // places.
    for (const auto& entry : m_views)
        if (entry.second) views.push_back(entry.second);
    return views;
}

Engine::Ref<SoftCurrencyCounterViewState> SoftCurrencyCounterViewStateContainer::First() const {
    for (const auto& entry : m_views)
        if (entry.second) return entry.second;
    return {};
}

int SoftCurrencyCounterViewStateContainer::Value() const {
    const auto first = First();
    return first ? first->Value() : 0;
}

void SoftCurrencyCounterViewStateContainer::SetValue(int value) {
    // Views returns its own list, so a counter registered during a write does not disturb this
    // loop.
    for (const auto& view : Views()) view->SetValue(value);
}

Engine::Vector3 SoftCurrencyCounterViewStateContainer::WorldPosition() const {
    const auto first = First();
    return first ? first->WorldPosition() : Engine::Vector3{0.0f, 0.0f, 0.0f};
}

void SoftCurrencyInstaller::InstallBindings(Engine::DiContainer& container) {
    // One instance is bound under both types, so the counters scenes add through the class are the
    // ones trees write to through the interface.
    container.Bind<SoftCurrencyCounterViewStateContainer, ISoftCurrencyCounterViewState>()
        .To<SoftCurrencyCounterViewStateContainer>()
        .AsSingle();
}

} // namespace Client::Runtime
