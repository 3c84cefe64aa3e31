#include "tcp_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr int Backlog = 4;

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

}  // namespace

TcpListener ListenOnLoopback(int port) {
  TcpListener listener;
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    listener.error = std::strerror(errno);
    return listener;
  }
  const int yes = 1;
  // Lets a fixed port be bound again right after an earlier run's socket has closed.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  // getsockname reads back the port the system chose when 0 was asked.
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, Backlog) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    listener.error = std::strerror(errno);
    // On any failure the socket is closed and fd stays -1.
    close(fd);
    return listener;
  }
  SetNonBlocking(fd);
  listener.fd = fd;
  listener.port = ntohs(address.sin_port);
  return listener;
}

int AcceptClient(int listener) {
  // Because the listener is non-blocking, this also gives -1 when no client is waiting.
  const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return -1;
  SetNonBlocking(fd);
  // Replies are a few bytes each; they must not wait for more to fill a segment.
  const int yes = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  return fd;
}

std::string LoopbackAddress(int port) { return "tcp://127.0.0.1:" + std::to_string(port); }
