#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

/*  The command catalogue as pure data and rules: which numbers the editor registers,
    each command's texts and default key, and whether it is enabled and ticked in a
    given situation. The command target takes the situation's snapshot from the
    services and panels and asks these functions; tests give snapshots of their own.
    No state; any thread. */

/** The librarian window's state that its commands read. */
struct LIBRARIAN_STATE
{
    bool hasEntries = false;
    int selectedCount = 0;
    bool favouritesOnly = false;
    bool tabCanAudition = false;
    bool autoAudition = false;
    int sortMode = 0;
    int scratchpad = 0; // 0-15
};

/** What the catalogue's rules read, taken afresh for every question. The defaults are
    what a missing service or panel gives. */
struct COMMAND_SNAPSHOT
{
    // The command target's own flags.
    bool deviceIdle = true;
    bool captureRecording = false;

    // Transport (open and not paused without one).
    bool portsOpen = true;
    bool paused = false;

    // Device.
    bool namSupported = false;
    uint8_t model = 0;
    bool presetStatusValid = false;
    int currentScene = 0;          // 0-7
    juce::String sceneNames[8];
    int blockClipboardType = 0;    // effect type of the block clipboard's entry, 0 none
    int channelClipboardType = 0;  // likewise for the channel clipboard

    // Main content and panels.
    bool dialogShowing = false;
    bool librarianShowing = false;
    bool sequencerShowing = false;
    bool performShowing = false;
    int editorBlock = 0;           // the block editor's block id
    bool cellSelected = false;
    int row = 0, column = 0;
    bool cellHasCables = false;
    // The target block: the selected cell's, else the Controllers block while the editor
    // shows it; block id 0 when neither.
    int targetBlock = 0;
    int targetChannel = 0;         // 0-based
    int targetChannelCount = 0;
    juce::String channelNames[4];  // the block editor's names of the target's channels A-D
    bool librarySelection = false; // the block editor's library selector has one
    bool canUndo = false, canRedo = false;
    bool snapshotsEmpty = true;

    LIBRARIAN_STATE librarian;

    // Settings.
    int irProcessingMode = 0;
    int irOutputFormat = 0;
    int wavImportFormat = 0;
    juce::String auditionGuidance;
};

/** One command's answer. */
struct COMMAND_STATE
{
    bool hasTexts = false;
    juce::String shortName, description, category;
    bool hasKey = false;
    juce::KeyPress key;
    bool enabled = false;
    bool ticked = false;
};

namespace CommandRules
{
/** The numbers the catalogue registers, in registration order: 243, of which 235 are
    distinct (the scene commands come twice). Registration order decides which command
    a shared key runs. */
juce::Array<int> GetAllCommandIds();

/** False for the NAM commands on a device without NAM support. */
bool IsCommandOffered (int commandId, bool namSupported);

/** Texts, default key, enabled and ticked of command c in the situation given. */
COMMAND_STATE Describe (int commandId, const COMMAND_SNAPSHOT& snapshot);
} // namespace CommandRules
