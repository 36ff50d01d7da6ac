/*
 * Turns values into JSON text and back, guided by their ValueType. Writer appends straight to one
 * string as it recurses through nullables, items and records. Reading first parses the whole text
 * into a tree, then Read walks that tree and the type together, so malformed syntax is rejected
 * before the value is touched, while a misfit of shape may surface halfway. Both directions leave
 * scalars to the type's own Print and Parse.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/TypeInfo.h"
#include "engine/services/Crypto.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using Kind = ValueType::Kind;

// Bounds the recursion of Read, ReadItems and ReadRecord, which go one level deeper with each
// nested list, map or record.
constexpr int kMaxDepth = 64;

// Writes straight to text: a save is written often, and a tree of JSON values would only slow it.
class Writer {
 public:
  explicit Writer(JsonStyle style) : style_(style) {}

  void Write(const ValueType& type, const void* value) {
    switch (type.GetKind()) {
      case Kind::Bool:
      case Kind::Integer:
      case Kind::Enum: out += type.PrintStored(value); break;
      case Kind::Real: WriteReal(type.Print(value)); break;
      case Kind::Text:
      case Kind::Bytes: WriteText(type.Print(value)); break;
      case Kind::Nullable: WriteNullable(type, value); break;
      case Kind::List:
      case Kind::Map: WriteItems(type, value); break;
      case Kind::Record: WriteRecord(type.Record(), value); break;
      case Kind::Reference:
      case Kind::Actions: out += "null"; break;
    }
  }

  std::string out;

 private:
  // JSON has no infinity and no NaN, so those travel as texts.
  void WriteReal(const std::string& number) {
    // Only the texts for infinity and NaN, such as "inf" and "nan", hold an 'n'. Read hands a
    // string's content to Parse, so they come back the same way.
    if (number.find('n') != number.npos) return WriteText(number);
    out += number;
    // Keeps a whole real recognisable as a real: "3" becomes "3.0", while "0.5" and "1e+20" stay
    // as they are.
    if (number.find_first_of(".e") == number.npos) out += ".0";
  }

  void WriteText(std::string_view text) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::all_of(text.begin(), text.end(), isPlain)) {
      out.append(1, '"').append(text).append(1, '"');
    } else {
      // The library escapes quotes, backslashes and control characters, leaves other UTF-8 as it
      // is, and replaces invalid bytes where it would otherwise throw.
      out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
  }

  void WriteNullable(const ValueType& type, const void* value) {
    const size_t before = out.size();
    type.ForEach(value, [&](std::string_view, const void* item) { Write(type.Item(), item); });
    // Whatever Write is given adds some text, so an unchanged length means that ForEach found no
    // item.
    if (out.size() == before) out += style_.nullTextAsEmpty && type.Item().GetKind() == Kind::Text ? "\"\"" : "null";
  }

  void WriteItems(const ValueType& type, const void* value) {
    const bool isMap = type.GetKind() == Kind::Map;
    Open(isMap ? '{' : '[');
    type.ForEach(value, [&](std::string_view key, const void* item) {
      BeginItem();
      if (isMap) WriteKey(key);
      Write(type.Item(), item);
    });
    Close(isMap ? '}' : ']');
  }

  void WriteRecord(const TypeInfo& record, const void* value) {
    Open('{');
    for (const FieldInfo& field : record.Fields()) {
      BeginItem();
      WriteKey(field.name);
      Write(*field.type, field.In(value));
    }
    Close('}');
  }

  void WriteKey(std::string_view key) {
    WriteText(key);
    out += style_.indented ? ": " : ":";
  }

  void Open(char bracket) {
    out += bracket;
    ++depth_;
  }

  void Close(char bracket) {
    // The depth drops first, so the closing bracket lines up with the line that opened it. An
    // empty list or map stays "[]" or "{}" even when indented.
    --depth_;
    if (!IsJustOpened()) BreakLine();
    out += bracket;
  }

  void BeginItem() {
    if (!IsJustOpened()) out += ',';
    BreakLine();
  }

  // Looking at the last character is enough: a text that ends in a bracket still has its closing
  // quote behind it, so it cannot be mistaken for an opening.
  bool IsJustOpened() const { return out.back() == '{' || out.back() == '['; }

  void BreakLine() {
    if (style_.indented) out.append(1, '\n').append(2 * depth_, ' ');
  }

  JsonStyle style_;
  size_t depth_ = 0;
};

void Expect(bool fits, const Json& json, std::string_view expected) {
  if (!fits) throw Error(fmt::format("JSON {} where {} belongs", json.type_name(), expected));
}

void Read(const ValueType& type, void* value, const Json& json);

void ReadItems(const ValueType& type, void* value, const Json& json) {
  const bool isMap = type.GetKind() == Kind::Map;
  Expect(isMap ? json.is_object() : json.is_array(), json, isMap ? "a map" : "a list");
  // A list or map is replaced as a whole, unlike a record, whose absent members stay.
  type.Clear(value);
  for (auto item = json.begin(); item != json.end(); ++item) {
    // An array's iterator has no key and would throw if asked for one, hence the empty text for a
    // list.
    Read(type.Item(), type.Add(value, isMap ? std::string_view(item.key()) : ""), *item);
  }
}

void ReadRecord(const TypeInfo& record, void* value, const Json& json) {
  Expect(json.is_object(), json, "a record");
  // Noted before the first member is read, so the note stands even if a later member throws with
  // some fields already written.
  if (record.CountsWrites()) NoteFieldWrites();
  for (auto member = json.begin(); member != json.end(); ++member) {
    if (const FieldInfo* field = record.FindField(member.key())) Read(*field->type, field->In(value), *member);
  }
}

void Read(const ValueType& type, void* value, const Json& json) {
  if (type.GetKind() == Kind::Nullable) {
    type.Clear(value);
    if (!json.is_null()) Read(type.Item(), type.Add(value), json);
  } else if (json.is_null()) {
    // Null leaves anything that is not nullable unchanged. References and actions, which are
    // written as null, therefore keep what they hold.
    return;
  } else if (type.IsScalar()) {
    Expect(json.is_primitive(), json, "a single value");
    // A string gives its content without quotes, any other scalar its JSON text, so 12 and "12"
    // both reach Parse as 12.
    type.Parse(value, json.is_string() ? json.get_ref<const std::string&>() : json.dump());
  } else if (type.GetKind() == Kind::Record) {
    ReadRecord(type.Record(), value, json);
  } else if (type.GetKind() == Kind::List || type.GetKind() == Kind::Map) {
    ReadItems(type, value, json);
  }
}

}  // namespace

std::string WriteJson(const ValueType& type, const void* value, JsonStyle style) {
  Writer writer(style);
  writer.Write(type, value);
  return std::move(writer.out);
}

void ReadJson(const ValueType& type, void* value, std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw Error("JSON nested too deeply");
    return true;
  };
  // With false the parser reports bad syntax as a discarded value instead of throwing its own
  // exception; the depth Error still passes through.
  const Json json = Json::parse(text, limitDepth, false);
  if (json.is_discarded()) throw Error("malformed JSON");
  // Read would skip a null silently, so at the top level it has to be refused here.
  Expect(!json.is_null() || type.GetKind() == Kind::Nullable, json, "a value");
  Read(type, value, json);
}

void detail::ValueTypeFor<Bytes>::Parse(void* value, std::string_view text) const {
  // Decoded before anything is assigned, so malformed text leaves the old bytes in place.
  auto bytes = Crypto::FromBase64(text);
  if (!bytes) throw Error("malformed Base64");
  As(value).data = std::move(*bytes);
}

std::string detail::ValueTypeFor<Bytes>::Print(const void* value) const { return Crypto::ToBase64(As(value).data); }

}  // namespace engine
