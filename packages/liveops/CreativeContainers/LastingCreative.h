#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "packages/liveops/Expiration/IExpirable.h"
#include "packages/liveops/Network/Data/LastingCreativeModel.h"
#include "packages/liveops/Popup/Creative.h"

namespace SolVendar::LiveOpsSdk {

// An offer that stays in the lobby: its popup, lobby icon and optional shop creative, each
// set when its download is done.
// - IsLoaded: creative and icon set, and the shop creative when the model names one.
// - IsEnded: each of those parts is set or failed (its creative could not be made).
// - TriggerIconClick raises CreativeDisplayRequested; SetExpired marks it and raises Expired.
// - As an expirable: ValidTo is the model's end or the zero date; Closed follows the closes
//   of its creative, icon and shop creative.
class LastingCreative final : public IExpirable {
public:
    explicit LastingCreative(std::shared_ptr<const LastingCreativeModel> lastingCreativeModel);

    const LastingCreativeModel& Model() const noexcept { return *m_model; }
    std::int64_t Id() const noexcept { return m_model->Id; }
    std::uint32_t VariantId() const noexcept { return m_model->VariantId; }
    const std::string& ConfigRef() const noexcept { return m_model->ConfigRef; }
    LiveOpsSdk::LobbyPosition LobbyPosition() const noexcept { return m_model->LobbyPosition; }
    const std::optional<Engine::DateTime>& ModelValidTo() const noexcept { return m_model->ValidTo; }

    const std::shared_ptr<LiveOpsSdk::Creative>& Creative() const noexcept { return m_creative; }
    const std::shared_ptr<LiveOpsSdk::Creative>& Icon() const noexcept { return m_icon; }
    const std::shared_ptr<LiveOpsSdk::Creative>& ShopCreative() const noexcept { return m_shopCreative; }
    void SetCreative(std::shared_ptr<LiveOpsSdk::Creative> creative) { m_creative = std::move(creative); }
    void SetIcon(std::shared_ptr<LiveOpsSdk::Creative> icon) { m_icon = std::move(icon); }
    void SetShopCreative(std::shared_ptr<LiveOpsSdk::Creative> shopCreative) { m_shopCreative = std::move(shopCreative); }

    bool IsLoaded() const noexcept;
    bool IsEnded() const noexcept;
    // Marks the part made from `model` (that very object) as failed; false when none is.
    bool SetFailed(const CreativeModel& model) noexcept;
    bool IsExpired() const noexcept { return m_isExpired; }
    void TriggerIconClick() { CreativeDisplayRequested.Invoke(*this); }

    // Whether `creative` is one of its three.
    bool Holds(const LiveOpsSdk::Creative& creative) const noexcept;

    Engine::DateTime ValidTo() const override;
    std::vector<Engine::Connection> Closed(std::function<void()> handler) override;
    void SetExpired() override;
    std::string ToString() const override;

    Engine::Event<LastingCreative&> CreativeDisplayRequested;
    Engine::Event<LastingCreative&> Expired;

private:
    std::shared_ptr<const LastingCreativeModel> m_model;
    std::shared_ptr<LiveOpsSdk::Creative> m_creative;
    std::shared_ptr<LiveOpsSdk::Creative> m_icon;
    std::shared_ptr<LiveOpsSdk::Creative> m_shopCreative;
    bool m_isExpired = false;
    bool m_creativeFailed = false;
    bool m_iconFailed = false;
    bool m_shopCreativeFailed = false;
};

// Lasting-creative ids are unsigned, creative ids signed: a negative creative id matches none.
inline bool SameLastingCreativeId(std::int64_t lastingCreativeId, std::int64_t creativeId) noexcept {
    return creativeId >= 0 && lastingCreativeId >= 0 && lastingCreativeId == creativeId;
}

} // namespace SolVendar::LiveOpsSdk
