#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Object;
class TypeInfo;

// Bytes that JSON carries as one Base64 text.
struct Bytes {
  std::string data;
  bool operator==(const Bytes&) const = default;
};

// How to read and write values of one C++ type through `void*`. Templates, copies, saves and tables are each written
// once against this. Which operations apply depends on the kind; the others throw.
class ValueType {
 public:
  enum class Kind {
    Bool,
    Integer,
    Real,
    Enum,
    Text,      // a string, or any other type with a `TextCodec`
    Bytes,     // `engine::Bytes`
    Nullable,  // an optional or shared value
    List,
    Map,
    Record,     // a type with `Describe`
    Reference,  // a `Ref`
    Actions,    // an `Event`; as a value, the list of its authored actions
  };
  using Visitor = std::function<void(std::string_view key, const void* item)>;

  Kind GetKind() const { return kind_; }
  const std::type_info& CppType() const { return cppType_; }
  // True for the kinds up to `Bytes`.
  bool IsScalar() const { return kind_ <= Kind::Bytes; }

  // Scalars. `Print` gives an enumeration's name; `PrintStored` its number.
  virtual void Parse(void* value, std::string_view text) const;
  virtual std::string Print(const void* value) const;
  virtual std::string PrintStored(const void* value) const { return Print(value); }
  virtual void Assign(void* value, const void* from) const;

  // Containers: nullables, lists, maps and actions. Only maps use `key`, in its stored text form.
  virtual const ValueType& Item() const;
  virtual const ValueType& KeyType() const;
  virtual void Clear(void* value) const;
  // Adds a default item and returns it.
  virtual void* Add(void* value, std::string_view key = {}) const;
  virtual void ForEach(const void* value, const Visitor& visit) const;

  // Records.
  virtual const TypeInfo& Record() const;

  // References. `SetTarget` is false, and sets null, when the object is not of the reference's type.
  virtual Object* Target(const void* value) const;
  virtual bool SetTarget(void* value, Object* target) const;

 protected:
  constexpr ValueType(Kind kind, const std::type_info& cppType) : kind_(kind), cppType_(cppType) {}
  ~ValueType() = default;

 private:
  Kind kind_;
  const std::type_info& cppType_;
};

// Copies a value deeply: shared records are duplicated. `redirect`, when given, maps the target of each reference.
void CopyValue(const ValueType& type, void* to, const void* from, const std::function<Object*(Object*)>& redirect = {});

}  // namespace engine
