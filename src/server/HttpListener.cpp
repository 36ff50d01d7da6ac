#include "server/HttpListener.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/core/Error.h"
#include "server/GameServer.h"

namespace server {

struct HttpListener::Socket {
  void Answer(const httplib::Request& in, std::string body, httplib::Response& out) {
    const engine::HttpRequest request{in.method, "http://" + in.get_header_value("Host") + in.path,
                                      in.get_header_value("Content-Type"), std::move(body)};
    const std::lock_guard lock(oneAtATime);
    const engine::HttpResponse response = handler->Handle(request);
    out.status = response.status;
    out.set_content(response.body, response.contentType);
  }

  // The body is read here, since the library would refuse a form of more than a few kilobytes.
  void AnswerPost(const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&](const char* data, size_t length) {
      return body.append(data, length).size() <= GameServer::kMaxRequestBytes;
    };
    if (in.is_multipart_form_data()) {
      out.status = Wire::kBadRequest;
    } else if (read(append)) {
      Answer(in, std::move(body), out);
    } else {
      out.status = Wire::kTooLarge;
    }
  }

  std::shared_ptr<engine::HttpHandler> handler;
  std::mutex oneAtATime;
  httplib::Server http;
  std::thread thread;
};

HttpListener::HttpListener(std::shared_ptr<engine::HttpHandler> handler, const std::string& host, int port)
    : socket_(std::make_unique<Socket>()) {
  Socket& socket = *socket_;
  socket.handler = std::move(handler);
  socket.http.set_payload_max_length(GameServer::kMaxRequestBytes);
  socket.http.set_keep_alive_max_count(1);
  // The library's own choice would let a second server share the port.
  socket.http.set_socket_options([](socket_t descriptor) {
    const int yes = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  socket.http.Get(".*", [&socket](const httplib::Request& in, httplib::Response& out) { socket.Answer(in, {}, out); });
  socket.http.Post(".*", [&socket](const httplib::Request& in, httplib::Response& out,
                                   const httplib::ContentReader& read) { socket.AnswerPost(in, out, read); });

  port_ = port == 0 ? socket.http.bind_to_any_port(host) : socket.http.bind_to_port(host, port) ? port : -1;
  if (port_ <= 0) throw engine::Error(fmt::format("cannot listen on {}:{}", host, port));
  socket.thread = std::thread([&socket] { socket.http.listen_after_bind(); });
  while (!socket.http.is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
  socket_->http.stop();
  socket_->thread.join();
}

}  // namespace server
