#pragma once

#include <optional>
#include <string>

#include "engine/core/Delegate.h"

// Where a label whose text is "@2301" gets its words. The game installs its language tables here.
namespace engine::Texts {

// The text of an id in the present language; nothing for an unknown id.
using Provider = Delegate<std::optional<std::string>(int id)>;

// Also rewrites every label.
void SetProvider(Provider provider);
// Rewrites every label that shows an id.
void NotifyLanguageChanged();

// False only when a provider is installed and does not know the id.
bool MayExist(int id);
// Empty without a provider; an unknown id is logged.
std::string Get(int id);

}  // namespace engine::Texts
