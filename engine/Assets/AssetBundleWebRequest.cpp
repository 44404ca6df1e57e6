#include "engine/Assets/AssetBundleWebRequest.h"

#include <algorithm>

#include "engine/Assets/AssetBundle.h"
#include "engine/Core/Errors.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Net/WebClient.h"

namespace Engine {

struct AssetBundleWebRequest::Private {};

AssetBundleWebRequest::AssetBundleWebRequest(Private, WebClient& web, std::string url) : m_web(web), m_url(std::move(url)) {}

std::shared_ptr<AssetBundleWebRequest> AssetBundleWebRequest::Get(WebClient& web, std::string url) {
    return std::make_shared<AssetBundleWebRequest>(Private{}, web, std::move(url));
}

std::shared_ptr<AssetBundleWebRequest> AssetBundleWebRequest::Get(WebClient& web, std::string url, AssetBundleCache cache,
                                                                  std::string name, Hash128 hash, std::uint32_t crc) {
    auto request = Get(web, std::move(url));
    request->m_cache = std::move(cache);
    request->m_name = std::move(name);
    request->m_hash = hash;
    request->m_crc = crc;
    return request;
}

WebRequestLimits AssetBundleWebRequest::BundleLimits() {
    WebRequestLimits limits;
    limits.maxAnswerBytes = static_cast<std::size_t>(AssetBundle::MaxFileBytes);
    return limits;
}

float AssetBundleWebRequest::DownloadProgress() const {
    if (m_done) return 1.0f;
    if (!m_sent || m_id == 0) return 0.0f;
    return m_web.DownloadProgress(m_id).value_or(0.0f);
}

void AssetBundleWebRequest::SetTimeout(std::chrono::milliseconds timeout) {
    m_limits.totalTimeout = timeout;
    m_limits.connectTimeout = std::min(m_limits.connectTimeout, timeout);
}

void AssetBundleWebRequest::SendWebRequest() {
    if (m_sent) throw InvalidOperationError("The bundle request '" + m_url + "' has been sent already.");
    m_sent = true;
    if (m_cache) {
        if (!AssetBundleCache::IsValidName(m_name) || m_hash.IsZero()) {
            Fail("the bundle name or hash cannot name a cache entry");
            return;
        }
        if (auto cached = m_cache->Load(m_name, m_hash)) {
            m_bytes = std::move(*cached);
            m_fromCache = true;
            m_result = WebResult::Success;
            m_done = true;
            return;
        }
    }
    WebRequest request;
    request.url = m_url;
    request.limits = m_limits;
    std::weak_ptr<AssetBundleWebRequest> self = weak_from_this();
    m_id = m_web.Send(std::move(request), [self](WebResponse response) {
        if (const auto request = self.lock()) request->Finish(std::move(response));
    });
}

void AssetBundleWebRequest::Finish(WebResponse response) {
    m_responseCode = response.responseCode;
    if (response.result != WebResult::Success) {
        m_result = response.result;
        m_error = response.error.empty() ? std::string(ToString(response.result)) : response.error;
        m_done = true;
        return;
    }
    m_bytes.assign(response.body.begin(), response.body.end());
    if (m_cache) {
        if (Hash128::Of(m_bytes) != m_hash) {
            m_bytes.clear();
            Fail("the downloaded bundle does not match its hash", response.responseCode);
            return;
        }
        if (m_crc != 0 && Crypto::Crc32(response.body) != m_crc) {
            m_bytes.clear();
            Fail("the downloaded bundle does not match its CRC", response.responseCode);
            return;
        }
        m_cache->Store(m_name, m_hash, m_bytes);
    }
    m_result = WebResult::Success;
    m_done = true;
}

void AssetBundleWebRequest::Fail(std::string error, std::int64_t code) {
    m_result = WebResult::ConnectionError;
    m_responseCode = code;
    m_error = std::move(error);
    m_done = true;
}

std::shared_ptr<AssetBundle> AssetBundleWebRequest::GetAssetBundle() {
    if (m_bundle && m_bundle->IsLoaded()) return m_bundle;
    if (m_result != WebResult::Success) return nullptr;
    m_bundle = AssetBundle::LoadFromMemory(m_bytes, m_url);
    return m_bundle;
}

} // namespace Engine
