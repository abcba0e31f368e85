/*
 * Looks up texts by id, treating an empty translation as missing so that the built-in text shows.
 */
#include "app/commands/CommandContext.h"

#include "app/LanguageTextTables.h"
#include "model/settings/LanguageManager.h"

juce::String COMMAND_CONTEXT::Text (int id) const
{
    juce::String text;
    if (language != nullptr && language->LookupText (id, text) && text.isNotEmpty())
        return text;
    return GetBuiltInText (id);
}
