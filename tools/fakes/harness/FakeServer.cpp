#include "tools/fakes/harness/FakeServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Fakes {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

struct KeyAndCertificate {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    ~KeyAndCertificate() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

// A fresh P-256 key and a self-signed certificate for 127.0.0.1, valid for a day.
void MakeSelfSigned(KeyAndCertificate& made) {
    made.key = EVP_EC_gen("P-256");
    made.certificate = X509_new();
    if (!made.key || !made.certificate) throw std::runtime_error("fake server: no key or certificate");
    X509* cert = made.certificate;
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 60 * 60);
    X509_set_pubkey(cert, made.key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1")) {
        X509_add_ext(cert, san, -1);
        X509_EXTENSION_free(san);
    }
    if (X509_sign(cert, made.key, EVP_sha256()) == 0) throw std::runtime_error("fake server: signing the certificate failed");
}

} // namespace

std::string RecordedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return value;
    return {};
}

bool RecordedRequest::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& header) { return SameName(header.first, name); });
}

Answer Answer::Reply(int status, std::string body, std::string contentType) {
    Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.contentType = std::move(contentType);
    return answer;
}

Answer Answer::Redirect(int status, std::string location) {
    Answer answer;
    answer.status = status;
    answer.contentType = "text/plain";
    answer.headers.emplace_back("Location", std::move(location));
    return answer;
}

Answer Answer::NeverReply() {
    Answer answer;
    answer.kind = Kind::NeverReply;
    return answer;
}

Answer Answer::DropMidReply(std::string partialBody, std::size_t announcedLength) {
    Answer answer;
    answer.kind = Kind::DropMidReply;
    answer.body = std::move(partialBody);
    answer.announcedLength = std::max(announcedLength, answer.body.size() + 1);
    return answer;
}

Answer Answer::Trickle(int status, std::string body, std::size_t chunkBytes, std::chrono::milliseconds interval,
                       std::string contentType) {
    Answer answer;
    answer.kind = Kind::Trickle;
    answer.status = status;
    answer.body = std::move(body);
    answer.contentType = std::move(contentType);
    answer.chunkBytes = std::max<std::size_t>(1, chunkBytes);
    answer.interval = interval;
    return answer;
}

struct FakeServer::Impl {
    std::unique_ptr<httplib::Server> server;
};

FakeServer::FakeServer() : FakeServer(Options{}) {}

FakeServer::FakeServer(Options options) : m_options(options), m_impl(std::make_unique<Impl>()) {}

FakeServer::~FakeServer() { Stop(); }

void FakeServer::Start() {
    if (m_port != 0) return;
    if (m_options.https) {
        KeyAndCertificate made;
        MakeSelfSigned(made);
        auto server = std::make_unique<httplib::SSLServer>(made.certificate, made.key); // the context takes references
        if (!server->is_valid()) throw std::runtime_error("fake server: the TLS context could not be made");
        m_impl->server = std::move(server);
    } else {
        m_impl->server = std::make_unique<httplib::Server>();
    }
    {
        std::lock_guard lock(m_mutex);
        m_stopping = false;
    }
    httplib::Server& server = *m_impl->server;
    auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        RecordedRequest request;
        request.method = in.method;
        request.path = in.path;
        if (const auto mark = in.target.find('?'); mark != std::string::npos) request.query = in.target.substr(mark + 1);
        for (const auto& [name, value] : in.headers) request.headers.emplace_back(name, value);
        request.body = in.body;
        request.arrival = std::chrono::steady_clock::now();
        const Answer answer = Choose(request);
        Hold(answer.delay, answer.kind == Answer::Kind::NeverReply);
        out.status = answer.status;
        for (const auto& [name, value] : answer.headers) out.set_header(name, value);
        if (answer.kind == Answer::Kind::Trickle) {
            auto body = std::make_shared<std::string>(answer.body);
            const std::size_t chunk = answer.chunkBytes;
            const auto interval = answer.interval;
            out.set_content_provider(body->size(), answer.contentType,
                                     [this, body, chunk, interval](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (Hold(interval, false)) return false; // stopping: cut here
                                         const std::size_t size = std::min(chunk, body->size() - offset);
                                         return sink.write(body->data() + offset, size);
                                     });
        } else if (answer.kind != Answer::Kind::Reply) {
            // Cut mid-answer; a reply held for ever and released by Stop is cut at once.
            auto partial = std::make_shared<std::string>(answer.kind == Answer::Kind::DropMidReply ? answer.body : "");
            out.set_content_provider(std::max<std::size_t>(answer.announcedLength, partial->size() + 1), answer.contentType,
                                     [partial](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset < partial->size()) {
                                             sink.write(partial->data() + offset, partial->size() - offset);
                                             return true;
                                         }
                                         return false; // the connection is cut here
                                     });
        } else {
            out.set_content(answer.body, answer.contentType);
        }
    };
    server.Get(".*", handle);
    server.Post(".*", handle);
    server.Put(".*", handle);
    server.Delete(".*", handle);
    server.Patch(".*", handle);
    server.set_keep_alive_max_count(100);
    server.set_tcp_nodelay(true); // no 40 ms stalls between a reply's header and body writes

    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("fake server: no port on 127.0.0.1");
    m_thread = std::thread([&server] { server.listen_after_bind(); });
    // The socket already listens; wait until the accept loop runs so that Stop reaches it.
    for (int i = 0; i < 5000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_port = port;
}

void FakeServer::Stop() {
    if (!m_impl->server) return;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_impl->server->stop();
    if (m_thread.joinable()) m_thread.join();
    m_impl->server.reset();
    m_port = 0;
}

std::string FakeServer::BaseUrl() const {
    std::string url = m_options.https ? "https://127.0.0.1:" : "http://127.0.0.1:";
    url.append(std::to_string(m_port));
    return url;
}

std::string FakeServer::Url(std::string_view path) const {
    std::string url = BaseUrl();
    url.append(path);
    return url;
}

void FakeServer::Route(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[{std::move(method), std::move(path)}] = std::move(handler);
}

void FakeServer::Default(std::string method, std::string path, Answer answer) {
    Route(std::move(method), std::move(path), [answer](const RecordedRequest&) { return answer; });
}

void FakeServer::Script(std::string method, std::string path, Answer answer) {
    std::lock_guard lock(m_mutex);
    m_scripts[{std::move(method), std::move(path)}].push_back(std::move(answer));
}

void FakeServer::Script(std::string method, std::string path, std::vector<Answer> answers) {
    std::lock_guard lock(m_mutex);
    auto& queue = m_scripts[{std::move(method), std::move(path)}];
    for (Answer& answer : answers) queue.push_back(std::move(answer));
}

void FakeServer::Fallback(Handler handler) {
    std::lock_guard lock(m_mutex);
    m_fallback = std::move(handler);
}

Answer FakeServer::Choose(const RecordedRequest& request) {
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        const std::pair<std::string, std::string> key{request.method, request.path};
        if (auto script = m_scripts.find(key); script != m_scripts.end() && !script->second.empty()) {
            Answer answer = std::move(script->second.front());
            script->second.pop_front();
            m_changed.notify_all();
            return answer;
        }
        if (auto found = m_handlers.find(key); found != m_handlers.end()) handler = found->second;
        else handler = m_fallback;
    }
    m_changed.notify_all();
    if (!handler) return Answer::Reply(404, "{\"error\":\"no such route\"}");
    try {
        return handler(request);
    } catch (const std::exception& error) {
        return Answer::Reply(500, error.what(), "text/plain");
    }
}

bool FakeServer::Hold(std::chrono::milliseconds wait, bool forever) {
    std::unique_lock lock(m_mutex);
    if (forever) {
        m_changed.wait(lock, [this] { return m_stopping; });
    } else if (wait.count() > 0) {
        m_changed.wait_for(lock, wait, [this] { return m_stopping; });
    }
    return m_stopping;
}

std::vector<RecordedRequest> FakeServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<RecordedRequest> FakeServer::Requests(std::string_view path) const {
    std::lock_guard lock(m_mutex);
    std::vector<RecordedRequest> found;
    for (const RecordedRequest& request : m_requests)
        if (request.path == path) found.push_back(request);
    return found;
}

std::size_t FakeServer::Count(std::string_view path) const {
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_requests.begin(), m_requests.end(), [&](const auto& r) { return r.path == path; }));
}

void FakeServer::ClearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

bool FakeServer::WaitForRequests(std::size_t count, std::chrono::milliseconds max) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, max, [&] { return m_requests.size() >= count; });
}

} // namespace Fakes
