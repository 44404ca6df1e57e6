#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetBundleCache.h"
#include "engine/Assets/Hash128.h"
#include "engine/Net/WebClient.h"
#include "engine/Net/WebRequest.h"

namespace Engine {

class AssetBundle;

// One GET of a bundle file over a WebClient, polled for IsDone once per frame.
// - Without a cache the bytes are downloaded every time.
// - Through a cache (name and hash): an entry already stored is served at once, without
//   network; otherwise the download must hash to `hash` (else the request ends as a
//   ConnectionError, "the downloaded bundle does not match its hash", and nothing is stored)
//   and is stored under name and hash. A non-zero `crc` must also be the download's CRC-32
//   (else a ConnectionError, "the downloaded bundle does not match its CRC", nothing stored).
//   A name the cache refuses or a zero hash ends the request as a ConnectionError without
//   any connection.
// - An answer is at most AssetBundle::MaxFileBytes; the limits are WebRequestLimits' until
//   SetTimeout or SetLimits changes them.
// - Result, ResponseCode and Error as the web request gave them (a cached answer: Success, 0).
// - GetAssetBundle loads the bundle from the bytes on first use and hands out the same one
//   while it stays loaded; null for a failed request or bytes that are no bundle (logged).
// Main thread only. The client must outlive a request that was sent.
class AssetBundleWebRequest final : public std::enable_shared_from_this<AssetBundleWebRequest> {
public:
    static std::shared_ptr<AssetBundleWebRequest> Get(WebClient& web, std::string url);
    static std::shared_ptr<AssetBundleWebRequest> Get(WebClient& web, std::string url, AssetBundleCache cache, std::string name,
                                                      Hash128 hash, std::uint32_t crc = 0);

    // The whole request's time limit (the connection's too, when shorter).
    void SetTimeout(std::chrono::milliseconds timeout);
    void SetLimits(const WebRequestLimits& limits) { m_limits = limits; }
    const WebRequestLimits& Limits() const noexcept { return m_limits; }
    void SendWebRequest();

    bool IsDone() const noexcept { return m_done; }
    WebResult Result() const noexcept { return m_result; }
    std::int64_t ResponseCode() const noexcept { return m_responseCode; }
    const std::string& Error() const noexcept { return m_error; }
    const std::string& Url() const noexcept { return m_url; }
    bool FromCache() const noexcept { return m_fromCache; }
    // The share of the answer received, 0 to 1: 0 before the length is known, 1 once done.
    float DownloadProgress() const;
    std::shared_ptr<AssetBundle> GetAssetBundle();

    struct Private;
    AssetBundleWebRequest(Private, WebClient& web, std::string url);

private:
    static WebRequestLimits BundleLimits();
    void Finish(WebResponse response);
    void Fail(std::string error, std::int64_t code = 0);

    WebClient& m_web;
    std::string m_url;
    std::optional<AssetBundleCache> m_cache;
    std::string m_name;
    Hash128 m_hash;
    std::uint32_t m_crc = 0;
    WebRequestLimits m_limits = BundleLimits();
    WebRequestId m_id = 0;
    bool m_sent = false;
    bool m_done = false;
    bool m_fromCache = false;
    WebResult m_result = WebResult::InProgress;
    std::int64_t m_responseCode = 0;
    std::string m_error;
    std::vector<std::uint8_t> m_bytes;
    std::shared_ptr<AssetBundle> m_bundle;
};

} // namespace Engine
