/*
 * Runs the settings object against a temporary home folder, so that each test decides what lies on
 * disk before Load and can inspect what Save leaves there. The usual path is to write a properties
 * file by hand, load it, look at the members, then save and read the XML back without the settings
 * class. Where a value has to survive a restart, a second object on the same home loads it.
 * Loading also has effects outside the object: it moves files from an older folder, creates the
 * templates folder, shows dialogs about damaged files and lets the plain http hosts named in the
 * settings through IsPermittedRequestAddress.
 */
#include "model/settings/Vort3GlobalConfiguration.h"
#include "core/HttpClient.h"
#include "support/ScopedEnvironment.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
    using Folders = GlobalConfiguration::Folders;

    // The keys and values of a properties file as it lies on disk.
    std::map<juce::String, juce::String> ReadKeys (const juce::File& file)
    {
        std::map<juce::String, juce::String> keys;
        auto xml = juce::parseXML (file);
        // A missing file or one that does not parse gives an empty map; looking up a key with []
        // then yields an empty string, which fails the comparison instead of crashing.
        if (xml == nullptr)
            return keys;
        for (auto* value : xml->getChildWithTagNameIterator ("VALUE"))
            keys[value->getStringAttribute ("name")] = value->getStringAttribute ("val");
        return keys;
    }

    // Writes the form ReadKeys understands and creates the folder first. ASSERT_TRUE needs a
    // function that returns void; when it fails, it ends this helper and marks the test as failed,
    // but the calling test runs on.
    void WriteKeys (const juce::File& file, const std::map<juce::String, juce::String>& keys)
    {
        juce::XmlElement root ("PROPERTIES");
        for (auto& [name, val] : keys)
        {
            auto* e = root.createNewChildElement ("VALUE");
            e->setAttribute ("name", name);
            e->setAttribute ("val", val);
        }
        file.getParentDirectory().createDirectory();
        ASSERT_TRUE (root.writeTo (file));
    }

    // getFullPathName gives no slash at the end, while the default folders in the settings are
    // stored with one.
    juce::String Slash (const juce::File& f) { return f.getFullPathName() + "/"; }
}

// Issue 139: the README and Preferences name the config folder, the program used a visible
// folder of the home (the framework's default on Linux).
TEST (GlobalConfiguration, FileLiesInTheConfigFolderAsTheReadmeSays)
{
    TempFolder home;
    Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
    EXPECT_EQ (settings.GetSettingsFile(),
               home.Get().getChildFile (".config/Korrin Audio/Rigwright III/Rigwright III.settings"));
    EXPECT_EQ (settings.GetColourAssignmentsFile(),
               home.Get().getChildFile (".config/Korrin Audio/Rigwright III/color-assignments_iii.dat"));
    // Preferences' Global Settings folder is the definitions' folder: the same one.
    EXPECT_EQ (juce::File (settings.m_effectDefsDir), settings.GetSettingsFile().getParentDirectory());

    // On the system: $XDG_CONFIG_HOME when it is a full path, else ~/.config.
    struct CASE
    {
        const char* xdg;
        juce::File root;
    };
    const CASE cases[] = {
        { nullptr, juce::File ("~/.config") },
        { "relative/config", juce::File ("~/.config") },
        { "/somewhere/config", juce::File ("/somewhere/config") },
    };
    for (const auto& c : cases)
    {
        // Must stand before the settings object, whose folders depend on the variable, and
        // outlives it. The test calls neither Load nor Save on that object, since it points at the
        // account's own folders and not at a temporary home.
        const ScopedEnvironment xdg ("XDG_CONFIG_HOME", c.xdg);
        Vort3GlobalConfiguration real;
        EXPECT_EQ (real.GetSettingsFile(), c.root.getChildFile ("Korrin Audio/Rigwright III/Rigwright III.settings"))
            << (c.xdg != nullptr ? c.xdg : "unset");
    }
}

TEST (GlobalConfiguration, SettingsAtTheOldPlaceAreMovedOnceWithTheColourFile)
{
    TempFolder home;
    // The older place has the same two folder names, but directly below the home and not below
    // .config.
    const auto old = home.Get().getChildFile ("Korrin Audio/Rigwright III");
    WriteKeys (old.getChildFile ("Rigwright III.settings"), { { "UPDATE_HOST", "http://127.0.0.1:8123" }, { "MIDI_IN", "USB Port 2" } });
    ASSERT_TRUE (old.getChildFile ("color-assignments_iii.dat").replaceWithText ("marks"));
    {
        Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
        // The same call that moves the files also reads them, so the values are there without a
        // second Load.
        settings.Load();
        EXPECT_EQ (settings.m_updateHost, "http://127.0.0.1:8123");
        EXPECT_EQ (settings.m_midiIn, "USB Port 2");
        const auto now = settings.GetSettingsFile().getParentDirectory();
        EXPECT_EQ (ReadKeys (now.getChildFile ("Rigwright III.settings"))["UPDATE_HOST"], "http://127.0.0.1:8123");
        EXPECT_EQ (now.getChildFile ("color-assignments_iii.dat").loadFileAsString(), "marks");
    }
    EXPECT_FALSE (home.Get().getChildFile ("Korrin Audio").exists()) << "the emptied folders go";
}

TEST (GlobalConfiguration, WithAFileInEachPlaceTheNewOneIsUsedAndTheOldOneLeftAlone)
{
    TempFolder home;
    const auto oldFile = home.Get().getChildFile ("Korrin Audio/Rigwright III/Rigwright III.settings");
    WriteKeys (oldFile, { { "UPDATE_HOST", "http://127.0.0.1:1111" } });
    // Something else of the user's in the old folder stays too.
    ASSERT_TRUE (oldFile.getSiblingFile ("notes.txt").replaceWithText ("mine"));
    Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
    // Written after the object is built but before Load. The old file is still in place at the
    // end, which shows that the move waits for Load: done in the constructor, it would have found
    // no new file and taken the old one away.
    WriteKeys (settings.GetSettingsFile(), { { "UPDATE_HOST", "http://127.0.0.1:2222" } });
    settings.Load();
    EXPECT_EQ (settings.m_updateHost, "http://127.0.0.1:2222");
    EXPECT_EQ (ReadKeys (oldFile)["UPDATE_HOST"], "http://127.0.0.1:1111");
    // The move is decided file by file. The settings file exists in both folders and stays where
    // it is; notes.txt has no counterpart and goes across.
    EXPECT_FALSE (oldFile.getSiblingFile ("notes.txt").exists()) << "a file the new folder lacks is moved";
    EXPECT_EQ (settings.GetSettingsFile().getSiblingFile ("notes.txt").loadFileAsString(), "mine");
}

TEST (GlobalConfiguration, SavedDefaultsWriteEveryKeyWithItsDefault)
{
    TempFolder home;
    const auto docs = home.Get().getChildFile ("Documents");
    const auto content = docs.getChildFile ("Korrin Audio/Rigwright III");
    {
        Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
        settings.Load();
        ASSERT_TRUE (settings.Save());
    }
    auto keys = ReadKeys (home.Get().getChildFile (".config/Korrin Audio/Rigwright III/Rigwright III.settings"));

    // 0.300000011920929 is 0.3f widened to a double. EDITOR_VERSION is put in by Save, as a load
    // without that key leaves 0. Some window states, such as LEVELING_WINDOW_STATE, are written
    // even when empty; optional ones such as TONE3000_WINDOW_STATE are absent here, and the
    // comparison of sizes below would notice them.
    const std::map<juce::String, juce::String> expected {
        { "EXPORT_STRIP_GLOBALS", "0" }, { "SNAPSHOT_STRIP_GLOBALS", "0" }, { "PROMPT_EDITED", "0" },
        { "DEFAULT_ALL_BANKS", "1" }, { "PEDL_DEVICE", "0" }, { "PROMPT_PEDL_MLM", "1" },
        { "PROMPT_MANAGER_SAVE", "1" }, { "DEFAULT_AMP_IDEAL", "0" }, { "REFRESH_SCRATCHPADS", "1" },
        { "READ_PRESETS_AT_STARTUP", "1" }, { "READ_CABS_AT_STARTUP", "1" },
        { "PRESET_PICKER_SORT", "0" }, { "PRESET_PICKER_PEDL_BANKS", "0" }, { "GLOBAL_REFRESH_RATE", "1" },
        { "LEVELING_WINDOW_STATE", "" }, { "METERS_WINDOW_STATE", "" }, { "METERS_ENABLED_SECTIONS", "1" },
        { "PRESET_MRU", "" }, { "KNOB_CONTRAST", "3" },
        { "MRU_DIRECTORY", Slash (content) }, { "MRU_DIR_IMPORT", Slash (docs) },
        { "MRU_SYSEX_INFO", Slash (docs) }, { "MAIN_WINDOW_STATE", "" }, { "SHAREWELL_WINDOW_STATE", "" },
        { "SNAPSHOTS_DIR", Slash (content.getChildFile ("presets/snapshots")) },
        { "EFFECT_DEFS_DIR", Slash (home.Get().getChildFile (".config/Korrin Audio/Rigwright III")) },
        { "BLOCKS_DEFS_DIR", Slash (content.getChildFile ("blocks")) },
        { "TEMPLATES_DIR", Slash (content.getChildFile ("presets/templates")) },
        { "MIDI_IN", "Vortane III" }, { "MIDI_OUT", "Vortane III" }, { "MOUSE_SCROLLING", "1" },
        { "KNOB_TRACKING", "1" }, { "LANGUAGE", "1" }, { "PROMPT_MANAGER_LOAD", "1" },
        { "PROMPT_MANAGER_WAIT_TIME", "1" }, { "PROMPT_MANAGER_RESYNC", "1" }, { "SHOW_TOOLTIPS", "1" },
        { "CHECK_FOR_UPDATE", "1" }, { "ALLOW_MORE_THAN_ONE", "0" }, { "SEARCH_NUMBER_AND_NAME", "1" },
        { "BROWSER_RECURSE_DIRECTORIES", "1" }, { "BROWSER_PRESET_CLEAR_LIST", "1" },
        { "BROWSER_CAB_CLEAR_LIST", "1" }, { "BROWSER_SCRATCHPAD", "0" },
        { "BROWSER_SPLITTER_PRESET", "0.300000011920929" }, { "BROWSER_SPLITTER_CAB", "0.300000011920929" },
        { "BROWSER_SPLITTER_NAM", "0.300000011920929" }, { "CHECK_AUTO_PAUSE_ON_RESYNC", "1" },
        { "IR_PROCESSING_MODE", "3" }, { "IR_OUTPUT_FORMAT", "2" }, { "WAV_IMPORT_FORMAT", "3" },
        { "EDITOR_VERSION", "69383" }, { "PRESETS_PROMPT", "0" }, { "PRESETS_VERSION_MAJOR", "0" },
        { "PRESETS_VERSION_MINOR", "0" }, { "UPDATE_HOST", "https://korrinaudio.example" },
        { "SHAREWELL_ORIGIN", "https://sharewell.korrin-audio.example" },
        { "SHAREWELL_SIGNIN_ORIGIN", "https://signin.sharewell.korrin-audio.example" },
    };
    for (auto& [key, value] : expected)
    {
        // Counted before the lookup, because [] on a missing key would insert it and spoil the
        // comparison of sizes after the loop.
        ASSERT_EQ (keys.count (key), 1u) << key;
        EXPECT_EQ (keys[key], value) << key;
    }
    // Empty window states and guidance are left out; nothing else is written.
    EXPECT_EQ (keys.size(), expected.size());
    // Nothing in this test makes the folder itself: the settings object creates it for its default
    // path.
    EXPECT_TRUE (content.getChildFile ("presets/templates").isDirectory());
}

TEST (GlobalConfiguration, TheExchangeOriginComesBackFromTheFile)
{
    TempFolder home;
    {
        Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
        settings.Load();
        settings.m_sharewellOrigin = "http://127.0.0.1:8080";
        settings.m_sharewellSigninOrigin = "http://127.0.0.1:8081";
        ASSERT_TRUE (settings.Save());
    }
    // A second object, so the values can come from nowhere but the file.
    Vort3GlobalConfiguration again (Folders::UnderHome (home.Get()));
    again.Load();
    EXPECT_EQ (again.m_sharewellOrigin, "http://127.0.0.1:8080");
    EXPECT_EQ (again.m_sharewellSigninOrigin, "http://127.0.0.1:8081");
}

// Plain http went to any loopback port; now only to what a setting names: issue 111.
TEST (GlobalConfiguration, LoopbackHostsItNamesAreTheOnlyPlainHttpTargets)
{
    TempFolder home;
    {
        Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
        settings.Load();
        settings.m_updateHost = "http://127.0.0.1:8079";
        settings.m_sharewellOrigin = "http://localhost:8080/";
        settings.m_sharewellSigninOrigin = "http://127.0.0.1:8081";
        ASSERT_TRUE (settings.Save());
    }
    const juce::StringArray named { "http://127.0.0.1:8079/rss/feed.xml", "http://localhost:8080/api", "http://127.0.0.1:8081/login" };
    // The hosts are in the file by now, but no settings object is alive, so they are refused.
    // Permission comes from a loaded object, not from what lies on disk.
    for (const auto& url : named)
        EXPECT_FALSE (IsPermittedRequestAddress (juce::URL (url))) << url;
    {
        // Lives in its own block so that the loop after it can check that the permission ends with
        // the object.
        Vort3GlobalConfiguration loaded (Folders::UnderHome (home.Get()));
        loaded.Load();
        for (const auto& url : named)
            EXPECT_TRUE (IsPermittedRequestAddress (juce::URL (url))) << url;
        EXPECT_FALSE (IsPermittedRequestAddress (juce::URL ("http://127.0.0.1:8082/")));
        EXPECT_FALSE (IsPermittedRequestAddress (juce::URL ("http://localhost:8079/")));
    }
    for (const auto& url : named)
        EXPECT_FALSE (IsPermittedRequestAddress (juce::URL (url))) << url;
}

// curl decodes "%80" in a host, and its bytes went into the framework's UTF-8 reader, which
// writes past its buffer on them: issue 137.
TEST (GlobalConfiguration, AHostSettingWhoseBytesAreNotUtf8OpensNothing)
{
    TempFolder home;
    // The byte 0x80 cannot begin a character in UTF-8. With 2000 times "%C3%BF" behind it the host
    // has 3 + 2000 * 6 = 12,003 characters, which decode to 4,001 bytes.
    juce::String longHost ("%80");
    for (int i = 0; i < 2000; ++i)
        longHost << "%C3%BF";
    const auto stray = "http://%80%C3%BF%C3%BF%C3%BF%C3%BF%C3%BF:8079";
    const auto far = "http://" + longHost + ":8080";
    Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
    WriteKeys (settings.GetSettingsFile(), { { "UPDATE_HOST", stray }, { "TONE3000_HOST", far } });
    settings.Load();
    // The setting keeps its text exactly as stored; it just permits no address.
    EXPECT_EQ (settings.m_updateHost, stray);
    for (const auto& url : { stray + juce::String ("/rss"), far + "/api" })
        EXPECT_FALSE (IsPermittedRequestAddress (juce::URL (url))) << url.substring (0, 40);
}

TEST (GlobalConfiguration, ValuesOutOfRangeAreClampedOnLoad)
{
    // The pointer to member lets one loop check different fields. It names
    // Era3GlobalConfiguration, where the fields are declared, and works on a
    // Vort3GlobalConfiguration because that derives from it.
    struct Case { const char* key; const char* stored; int Era3GlobalConfiguration::* member; int expected; };
    // The refresh rate goes to the nearer end of 1 to 3: 7 becomes 3, and 0 and -2 become 1. The
    // others fall back to one fixed value, such as 3 for a knob contrast of 0. For
    // IR_PROCESSING_MODE that value is 1, although a missing key gives 3. EDITOR_VERSION is taken
    // as it stands.
    const Case cases[] = {
        { "GLOBAL_REFRESH_RATE", "7", &Era3GlobalConfiguration::m_globalRefreshRate, 3 },
        { "GLOBAL_REFRESH_RATE", "0", &Era3GlobalConfiguration::m_globalRefreshRate, 1 },
        { "GLOBAL_REFRESH_RATE", "-2", &Era3GlobalConfiguration::m_globalRefreshRate, 1 },
        { "GLOBAL_REFRESH_RATE", "2", &Era3GlobalConfiguration::m_globalRefreshRate, 2 },
        { "KNOB_CONTRAST", "0", &Era3GlobalConfiguration::m_knobContrast, 3 },
        { "KNOB_CONTRAST", "2", &Era3GlobalConfiguration::m_knobContrast, 2 },
        { "MOUSE_SCROLLING", "4", &Era3GlobalConfiguration::m_mouseScrolling, 1 },
        { "MOUSE_SCROLLING", "3", &Era3GlobalConfiguration::m_mouseScrolling, 3 },
        { "KNOB_TRACKING", "3", &Era3GlobalConfiguration::m_knobTracking, 1 },
        { "KNOB_TRACKING", "2", &Era3GlobalConfiguration::m_knobTracking, 2 },
        { "LANGUAGE", "4", &Era3GlobalConfiguration::m_language, 1 },
        { "IR_PROCESSING_MODE", "9", &Era3GlobalConfiguration::m_irProcessingMode, 1 },
        { "IR_PROCESSING_MODE", "2", &Era3GlobalConfiguration::m_irProcessingMode, 2 },
        { "IR_OUTPUT_FORMAT", "0", &Era3GlobalConfiguration::m_irOutputFormat, 2 },
        { "IR_OUTPUT_FORMAT", "1", &Era3GlobalConfiguration::m_irOutputFormat, 1 },
        { "WAV_IMPORT_FORMAT", "0", &Era3GlobalConfiguration::m_wavImportFormat, 3 },
        { "WAV_IMPORT_FORMAT", "1", &Era3GlobalConfiguration::m_wavImportFormat, 1 },
        { "EDITOR_VERSION", "12", &Era3GlobalConfiguration::m_editorVersion, 12 },
    };
    for (auto& c : cases)
    {
        // A fresh home for each case, so that the key under test is the only one in the file.
        TempFolder home;
        Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
        WriteKeys (settings.GetSettingsFile(), { { c.key, c.stored } });
        settings.Load();
        EXPECT_EQ (settings.*(c.member), c.expected) << c.key << " = " << c.stored;
    }
}

TEST (GlobalConfiguration, MissingKeysTakeTheirDefaults)
{
    TempFolder home;
    Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
    settings.Load();
    EXPECT_EQ (settings.m_irProcessingMode, 3);
    EXPECT_EQ (settings.m_globalRefreshRate, 1);
    EXPECT_FALSE (settings.m_presetsPrompt); // true before the first load
    EXPECT_TRUE (settings.m_readPresetsAtStartup);
    // The cast matters: 0.3f widened to a double is not equal to the double 0.3.
    EXPECT_EQ (settings.m_browserSplitterCab, (double) 0.3f);
    EXPECT_EQ (settings.m_editorVersion, 0);
}

TEST (GlobalConfiguration, BlankMidiPortNamesLoadAsTheDefaultPort)
{
    TempFolder home;
    Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
    // Names are trimmed before the test for emptiness: three spaces become nothing and give the
    // default port, while "  USB Port 2 " loses its outer spaces and is kept.
    WriteKeys (settings.GetSettingsFile(), { { "MIDI_IN", "   " }, { "MIDI_OUT", "  USB Port 2 " } });
    settings.Load();
    EXPECT_EQ (settings.m_midiIn, "Vortane III");
    EXPECT_EQ (settings.m_midiOut, "USB Port 2");
    // Puts the default port back in memory, with no Save or Load involved.
    settings.ResetMidiPorts();
    EXPECT_EQ (settings.m_midiOut, "Vortane III");
}

TEST (GlobalConfiguration, EditorVersionIsThisEditorsWhateverWasLoaded)
{
    TempFolder home;
    Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
    WriteKeys (settings.GetSettingsFile(), { { "EDITOR_VERSION", "5" } });
    settings.Load();
    EXPECT_EQ (settings.m_editorVersion, 5);
    // Twice, so that the second Save also has to replace a changed member. The number in the file
    // comes from the program and not from m_editorVersion.
    for (int i = 0; i < 2; ++i)
    {
        settings.m_editorVersion = 1;
        ASSERT_TRUE (settings.Save());
        EXPECT_EQ (ReadKeys (settings.GetSettingsFile())["EDITOR_VERSION"], "69383");
    }
}

TEST (GlobalConfiguration, EmptyOptionalStatesKeepWhatTheFileHolds)
{
    TempFolder home;
    Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
    WriteKeys (settings.GetSettingsFile(), { { "TONE3000_WINDOW_STATE", "10 10 500 400" } });
    settings.Load();
    // An empty optional state means "leave the stored one", not "delete it": Save keeps the file's
    // value for this key. A state that is set, like the next one, is written as usual.
    settings.m_tone3000WindowState = {};
    settings.m_namCaptureWindowState = "1 2 3 4";
    ASSERT_TRUE (settings.Save());
    auto keys = ReadKeys (settings.GetSettingsFile());
    EXPECT_EQ (keys["TONE3000_WINDOW_STATE"], "10 10 500 400");
    EXPECT_EQ (keys["NAM_CAPTURE_WINDOW_STATE"], "1 2 3 4");
    EXPECT_EQ (keys.count ("TONE3000_AUDITION_GUIDANCE"), 0u);
}

TEST (GlobalConfiguration, PollIntervalsFollowTheRefreshRate)
{
    TempFolder home;
    Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
    WriteKeys (settings.GetSettingsFile(), { { "GLOBAL_REFRESH_RATE", "2" } });
    settings.Load();
    // Compared with the values for rate 1 below, the first two intervals are the same and the
    // other six are doubled, such as 33 to 66 and 600 to 1200. A higher rate number therefore
    // polls more slowly.
    const std::array<int32_t, 8> rate2 { 750, 500, 200, 66, 66, 1200, 200, 1000 };
    EXPECT_EQ (settings.m_pollIntervals, rate2);
    // Sets all eight intervals to 0; UpdatePollIntervals fills them again from the current
    // m_globalRefreshRate.
    settings.ClearPollIntervals();
    EXPECT_EQ (settings.m_pollIntervals, (std::array<int32_t, 8> {}));
    settings.m_globalRefreshRate = 1;
    settings.UpdatePollIntervals();
    EXPECT_EQ (settings.m_pollIntervals, (std::array<int32_t, 8> { 750, 500, 100, 33, 33, 600, 100, 500 }));
}

TEST (GlobalConfiguration, PollingPausesNestAndNeverGoBelowZero)
{
    TempFolder home;
    Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
    // Mind the sense of the argument: false adds a pause and true takes one away. Two pauses and
    // one release leave a count of 1, so polling is still paused.
    settings.AdjustPollingPause (false);
    settings.AdjustPollingPause (false);
    settings.AdjustPollingPause (true);
    EXPECT_TRUE (settings.IsPollingPaused());
    settings.AdjustPollingPause (true);
    // One release more than there were pauses. The count stays at 0, so the next pause takes
    // effect at once and is not used up by a negative count.
    settings.AdjustPollingPause (true);
    EXPECT_FALSE (settings.IsPollingPaused());
    EXPECT_EQ (settings.GetPollingPauseCount(), 0);
}

TEST (GlobalConfiguration, MissingFoldersAreReplacedByTheDocumentsFolder)
{
    TempFolder home;
    Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
    home.Get().getChildFile ("Documents").createDirectory();
    const auto existing = home.Get().getChildFile ("exports");
    existing.createDirectory();

    // This folder is never created, so the getter has to replace it.
    settings.m_mruDirectory = home.Get().getChildFile ("gone").getFullPathName();
    settings.m_mruDirImport = existing.getFullPathName();
    juce::String out;
    settings.GetMruDirectory (out);
    EXPECT_EQ (out, Slash (home.Get().getChildFile ("Documents")));
    // The replacement is also stored in the member, so this getter changes the settings and does
    // not just read them.
    EXPECT_EQ (settings.m_mruDirectory, out);
    settings.GetMruImportDirectory (out);
    // A folder that exists is returned just as it was stored; no slash is added, unlike in the
    // replacement above.
    EXPECT_EQ (out, existing.getFullPathName());
}

TEST (GlobalConfiguration, TemplatesFolderThatCannotBeCreatedIsReported)
{
    TempFolder home;
    ScriptedDialogs dialogs;
    Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
    const auto blocker = home.Get().getChildFile ("blocker");
    // With a file in the place of a parent folder, creating the folder below it fails whatever
    // rights the account running the test has.
    blocker.replaceWithText ("a file, not a folder");
    WriteKeys (settings.GetSettingsFile(), { { "TEMPLATES_DIR", blocker.getChildFile ("templates").getFullPathName() } });
    settings.Load();
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Preset Templates");
    EXPECT_TRUE (dialogs.LastText().startsWith ("Unable to create Templates directory: "));
    EXPECT_TRUE (dialogs.LastText().endsWith ("\nPlease correct the Preset Templates path in the Preferences::Workspace."));
}

TEST (GlobalConfiguration, FailedSaveIsReported)
{
    TempFolder home;
    ScriptedDialogs dialogs;
    // A file where the settings folder should be: nothing can be written below it.
    home.Get().getChildFile (".config/Korrin Audio").create();
    Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
    // The failure shows in two ways: the result for the caller and a single dialog for the user.
    EXPECT_FALSE (settings.Save());
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_TRUE (dialogs.LastText().startsWith ("The settings could not be saved."));
}

TEST (GlobalConfiguration, ColourAssignmentsAreSavedBesideTheSettingsAndLoadedBack)
{
    TempFolder home;
    {
        Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
        settings.Load();
        settings.GetColorAssignments().SetColor (0, "Clean Lead", 4);
        ASSERT_TRUE (settings.Save());
    }
    Vort3GlobalConfiguration again (Folders::UnderHome (home.Get()));
    again.Load();
    EXPECT_EQ (again.GetColorAssignments().GetColor (0, "Clean Lead"), 4);
}

// One damaged byte used to drop every mark and the next save overwrote the file (issue 11).
TEST (GlobalConfiguration, DamagedColourFileIsKeptAsideAndItsSoundGroupsUsed)
{
    struct Case { const char* what; bool damageLastByte; bool kind0Survives; };
    const Case cases[] = { { "check byte", true, true }, { "name in the first group", false, false } };
    for (auto& c : cases)
    {
        TempFolder home;
        juce::File colourFile;
        {
            Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
            // Two kinds, so that damage to the first group leaves a sound second one to recover.
            settings.GetColorAssignments().SetColor (0, "Alpha", 2);
            settings.GetColorAssignments().SetColor (11, "Bravo", 3);
            ASSERT_TRUE (settings.Save());
            colourFile = settings.GetColourAssignmentsFile();
        }
        juce::MemoryBlock bytes;
        ASSERT_TRUE (colourFile.loadFileAsData (bytes));
        // The last byte is the outer check, and changing it leaves both groups sound. The other
        // offset is 31: the name starts at 6 + 4 + 16 + 4 = 30, so this is the "l" and the group's
        // own check fails too.
        const size_t at = c.damageLastByte ? bytes.getSize() - 1 : 6 + 4 + 16 + 4 + 1; // inside "Alpha"
        // 0x21 changes two of the low seven bits, which are the ones the check byte covers.
        bytes[at] = (char) (bytes[at] ^ 0x21);
        ASSERT_TRUE (colourFile.replaceWithData (bytes.getData(), bytes.getSize()));

        ScriptedDialogs dialogs;
        Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
        settings.Load();
        // The second Load must neither show another dialog nor make another copy; the counts of 1
        // below cover both.
        settings.Load(); // as at start-up
        EXPECT_EQ (settings.GetColorAssignments().GetColor (0, "Alpha"), c.kind0Survives ? 2 : 0) << c.what;
        EXPECT_EQ (settings.GetColorAssignments().GetColor (11, "Bravo"), 3) << c.what;
        ASSERT_EQ (dialogs.GetShown().size(), 1u) << c.what;
        EXPECT_TRUE (dialogs.LastText().contains ("is damaged")) << c.what;

        const auto aside = colourFile.getSiblingFile ("color-assignments_iii.dat.damaged");
        juce::MemoryBlock kept;
        ASSERT_TRUE (aside.loadFileAsData (kept)) << c.what;
        EXPECT_EQ (kept, bytes) << c.what;
        // The pattern ends in a star so that a further copy under a longer name would be counted
        // too.
        EXPECT_EQ (colourFile.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles, "*.damaged*"), 1);

        // The damaged bytes are set aside by now, so saving may replace the file with a block that
        // Read accepts in full.
        ASSERT_TRUE (settings.Save());
        juce::MemoryBlock rewritten;
        colourFile.loadFileAsData (rewritten);
        ColorAssignments check;
        EXPECT_TRUE (check.Read (rewritten)) << c.what;
    }
}

// Issue 47: a settings file with an instruction inside its root hung the start-up for
// ever, and text that was not UTF-8 was read past its end.
TEST (GlobalConfiguration, DamagedSettingsFileIsKeptAsideAndTheDefaultsUsed)
{
    // Offset 39 counts bytes from 0: <PROPERTIES> takes 12, and the text up to the opening quote
    // of val takes 27 more. The last case is well-formed XML and is turned down for its root
    // element alone.
    const struct { std::string bytes; const char* why; } cases[] = {
        { "<PROPERTIES><?a?>x</PROPERTIES>", "processing instruction inside the document (line 1)" },
        { "<PROPERTIES><VALUE name=\"MIDI_IN\" val=\"\x80\"/></PROPERTIES>", "not UTF-8 at offset 39" },
        { "\xff", "not UTF-8 at offset 0" },
        { "<PROPERTIES><VALUE name=\"MIDI_IN\" val=\"&#x", "incomplete character reference (line 1)" },
        { "<PROPERTIES><VALUE name=\"MIDI_IN\" val=\"USB\"/>", "<PROPERTIES> is not closed (line 1)" },
        { "<CONFIG/>", "not a properties file" },
    };
    for (const auto& c : cases)
    {
        TempFolder home;
        ScriptedDialogs dialogs;
        Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
        const auto file = settings.GetSettingsFile();
        file.getParentDirectory().createDirectory();
        // Written as raw bytes, since two of the cases are not valid text.
        ASSERT_TRUE (file.replaceWithData (c.bytes.data(), c.bytes.size()));

        settings.Load();
        settings.Load(); // as at start-up
        // Nothing is salvaged here, unlike with the colour file: the case whose root is not closed
        // holds a readable MIDI_IN of "USB", and the default port is used all the same.
        EXPECT_EQ (settings.m_midiIn, "Vortane III") << c.why;
        EXPECT_EQ (settings.m_knobContrast, 3) << c.why;
        ASSERT_EQ (dialogs.GetShown().size(), 1u) << c.why;
        const auto aside = file.getSiblingFile ("Rigwright III.settings.damaged");
        EXPECT_EQ (dialogs.LastText(), "The settings file " + file.getFullPathName() + " is damaged (" + c.why
                                           + ").\nIt was kept as " + aside.getFullPathName()
                                           + ".\nThe default settings are used.");
        // The copy has to match byte for byte, so it is made from the file as it lay there and not
        // from parsed content.
        juce::MemoryBlock kept;
        ASSERT_TRUE (aside.loadFileAsData (kept)) << c.why;
        EXPECT_EQ (kept, juce::MemoryBlock (c.bytes.data(), c.bytes.size())) << c.why;

        // The next save writes sound settings over the damaged file.
        ASSERT_TRUE (settings.Save()) << c.why;
        EXPECT_EQ (ReadKeys (file)["MIDI_IN"], "Vortane III") << c.why;
        // Still the one dialog from loading; saving over the damaged file is silent.
        EXPECT_EQ (dialogs.GetShown().size(), 1u) << c.why;
    }
}

// The framework's own properties file parsed every value as XML when saving it, so a
// port name or window state like this one hung the save for ever (issue 47).
TEST (GlobalConfiguration, ValuesThatLookLikeXmlAreKeptAsText)
{
    TempFolder home;
    // As an attribute value this text is escaped, so it must come back character for character and
    // not as elements.
    const juce::String hostile = "<a><?b?>x</a>";
    {
        Vort3GlobalConfiguration settings (Folders::UnderHome (home.Get()));
        settings.Load();
        settings.m_midiIn = hostile;
        settings.m_mainWindowState = "<b c=\"1\"/>";
        ASSERT_TRUE (settings.Save());
    }
    Vort3GlobalConfiguration again (Folders::UnderHome (home.Get()));
    again.Load();
    EXPECT_EQ (again.m_midiIn, hostile);
    EXPECT_EQ (again.m_mainWindowState, "<b c=\"1\"/>");

    // A file the framework wrote keeps such a value as an element; it reads as text.
    const auto file = again.GetSettingsFile();
    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><VALUE name=\"MAIN_WINDOW_STATE\"><b c=\"1\"/></VALUE></PROPERTIES>"));
    // A new object, so that the window state loaded earlier cannot stand in for the one in the
    // rewritten file.
    Vort3GlobalConfiguration framework (Folders::UnderHome (home.Get()));
    framework.Load();
    EXPECT_EQ (framework.m_mainWindowState, "<b c=\"1\"/>");
}
