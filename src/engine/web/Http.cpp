/*
 * Turns forms into URL-encoded text and back with curl's escaping, and reads the path and form
 * fields out of a request. Order and repeated names survive both ways.
 */
#include "engine/web/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <new>

#include "engine/services/Strings.h"

namespace engine {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

std::string Escape(const std::string& text) {
  const CurlText escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

std::string Unescape(std::string_view escaped) {
  // Plus signs must become spaces before the percent codes are read: "a%2Bb+c" gives "a+b c",
  // while the other order would lose the real plus.
  const std::string spaced = ReplaceAll(escaped, "+", " ");
  int length = 0;
  const CurlText text(curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &length), curl_free);
  if (!text) throw std::bad_alloc();
  // The length is passed because "%00" decodes to a zero byte, which would otherwise end the text.
  return std::string(text.get(), length);
}

}  // namespace

std::string EncodeForm(const Form& form) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : form) fields.push_back(Escape(name) + "=" + Escape(value));
  return Join(fields, "&");
}

Form DecodeForm(std::string_view text) {
  Form form;
  for (const std::string_view field : Split(text, '&')) {
    if (field.empty()) continue;
    const std::string_view name = field.substr(0, field.find('='));
    // Only the first "=" divides: "a=b=c" gives "a" and "b=c". For "a" alone, min(2, 1) keeps
    // substr within the field and the value is empty.
    form.emplace_back(Unescape(name), Unescape(field.substr(std::min(name.size() + 1, field.size()))));
  }
  return form;
}

std::string HttpRequest::Path() const {
  const std::string address = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = address.find("://");
  const size_t slash = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return slash == std::string::npos ? "/" : address.substr(slash);
}

std::optional<std::string> HttpRequest::FormField(std::string_view name) const {
  for (auto& [fieldName, value] : DecodeForm(body)) {
    if (fieldName == name) return std::move(value);
  }
  return std::nullopt;
}

}  // namespace engine
