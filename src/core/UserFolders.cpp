/*
 * Finds a base folder by reading an environment variable and falling back to a fixed name under
 * the home, without creating the folder.
 */
#include "core/UserFolders.h"

#include "core/Utf8Text.h"

namespace userfolders
{
namespace
{
juce::File FromEnvironment (const char* variable, const char* defaultUnderHome)
{
    const auto xdg = TextOfEnvironment (variable);
    // An unset or badly encoded variable arrives as empty text, which is not absolute, so it takes
    // the default too.
    if (juce::File::isAbsolutePath (xdg))
        return juce::File (xdg);
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (defaultUnderHome);
}
} // namespace

juce::File ConfigHome() { return FromEnvironment ("XDG_CONFIG_HOME", ".config"); }
juce::File CacheHome() { return FromEnvironment ("XDG_CACHE_HOME", ".cache"); }
} // namespace userfolders
