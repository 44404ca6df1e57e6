#include "tools/fakes/fileserver/FakeFileServer.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Fakes {

namespace {

// The relative file of a request path: plain segments only.
std::optional<std::filesystem::path> Relative(std::string_view path) {
    if (path.empty() || path.front() != '/') return std::nullopt;
    path.remove_prefix(1);
    std::filesystem::path relative;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        if (segment.empty() || segment == "." || segment == ".." || segment.find('\0') != std::string_view::npos)
            return std::nullopt;
        relative /= std::string(segment);
        if (slash == std::string_view::npos) return relative;
        path.remove_prefix(slash + 1);
    }
}

std::string ContentType(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".png") return "image/png";
    if (extension == ".gz") return "application/gzip";
    if (extension == ".txt") return "text/plain";
    return "application/octet-stream";
}

} // namespace

FakeFileServer::FakeFileServer(std::filesystem::path root, FakeServer::Options options)
    : m_root(std::move(root)), m_http(options) {
    m_http.Fallback([this](const RecordedRequest& request) {
        if (request.method != "GET") return Answer::Reply(405, "only GET", "text/plain");
        const std::optional<std::string> bytes = Read(request.path);
        if (!bytes) return Answer::Reply(404, "no such file", "text/plain");
        return Answer::Reply(200, *bytes, ContentType(request.path));
    });
}

std::optional<std::string> FakeFileServer::Read(std::string_view path) const {
    const std::optional<std::filesystem::path> relative = Relative(path);
    if (!relative) return std::nullopt;
    const std::filesystem::path file = m_root / *relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in && !in.eof()) return std::nullopt;
    return bytes.str();
}

void FakeFileServer::Put(std::string_view path, std::string_view bytes) const {
    const std::optional<std::filesystem::path> relative = Relative(path);
    if (!relative) throw std::invalid_argument("fake file server: not a plain path: " + std::string(path));
    const std::filesystem::path file = m_root / *relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("fake file server: cannot write " + file.string());
}

void FakeFileServer::Remove(std::string_view path) const {
    if (const auto relative = Relative(path)) {
        std::error_code error;
        std::filesystem::remove(m_root / *relative, error);
    }
}

void FakeFileServer::Trickle(std::string path, std::size_t chunkBytes, std::chrono::milliseconds interval) {
    m_http.Route("GET", path, [this, path, chunkBytes, interval](const RecordedRequest&) {
        const std::optional<std::string> bytes = Read(path);
        if (!bytes) return Answer::Reply(404, "no such file", "text/plain");
        return Answer::Trickle(200, *bytes, chunkBytes, interval, ContentType(path));
    });
}

void FakeFileServer::NeverAnswer(std::string path) { m_http.Default("GET", std::move(path), Answer::NeverReply()); }

void FakeFileServer::Redirect(std::string path, std::string location, int status) {
    m_http.Default("GET", std::move(path), Answer::Redirect(status, std::move(location)));
}

} // namespace Fakes
