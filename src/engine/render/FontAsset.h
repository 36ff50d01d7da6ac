#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/TextLayout.h"

namespace engine {

// The lettering of one language: the faces that its texts fall back through, in order, and the language whose forms
// of the shared characters they take, so that a Japanese text is drawn with Japanese shapes and not Chinese ones.
// It keeps the layouts of its texts, and the atlas keeps the pictures of its glyphs. Only a dynamic asset has new
// glyph pictures made on demand; a static one draws those it has and leaves out the rest.
class FontAsset {
 public:
  // `families` as Pango reads them ("Fredoka,Noto Sans CJK JP"); `language` a tag such as "ja" or "zh-TW".
  FontAsset(std::string families, std::string language);
  FontAsset(const FontAsset&) = delete;
  FontAsset& operator=(const FontAsset&) = delete;
  ~FontAsset();

  // The asset that a glyph names, while it lasts.
  static FontAsset* Find(int id);

  // Never reused in a run, so a glyph of an asset that is gone finds nothing.
  int Id() const { return id_; }
  const std::string& Families() const { return families_; }
  const std::string& Language() const { return language_; }

  // Korean breaks its lines only at spaces, keeping each word whole.
  bool KeepsWords() const { return keepsWords_; }
  void SetKeepsWords(bool keep);

  bool IsDynamic() const { return isDynamic_; }
  void SetDynamic(bool dynamic) { isDynamic_ = dynamic; }
  // Forgets its layouts and has the atlas forget its glyph pictures.
  void Clear();
  // How many layouts it keeps.
  size_t LayoutCount() const { return layouts_.newer.size() + layouts_.older.size(); }

  // Recent layouts are kept, so asking again costs a look-up.
  std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextFormat& format);

 private:
  // The layouts asked for since the last two turns; it turns whenever the newer half is full.
  struct Layouts {
    static constexpr size_t kHalf = 1024;
    using Map = std::map<std::pair<std::string, TextFormat>, std::shared_ptr<const TextLayout>>;
    Map newer, older;
  };

  const int id_;
  const std::string families_;
  const std::string language_;
  bool isDynamic_ = true;
  bool keepsWords_ = false;
  Layouts layouts_;
};

}  // namespace engine
