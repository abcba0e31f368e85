#pragma once

#include "skin/GeneralHelpers.h"

/** Key names of the texts (ids 0 to 128), as they appear in a language file. */
extern const ID_NAME kLanguageTextKeys[];
/** The built-in English texts, same ids in the same order. */
extern const ID_NAME kLanguageTextsEnglish[];
