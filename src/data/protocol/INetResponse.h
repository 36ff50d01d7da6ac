#pragma once

#include <string>

#include "data/protocol/ProtoBase.h"
#include "engine/core/Delegate.h"
#include "engine/core/List.h"
#include "framework/core/TypeNames.h"

namespace Core::Network {

using NetResMethod = engine::Delegate<void(Korvel::ProtoBase&)>;

// Holds handlers that run for every answer of their class, whichever request it came with.
class INetResponse : public engine::Object {
 public:
  // Calls `Listen` for each of the holder's handlers.
  virtual void RegisterHandlers() = 0;

  void Add(std::string name) { _netMethods.push_back(std::move(name)); }
  void ResetData() { _netMethods.clear(); }
  void UnRegisterAll();

 protected:
  // A class of answer has one handler among all holders; a second one throws.
  template <class Holder, std::derived_from<Korvel::ProtoBase> Answer>
  void Listen(void (Holder::*handler)(const Answer&)) {
    Holder* holder = static_cast<Holder*>(this);
    AddHandler(ShortTypeName(typeid(Answer)),
               {this, [=](Korvel::ProtoBase& answer) { (holder->*handler)(static_cast<const Answer&>(answer)); }});
  }

 private:
  void AddHandler(const std::string& name, NetResMethod handler);

  engine::List<std::string> _netMethods;
};

}  // namespace Core::Network
