#pragma once

#include <unordered_map>

#include "data/protocol/ProtoBase.h"
#include "engine/core/Error.h"
#include "engine/core/Task.h"

namespace Core::Network {

// An answer line that is not Base64. Nothing in it can be read, so the rest of the answer it came in is not handled.
class UnreadableAnswer : public engine::Error {
 public:
  using engine::Error::Error;
};

// Turns requests into text, and answer lines into records.
class IMessageParse {
 public:
  virtual ~IMessageParse() = default;
  virtual engine::Shared<Korvel::ProtoBase> DeserializeObject(std::string_view message) const = 0;
  virtual std::string SerializeObject(const Korvel::ProtoBase& pb) const = 0;
};

// A request is scrambled JSON behind five check digits; an answer line is plain JSON in Base64.
class NetMessageParse : public IMessageParse {
 public:
  // Null, with an error in the log, for JSON that is no known answer. A line that is not Base64 throws
  // `UnreadableAnswer`.
  engine::Shared<Korvel::ProtoBase> DeserializeObject(std::string_view message) const override;
  std::string SerializeObject(const Korvel::ProtoBase& pb) const override;
};

// Carries requests to the server, and hands their answers to `RPC::OnResponse`.
class INet : public engine::Object {
 public:
  // Must be done with `req` when it returns.
  virtual void Send(const std::string& api, const Korvel::ReqProtoBase& req, int requestId, int timeout) = 0;
  virtual void Cancel(int requestId) = 0;
  // Decodes one line of an answer.
  virtual engine::Shared<Korvel::ProtoBase> OnResponse(std::string_view line) { return _parse.DeserializeObject(line); }

 protected:
  NetMessageParse _parse;
};

// Posts each request as a web form.
class NetHttp : public INet {
 public:
  void Send(const std::string& api, const Korvel::ReqProtoBase& req, int requestId, int timeout) override;
  void Cancel(int requestId) override;

 private:
  engine::Routine Post(std::string url, std::string cmd, std::string body, int requestId, int timeout);

  std::unordered_map<int, int64_t> cancelIds;
};

// A transport that sends nothing, so every request times out.
class NetClient : public INet {
 public:
  void Send(const std::string&, const Korvel::ReqProtoBase&, int, int) override {}
  void Cancel(int) override {}
};

}  // namespace Core::Network
