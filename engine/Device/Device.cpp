/*
 * Answers each query about the device from uname, sysinfo, getifaddrs or the environment, reading
 * afresh on every call except for the start time, which is kept. Model, locale, memory and
 * reachability first look at the scope in g_facts, so a scripted value wins over the system's. The
 * language follows a scripted locale too, since it is cut from Locale(). A failed system call
 * yields a fallback value, not an exception.
 */
#include "engine/Device/Device.h"

#include <cstdlib>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include "engine/Crypto/Crypto.h"

namespace Engine {

namespace {

// The innermost live scope, or null. Scopes form a stack linked through m_outer.
ScopedDeviceFacts* g_facts = nullptr;

// The static is set by the first call, so the value is the time of that call and stays fixed
// afterwards.
const DateTime& StartTime() {
    static const DateTime start = DateTime::UtcNow();
    return start;
}

std::string LocaleVariable() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset: with LC_ALL="" the search goes on to LC_MESSAGES.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

std::string ToLanguageTag(std::string locale) {
    // The suffix goes before the "C" test, so "C.UTF-8" also gives "en-US".
    const std::size_t cut = locale.find_first_of(".@");
    if (cut != std::string::npos) locale.resize(cut);
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en-US";
    for (char& c : locale)
        if (c == '_') c = '-';
    return locale;
}

} // namespace

// A field left unset in an inner scope falls back to the system reading, not to the outer scope's
// value. Scopes must end in reverse order of creation.
ScopedDeviceFacts::ScopedDeviceFacts() : m_outer(g_facts) { g_facts = this; }
ScopedDeviceFacts::~ScopedDeviceFacts() { g_facts = m_outer; }

std::string Device::OperatingSystem() {
    utsname name{};
    if (::uname(&name) != 0) return "Linux";
    std::string text = name.sysname;
    text.append(" ").append(name.release).append(" ").append(name.machine);
    return text;
}

std::string Device::Model() {
    if (g_facts && g_facts->model) return *g_facts->model;
    utsname name{};
    if (::uname(&name) != 0) return "unknown";
    return name.machine;
}

std::string Device::Identifier(ISettingsStore& settings) {
    std::string id = settings.GetString(IdentifierKey);
    if (id.empty()) {
        id = Crypto::NewGuid();
        settings.SetString(IdentifierKey, id);
    }
    return id;
}

std::string Device::Locale() {
    if (g_facts && g_facts->locale) return *g_facts->locale;
    return ToLanguageTag(LocaleVariable());
}

std::string Device::SystemLanguage() {
    const std::string locale = Locale();
    // Without a '-' find gives npos and the whole text is kept: "de" stays "de".
    return locale.substr(0, locale.find('-'));
}

Device::Memory Device::MemoryInfo() {
    if (g_facts && g_facts->memory) return *g_facts->memory;
    struct sysinfo info {};
    if (::sysinfo(&info) != 0) return {};
    Memory memory;
    // sysinfo counts in units of mem_unit bytes; widening comes first so that the product is
    // computed in 64 bits.
    memory.total = static_cast<std::int64_t>(info.totalram) * info.mem_unit;
    memory.available = static_cast<std::int64_t>(info.freeram + info.bufferram) * info.mem_unit;
    memory.low = memory.available < memory.total / 10;
    return memory;
}

DateTime Device::ProcessStartTime() { return StartTime(); }

NetworkReachability Device::Reachability() {
    if (g_facts && g_facts->reachability) return *g_facts->reachability;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    NetworkReachability result = NetworkReachability::NotReachable;
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        // getifaddrs may list an interface without an address; such entries are skipped.
        if ((it->ifa_flags & IFF_UP) != 0 && (it->ifa_flags & IFF_LOOPBACK) == 0 && it->ifa_addr != nullptr) {
            result = NetworkReachability::LocalNetwork;
            break;
        }
    }
    ::freeifaddrs(list);
    return result;
}

std::string Device::ApplicationVersion() { return HEX_APP_VERSION; }
std::string Device::ApplicationIdentifier() { return HEX_APP_IDENTIFIER; }
std::string Device::BuildNumber() { return HEX_APP_BUILD_NUMBER; }

} // namespace Engine
