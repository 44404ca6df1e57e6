#pragma once

#include <string>
#include <string_view>

namespace Fakes {

// An address on 127.0.0.1 that refuses every connection for as long as this object lives.
// The port is bound but never listened on, so no other server (a parallel test's, say) can
// take it; a start-and-stop server's port could be taken before the refusal was meant to happen.
class ClosedPort final {
public:
    ClosedPort(); // throws std::runtime_error when no port can be bound
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int Port() const noexcept { return m_port; }
    std::string BaseUrl() const;                  // "http://127.0.0.1:<port>"
    std::string Url(std::string_view path) const; // BaseUrl() + path

private:
    int m_socket = -1;
    int m_port = 0;
};

} // namespace Fakes
