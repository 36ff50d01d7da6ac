/*
 * Reads and writes single values, strings and arrays on binary streams. Read fills a value
 * straight from the stream's bytes, while Write has WriteValue lay the bytes out first; array
 * readers hand ReadArray the reader of one element. Read cannot tell what type was written, so
 * values must be read in the order and with the types they were written in.
 */
#include "data/config/BinaryStreams.h"

#include <istream>
#include <ostream>

#include "data/config/rows/BinaryFormat.h"
#include "engine/services/Strings.h"

namespace Korvel::Util {
namespace {

using engine::List;

// Copies the bytes as they lie in memory, so T must be a plain type and the byte order is the
// machine's own. A stream that ends early throws instead of giving half a value.
template <class T>
T Read(std::istream& stream) {
  T value;
  if (!stream.read(reinterpret_cast<char*>(&value), sizeof(T)))
    throw std::out_of_range("the stream ends inside a value");
  return value;
}

template <class T>
void Write(std::ostream& stream, const T& value) {
  std::string bytes;
  WriteValue(bytes, value);
  stream << bytes;
}

}  // namespace

int ReadInt(std::istream& stream) { return Read<int>(stream); }
int64_t ReadLong(std::istream& stream) { return Read<int64_t>(stream); }
float ReadFloat(std::istream& stream) { return Read<float>(stream); }
double ReadDouble(std::istream& stream) { return Read<double>(stream); }
bool ReadBool(std::istream& stream) { return Read<uint8_t>(stream) == 1; }
// Unlike the readers above, this does not throw at the end of the stream but gives -1.
int ReadByte(std::istream& stream) { return stream.get(); }
engine::Vec2 ReadVector2(std::istream& stream) { return Read<engine::Vec2>(stream); }
engine::Vec3 ReadVector3(std::istream& stream) { return Read<engine::Vec3>(stream); }
glm::ivec2 ReadVector2Int(std::istream& stream) { return Read<glm::ivec2>(stream); }
List<uint8_t> ReadByteArray(std::istream& stream) { return ReadArray(stream, &Read<uint8_t>); }
List<int> ReadIntArray(std::istream& stream) { return ReadArray(stream, &ReadInt); }
List<float> ReadFloatArray(std::istream& stream) { return ReadArray(stream, &ReadFloat); }
List<bool> ReadBoolArray(std::istream& stream) { return ReadArray(stream, &ReadBool); }
List<std::string> ReadStringArray(std::istream& stream) { return ReadArray(stream, &ReadString); }

std::string ReadString(std::istream& stream) {
  const List<uint8_t> bytes = ReadByteArray(stream);
  return {bytes.begin(), bytes.end()};
}

// A name that is itself a number, such as "3", is refused before Parse sees it. That case and a
// name Parse rejects meet at the same throw, so callers get one exception type for both.
long long ValueNamed(const engine::EnumNames& names, const std::string& name) {
  try {
    if (!engine::ParseLong(name)) return names.Parse(name);
  } catch (const engine::Error&) {
  }
  throw std::invalid_argument("no value is named " + name);
}

void WriteInt(std::ostream& stream, int value) { Write(stream, value); }
void WriteLong(std::ostream& stream, int64_t value) { Write(stream, value); }
void WriteFloat(std::ostream& stream, float value) { Write(stream, value); }
void WriteDouble(std::ostream& stream, double value) { Write(stream, value); }
void WriteBool(std::ostream& stream, bool value) { Write(stream, value); }
void WriteByte(std::ostream& stream, uint8_t value) { Write(stream, value); }
void WriteVector2(std::ostream& stream, engine::Vec2 value) { Write(stream, value); }
void WriteVector3(std::ostream& stream, engine::Vec3 value) { Write(stream, value); }
void WriteVector2Int(std::ostream& stream, glm::ivec2 value) { Write(stream, value); }
void WriteByteArray(std::ostream& stream, const List<uint8_t>& values) { Write(stream, values); }
void WriteIntArray(std::ostream& stream, const List<int>& values) { Write(stream, values); }
void WriteLongArray(std::ostream& stream, const List<int64_t>& values) { Write(stream, values); }
void WriteFloatArray(std::ostream& stream, const List<float>& values) { Write(stream, values); }
void WriteDoubleArray(std::ostream& stream, const List<double>& values) { Write(stream, values); }
void WriteBoolArray(std::ostream& stream, const List<bool>& values) { Write(stream, values); }

// Stores a backslash followed by n as a line break, and %1 as a comma: the four characters a%1b
// become the three a,b. ReadString does not turn them back.
void WriteString(std::ostream& stream, const std::string& value) {
  Write(stream, engine::ReplaceAll(engine::ReplaceAll(value, "\\n", "\n"), "%1", ","));
}

void WriteStringArray(std::ostream& stream, const List<std::string>& values) {
  // The count goes first, then each string through WriteString, so that its replacements apply
  // here too.
  WriteInt(stream, values.Count());
  for (const std::string& value : values) WriteString(stream, value);
}

}  // namespace Korvel::Util
