#include "online/net/NetTransports.h"

#include <regex>

#include "engine/core/Routine.h"
#include "engine/services/Crypto.h"
#include "online/net/Crypt.h"
#include "online/net/HttpUtil.h"
#include "online/net/Net.h"
#include "online/net/RPC.h"
#include "server/Secrets.h"

namespace Core::Network {

using Korvel::ProtoBase;

namespace {

// An answer that could not be read goes to the log as it came, but for the values of the fields that carry a
// login's secrets: the session that signs requests, the key of the next login, a password, a token.
std::string WithoutSecrets(const std::string& json) {
  static const std::regex secret(R"re(("(?:session|device_key|passwd|token)"\s*:\s*")(?:[^"\\]|\\.)*)re");
  return std::regex_replace(json, secret, "$1***");
}

}  // namespace

engine::Shared<ProtoBase> NetMessageParse::DeserializeObject(std::string_view message) const {
  const std::optional<std::string> bytes = engine::Crypto::FromBase64(message);
  if (!bytes) throw UnreadableAnswer("the answer is not Base64");
  const std::string& json = *bytes;

  ProtoBase bare;
  if (!bare.Read(json)) {
    engine::Log::Error("ProtoBase 解析协议错误: {}", WithoutSecrets(json));
    return {};
  }
  const std::string name = "res_" + bare.cmd.value_or("");
  const engine::Ptr<const Korvel::AnswerClass> answerClass = RPC::Instance().GetMetParamType(name);
  if (!answerClass) {
    engine::Log::Error(
        "{} :未处理的网络消息 ，请添加网络接收函数:\n1.私有方法 2.函数名与参数类名一致 3.添加标签[NetMethod]", name);
    return {};
  }
  const engine::Shared<ProtoBase> record = answerClass->make();
  if (record->Read(json)) return record;
  engine::Log::Error("{} 解析协议错误: {}", name, WithoutSecrets(json));
  return {};
}

std::string NetMessageParse::SerializeObject(const ProtoBase& pb) const {
  std::string json = pb.Write({.indented = true});
  return Korvel::Crypt::EncryptBytes(json, server::Secrets::OfThisBuild().bodyKey);
}

void NetHttp::Send(const std::string& api, const Korvel::ReqProtoBase& req, int requestId, int timeout) {
  cancelIds[requestId] = HttpUtil::CancelId();
  std::string url = Net::instance().GetUrl(req.urlType, api).value_or("");
  engine::StartRoutine(Post(std::move(url), req.cmd.value_or(""), _parse.SerializeObject(req), requestId, timeout),
                       this);
}

engine::Routine NetHttp::Post(std::string url, std::string cmd, std::string body, int requestId, int timeout) {
  const std::optional<std::string> answer = co_await HttpUtil::SendAsync(url, cmd, body, timeout, cancelIds[requestId]);
  cancelIds.erase(requestId);
  RPC::Instance().OnResponse(requestId, answer.value_or(""));
}

void NetHttp::Cancel(int requestId) {
  if (auto entry = cancelIds.extract(requestId)) HttpUtil::Cancel(entry.mapped());
}

}  // namespace Core::Network
