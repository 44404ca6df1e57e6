#pragma once

namespace SolVendar::Ads {

class IAdBlocker {
public:
    virtual ~IAdBlocker() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

// The overlay that last woke up (AdBlocker::Instance); any failure, a missing overlay
// included, is swallowed without a line: ads still show, uncovered.
class DefaultAdBlocker final : public IAdBlocker {
public:
    void Enable() override;
    void Disable() override;
};

} // namespace SolVendar::Ads
