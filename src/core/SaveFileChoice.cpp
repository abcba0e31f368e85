/*
 * Completes the name picked in a save chooser and asks before an existing file is replaced under a
 * name the user did not type. ChooseFileToSave opens the chooser, passes its answer through
 * CompletedSaveName and calls back at once or after the question. An empty File stands for "do not
 * save" all the way through.
 */
#include "core/SaveFileChoice.h"

#include "core/Dialogs.h"

namespace
{
/** ".syx" of "*.syx"; empty for "*", "*.*" and names without a dot. */
juce::String ExtensionOf (const juce::String& pattern)
{
    const auto p = pattern.trim();
    // An extension with a second dot or a wildcard, such as "*.tar.gz", counts as none.
    if (! p.startsWith ("*.") || p.length() < 3 || p.substring (2).containsAnyOf ("*?."))
        return {};
    return p.substring (1);
}
} // namespace

juce::File CompletedSaveName (const juce::File& chosen, const juce::String& patterns, ExtensionRule rule)
{
    // A cancelled chooser gives an empty File, which must not grow a name here.
    if (chosen == juce::File())
        return chosen;
    juce::StringArray extensions;
    for (const auto& pattern : juce::StringArray::fromTokens (patterns, ";", {}))
        if (const auto extension = ExtensionOf (pattern); extension.isNotEmpty())
            extensions.add (extension);
    if (extensions.isEmpty())
        return chosen;
    const auto name = chosen.getFileName();
    // The name must be longer than the extension, so a file called just ".syx" does not count as
    // complete.
    for (const auto& extension : extensions)
        if (name.length() > extension.length() && name.endsWithIgnoreCase (extension))
            return chosen;
    if (rule == ExtensionRule::replace)
        return chosen.withFileExtension (extensions[0]);
    return chosen.getSiblingFile (name + extensions[0]);
}

juce::String ReplaceFileQuestion (const juce::File& file)
{
    return file.getFileName() + " already exists. Do you want to replace it?";
}

void ChooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& patterns,
                       std::function<void (juce::File)> onChosen, AskToReplace ask, ExtensionRule rule)
{
    // The title is captured by value because the question is put after this function may have
    // returned.
    if (! ask)
        ask = [title] (const juce::File& file, std::function<void (bool)> answer) {
            Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, title, ReplaceFileQuestion (file), "Replace", "Cancel",
                                     std::move (answer));
        };
    Dialogs::Get().ChooseFile (true, title, start, patterns,
                               [patterns, rule, onChosen = std::move (onChosen), ask = std::move (ask)] (juce::File chosen) {
                                   if (! onChosen)
                                       return;
                                   const auto file = CompletedSaveName (chosen, patterns, rule);
                                   // An unchanged name was already asked about by the chooser, and
                                   // a cancel also ends here since both are empty. With "*.syx",
                                   // "songs" becomes "songs.syx", which is asked about if it
                                   // exists.
                                   if (file == chosen || ! file.exists())
                                   {
                                       onChosen (file);
                                       return;
                                   }
                                   ask (file, [onChosen, file] (bool replace) {
                                       onChosen (replace ? file : juce::File());
                                   });
                               });
}
