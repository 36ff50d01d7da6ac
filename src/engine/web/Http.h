#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The fields of a web form, in order.
using Form = std::vector<std::pair<std::string, std::string>>;

std::string EncodeForm(const Form& form);
Form DecodeForm(std::string_view text);

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::string contentType;
  std::string body;

  // The address without its scheme, host and query, such as "/time".
  std::string Path() const;
  // The first field of that name in the form that is the body.
  std::optional<std::string> FormField(std::string_view name) const;
};

struct HttpResponse {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
};

// The side that answers: the game's server, whether it is reached over a socket or called inside the process.
class HttpHandler {
 public:
  virtual ~HttpHandler() = default;
  virtual HttpResponse Handle(const HttpRequest& request) = 0;
  // The same, from a client at an address such as "192.0.2.7", for handlers that bound what each client may do.
  virtual HttpResponse Handle(const HttpRequest& request, const std::string& /*client*/) { return Handle(request); }
};

}  // namespace engine
