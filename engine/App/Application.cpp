/*
 * Decides which URLs may leave the program and starts the desktop's handler for them, and queues
 * focus and pause reports. OpenURL accepts a URL if IsWebUrl or IsMailtoUrl does, then passes it
 * to the current opener. SystemUrlOpener goes on to SpawnProcess, while LogUrlOpener only writes a
 * log line. The mailto check decodes each part before judging it, so an encoded character meets
 * the same rules as a plain one.
 */
#include "engine/App/Application.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"

extern char** environ;

namespace Engine {

namespace {

std::string LowerScheme(std::string_view url) {
    auto colon = url.find(':');
    // Text without a colon yields an empty scheme, which matches none of the accepted ones.
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

bool HasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool IsWebUrl(std::string_view url) {
    std::string scheme = LowerScheme(url);
    if (scheme != "http" && scheme != "https") return false;
    auto colon = scheme.size();
    return url.substr(colon + 1, 2) == "//" && url.size() > colon + 3;
}

// Returns -1 for anything but a hex digit, which Decode relies on to detect a malformed escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decodes `text`; false when a "%" is not followed by two hex digits or a character
// outside `plain` stands unencoded.
template <typename Plain>
bool Decode(std::string_view text, Plain plain, std::string& decoded) {
    decoded.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: in "%4" the index i + 2 is 2, equal to the
            // size, so it is refused.
            if (i + 2 >= text.size()) return false;
            int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return false;
            // For "%4A" this is 4 * 16 + 10 = 74, the letter J. The loop's own increment then
            // steps past the second digit. Decoded characters are not tested against `plain`;
            // callers check the result themselves.
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else if (plain(static_cast<unsigned char>(c))) {
            decoded.push_back(c);
        } else {
            return false;
        }
    }
    return true;
}

bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// What form-data escaping leaves as it is.
bool IsFieldCharacter(unsigned char c) {
    return IsUnreserved(c) || c == '!' || c == '*' || c == '\'' || c == '(' || c == ')';
}

// One address: a local part and a domain of dot-separated labels. Characters that could start
// a second address (",", ";"), a header ("?", "&") or anything else are refused.
bool IsAddressCharacter(unsigned char c) {
    return IsUnreserved(c) || std::string_view("!$'*+=^`{|}").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsSingleAddress(std::string_view encoded) {
    std::string address;
    auto plain = [](unsigned char c) { return IsAddressCharacter(c) || c == '@'; };
    if (!Decode(encoded, plain, address)) return false;
    auto at = address.find('@');
    if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos) return false;
    std::string_view local = std::string_view(address).substr(0, at);
    std::string_view domain = std::string_view(address).substr(at + 1);
    if (!std::all_of(local.begin(), local.end(), [](unsigned char c) { return IsAddressCharacter(c); })) return false;
    if (domain.empty() || domain.front() == '.' || domain.back() == '.' || domain.find("..") != std::string_view::npos)
        return false;
    return std::all_of(domain.begin(), domain.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; });
}

// "mailto:" + one address, then optionally "?" and "subject=" / "body=" fields joined by "&",
// each at most once, values percent-encoded (letters, digits and "-._~!*'()" stand as they
// are). The decoded subject holds no control character, the decoded body only line breaks
// and tabs.
bool IsMailtoUrl(std::string_view url) {
    if (LowerScheme(url) != "mailto") return false;
    // 7 is the length of "mailto:"; the scheme test above guarantees that the text is at least
    // that long.
    std::string_view rest = url.substr(7);
    auto query = rest.find('?');
    if (!IsSingleAddress(rest.substr(0, query))) return false;
    if (query == std::string_view::npos) return true;
    std::string_view fields = rest.substr(query + 1);
    // A bare "?" with nothing after it is refused, while a link without "?" was accepted above.
    if (fields.empty()) return false;
    bool subject = false, body = false;
    while (true) {
        auto end = fields.find('&');
        std::string_view field = fields.substr(0, end);
        auto equals = field.find('=');
        // Also catches a trailing or doubled "&", since the empty field it leaves has no equals
        // sign. An empty value such as "subject=" is accepted.
        if (equals == std::string_view::npos) return false;
        std::string name(field.substr(0, equals));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value;
        if (!Decode(field.substr(equals + 1), IsFieldCharacter, value)) return false;
        // The flags make a repeated field fall through to the final branch, which refuses it.
        if (name == "subject" && !subject) {
            subject = true;
            if (HasControlCharacters(value)) return false;
        } else if (name == "body" && !body) {
            body = true;
            if (std::any_of(value.begin(), value.end(), [](unsigned char c) {
                    return (c < 0x20 && c != '\r' && c != '\n' && c != '\t') || c == 0x7f;
                }))
                return false;
        } else {
            return false; // another header (to, cc, bcc: more addresses) or a repeated one
        }
        if (end == std::string_view::npos) return true;
        fields = fields.substr(end + 1);
    }
}

} // namespace

void LogUrlOpener::Open(const std::string& url) { Log::Info("OpenURL (headless, not opened): {}", url); }

int SpawnProcess(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> storage;
    storage.reserve(arguments.size() + 1);
    storage.push_back(program);
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // Pointers are taken only once storage is complete, because adding strings could move them and
    // leave argv dangling. The strings must live until the spawn call returns.
    for (std::string& argument : storage) argv.push_back(argument.data());
    // The argument array has to end with a null pointer, which marks its length for the new
    // process.
    argv.push_back(nullptr);
    pid_t pid = 0;
    int result = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so the message is built from result and not
    // from errno.
    if (result != 0) {
        Log::Error("Cannot start '{}': {}.", program, std::strerror(result));
        return -1;
    }
    // The caller owns the child from here and has to wait for it, as TryOpen does.
    return static_cast<int>(pid);
}

void SystemUrlOpener::Open(const std::string& url) { (void)TryOpen(url); }

bool SystemUrlOpener::TryOpen(const std::string& url) {
    int pid = SpawnProcess("xdg-open", {url});
    if (pid <= 0) return false;
    // Reap the handler without blocking the frame.
    std::thread([pid] {
        int status = 0;
        while (waitpid(static_cast<pid_t>(pid), &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    // True means the handler started; its exit status is not looked at.
    return true;
}

Application::Application(bool headless, std::filesystem::path persistentDataPath, std::filesystem::path resourcesPath)
    : m_headless(headless),
      m_persistentDataPath(std::move(persistentDataPath)),
      m_resourcesPath(std::move(resourcesPath)) {}

// Needs a current Runtime, as the application is reached through it.
Application& Application::Current() { return Runtime::Current().App(); }

bool Application::OpenURL(std::string_view url) {
    // This control character test sees the URL as written, where "%0A" is three ordinary
    // characters; IsMailtoUrl therefore tests the decoded subject and body as well.
    if (HasControlCharacters(url) || !(IsWebUrl(url) || IsMailtoUrl(url))) {
        Log::Warning("OpenURL refused a URL that is neither http, https nor a mailto link to one address.");
        return false;
    }
    // With no opener set, an accepted URL also returns true.
    return !m_urlOpener || m_urlOpener->TryOpen(std::string(url));
}

void Application::SetUrlOpener(std::shared_ptr<IUrlOpener> opener) {
    // A null opener selects the logging one, so after this call m_urlOpener is not null.
    m_urlOpener = opener ? std::move(opener) : std::make_shared<LogUrlOpener>();
}

// Only queues the change; IsFocused keeps its value for now. Focus and pause share one queue,
// which keeps the order in which they were reported.
void Application::NotifyFocus(bool focused) { m_pending.push_back({false, focused}); }

void Application::NotifyPause(bool paused) { m_pending.push_back({true, paused}); }

} // namespace Engine
