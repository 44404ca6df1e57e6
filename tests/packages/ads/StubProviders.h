/*
 * Supplies the smallest provider and factory for tests that need ads to exist but not to act. The
 * factory passes on a provider that the test made, so the test can keep a pointer to the very
 * object the ads code uses.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "packages/ads/Providers/AdProvider.h"
#include "packages/ads/Providers/IAdProviderFactory.h"

namespace SolVendar::Ads::Testing {

// A provider that does nothing, under the name given.
class StubProvider : public AdProvider {
public:
    explicit StubProvider(std::string name = "stub") : m_name(std::move(name)) {}
    std::string Name() const override { return m_name; }
    void RequestInterstitial(const std::string&, float, const IAdUnitSettings&) override {}
    // The completion is dropped without being run, here and in ShowRewardedVideo, so a caller that
    // waits for the end of a show is not told of it.
    void ShowInterstitial(const std::string&, std::function<void()>) override {}
    void CheckIfInterstitialExpired(const std::string&, IAdUnit&) override {}
    void RequestRewardedVideo(const std::string&, float, const IAdUnitSettings&) override {}
    void ShowRewardedVideo(const std::string&, std::function<void(bool)>) override {}
    void CheckIfRewardedVideoExpired(const std::string&, IAdUnit&) override {}
    void ShowBanner(BannerPosition, float) override {}
    void HideBanner() override {}

private:
    std::string m_name;
};

// Hands out the one provider the test keeps.
class OneProviderFactory final : public IAdProviderFactory {
public:
    explicit OneProviderFactory(std::shared_ptr<AdProvider> provider) : m_provider(std::move(provider)) {}
    // Every call returns the same shared object, so state set on it carries over from one Create
    // to the next.
    std::shared_ptr<AdProvider> Create() override { return m_provider; }

private:
    std::shared_ptr<AdProvider> m_provider;
};

} // namespace SolVendar::Ads::Testing
