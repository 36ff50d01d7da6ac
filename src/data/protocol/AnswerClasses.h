#pragma once

#include "data/protocol/ProtoBase.h"
#include "engine/core/List.h"

namespace Korvel {

// A class of record that the server may send. The answer with command c has the class named "res_" + c.
struct AnswerClass {
  std::string name;
  engine::Shared<ProtoBase> (*make)() = nullptr;
  engine::Shared<ProtoBase> (*decode)(std::string_view json) = nullptr;
};

engine::List<AnswerClass> AnswerClasses();

}  // namespace Korvel
