/*
 * Accepts TCP connections on one thread and gives each admitted one a detached thread, which reads
 * a single HTTP request, passes it to the handler, writes the reply and closes. The counts of
 * connections, by client and in total, are shared by these threads under one mutex and decide
 * whether a new one is admitted, refused or let in at the cost of an older one. Each admitted
 * connection ends in Finish, which takes it out of the counts, so the destructor knows by an empty
 * table that it may tear down the rest. A pipe wakes the accepting thread when it has to stop.
 */
#include "server/HttpListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/Error.h"
#include "engine/services/Strings.h"
#include "server/GameServer.h"
#include "server/Wire.h"

namespace server {
namespace {

using namespace Wire;
using SteadyClock = std::chrono::steady_clock;

// Checked before each further read and once more when the head's end is found.
constexpr size_t kMaxHeadBytes = 16 << 10;
constexpr int kTimedOut = 408;
constexpr int kLengthRequired = 411;
constexpr int kBusy = 503;

// An unlisted status from the handler still gets a word here, so the status line keeps its form.
std::string_view ReasonFor(int status) {
  switch (status) {
    case 200: return "OK";
    case kBadRequest: return "Bad Request";
    case kForbidden: return "Forbidden";
    case kNotFound: return "Not Found";
    case kTimedOut: return "Request Timeout";
    case kLengthRequired: return "Length Required";
    case kTooLarge: return "Payload Too Large";
    case kTooMany: return "Too Many Requests";
    case kServerFault: return "Internal Server Error";
    case kBusy: return "Service Unavailable";
    default: return "Status";
  }
}

// The length counts the body's bytes: "too many connections" gives Content-Length 20. The close
// field tells the client that no second request will be read from this connection.
std::string Reply(int status, std::string_view body = {}, std::string_view type = "text/plain; charset=utf-8") {
  return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                     ReasonFor(status), type, body.size(), body);
}

// A deadline that has passed gives 0 and not a negative number, which poll would take as leave to
// wait forever. The upper bound keeps the count within an int.
int MillisecondsLeft(SteadyClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  return static_cast<int>(std::clamp<int64_t>(left, 0, 60'000));
}

// Appends what the peer sent next; false once it has closed, failed or missed the deadline.
bool ReadMore(int descriptor, std::string& text, SteadyClock::time_point deadline) {
  pollfd wait{descriptor, POLLIN, 0};
  const int left = MillisecondsLeft(deadline);
  // A poll that fails is treated like one that runs out of time: the read is given up.
  if (left == 0 || poll(&wait, 1, left) <= 0) return false;
  char buffer[16 << 10];
  const ssize_t got = recv(descriptor, buffer, sizeof(buffer), 0);
  if (got <= 0) return false;
  text.append(buffer, static_cast<size_t>(got));
  return true;
}

void WriteAll(int descriptor, std::string_view text, SteadyClock::time_point deadline) {
  while (!text.empty()) {
    pollfd wait{descriptor, POLLOUT, 0};
    const int left = MillisecondsLeft(deadline);
    if (left == 0 || poll(&wait, 1, left) <= 0) return;
    // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which by default
    // ends the whole process.
    const ssize_t sent = send(descriptor, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    // A send may take only the first part of the text; the next turn goes on from there.
    text.remove_prefix(static_cast<size_t>(sent));
  }
}

struct RequestHead {
  std::string method;
  std::string path;
  std::map<std::string, std::string> fields;  // by lower-case name

  // The lookup is exact, so the name must be given in lower case, as ParseHead stores it.
  std::optional<std::string> Field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? std::nullopt : std::optional(found->second);
  }
};

// Takes the head without its closing blank line. One line without a colon spoils the whole head,
// and a field that comes twice keeps its later value.
std::optional<RequestHead> ParseHead(std::string_view text) {
  std::vector<std::string> lines = engine::Split(text, '\n');
  if (lines.empty()) return std::nullopt;
  const std::vector<std::string> start = engine::Split(engine::Trim(lines[0]), ' ');
  if (start.size() != 3 || !start[2].starts_with("HTTP/1.")) return std::nullopt;
  // Drops the query: "/a?b=1" becomes "/a". Without a question mark, find gives npos and substr
  // keeps the whole path.
  RequestHead head{start[0], start[1].substr(0, start[1].find('?')), {}};
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t colon = lines[i].find(':');
    if (colon == std::string::npos) return std::nullopt;
    // Only the first colon divides name from value, so "Host: localhost:8080" keeps its port.
    head.fields[engine::ToLower(engine::Trim(std::string_view(lines[i]).substr(0, colon)))] =
        engine::Trim(std::string_view(lines[i]).substr(colon + 1));
  }
  return head;
}

// The port is left out, so that all connections from one address count as one client. An address
// that cannot be written out gives an empty name.
std::string ClientOf(const sockaddr_storage& peer) {
  char text[INET6_ADDRSTRLEN] = {};
  const void* address = peer.ss_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
  return inet_ntop(peer.ss_family, address, text, sizeof(text)) ? text : "";
}

}  // namespace

// The listener's state together with the code its threads run. The handler, the limits and the
// descriptors are set before the accepting thread starts and then read without the mutex; the
// counts and the table of connections are touched only under it.
struct HttpListener::Socket {
  // Reads one request and gives the whole reply, or nothing for a peer that left without asking.
  std::string Respond(int descriptor, const std::string& client) {
    // One deadline covers head and body, so sending a byte at a time wins a peer no extra time.
    const SteadyClock::time_point deadline = SteadyClock::now() + limits.requestDeadline;
    std::string text;
    size_t headEnd = 0;
    while ((headEnd = text.find("\r\n\r\n")) == std::string::npos) {
      if (text.size() > kMaxHeadBytes) return Reply(kBadRequest, "the request's head is too long");
      if (!ReadMore(descriptor, text, deadline))
        return text.empty() ? "" : Reply(kTimedOut, "the request came too slowly");
    }
    // The end may arrive in the same read that crosses the limit: with 10,000 bytes held, a read
    // of 16,384 can put it at 20,000, which the loop's own check never sees.
    if (headEnd > kMaxHeadBytes) return Reply(kBadRequest, "the request's head is too long");
    const std::optional<RequestHead> head = ParseHead(std::string_view(text).substr(0, headEnd));
    if (!head) return Reply(kBadRequest, "the request is malformed");
    // The body below is read by its declared length alone, so one framed in another way is refused
    // rather than misread.
    if (head->Field("transfer-encoding")) return Reply(kLengthRequired, "the request has no length");
    // A missing length counts as 0, so a request without a body needs no such field.
    const std::optional<int64_t> length = engine::ParseLong(head->Field("content-length").value_or("0"));
    if (!length || *length < 0) return Reply(kBadRequest, "the request's length is malformed");
    // Refused on the declared length, before more of the body is read into memory. Exactly
    // 8,388,608 bytes still pass.
    if (static_cast<uint64_t>(*length) > GameServer::kMaxRequestBytes)
      return Reply(kTooLarge, "the request is too large");
    const std::string contentType = head->Field("content-type").value_or("");
    if (contentType.starts_with("multipart/form-data")) return Reply(kBadRequest, "forms of parts are not taken");

    // The read that brought the head's end may have brought some of the body too; the 4 skips the
    // blank line's "\r\n\r\n".
    std::string body = text.substr(headEnd + 4);
    while (body.size() < static_cast<size_t>(*length)) {
      if (!ReadMore(descriptor, body, deadline)) return Reply(kTimedOut, "the request came too slowly");
    }
    // Bytes beyond the declared length are dropped, as a connection carries one request.
    body.resize(static_cast<size_t>(*length));
    Answering(descriptor);

    const engine::HttpRequest request{head->method, "http://" + head->Field("host").value_or("") + head->path,
                                      contentType, std::move(body)};
    // No lock is held here, so handlers run side by side. They must not throw, since nothing on
    // this thread catches.
    const engine::HttpResponse response = handler->Handle(request, client);
    return Reply(response.status, response.body, response.contentType);
  }

  void Serve(int descriptor, const std::string& client) {
    const std::string reply = Respond(descriptor, client);
    // The reply's deadline starts only now, so the time that the handler took is not charged to
    // it.
    WriteAll(descriptor, reply, SteadyClock::now() + limits.requestDeadline);
    shutdown(descriptor, SHUT_WR);
    Finish(descriptor, client);
  }

  // Undoes what Accept did on admitting the connection, and so must run exactly once for each.
  void Finish(int descriptor, const std::string& client) {
    const std::lock_guard lock(mutex);
    // A client's entry goes with its last connection, or the map would grow with every address
    // ever seen.
    if (--perClient[client] <= 0) perClient.erase(client);
    // The mark has to be read before the entry is erased.
    if (const auto found = open.find(descriptor); found != open.end() && found->second.evicted) --evicted;
    open.erase(descriptor);
    // The system may give the number to a new connection as soon as it is closed, so the old entry
    // must be gone by then. Closing under the mutex also means that a descriptor found in the
    // table is still this listener's own.
    close(descriptor);
    idle.notify_all();
  }

  // The request has arrived whole: from now on the connection is being answered, and is never made room of.
  void Answering(int descriptor) {
    const std::lock_guard lock(mutex);
    if (const auto found = open.find(descriptor); found != open.end()) found->second.reading = false;
  }

  // On a full server, ends the connection that has waited longest for its request's bytes, so that clients that send
  // slowly from many addresses cannot keep the others out; false when every connection is being answered or has only
  // just come. The connection's own thread sees it closed at once and lets it go.
  bool MakeRoom() {
    // False sorts before true, so connections still reading come first, the oldest at their head.
    // An answered one is found only when none is reading, and the next test turns it down.
    const auto oldest = std::min_element(open.begin(), open.end(), [](const auto& a, const auto& b) {
      return std::pair(!a.second.reading, a.second.opened) < std::pair(!b.second.reading, b.second.opened);
    });
    // Evicted connections keep a thread and a descriptor until they finish. Bounding them too
    // holds the table to twice the limit: 512 counted and 512 leaving, 1,024 at most.
    if (oldest == open.end() || !oldest->second.reading || evicted >= limits.connections ||
        SteadyClock::now() - oldest->second.opened < limits.graceBeforeMakingRoom) {
      return false;
    }
    // Keeps the same connection from being chosen again while its thread winds up.
    oldest->second.reading = false;
    oldest->second.evicted = true;
    ++evicted;
    // Only shut down, not closed: the thread still uses the number, and its wait for bytes ends at
    // once.
    shutdown(oldest->first, SHUT_RDWR);
    return true;
  }

  // Admits each connection while its client and the whole server are within their bounds.
  void Accept() {
    while (true) {
      pollfd waits[2] = {{listening, POLLIN, 0}, {wake[0], POLLIN, 0}};
      if (poll(waits, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      // Looked at before accepting, so that a stop goes ahead of connections still waiting.
      if (waits[1].revents != 0) return;
      sockaddr_storage peer{};
      socklen_t size = sizeof(peer);
      const int descriptor = accept4(listening, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
      if (descriptor < 0) {
        // Out of descriptors: let the open connections end first.
        if (errno == EMFILE || errno == ENFILE) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      const std::string client = ClientOf(peer);
      std::unique_lock lock(mutex);
      const auto held = perClient.find(client);
      const bool clientFull = held != perClient.end() && held->second >= limits.connectionsPerClient;
      // A client over its own bound is refused before MakeRoom is tried, so it cannot push out
      // another's connection. Evicted connections no longer count here: 512 open with 1 evicted
      // leaves room for one more.
      if (clientFull || (static_cast<int>(open.size()) - evicted >= limits.connections && !MakeRoom())) {
        lock.unlock();
        static const std::string busy = Reply(kBusy, "too many connections");
        // Sent without waiting, since a peer that does not read would otherwise hold up the
        // accepting of all others.
        send(descriptor, busy.data(), busy.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        close(descriptor);
        continue;
      }
      // Counted before the thread starts, because that thread may reach Finish at any moment.
      ++perClient[client];
      open[descriptor] = {.opened = SteadyClock::now()};
      lock.unlock();
      try {
        std::thread([this, descriptor, client] { Serve(descriptor, client); }).detach();
      } catch (const std::system_error&) {
        // No thread could be started, so the connection is uncounted and closed here, without a
        // reply.
        Finish(descriptor, client);
      }
    }
  }

  std::shared_ptr<engine::HttpHandler> handler;
  Limits limits;
  int listening = -1;
  // The accepting thread polls the first end; the destructor writes to the second.
  int wake[2] = {-1, -1};
  std::thread acceptor;

  struct Connection {
    SteadyClock::time_point opened;
    bool reading = true;   // until its request has arrived whole
    bool evicted = false;  // ended to make room, and about to go
  };

  std::mutex mutex;  // guards what follows
  std::condition_variable idle;
  std::map<std::string, int> perClient;
  std::map<int, Connection> open;  // by descriptor
  // Equals the number of entries in `open` that are marked evicted.
  int evicted = 0;
};

HttpListener::HttpListener(std::shared_ptr<engine::HttpHandler> handler, const std::string& host, int port)
    : HttpListener(std::move(handler), host, port, Limits()) {}

HttpListener::HttpListener(std::shared_ptr<engine::HttpHandler> handler, const std::string& host, int port,
                           Limits limits)
    : socket_(std::make_unique<Socket>()) {
  Socket& socket = *socket_;
  socket.handler = std::move(handler);
  socket.limits = limits;

  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
    // Takes the first address that can be bound and leaves the rest: a name that stands for both
    // an IPv6 and an IPv4 address is served on one of them.
    for (const addrinfo* address = found; address && socket.listening < 0; address = address->ai_next) {
      const int descriptor = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
      if (descriptor < 0) continue;
      // Without it a restarted server would wait for the old connections' last packets; a second server still cannot
      // take the port while the first listens.
      const int yes = 1;
      setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
      if (bind(descriptor, address->ai_addr, address->ai_addrlen) == 0 && listen(descriptor, SOMAXCONN) == 0) {
        socket.listening = descriptor;
      } else {
        close(descriptor);
      }
    }
    freeaddrinfo(found);
  }
  sockaddr_storage bound{};
  socklen_t size = sizeof(bound);
  // The bound address is read back because port 0 lets the system choose the port.
  if (socket.listening < 0 || getsockname(socket.listening, reinterpret_cast<sockaddr*>(&bound), &size) != 0 ||
      pipe2(socket.wake, O_CLOEXEC) != 0) {
    // A constructor that throws gets no destructor call, so the socket is closed by hand.
    if (socket.listening >= 0) close(socket.listening);
    throw engine::Error(fmt::format("cannot listen on {}:{}", host, port));
  }
  port_ = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                            : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
  // Started last, as the thread uses everything set above.
  socket.acceptor = std::thread([&socket] { socket.Accept(); });
}

// The order matters: once the accepting thread is joined no connection can be added, so the table
// can only shrink.
HttpListener::~HttpListener() {
  Socket& socket = *socket_;
  const char stop = 0;
  // If the byte cannot be written, the join below would wait forever.
  if (write(socket.wake[1], &stop, 1) != 1) std::terminate();
  socket.acceptor.join();
  std::unique_lock lock(socket.mutex);
  // Ends the waits for bytes to read or write. A handler that is already running is waited for
  // until it returns.
  for (const auto& [descriptor, connection] : socket.open) shutdown(descriptor, SHUT_RDWR);
  // Waiting releases the mutex, which Finish needs in order to empty the table.
  socket.idle.wait(lock, [&socket] { return socket.open.empty(); });
  lock.unlock();
  close(socket.listening);
  close(socket.wake[0]);
  close(socket.wake[1]);
}

}  // namespace server
