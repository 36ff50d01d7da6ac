/*
 * Turns records into JSON and back through their field lists. Decode reads a text twice: first as
 * a bare ProtoBase to learn its cmd, then as the class that AnswerClasses lists for that command.
 */
#include "data/protocol/ProtoBase.h"

#include "data/protocol/AnswerClasses.h"

namespace Korvel {

void ProtoBase::Describe(engine::Type<ProtoBase>& type) { type.Field("cmd", &ProtoBase::cmd); }

engine::Shared<ProtoBase> ProtoBase::Decode(std::string_view json) {
  const engine::Shared<ProtoBase> bare = Unserialize<ProtoBase>(json);
  if (!bare) return {};
  // A missing cmd becomes "", and the search for a bare "res_" then fails and is logged below.
  const std::string command = bare->cmd.value_or("");
  const engine::List<AnswerClass> classes = AnswerClasses();
  const auto found = std::find_if(classes.begin(), classes.end(),
                                  [&](const AnswerClass& answer) { return answer.name == "res_" + command; });
  if (found != classes.end()) return found->decode(json);
  engine::Log::Error("proto Decode failed , cmd :{}", command);
  return {};
}

bool ProtoBase::Read(std::string_view json) {
  try {
    // Casting to void* yields the start of the most derived object, which is the object that the
    // virtual RecordType describes.
    engine::ReadJson(RecordType(), dynamic_cast<void*>(this), json);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string ProtoBase::Write(engine::JsonStyle style) const {
  return engine::WriteJson(RecordType(), dynamic_cast<const void*>(this), style);
}

// Message overrides this for concrete records; this version covers cmd alone.
const engine::ValueType& ProtoBase::RecordType() const { return engine::ValueTypeOf<ProtoBase>(); }

void ReqProtoBase::Describe(engine::Type<ReqProtoBase>& type) {
  type.Field("token", &ReqProtoBase::token)
      .Field("exp", &ReqProtoBase::exp)
      .Field("pid", &ReqProtoBase::pid)
      .Base<ProtoBase>();
}

}  // namespace Korvel
