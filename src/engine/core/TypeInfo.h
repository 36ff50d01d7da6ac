#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ValueType.h"

namespace engine {

// One field of a described type. `record` always points at the described type itself, never at one of its bases.
struct FieldInfo {
  std::string_view name;
  const ValueType* type = nullptr;
  std::ptrdiff_t offset = 0;
  bool required = false;

  void* In(void* record) const { return static_cast<char*>(record) + offset; }
  const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

// A method that templates can name. It takes nothing, or one value: the authored text, else the event's own argument.
struct ActionInfo {
  std::string_view name;
  std::function<void(Object& target, const std::string* text, const std::any& eventArgument)> call;
  // Throws when the authored text does not suit the method.
  void (*checkArgument)(std::string_view text) = nullptr;
  bool takesArgument = false;
};

// What `Describe` said about a type: its fields, those of its bases first, and its actions.
class TypeInfo {
 public:
  // The registered name; empty for a type that is not registered.
  const std::string& Name() const { return name_; }
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const std::vector<ActionInfo>& Actions() const { return actions_; }
  const std::vector<const TypeInfo*>& Bases() const { return bases_; }
  const FieldInfo* FindField(std::string_view name) const;
  const ActionInfo* FindAction(std::string_view name) const;
  // True for `other` itself and for the types described with it as a base.
  bool IsA(const TypeInfo* other) const;
  // True when a template element of this type is a node of its own rather than a component of the enclosing one.
  bool MakesNode() const { return makesNode_; }
  // True when the node of this component needs a rectangle.
  bool NeedsRect() const { return needsRect_; }
  // True when writes through this type's field list are counted (`FieldWrites`).
  bool CountsWrites() const { return countsWrites_; }

  void CopyFields(void* to, const void* from, const std::function<Object*(Object*)>& redirect = {}) const;

  // Registered objects only: a new one, and the address that `Fields` counts from.
  std::unique_ptr<Object> Create() const;
  static void* RecordOf(Object& object);

 protected:
  friend void AddType(std::string_view name, const std::type_info& cppType, TypeInfo& type, Object* (*create)());

  void AddField(const FieldInfo& field);
  void AddAction(ActionInfo action);
  void Inherit(const TypeInfo& base, std::ptrdiff_t offset);

  std::string name_;
  std::vector<const TypeInfo*> bases_;
  std::vector<FieldInfo> fields_;
  std::vector<ActionInfo> actions_;
  Object* (*create_)() = nullptr;
  bool makesNode_ = false;
  bool needsRect_ = false;
  bool countsWrites_ = false;
};

// The registered types. They are constants of the program, so they outlast `Shutdown`.
void AddType(std::string_view name, const std::type_info& cppType, TypeInfo& type, Object* (*create)());
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& cppType);
// In the order of their names.
std::vector<const TypeInfo*> RegisteredTypes();

// The name of a type for messages: the registered one, else the compiler's.
std::string TypeName(const std::type_info& cppType);

// Counts the writes made through the field lists (templates, deep copies, JSON) of the types that ask for it, which go
// round their setters. A value worked out from such fields and kept keeps this count beside it: while the count stands,
// no such write has changed them.
uint64_t FieldWrites();
void NoteFieldWrites();

}  // namespace engine
