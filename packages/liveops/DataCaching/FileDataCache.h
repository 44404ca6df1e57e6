#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Json/Json.h"
#include "packages/liveops/DataCaching/IDataCache.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/LiveOps/LogText.h"

namespace SolVendar::LiveOpsSdk {

// One record kept as one JSON file. Never throws: a missing, unreadable or broken file loads
// as T's default (null for a nullable record), a failed write is logged by JSON and leaves
// the previous file whole. Both operations log a line with the value's compact text (empty
// for null; tokens redacted, cut past a few KiB: LogText::Excerpt) and the path.
template <typename T>
class FileDataCache final : public IDataCache<T> {
public:
    FileDataCache(std::shared_ptr<ILiveOpsLogger> logger, std::filesystem::path fileCachePath)
        : m_logger(std::move(logger)), m_fileCachePath(std::move(fileCachePath)) {
        if (!m_logger) throw Engine::ArgumentNullError("The file cache needs a logger.");
    }

    T LoadData() override {
        T value = JSON::DeserializeFromFile<T>(m_fileCachePath, T{});
        if (m_logger->Enabled())
            m_logger->Log(fmt::format("[SVDLiveOps][Files] Load data from cache {} to {}.", TextOf(value), m_fileCachePath.string()));
        return value;
    }

    void CacheData(const T& data) override {
        if (m_logger->Enabled())
            m_logger->Log(fmt::format("[SVDLiveOps][Files] Cache data {} to {}.", TextOf(data), m_fileCachePath.string()));
        JSON::SerializeToFile(m_fileCachePath, data, *m_logger);
    }

    const std::filesystem::path& FileCachePath() const noexcept { return m_fileCachePath; }

private:
    static std::string TextOf(const T& value) {
        try {
            const Engine::Json json(value);
            return json.is_null() ? std::string() : LogText::Excerpt(Engine::DumpJson(json));
        } catch (const std::exception& error) {
            return std::string("<unwritable: ") + error.what() + ">";
        }
    }

    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::filesystem::path m_fileCachePath;
};

} // namespace SolVendar::LiveOpsSdk
