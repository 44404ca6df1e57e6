#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/fakes/harness/FakeServer.h"

namespace Fakes {

// A file host on a loopback harness: GET "/<relative path>" answers the bytes of that file
// under the root folder as stored (a ".gz" file is its gzip bytes, with no Content-Encoding,
// as a static host serves an archive), 404 for a missing file, a folder, or a path with an
// empty, "." or ".." segment. Scripted answers and routes of the harness (Http()) come first,
// so a test can trickle, hold or redirect one path; Count tells the requests per path.
class FakeFileServer final {
public:
    explicit FakeFileServer(std::filesystem::path root, FakeServer::Options options = {});

    void Start() { m_http.Start(); }
    void Stop() { m_http.Stop(); }
    std::string BaseUrl() const { return m_http.BaseUrl(); }
    std::string Url(std::string_view path) const { return m_http.Url(path); } // path with its leading "/"
    FakeServer& Http() noexcept { return m_http; }
    const std::filesystem::path& Root() const noexcept { return m_root; }

    // Writes `bytes` to the file of `path` (folders made), served from then on.
    void Put(std::string_view path, std::string_view bytes) const;
    void Remove(std::string_view path) const;

    // Every later GET of `path` answers its file in pieces of
    // `chunkBytes`, each after `interval`.
    void Trickle(std::string path, std::size_t chunkBytes, std::chrono::milliseconds interval);
    // Every later GET of `path` is held without an answer until Stop.
    void NeverAnswer(std::string path);
    // Every later GET of `path` answers 302 to `location` (a scheme other than http and
    // https, say "ftp://127.0.0.1/file").
    void Redirect(std::string path, std::string location, int status = 302);

    std::size_t Count(std::string_view path) const { return m_http.Count(path); }

    // The file's bytes for a request path; none outside the root or when there is no file.
    std::optional<std::string> Read(std::string_view path) const;

private:
    std::filesystem::path m_root;
    FakeServer m_http;
};

} // namespace Fakes
