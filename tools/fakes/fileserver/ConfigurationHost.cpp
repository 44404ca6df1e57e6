/*
 * Serves files over HTTP from a fake file server and lets a test spoil the answers for chosen
 * paths. The constructor installs the normal answer as the fallback, and the other methods
 * register answers for GET on one path. Delay and CutShort read the file when a request arrives,
 * so they serve what is published at that moment.
 */
#include "tools/fakes/fileserver/ConfigurationHost.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace Fakes {

ConfigurationHost::ConfigurationHost(std::filesystem::path root) : m_files(std::move(root)) {
    m_files.Http().Fallback([this](const RecordedRequest& request) {
        if (request.method != "GET" && request.method != "HEAD") return Fakes::Answer::Reply(405, "only GET and HEAD", "text/plain");
        const std::optional<std::string> bytes = m_files.Read(request.path);
        if (!bytes) return Fakes::Answer::Reply(404, "no such file", "text/plain");
        // A HEAD answer has no body, so the file's size travels in a header of its own.
        if (request.method == "HEAD") {
            Fakes::Answer head = Answer::Reply(200, {});
            head.headers.emplace_back("X-File-Length", std::to_string(bytes->size()));
            return head;
        }
        return Fakes::Answer::Reply(200, *bytes, "application/octet-stream");
    });
}

void ConfigurationHost::Respond(std::string path, int status, std::string body) {
    m_files.Http().Default("GET", std::move(path), Fakes::Answer::Reply(status, std::move(body), "text/plain"));
}

void ConfigurationHost::Delay(std::string path, std::chrono::milliseconds delay) {
    // The path is copied into the handler because the handler outlives this call. A missing file
    // is answered late too.
    m_files.Http().Route("GET", path, [this, path, delay](const RecordedRequest&) {
        const std::optional<std::string> bytes = m_files.Read(path);
        if (!bytes) return Fakes::Answer::Reply(404, "no such file", "text/plain").After(delay);
        return Fakes::Answer::Reply(200, *bytes, "application/octet-stream").After(delay);
    });
}

void ConfigurationHost::CutShort(std::string path, std::size_t sentBytes) {
    m_files.Http().Route("GET", path, [this, path, sentBytes](const RecordedRequest&) {
        const std::string bytes = m_files.Read(path).value_or(std::string());
        // The announced length is one more than the file's, so the body is short even when
        // `sentBytes` covers the whole file. For a file of 10 bytes and `sentBytes` 4, it sends 4
        // and announces 11; for a missing file it sends none and announces 1.
        return Fakes::Answer::DropMidReply(bytes.substr(0, std::min(sentBytes, bytes.size())), bytes.size() + 1);
    });
}

std::string ConfigurationHost::InitCallResponse(const std::map<std::string, std::string>& keyToPath,
                                                std::string_view settingsJson) const {
    nlohmann::ordered_json configs = nlohmann::ordered_json::object();
    // The keys come out in sorted order, as the map holds them, so the same input gives the same
    // text.
    for (const auto& [key, path] : keyToPath) configs[key] = {{"url", Url(path)}};
    nlohmann::ordered_json response = {{"token", "configuration-host"}, {"configs", std::move(configs)}};
    // Parsed so that the settings are nested as JSON and not as a quoted string. Text that is not
    // JSON throws here, and so does an empty one.
    response["settings"] = nlohmann::ordered_json::parse(settingsJson);
    return response.dump();
}

} // namespace Fakes
