#include "ClosedPort.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Fakes {

ClosedPort::ClosedPort() {
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0) throw std::runtime_error(std::string("ClosedPort: socket: ") + std::strerror(errno));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const std::string error = std::strerror(errno);
        ::close(m_socket);
        throw std::runtime_error("ClosedPort: bind: " + error);
    }
    m_port = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() {
    if (m_socket >= 0) ::close(m_socket);
}

std::string ClosedPort::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

std::string ClosedPort::Url(std::string_view path) const { return BaseUrl() + std::string(path); }

} // namespace Fakes
