/*
 * Parses XML text with pugixml and copies it into a tree of Element values that own their strings.
 * Parse loads the text, then Convert walks the document depth first and stamps each element with
 * its file and line. One LineCounter accompanies the walk, so newlines are counted in a single
 * pass.
 */
#include "engine/scene/markup/Markup.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "engine/core/Content.h"

namespace engine {
namespace {

// Turns offsets, asked for in rising order, into "file:line".
class LineCounter {
 public:
  LineCounter(std::string_view text, std::string_view fileName) : text_(text), fileName_(fileName) {}

  std::string Where(size_t offset) {
    for (; counted_ < std::min(offset, text_.size()); ++counted_) line_ += text_[counted_] == '\n';
    return fmt::format("{}:{}", fileName_, line_);
  }

 private:
  std::string_view text_;
  std::string_view fileName_;
  size_t counted_ = 0;
  int line_ = 1;
};

Element Convert(pugi::xml_node xml, LineCounter& lines) {
  // Asking for the parent's place before its children's keeps the offsets rising.
  Element element{.tag = xml.name(), .where = lines.Where(xml.offset_debug())};
  if (xml.type() != pugi::node_element) throw MarkupError(element.where, "stray text between elements");
  for (const pugi::xml_attribute attribute : xml.attributes()) {
    if (element.Find(attribute.name()))
      throw MarkupError(element.where, fmt::format("{} is set twice", attribute.name()));
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node child : xml.children()) element.children.push_back(Convert(child, lines));
  return element;
}

}  // namespace

Element Element::Parse(std::string_view xml, std::string_view fileName) {
  LineCounter lines(xml, fileName);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  // pugixml also reports text without a root element as a failure, so past this check
  // document_element() exists.
  if (!result) throw MarkupError(lines.Where(result.offset), result.description());
  return Convert(document.document_element(), lines);
}

Element Element::Read(const std::filesystem::path& file) {
  return Parse(Content::Read(file), file.filename().string());
}

const std::string* Element::Find(std::string_view attribute) const {
  for (const auto& [name, value] : attributes) {
    if (name == attribute) return &value;
  }
  return nullptr;
}

MarkupError::MarkupError(std::string_view where, std::string_view message)
    : Error(fmt::format("{}: {}", where, message)) {}

}  // namespace engine
