/*
 * Keeps the lookup that turns ids into words, and has the labels fetch their words again when it
 * or the language changes.
 */
#include "engine/ui/Texts.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"

namespace engine::Texts {
namespace {

struct Installed {
  Provider provider;
};

}  // namespace

void SetProvider(Provider provider) {
  PerRun<Installed>().provider = std::move(provider);
  NotifyLanguageChanged();
}

void NotifyLanguageChanged() {
  for (const Ref<Label>& label : Scenes::FindComponents<Label>(true)) label->Retranslate();
}

bool MayExist(int id) {
  const Provider& provider = PerRun<Installed>().provider;
  // Without a provider no id can be ruled out; an empty text still counts as known.
  return !provider || provider(id);
}

std::string Get(int id) {
  if (!MayExist(id)) Log::Missing("there is no text {}", id);
  return PerRun<Installed>().provider(id).value_or("");
}

}  // namespace engine::Texts
