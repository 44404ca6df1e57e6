#pragma once

#include <string>
#include <vector>

namespace Client::Runtime {

// A bundle build's validation report; only Errors is ever filled.
struct AssetInfo {
    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
    std::vector<std::string> Descriptions;
};

// An asset that reports on itself for the bundle build; the running game never asks.
class IAssetBundleReportFullInfo {
public:
    virtual ~IAssetBundleReportFullInfo() = default;
    virtual AssetInfo GetAssetInfo() const = 0;
    virtual AssetInfo Info() const = 0;
    virtual bool IsValid() const = 0;
};

} // namespace Client::Runtime
