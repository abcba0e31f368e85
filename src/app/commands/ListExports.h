#pragma once

#include "app/commands/CommandContext.h"

/** The Tools menu's "Export Names As Text" commands: each asks for a file and writes
    the names there. The preset and NAM lists first make sure the device manager holds
    every name and otherwise wait for a refresh; the preset-and-scene listing waits for
    the device operation that collects it. Owned by the command target; message thread. */
class ListExports
{
public:
    explicit ListExports (const COMMAND_CONTEXT& context) : m_context (context) {}

    /** 1304. */
    void ExportPresetList();
    /** 1314: queues the listing (asking first over an edited preset). */
    void ExportPresetSceneNames();
    /** 1306 (factory) and 1305 (user). */
    void ExportCabList (bool factory);
    /** 2557. */
    void ExportNamList();

    /** The end of "Refresh Preset Names": a waiting preset list is exported; true when
        one was. */
    bool OnPresetNamesRefreshed();
    /** The end of "Refresh NAM Models": the same for the NAM list. */
    bool OnNamModelsRefreshed();
    /** The end of "Listing preset and scene names": the listing is written. */
    void OnPresetSceneListReady();

    bool IsPresetListPending() const { return m_presetListPending; }
    bool IsNamListPending() const { return m_namListPending; }

private:
    void WritePresetList();
    void WriteNamList();
    /** The chooser at the default name in MRU_DIRECTORY, then the text written through
        a temporary file as UTF-8; the write is told either way, naming the file. */
    void ChooseAndWrite (const juce::String& title, const juce::String& defaultName, const juce::String& text);

    const COMMAND_CONTEXT& m_context;
    bool m_presetListPending = false;
    bool m_namListPending = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ListExports)
};
