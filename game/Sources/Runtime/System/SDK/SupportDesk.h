#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"

namespace Client::Runtime {

// The support desk's main component: its object exists while the desk's screens are open.
class SupportDeskView final : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SupportDeskView>(*this); }
};

// The support desk. OpenSupport returns at once; the desk then opens its new-request screen.
class ISupportDesk {
public:
    virtual ~ISupportDesk() = default;
    virtual void OpenSupport() = 0;
};

// The support-desk wrapper's OpenSupport. Without an SDK set, the desktop stand-in
// (SupportDeskSdkStandIn) is the SDK.
class ZendeskSupportDesk final : public ISupportDesk {
public:
    void OpenSupport() override;
};

} // namespace Client::Runtime
