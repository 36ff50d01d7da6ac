#pragma once

#include <filesystem>

#include "engine/core/List.h"

namespace engine {

// One element of an XML file, with the place where it stands.
struct Element {
  struct Attribute {
    std::string name;
    std::string value;
  };

  // Throws an error that names the file and line of a syntax fault.
  static Element Parse(std::string_view xml, std::string_view fileName);
  static Element Read(const std::filesystem::path& file);

  const std::string* Find(std::string_view attribute) const;

  std::string tag;
  std::string where;  // "file:line"
  List<Attribute> attributes;
  List<Element> children;
};

// An error whose text already begins with its file and line.
class MarkupError : public Error {
 public:
  MarkupError(std::string_view where, std::string_view message);
};

// Runs `work`, and gives whatever it throws the place `where`, unless it already has one.
template <class Work>
void At(std::string_view where, Work&& work) {
  try {
    work();
  } catch (const MarkupError&) {
    throw;
  } catch (const std::exception& error) {
    throw MarkupError(where, error.what());
  }
}

}  // namespace engine
