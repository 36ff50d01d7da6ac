#pragma once

#include "engine/core/TextCodec.h"

namespace Korvel {

// The stored language setting, and a text's slot among its translations.
enum class Language { AR, ZH_TW, ZH_CN, EN, FR, DE, IT, JA, KO, PT_BR, RU, ES, TH, TR, VN };
ENGINE_ENUM_NAMES(Language, AR, ZH_TW, ZH_CN, EN, FR, DE, IT, JA, KO, PT_BR, RU, ES, TH, TR, VN)

}  // namespace Korvel
