#pragma once

#include <typeindex>
#include <unordered_map>

#include "data/protocol/AnswerClasses.h"
#include "data/protocol/INetResponse.h"
#include "framework/core/singletons/SingletonBase.h"
#include "online/net/NetState.h"
#include "online/net/NetTransports.h"
#include "online/net/RpcResult.h"

namespace Core::Network {

// The protocol's rules for each class of request.
class IMessageLockScreen {
 public:
  virtual ~IMessageLockScreen() = default;
  virtual bool IsLockScreen(std::string_view reqName) const = 0;
  // The class of the answer that it waits for, or null.
  virtual const std::type_info* GetResType(const std::type_info& reqType) const = 0;
};

// Numbers the requests to the game server, runs the handlers for every line of their answers, and tells each sender
// exactly once how its request ended.
class RPC : public SingletonBase<RPC> {
 public:
  // Only the first call does anything.
  void Init(std::unique_ptr<INet> transport, std::unique_ptr<IMessageLockScreen> lockScreenHandle);

  // Enters the handlers of the one `T`, in place of those it entered before.
  template <std::derived_from<INetResponse> T>
  T& Register() {
    std::unique_ptr<INetResponse>& holder = netReponse[typeid(T)];
    if (!holder) holder = std::make_unique<T>();
    holder->UnRegisterAll();
    holder->RegisterHandlers();
    return static_cast<T&>(*holder);
  }
  template <class T>
  void UnRegister() {
    if (const auto entry = netReponse.extract(typeid(T))) entry.mapped()->UnRegisterAll();
  }
  template <class T>
  engine::Ref<T> GetNetResponse() const {
    const auto found = netReponse.find(typeid(T));
    return found == netReponse.end() ? nullptr : static_cast<T*>(found->second.get());
  }

  // Gives the request's id. `timeout` is in seconds. A pooled `req` goes back to its pool.
  int Send(const std::string& api, Korvel::ReqProtoBase& req, RpcResult callback, int timeout);
  void Cancel(int requestId);
  void OnResponse(int requestId, const std::string& msg);
  void OnTimeout(int requestId) { FinishResponse(requestId, ERpcResult::Timeout, 0, {}); }
  // Does nothing for a request that has already ended.
  void FinishResponse(int requestId, ERpcResult rpcResult, int result, engine::Shared<Korvel::ProtoBase> pb);
  bool IsLockScreen(std::string_view req) const { return engine::Ptr(lockScreen.get())->IsLockScreen(req); }

  // The handlers and the answer classes, by class name.
  void Add(const std::string& name, NetResMethod handler);
  NetResMethod Get(const std::string& name) const;
  void Remove(const std::string& name) { netMethods.erase(name); }
  engine::Ptr<const Korvel::AnswerClass> GetMetParamType(const std::string& name) const;

 protected:
  void OnDispose() override;

 private:
  struct Pending {
    RpcResult callback;
    const std::type_info* type = nullptr;
  };

  void AddAll();
  // Runs the handler of every line, and gives the first record of the `expected` class.
  engine::Shared<Korvel::ProtoBase> HandleAnswer(const std::string& msg, const std::type_info* expected);
  engine::Shared<Korvel::ProtoBase> HandleMessage(std::string_view line);

  std::unordered_map<std::string, NetResMethod> netMethods;
  std::unordered_map<std::string, Korvel::AnswerClass> netParams;
  std::unordered_map<std::type_index, std::unique_ptr<INetResponse>> netReponse;
  std::unordered_map<int, Pending> requests;
  int _requestId = 0;
  std::unique_ptr<INet> net;
  std::unique_ptr<IMessageLockScreen> lockScreen;
  NetState netState;
  bool isInit = false;
};

}  // namespace Core::Network
