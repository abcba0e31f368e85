#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/* One rule for every save chooser: the name the user typed is completed with the file's
   extension before anything is written, and an existing file is replaced only once the
   user said so. A chooser checks only the name as typed: "mysongs" was asked about,
   "mysongs.vexl-songs" was then written over unasked. */

/** How a name without the file's extension gets it: added to the whole name ("Gig 1.5"
    becomes "Gig 1.5.syx"), or put in place of the name's own ("take.aif" becomes "take.wav"). */
enum class ExtensionRule { add, replace };

/** `chosen` with the first extension of `patterns` ("*.syx;*.blk") given by `rule`, unless
    its name already ends with one of them (in any case). Patterns without an extension
    ("*", "") complete nothing. Pure; any thread. */
juce::File CompletedSaveName (const juce::File& chosen, const juce::String& patterns,
                              ExtensionRule rule = ExtensionRule::add);

/** The question asked before `file` is replaced. */
juce::String ReplaceFileQuestion (const juce::File& file);

/** Asks whether the existing `file` is replaced; `answer(true)` replaces. A window with its
    own look asks in it. */
using AskToReplace = std::function<void (const juce::File& file, std::function<void (bool replace)> answer)>;

/** A save chooser through the dialogs. The callback gets the completed name, File() when
    the user cancelled the chooser or would not replace the existing file that the
    completed name is (the chooser asked about the name as typed). `ask` defaults to the
    dialogs' Yes/No of ReplaceFileQuestion under the chooser's title. Message thread. */
void ChooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& patterns,
                       std::function<void (juce::File)> onChosen, AskToReplace ask = {},
                       ExtensionRule rule = ExtensionRule::add);
