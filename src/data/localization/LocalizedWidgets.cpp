/*
 * Loads the text or picture of a key onto the label or image of the same node. Load runs at Start,
 * on a new key and on each change of language, so it has to work from the stored key and arguments
 * alone.
 */
#include "data/localization/LocalizedWidgets.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/assets/BundleAssetManager.h"
#include "framework/util/widgets/EngineEx.h"

namespace Korvel {

void LocalizationText::Describe(engine::Type<LocalizationText>& type) { DescribeAs(type); }
void LocalizationRichText::Describe(engine::Type<LocalizationRichText>& type) { type.Base<LocalizationText>(); }
void LocalizationImage::Describe(engine::Type<LocalizationImage>& type) { DescribeAs(type); }
void LocalizationRawImage::Describe(engine::Type<LocalizationRawImage>& type) { DescribeAs(type); }

void LocalizationText::Format(std::vector<engine::FormatArg> newArgs) { Format(key, std::move(newArgs)); }

void LocalizationText::Format(int newKey, std::vector<engine::FormatArg> newArgs) {
  // Set directly, because SetKey would drop the arguments and load once before the new ones are in
  // place.
  key = newKey;
  args = std::move(newArgs);
  Load();
}

void LocalizationText::Load() {
  const std::optional<std::string> text = LocalizationManager::FindString(key);
  // Reached when the current language lacks the text; an unknown id has already been given its own
  // placeholder by FindString.
  if (!text) return Target().SetText(fmt::format("localization_{}", key));
  // The arguments are kept, so a change of language formats the new text with the same values.
  Target().SetText(args ? engine::FormatList(*text, *args) : *text);
}

void LocalizationImage::Load() {
  // Until then the picture stays as it is, and a later Load sets it.
  if (!Core::BundleAssetManager::IsInitialized()) return;
  const std::string name = LocalizationManager::GetString(key);
  name.empty() ? EngineEx::SetSpriteNull(Target()) : EngineEx::SetSprite(Target(), name);
}

void LocalizationRawImage::Load() { Target().SetSprite(engine::Sprite::Find(LocalizationManager::GetString(key))); }

}  // namespace Korvel
