#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/core/List.h"
#include "engine/core/TextCodec.h"

namespace Korvel {

// A record that reads and writes itself in the stream encoding.
class IStreamData {
 public:
  virtual ~IStreamData() = default;
  virtual void WriteStreamData(std::ostream& stream) const = 0;
  virtual void ReadStreamData(std::istream& stream) = 0;
};

// The encoding of rows/BinaryFormat.h, on streams. A reader whose stream ends inside a value throws
// std::out_of_range.
namespace Util {

int ReadInt(std::istream& stream);
int64_t ReadLong(std::istream& stream);
float ReadFloat(std::istream& stream);
double ReadDouble(std::istream& stream);
// True only for the byte 1.
bool ReadBool(std::istream& stream);
// -1 at the end of the stream.
int ReadByte(std::istream& stream);
std::string ReadString(std::istream& stream);
engine::Vec2 ReadVector2(std::istream& stream);
engine::Vec3 ReadVector3(std::istream& stream);
glm::ivec2 ReadVector2Int(std::istream& stream);
engine::List<uint8_t> ReadByteArray(std::istream& stream);
engine::List<int> ReadIntArray(std::istream& stream);
engine::List<float> ReadFloatArray(std::istream& stream);
engine::List<bool> ReadBoolArray(std::istream& stream);
engine::List<std::string> ReadStringArray(std::istream& stream);

void WriteInt(std::ostream& stream, int value);
void WriteLong(std::ostream& stream, int64_t value);
void WriteFloat(std::ostream& stream, float value);
void WriteDouble(std::ostream& stream, double value);
void WriteBool(std::ostream& stream, bool value);
void WriteByte(std::ostream& stream, uint8_t value);
// Turns a backslash followed by 'n' into a line feed, and "%1" into a comma.
void WriteString(std::ostream& stream, const std::string& value);
void WriteVector2(std::ostream& stream, engine::Vec2 value);
void WriteVector3(std::ostream& stream, engine::Vec3 value);
void WriteVector2Int(std::ostream& stream, glm::ivec2 value);
void WriteByteArray(std::ostream& stream, const engine::List<uint8_t>& values);
void WriteIntArray(std::ostream& stream, const engine::List<int>& values);
void WriteLongArray(std::ostream& stream, const engine::List<int64_t>& values);
void WriteFloatArray(std::ostream& stream, const engine::List<float>& values);
void WriteDoubleArray(std::ostream& stream, const engine::List<double>& values);
void WriteBoolArray(std::ostream& stream, const engine::List<bool>& values);
void WriteStringArray(std::ostream& stream, const engine::List<std::string>& values);

// The list grows as its items arrive, so a damaged count runs into the end of the stream, not out of memory.
template <class T>
engine::List<T> ReadArray(std::istream& stream, T (*readItem)(std::istream&)) {
  const int count = ReadInt(stream);
  if (count < 0) throw std::out_of_range("a negative count");
  engine::List<T> items;
  while (items.Count() < count) items.push_back(readItem(stream));
  return items;
}

// Throws std::invalid_argument unless a value has exactly that name.
long long ValueNamed(const engine::EnumNames& names, const std::string& name);

// An enumeration travels by name, so it needs ENGINE_ENUM_NAMES.
template <class T>
T ReadEnum(std::istream& stream) {
  return static_cast<T>(ValueNamed(NamesOf(T{}), ReadString(stream)));
}
template <class T>
engine::List<T> ReadEnumArray(std::istream& stream) {
  return ReadArray(stream, &ReadEnum<T>);
}
template <class T>
void WriteEnum(std::ostream& stream, T value) {
  WriteString(stream, engine::TextCodec<T>::Print(value));
}

template <std::derived_from<IStreamData> T>
T ReadSerializedData(std::istream& stream) {
  T record;
  record.ReadStreamData(stream);
  return record;
}
inline void WriteSerializedData(std::ostream& stream, const IStreamData& record) { record.WriteStreamData(stream); }

}  // namespace Util
}  // namespace Korvel
