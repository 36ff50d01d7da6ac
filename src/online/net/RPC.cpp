#include "online/net/RPC.h"

#include "engine/services/Strings.h"
#include "framework/core/pools/PoolData.h"

namespace Core::Network {

using Korvel::ProtoBase;

void INetResponse::AddHandler(const std::string& name, NetResMethod handler) {
  RPC::Instance().Add(name, std::move(handler));
  Add(name);
}

void INetResponse::UnRegisterAll() {
  for (const std::string& name : _netMethods) RPC::Instance().Remove(name);
  ResetData();
}

void RPC::Init(std::unique_ptr<INet> transport, std::unique_ptr<IMessageLockScreen> lockScreenHandle) {
  if (std::exchange(isInit, true)) return;
  net = std::move(transport);
  lockScreen = std::move(lockScreenHandle);
  AddAll();
}

void RPC::AddAll() {
  netParams.clear();
  for (const Korvel::AnswerClass& answer : Korvel::AnswerClasses()) {
    if (!netParams.emplace(answer.name, answer).second)
      throw engine::Error("two answer classes are named " + answer.name);
  }
}

void RPC::OnDispose() {
  _requestId = 0;
  requests.clear();
  isInit = false;
}

int RPC::Send(const std::string& api, Korvel::ReqProtoBase& req, RpcResult callback, int timeout) {
  if (!net) throw engine::Error("a request was sent before Net::Init");
  const int id = ++_requestId;
  requests[id] = {std::move(callback), &typeid(req)};
  netState.AddTimeOut(id, static_cast<float>(timeout), {this, &RPC::OnTimeout});
  net->Send(api, req, id, timeout);
  if (req.isFromPool) game::poolData().Push(&req);
  return id;
}

void RPC::Cancel(int requestId) {
  FinishResponse(requestId, ERpcResult::Cancel, 0, {});
  if (net) net->Cancel(requestId);
}

void RPC::OnResponse(int requestId, const std::string& msg) {
  const auto pending = requests.find(requestId);
  if (pending == requests.end()) return;
  const std::type_info& type = *pending->second.type;
  if (msg.empty()) {
    engine::Log::Warning("{} : RPC 回调成功，响应消息为空，可能网络错误。", ShortTypeName(type));
    return FinishResponse(requestId, ERpcResult::FinishNoResult, -1, {});
  }
  const std::type_info* expected = lockScreen->GetResType(type);
  if (!expected) engine::Log::Error(" 请再NetHandleConfig 中配置 {} 对应的消息回调类", ShortTypeName(type));
  engine::Shared<ProtoBase> answer;
  try {
    answer = HandleAnswer(msg, expected);
  } catch (const std::exception& error) {
    // A line that cannot be read, or a handler that fails, ends the handling of the whole answer; the lines after it
    // are not handled, and the request ends as its time-out comes.
    engine::Log::Error("{} : {}", ShortTypeName(type), error.what());
    return;
  }
  FinishResponse(requestId, ERpcResult::Finish, 1, answer);
}

engine::Shared<ProtoBase> RPC::HandleAnswer(const std::string& msg, const std::type_info* expected) {
  engine::Shared<ProtoBase> answer;
  for (const std::string& line : engine::Split(msg, '\n')) {
    if (line.empty()) continue;
    const engine::Shared<ProtoBase> record = HandleMessage(line);
    if (record && !answer && expected && typeid(*record) == *expected) answer = record;
  }
  return answer;
}

engine::Shared<ProtoBase> RPC::HandleMessage(std::string_view line) {
  const engine::Shared<ProtoBase> record = net->OnResponse(line);
  if (record) Get(ShortTypeName(typeid(*record)))(*record);
  return record;
}

void RPC::FinishResponse(int requestId, ERpcResult rpcResult, int result, engine::Shared<ProtoBase> pb) {
  // Forgotten first, so that a callback that throws is not run again by the time-out.
  const auto request = requests.extract(requestId);
  if (!request) return;
  netState.Remove(requestId);
  try {
    request.mapped().callback(rpcResult, result, std::move(pb));
  } catch (const std::exception& error) {
    throw engine::Error(fmt::format(" callback of request {} , {}  Error : {}", requestId,
                                    ShortTypeName(*request.mapped().type), error.what()));
  }
}

void RPC::Add(const std::string& name, NetResMethod handler) {
  if (!netMethods.emplace(name, std::move(handler)).second) throw engine::Error("two handlers are named " + name);
}

NetResMethod RPC::Get(const std::string& name) const {
  const auto found = netMethods.find(name);
  return found == netMethods.end() ? NetResMethod() : found->second;
}

engine::Ptr<const Korvel::AnswerClass> RPC::GetMetParamType(const std::string& name) const {
  const auto found = netParams.find(name);
  return found == netParams.end() ? nullptr : &found->second;
}

}  // namespace Core::Network
