#pragma once

#include <juce_core/juce_core.h>

/** Names that come from outside (a download's URL, a server's reply, the device, the user's
    typing) become file names only through here. The framework reads a leading '~' as a home
    folder and ".." as the parent, and file systems refuse names over 255 bytes. Pure; any
    thread. */

/** The bytes the hidden temporary file a safe write goes through adds to the name it
    replaces: "." before it and "_temp" with up to 8 hex digits before its extension. */
constexpr int kTemporaryFileNameBytes = 14;
/** The UTF-8 bytes a name made here takes at most, its extension included: 255 less room for
    a numbering suffix such as " (12)" or "_2" that a caller adds to make it unique, and for
    the temporary file the name is written through. */
constexpr int kOutsideFileNameMaxBytes = 255 - 16 - kTemporaryFileNameBytes;
/** And the characters: the framework's legal file names are cut to 128. */
constexpr int kOutsideFileNameMaxChars = 128;

/** The name, cleaned: valid UTF-8 (no lone surrogates), no separators, control or format
    characters (the soft hyphen, zero-width and direction marks, the byte-order mark), none
    of the characters shells and file systems trip on, no leading '~', '.' or blank, then
    `extension` (".syx", or empty; only letters, digits and '.' are kept), at most kOutsideFileNameMaxChars
    characters and kOutsideFileNameMaxBytes bytes: the name is cut, the extension kept.
    `reserved` bytes (and characters) fewer again for what the caller puts between the name
    and the extension, such as a time stamp. Empty when nothing of the name is left. */
juce::String OutsideFileName (const juce::String& name, const juce::String& extension, int reserved = 0);

/** The file for the name in `folder`: the cleaned name with `extension`, or `fallback` with it
    when nothing of the name is left. Its parent is checked to be the folder; when not even
    the fallback lies there (the folder is no absolute path), the file is empty. */
juce::File OutsideNameFile (const juce::File& folder, const juce::String& name, const juce::String& extension,
                            const juce::String& fallback);
