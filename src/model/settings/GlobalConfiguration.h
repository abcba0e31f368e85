#pragma once

#include "core/HttpClient.h"
#include "core/ProgramVersion.h"
#include "model/settings/ColorAssignments.h"
#include "model/settings/SettingsFile.h"

#include <juce_data_structures/juce_data_structures.h>

#include <cstdint>
#include <memory>
#include <vector>

/** The application's typed settings, backed by one XML properties file that only
    Load and Save touch, plus the colour-assignments file beside it. The singleton
    container owns the one instance; every other part reads and writes the members
    directly, on the message thread only. */
class GlobalConfiguration
{
public:
    /** The folders the settings are placed in and default to. The application uses
        FromSystem(); tests put everything under a temporary home. */
    struct Folders
    {
        juce::File home;      // earlier versions kept the properties file under it
        juce::File documents; // root of the content folder
        juce::File appData;   // the config folder: the properties file and the definitions

        static Folders FromSystem();
        static Folders UnderHome (const juce::File& home);
    };

    /** This editor's version packed as major x 65536 + minor x 256 + patch;
        Save writes it as EDITOR_VERSION. */
    static constexpr int kEditorVersion = ProgramVersion::kPacked;

    GlobalConfiguration (const juce::String& defaultMidiIn, const juce::String& defaultMidiOut,
                         const juce::String& colourFileName, const Folders& folders);
    virtual ~GlobalConfiguration();

    /** Reads every key from the file (defaults for missing keys, clamps for values out
        of range), then the colour assignments. A damaged file is kept aside, the user
        told once, and every key takes its default. */
    virtual void Load();
    /** Writes every key and the colour assignments. Both files are written through a
        temporary file; a failed write shows a warning and gives false. */
    virtual bool Save();

    void GetDefaultMidiPorts (juce::String& in, juce::String& out) const;
    void ResetMidiPorts();

    /** Each gives an existing folder: a setting naming a missing folder is first
        replaced by the documents folder. */
    void GetMruDirectory (juce::String& out);
    void GetMruImportDirectory (juce::String& out);
    void GetTemplatesDirectory (juce::String& out);
    void GetMruSysexInfoDirectory (juce::String& out);

    juce::File GetSettingsFile() const;
    juce::File GetColourAssignmentsFile() const;
    juce::String GetContentFolder() const { return m_contentFolder; }
    ColorAssignments& GetColorAssignments() { return m_colours; }

    // Base keys, in file order.
    juce::String m_mruDirectory, m_mruDirImport, m_mruSysexInfo;
    juce::String m_mainWindowState, m_sharewellWindowState, m_tone3000WindowState,
                 m_namCaptureWindowState, m_tone3000AuditionGuidance;
    juce::String m_snapshotsDir, m_effectDefsDir, m_blocksDefsDir, m_templatesDir;
    juce::String m_midiIn, m_midiOut;
    int m_mouseScrolling = 1;
    int m_knobTracking = 1;
    int m_language = 1;
    bool m_promptManagerLoad = true, m_promptManagerWaitTime = true, m_promptManagerResync = true;
    bool m_showTooltips = true, m_checkForUpdate = true, m_allowMoreThanOne = false;
    bool m_searchNumberAndName = true;
    bool m_browserRecurseDirectories = true, m_browserPresetClearList = true, m_browserCabClearList = true;
    int m_browserScratchpad = 0;
    double m_browserSplitterPreset, m_browserSplitterCab, m_browserSplitterNam;
    bool m_checkAutoPauseOnResync = true;
    int m_irProcessingMode = 3;
    int m_irOutputFormat = 2;
    int m_wavImportFormat = 3;
    int m_editorVersion = 0;
    bool m_presetsPrompt = true;
    int m_presetsVersionMajor = 0, m_presetsVersionMinor = 0;
    /** The maker's web host: the update feeds, their downloads and the support page. */
    juce::String m_updateHost = "https://korrinaudio.example";
    /** The preset exchange's origin; the exchange refuses one that is neither https nor
        http to this machine. */
    juce::String m_sharewellOrigin = "https://sharewell.korrin-audio.example";
    /** Where the exchange's sign-in goes, a host of its own; the same rules. */
    juce::String m_sharewellSigninOrigin = "https://signin.sharewell.korrin-audio.example";
    /** The TONE3000 service's API and sign-in host, and its web site; empty for the
        built-in ones. The client refuses a host that is neither https nor on this machine. */
    juce::String m_tone3000Host, m_tone3000WebSite;

    // Not keys of the file.
    uint16_t m_presetNumberOffset = 0;
    // The device list's choice: the next port opening goes by these indexes while the
    // input's flag is set (indexes of the transport's lists, which only last a session).
    int m_midiInIndex = -1, m_midiOutIndex = -1;
    bool m_openMidiInByIndex = false, m_openMidiOutByIndex = false;
    // Raised by the port dialog when the user chose other ports (perhaps another device):
    // the editor empties the name lists on the next connection.
    bool m_midiPortsChanged = false;

    /** The settings file itself, for the keys that other parts keep there (the update
        checks' folders and choices). */
    SettingsFile& GetUserSettings();

protected:
    static void SetFlag (SettingsFile& file, const char* key, bool value);

private:
    void LoadColourAssignments();
    juce::Result SaveColourAssignments();
    void EnsureExistingFolder (juce::String& setting);
    juce::String Documents() const;

    // The hosts above that are plain http to this machine (a local stand-in of a service):
    // the only plain http the program sends. Opened by Load.
    std::vector<std::unique_ptr<PlainHttpBase>> m_plainHttpBases;
    juce::String m_defaultMidiIn, m_defaultMidiOut, m_colourFileName;
    Folders m_folders;
    juce::String m_contentFolder;
    juce::PropertiesFile::Options m_options; // names the file as the framework would, under appData
    std::unique_ptr<SettingsFile> m_userSettings;
    ColorAssignments m_colours;
    // Set when the colour file on disk could not be read and could not be kept aside
    // either: it is then never overwritten, so the marks in it are not lost.
    bool m_keepColourFile = false;
    bool m_colourDamageHandled = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalConfiguration)
};
