/*
 * Defines the load and store pair that file-backed caches implement for one value.
 */
#pragma once

namespace SolVendar::LiveOpsSdk {

template <typename T>
class IDataCache {
public:
    virtual ~IDataCache() = default;
    virtual T LoadData() = 0;
    virtual void CacheData(const T& data) = 0;
};

} // namespace SolVendar::LiveOpsSdk
