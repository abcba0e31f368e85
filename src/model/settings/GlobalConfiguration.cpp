/*
 * Fills the settings members from one properties file and writes them back, with the colour marks
 * in a second file in the same folder. The constructor derives the defaults from the given folders
 * without opening anything. The first GetUserSettings call settles where the files lie and opens
 * the properties file; Load then copies keys into members, and Save copies members into keys and
 * forces both files to disk. An edited member therefore reaches the disk only through Save.
 */
#include "model/settings/GlobalConfiguration.h"

#include "core/DamagedFile.h"
#include "core/Dialogs.h"
#include "core/SafeFileWrite.h"
#include "core/SkinValueParsers.h"
#include "core/UserFolders.h"
#include "model/settings/SettingsPlace.h"

#include <juce_events/juce_events.h>

namespace
{
    const juce::String kAppName ("Rigwright III");
    const juce::String kMaker ("Korrin Audio");

    // The colour file is read whole; anything larger is not a colour file.
    constexpr juce::int64 kMaxColourFileSize = 16 * 1024 * 1024;

    juce::String WithSeparator (const juce::File& folder)
    {
        // The full path of an ordinary folder has no separator at its end, so "/home/a/Documents"
        // becomes "/home/a/Documents/".
        return folder.getFullPathName() + juce::File::getSeparatorString();
    }

    // The framework's own number reading overflows on a long exponent.
    double ReadReal (const juce::PropertySet& settings, const char* key, double defaultValue)
    {
        // The default stands in for a missing key only. A key that is present goes through the
        // parser, whatever its text.
        return settings.containsKey (key) ? ParseRealNumber (settings.getValue (key)) : defaultValue;
    }
}

GlobalConfiguration::Folders GlobalConfiguration::Folders::FromSystem()
{
    // The framework's config folder reads only user-dirs.dirs, never $XDG_CONFIG_HOME.
    return { juce::File ("~"),
             juce::File::getSpecialLocation (juce::File::userDocumentsDirectory),
             userfolders::ConfigHome() };
}

GlobalConfiguration::Folders GlobalConfiguration::Folders::UnderHome (const juce::File& home)
{
    return { home, home.getChildFile ("Documents"), home.getChildFile (".config") };
}

GlobalConfiguration::GlobalConfiguration (const juce::String& defaultMidiIn, const juce::String& defaultMidiOut,
                                          const juce::String& colourFileName, const Folders& folders)
    : m_defaultMidiIn (defaultMidiIn),
      m_defaultMidiOut (defaultMidiOut),
      m_colourFileName (colourFileName.isNotEmpty() ? colourFileName : juce::String ("color-assignments.dat")),
      m_folders (folders)
{
    m_options.applicationName = kAppName;
    m_options.filenameSuffix = ".settings";
    // Two folder levels in one relative path, the maker's and inside it the application's;
    // getChildFile resolves both at once.
    m_options.folderName = kMaker + juce::File::getSeparatorString() + kAppName;
    m_options.osxLibrarySubFolder = "Application Support";

    const auto content = m_folders.documents.getChildFile (kMaker).getChildFile (kAppName);
    m_contentFolder = WithSeparator (content);

    // 0.3 in single precision, widened: what the file has always held.
    m_browserSplitterPreset = m_browserSplitterCab = m_browserSplitterNam = (double) 0.3f;

    // From here on the members hold the defaults that Load passes for missing keys, so they have
    // to be filled before the first Load.
    m_mruDirectory = m_contentFolder;
    m_mruDirImport = Documents();
    m_mruSysexInfo = Documents();
    m_snapshotsDir = WithSeparator (content.getChildFile ("presets").getChildFile ("snapshots"));
    m_effectDefsDir = WithSeparator (m_folders.appData.getChildFile (kMaker).getChildFile (kAppName));
    m_blocksDefsDir = WithSeparator (content.getChildFile ("blocks"));
    m_templatesDir = WithSeparator (content.getChildFile ("presets").getChildFile ("templates"));
    m_midiIn = m_defaultMidiIn;
    m_midiOut = m_defaultMidiOut;
}

GlobalConfiguration::~GlobalConfiguration()
{
    // The pointer is null when nobody asked for the settings, and then there is nothing to write.
    // This flushes only what the file object already holds; members changed since the last Save
    // are not copied into it.
    if (m_userSettings != nullptr)
        m_userSettings->SaveIfNeeded();
}

juce::String GlobalConfiguration::Documents() const
{
    return WithSeparator (m_folders.documents);
}

// The answer depends on m_folders.appData, which the first GetUserSettings call may switch to the
// home folder. A path taken before that call can differ from one taken after it.
juce::File GlobalConfiguration::GetSettingsFile() const
{
    // The framework's names, in the config folder rather than the home (its default on Linux).
    return m_folders.appData.getChildFile (m_options.folderName)
               .getChildFile (m_options.applicationName + m_options.filenameSuffix);
}

juce::File GlobalConfiguration::GetColourAssignmentsFile() const
{
    return GetSettingsFile().getParentDirectory().getChildFile (m_colourFileName);
}

// Opens the file on first use and returns the same object from then on, so Load, Save and the
// parts that keep their own keys here all work on one set of values. The folder has to be settled
// before the file object is made, because the object is given its path at construction.
SettingsFile& GlobalConfiguration::GetUserSettings()
{
    if (m_userSettings == nullptr)
    {
        // Earlier versions kept the settings (and the colour file beside them) where the
        // framework puts them on Linux, a visible folder of the home.
        SettingsPlace place (m_folders.home.getChildFile (m_options.folderName),
                             GetSettingsFile().getParentDirectory(), kAppName);
        // Settings that could not leave the home are used there, the colour file with them.
        if (place.Settle() != GetSettingsFile().getParentDirectory())
            m_folders.appData = m_folders.home;
        // The path is asked for again here because the lines above may just have changed the
        // folder it is built from.
        m_userSettings = std::make_unique<SettingsFile> (GetSettingsFile());
        // One damaged file must not keep the editor from starting.
        m_userSettings->LoadKeepingDamageAside ("settings", "The default settings are used.");
    }
    return *m_userSettings;
}

// Stores the flag as 1 or 0, the form that getBoolValue reads back. Derived classes use it for
// their own keys.
void GlobalConfiguration::SetFlag (SettingsFile& file, const char* key, bool value)
{
    file.setValue (key, value);
}

void GlobalConfiguration::Load()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto& f = GetUserSettings();

    // The fallback is the member's present value: the constructor's default on the first Load, and
    // on a later one whatever the member holds by then. Keys with a literal fallback return to
    // that literal instead.
    m_mruDirectory = f.getValue ("MRU_DIRECTORY", m_mruDirectory);
    m_mruDirImport = f.getValue ("MRU_DIR_IMPORT", m_mruDirImport);
    m_mruSysexInfo = f.getValue ("MRU_SYSEX_INFO", m_mruSysexInfo);
    m_mainWindowState = f.getValue ("MAIN_WINDOW_STATE", m_mainWindowState);
    m_sharewellWindowState = f.getValue ("SHAREWELL_WINDOW_STATE", m_sharewellWindowState);
    m_tone3000WindowState = f.getValue ("TONE3000_WINDOW_STATE", m_tone3000WindowState);
    m_namCaptureWindowState = f.getValue ("NAM_CAPTURE_WINDOW_STATE", m_namCaptureWindowState);
    m_tone3000AuditionGuidance = f.getValue ("TONE3000_AUDITION_GUIDANCE", m_tone3000AuditionGuidance);
    m_snapshotsDir = f.getValue ("SNAPSHOTS_DIR", m_snapshotsDir);
    m_effectDefsDir = f.getValue ("EFFECT_DEFS_DIR", m_effectDefsDir);
    m_blocksDefsDir = f.getValue ("BLOCKS_DEFS_DIR", m_blocksDefsDir);
    m_templatesDir = f.getValue ("TEMPLATES_DIR", m_templatesDir);

    // The test for a full path comes first because juce::File must not be built from a relative
    // one. A missing folder is created together with its parents. If that fails, the user is
    // warned, loading goes on and the setting keeps its text.
    if (! juce::File::isAbsolutePath (m_templatesDir) || ! juce::File (m_templatesDir).isDirectory())
    {
        const auto created = juce::File::isAbsolutePath (m_templatesDir)
                                 ? juce::File (m_templatesDir).createDirectory()
                                 : juce::Result::fail ("\"" + m_templatesDir + "\" is not a full path");
        if (created.failed())
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Preset Templates",
                                        "Unable to create Templates directory: " + created.getErrorMessage()
                                            + "\nPlease correct the Preset Templates path in the Preferences::Workspace.");
    }

    // A missing key gives the default port. A key holding only blanks is trimmed to an empty
    // string and then gets the default too.
    m_midiIn = f.getValue ("MIDI_IN", m_defaultMidiIn).trim();
    if (m_midiIn.isEmpty())
        m_midiIn = m_defaultMidiIn;
    m_midiOut = f.getValue ("MIDI_OUT", m_defaultMidiOut).trim();
    if (m_midiOut.isEmpty())
        m_midiOut = m_defaultMidiOut;

    // For this and the next choice a number out of range falls back to the default and not to the
    // nearest bound: a stored 7 gives 1.
    m_mouseScrolling = f.getIntValue ("MOUSE_SCROLLING", 1);
    if (m_mouseScrolling < 1 || m_mouseScrolling > 3)
        m_mouseScrolling = 1;
    m_knobTracking = f.getIntValue ("KNOB_TRACKING", 1);
    if (m_knobTracking != 1 && m_knobTracking != 2)
        m_knobTracking = 1;
    (void) f.getIntValue ("LANGUAGE", 1);
    // Whatever number the file holds, language 1 is used after a load.
    m_language = 1;

    m_promptManagerLoad = f.getBoolValue ("PROMPT_MANAGER_LOAD", true);
    m_promptManagerWaitTime = f.getBoolValue ("PROMPT_MANAGER_WAIT_TIME", true);
    m_promptManagerResync = f.getBoolValue ("PROMPT_MANAGER_RESYNC", true);
    m_showTooltips = f.getBoolValue ("SHOW_TOOLTIPS", true);
    m_checkForUpdate = f.getBoolValue ("CHECK_FOR_UPDATE", true);
    m_allowMoreThanOne = f.getBoolValue ("ALLOW_MORE_THAN_ONE", false);
    m_searchNumberAndName = f.getBoolValue ("SEARCH_NUMBER_AND_NAME", true);
    m_browserRecurseDirectories = f.getBoolValue ("BROWSER_RECURSE_DIRECTORIES", true);
    m_browserPresetClearList = f.getBoolValue ("BROWSER_PRESET_CLEAR_LIST", true);
    m_browserCabClearList = f.getBoolValue ("BROWSER_CAB_CLEAR_LIST", true);
    m_browserScratchpad = f.getIntValue ("BROWSER_SCRATCHPAD", 0);
    // The same widened single-precision value as in the constructor, about 0.300000012, so a
    // missing key gives exactly the number a new object starts with.
    m_browserSplitterPreset = ReadReal (f, "BROWSER_SPLITTER_PRESET", (double) 0.3f);
    m_browserSplitterCab = ReadReal (f, "BROWSER_SPLITTER_CAB", (double) 0.3f);
    m_browserSplitterNam = ReadReal (f, "BROWSER_SPLITTER_NAM", (double) 0.3f);
    m_checkAutoPauseOnResync = f.getBoolValue ("CHECK_AUTO_PAUSE_ON_RESYNC", true);

    m_irProcessingMode = f.getIntValue ("IR_PROCESSING_MODE", 3);
    if (m_irProcessingMode < 1 || m_irProcessingMode > 3)
        m_irProcessingMode = 1;
    m_irOutputFormat = f.getIntValue ("IR_OUTPUT_FORMAT", 2);
    if (m_irOutputFormat != 1 && m_irOutputFormat != 2)
        m_irOutputFormat = 2;
    m_wavImportFormat = f.getIntValue ("WAV_IMPORT_FORMAT", 3);
    if (m_wavImportFormat < 1 || m_wavImportFormat > 3)
        m_wavImportFormat = 3;

    // The version that last saved this file, or 0 when the key is missing. Save writes
    // kEditorVersion and leaves this member alone, so it still tells the earlier version until the
    // next Load.
    m_editorVersion = f.getIntValue ("EDITOR_VERSION", 0);
    m_presetsPrompt = f.getBoolValue ("PRESETS_PROMPT", false);
    m_presetsVersionMajor = f.getIntValue ("PRESETS_VERSION_MAJOR", 0);
    m_presetsVersionMinor = f.getIntValue ("PRESETS_VERSION_MINOR", 0);
    m_updateHost = f.getValue ("UPDATE_HOST", "https://korrinaudio.example");
    m_sharewellOrigin = f.getValue ("SHAREWELL_ORIGIN", m_sharewellOrigin);
    m_sharewellSigninOrigin = f.getValue ("SHAREWELL_SIGNIN_ORIGIN", m_sharewellSigninOrigin);
    // Trimmed, so a host of blanks counts as empty and selects the built-in one.
    m_tone3000Host = f.getValue ("TONE3000_HOST", {}).trim();
    m_tone3000WebSite = f.getValue ("TONE3000_WEB_SITE", {}).trim();
    // Emptied first, so a second Load leaves one entry per host and none for an address no longer
    // set. A host member changed later has no effect on this list until Load runs again.
    m_plainHttpBases.clear();
    for (const auto* host : { &m_updateHost, &m_sharewellOrigin, &m_sharewellSigninOrigin, &m_tone3000Host })
        m_plainHttpBases.push_back (std::make_unique<PlainHttpBase> (*host));

    // Comes after GetUserSettings, which decides the folder that the colour file is looked for in.
    LoadColourAssignments();
}

bool GlobalConfiguration::Save()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto& f = GetUserSettings();

    // The setValue calls only change the file object; the write is forced further down, after the
    // last key.
    f.setValue ("MRU_DIRECTORY", m_mruDirectory);
    f.setValue ("MRU_DIR_IMPORT", m_mruDirImport);
    f.setValue ("MRU_SYSEX_INFO", m_mruSysexInfo);
    f.setValue ("MAIN_WINDOW_STATE", m_mainWindowState);
    f.setValue ("SHAREWELL_WINDOW_STATE", m_sharewellWindowState);
    // An empty text is skipped here and in the next two cases, so a key that was never set stays
    // out of the file and one stored earlier keeps its old text.
    if (m_tone3000WindowState.isNotEmpty())
        f.setValue ("TONE3000_WINDOW_STATE", m_tone3000WindowState);
    if (m_namCaptureWindowState.isNotEmpty())
        f.setValue ("NAM_CAPTURE_WINDOW_STATE", m_namCaptureWindowState);
    if (m_tone3000AuditionGuidance.isNotEmpty())
        f.setValue ("TONE3000_AUDITION_GUIDANCE", m_tone3000AuditionGuidance);
    f.setValue ("SNAPSHOTS_DIR", m_snapshotsDir);
    f.setValue ("EFFECT_DEFS_DIR", m_effectDefsDir);
    f.setValue ("BLOCKS_DEFS_DIR", m_blocksDefsDir);
    f.setValue ("TEMPLATES_DIR", m_templatesDir);
    f.setValue ("MIDI_IN", m_midiIn);
    f.setValue ("MIDI_OUT", m_midiOut);
    f.setValue ("MOUSE_SCROLLING", m_mouseScrolling);
    f.setValue ("KNOB_TRACKING", m_knobTracking);
    f.setValue ("LANGUAGE", m_language);
    SetFlag (f, "PROMPT_MANAGER_LOAD", m_promptManagerLoad);
    SetFlag (f, "PROMPT_MANAGER_WAIT_TIME", m_promptManagerWaitTime);
    SetFlag (f, "PROMPT_MANAGER_RESYNC", m_promptManagerResync);
    SetFlag (f, "SHOW_TOOLTIPS", m_showTooltips);
    SetFlag (f, "CHECK_FOR_UPDATE", m_checkForUpdate);
    SetFlag (f, "ALLOW_MORE_THAN_ONE", m_allowMoreThanOne);
    SetFlag (f, "SEARCH_NUMBER_AND_NAME", m_searchNumberAndName);
    SetFlag (f, "BROWSER_RECURSE_DIRECTORIES", m_browserRecurseDirectories);
    SetFlag (f, "BROWSER_PRESET_CLEAR_LIST", m_browserPresetClearList);
    SetFlag (f, "BROWSER_CAB_CLEAR_LIST", m_browserCabClearList);
    f.setValue ("BROWSER_SCRATCHPAD", m_browserScratchpad);
    f.setValue ("BROWSER_SPLITTER_PRESET", m_browserSplitterPreset);
    f.setValue ("BROWSER_SPLITTER_CAB", m_browserSplitterCab);
    f.setValue ("BROWSER_SPLITTER_NAM", m_browserSplitterNam);
    SetFlag (f, "CHECK_AUTO_PAUSE_ON_RESYNC", m_checkAutoPauseOnResync);
    f.setValue ("IR_PROCESSING_MODE", m_irProcessingMode);
    f.setValue ("IR_OUTPUT_FORMAT", m_irOutputFormat);
    f.setValue ("WAV_IMPORT_FORMAT", m_wavImportFormat);
    f.setValue ("EDITOR_VERSION", kEditorVersion);
    SetFlag (f, "PRESETS_PROMPT", m_presetsPrompt);
    f.setValue ("PRESETS_VERSION_MAJOR", m_presetsVersionMajor);
    f.setValue ("PRESETS_VERSION_MINOR", m_presetsVersionMinor);
    f.setValue ("UPDATE_HOST", m_updateHost);
    f.setValue ("SHAREWELL_ORIGIN", m_sharewellOrigin);
    f.setValue ("SHAREWELL_SIGNIN_ORIGIN", m_sharewellSigninOrigin);
    // Written only when set: the built-in hosts follow the program's version.
    for (const auto& [key, value] : { std::pair { "TONE3000_HOST", &m_tone3000Host }, std::pair { "TONE3000_WEB_SITE", &m_tone3000WebSite } })
    {
        // Unlike the skipped texts above, an emptied host also has its old key removed; otherwise
        // the next Load would bring the former host back.
        if (value->isNotEmpty())
            f.setValue (key, *value);
        else
            f.removeValue (key);
    }

    // Written now rather than after the framework's delay, so a failure can be told.
    bool ok = true;
    juce::StringArray failures;
    // A failure here does not end the method. The colour file is still tried, and one message then
    // lists the errors of both.
    const auto settings = f.SaveIfNeeded();
    if (settings.failed())
    {
        ok = false;
        failures.add (settings.getErrorMessage());
    }
    const auto colours = SaveColourAssignments();
    if (colours.failed())
    {
        ok = false;
        failures.add (colours.getErrorMessage());
    }
    if (! ok)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kAppName,
                                    "The settings could not be saved.\n" + failures.joinIntoString ("\n"));
    return ok;
}

// Ends in one of three ways: no file, which leaves the marks in memory as they are; a valid file,
// which replaces them; or a damaged one, from which the readable groups are taken.
void GlobalConfiguration::LoadColourAssignments()
{
    const auto file = GetColourAssignmentsFile();
    if (! file.existsAsFile())
        return;

    juce::MemoryBlock data;
    // The order matters: the size is tested before any byte is read. A file of exactly 16777216
    // bytes is still read. A larger one leaves the block empty, so the salvage below is skipped
    // and the count told to the user is 0.
    if (file.getSize() <= kMaxColourFileSize && file.loadFileAsData (data) && m_colours.Read (data))
        return;

    // A damaged file is kept aside before anything can overwrite it, and whatever
    // sound groups it holds are used; the user is told, not left with silent loss.
    const int kept = data.isEmpty() ? 0 : m_colours.ReadSalvaging (data);
    // Start-up loads twice: the damage is kept aside and told once.
    if (m_colourDamageHandled)
        return;
    // Nothing resets this flag, so a later Load on the same object still salvages the groups but
    // neither moves the file nor shows the message again.
    m_colourDamageHandled = true;
    auto notice = KeepDamagedFileAside (file, "colour assignments", {});
    // When the damaged file could not be kept aside, it is the only copy of its marks.
    // SaveColourAssignments then leaves it alone for as long as this object lives.
    m_keepColourFile = ! notice.keptAside;
    notice.text << "\n" << kept << " colour group(s) could be read from it.";
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kAppName, notice.text);
}

juce::Result GlobalConfiguration::SaveColourAssignments()
{
    // Leaving the file untouched counts as success, so Save does not warn about it and its result
    // depends on the settings file alone.
    if (m_keepColourFile)
        return juce::Result::ok();

    // Write appends to the block it is given, so it has to start from a new, empty one.
    juce::MemoryBlock block;
    m_colours.Write (block);
    return ReplaceFileSafely (GetColourAssignmentsFile(), block);
}

void GlobalConfiguration::GetDefaultMidiPorts (juce::String& in, juce::String& out) const
{
    in = m_defaultMidiIn;
    out = m_defaultMidiOut;
}

// Changes the members only; the file keeps the former ports until the next Save.
void GlobalConfiguration::ResetMidiPorts()
{
    m_midiIn = m_defaultMidiIn;
    m_midiOut = m_defaultMidiOut;
}

// Replaces the member itself and not just the answer, so the next Save stores the documents folder
// over the old path. An empty setting is not a full path and is replaced as well.
void GlobalConfiguration::EnsureExistingFolder (juce::String& setting)
{
    if (! juce::File::isAbsolutePath (setting) || ! juce::File (setting).isDirectory())
        setting = Documents();
}

void GlobalConfiguration::GetMruDirectory (juce::String& out)
{
    EnsureExistingFolder (m_mruDirectory);
    out = m_mruDirectory;
}

void GlobalConfiguration::GetMruImportDirectory (juce::String& out)
{
    EnsureExistingFolder (m_mruDirImport);
    out = m_mruDirImport;
}

// Creates nothing, unlike Load: a templates folder deleted while the program runs is replaced by
// the documents folder.
void GlobalConfiguration::GetTemplatesDirectory (juce::String& out)
{
    EnsureExistingFolder (m_templatesDir);
    out = m_templatesDir;
}

void GlobalConfiguration::GetMruSysexInfoDirectory (juce::String& out)
{
    EnsureExistingFolder (m_mruSysexInfo);
    out = m_mruSysexInfo;
}
