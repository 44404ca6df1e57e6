/*
 * Tracks the parts of one lasting creative: the main creative, its icon and, if the model asks for
 * one, a shop creative. Each part either arrives or is marked failed through SetFailed. IsLoaded
 * needs the required parts present, while IsEnded also accepts failures, so a creative with a
 * failed icon can be ended but not loaded.
 */
#include "packages/liveops/CreativeContainers/LastingCreative.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

LastingCreative::LastingCreative(std::shared_ptr<const LastingCreativeModel> lastingCreativeModel)
    : m_model(std::move(lastingCreativeModel)) {
    if (!m_model) throw Engine::ArgumentNullError("A lasting creative needs its model.");
}

bool LastingCreative::IsLoaded() const noexcept {
    return m_creative && m_icon && (!m_model->ShopCreativeModel || m_shopCreative);
}

bool LastingCreative::IsEnded() const noexcept {
    return (m_creative || m_creativeFailed) && (m_icon || m_iconFailed) &&
           (!m_model->ShopCreativeModel || m_shopCreative || m_shopCreativeFailed);
}

// Compares addresses, not ids: the argument must be the very object inside m_model, and a copy
// returns false. The assignments double as the return value true.
bool LastingCreative::SetFailed(const CreativeModel& model) noexcept {
    if (&model == &m_model->CreativeModel) return m_creativeFailed = true;
    if (&model == &m_model->IconCreativeModel) return m_iconFailed = true;
    if (m_model->ShopCreativeModel && &model == &*m_model->ShopCreativeModel) return m_shopCreativeFailed = true;
    return false;
}

bool LastingCreative::Holds(const LiveOpsSdk::Creative& creative) const noexcept {
    return m_creative.get() == &creative || m_icon.get() == &creative || m_shopCreative.get() == &creative;
}

Engine::DateTime LastingCreative::ValidTo() const { return m_model->ValidTo.value_or(Engine::DateTime::MinValue()); }

std::vector<Engine::Connection> LastingCreative::Closed(std::function<void()> handler) {
    std::vector<Engine::Connection> connections;
    // Connects to the parts present now; one that arrives later is not covered by this call.
    for (const auto* creative : {&m_creative, &m_icon, &m_shopCreative})
        if (*creative) connections.push_back((*creative)->Closed.Connect([handler](LiveOpsSdk::Creative&) { handler(); }));
    return connections;
}

void LastingCreative::SetExpired() {
    // Set before the event so that handlers already see the expired state.
    m_isExpired = true;
    Expired.Invoke(*this);
}

std::string LastingCreative::ToString() const { return "LastingCreative " + std::to_string(m_model->Id); }

} // namespace SolVendar::LiveOpsSdk
