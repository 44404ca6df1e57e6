#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "tools/fakes/fileserver/FakeFileServer.h"

namespace Fakes {

// A loopback host of remote configuration files on the fake file server: files published
// by path (a ".gz" path serves the bytes given, which the caller gzips), GET and HEAD
// answered from them, and per path a scripted status, a delay, a stall that never answers,
// or a connection closed mid-body. Count tells the GET and HEAD requests per path.
// InitCallResponse builds the init-call answer whose "configs" point at the published paths.
class ConfigurationHost final {
public:
    explicit ConfigurationHost(std::filesystem::path root);

    void Start() { m_files.Start(); }
    void Stop() { m_files.Stop(); }
    std::string Url(std::string_view path) const { return m_files.Url(path); }
    FakeFileServer& Files() noexcept { return m_files; }

    void Publish(std::string_view path, std::string_view body) const { m_files.Put(path, body); }
    void Unpublish(std::string_view path) const { m_files.Remove(path); }

    // Every later GET of `path` answers `status` with `body`.
    void Respond(std::string path, int status, std::string body = {});
    // Every later GET of `path` answers its file after `delay`.
    void Delay(std::string path, std::chrono::milliseconds delay);
    // Every later GET of `path` is held without an answer until Stop.
    void Stall(std::string path) { m_files.NeverAnswer(std::move(path)); }
    // Every later GET of `path` sends the first `sentBytes` of its file, announcing all of it,
    // and closes the connection.
    void CutShort(std::string path, std::size_t sentBytes);

    std::size_t Count(std::string_view path) const { return m_files.Count(path); }

    // {"token": ..., "configs": {key: {"url": <Url(path)>}}, "settings": <settings>} as text;
    // `settingsJson` is a JSON object text ("{}" for none).
    std::string InitCallResponse(const std::map<std::string, std::string>& keyToPath,
                                 std::string_view settingsJson = "{}") const;

private:
    FakeFileServer m_files;
};

} // namespace Fakes
