/*
 * Moves a settings folder from its old place to a new one and checks that the files end up whole
 * in exactly one of the two. Settle does the move and returns the folder to use: the new one on
 * success, the old one with a single message on failure. FaultyFiles stands between Settle and the
 * disk to bring about failures, and OldSettings provides the files to move. Two tests run this
 * program again as a child process, for a real crash and a really full file system. The last tests
 * go through Vort3GlobalConfiguration, whose Load includes the move.
 */
#include "model/settings/SettingsPlace.h"
#include "core/SafeFileWrite.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <csignal>
#include <set>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace
{
// The real calls, with faults a test asks for.
class FaultyFiles final : public SettingsPlace::Files
{
public:
    bool otherFileSystem = false;      // every rename meets a second file system
    juce::String renameFailsFor;       // a rename of this name fails outright
    juce::String copyFailsFor;         // "*": every copy fails
    size_t copyStopsAfter = 0;         // > 0: a copy keeps only this many bytes yet reports success
    // Full paths handed to Remove, noted before the call, so an attempt that fails is counted as
    // well.
    std::set<juce::String> removed;

    Renamed Rename (const juce::File& from, const juce::File& to) override
    {
        // Only the name of the source is compared. The default empty string matches no real file,
        // so no fault is set unless a test names one.
        if (from.getFileName() == renameFailsFor)
            return Renamed::failed;
        // A rename within one folder still works, as it does on a real system, where only a move
        // between file systems is turned down.
        if (otherFileSystem && from.getParentDirectory() != to.getParentDirectory())
            return Renamed::otherFileSystem;
        return System().Rename (from, to);
    }
    juce::Result Copy (const juce::File& from, const juce::File& to) override
    {
        if (copyFailsFor == "*" || from.getFileName() == copyFailsFor)
            return juce::Result::fail ("No space left on device");
        if (copyStopsAfter == 0)
            return System().Copy (from, to);
        // Writes a shortened file and still reports success, so only a check of the result can
        // reveal the loss. With a limit of 16384, the settings of 100,000 bytes are cut while the
        // colours of 3000 arrive whole.
        juce::MemoryBlock bytes;
        from.loadFileAsData (bytes);
        (void) ReplaceFileSafely (to, bytes.getData(), juce::jmin (copyStopsAfter, bytes.getSize()));
        return juce::Result::ok();
    }
    juce::Result CopyLink (const juce::File& from, const juce::File& to) override { return System().CopyLink (from, to); }
    bool Read (const juce::File& file, juce::MemoryBlock& bytes) override { return System().Read (file, bytes); }
    bool Remove (const juce::File& file) override
    {
        removed.insert (file.getFullPathName());
        return System().Remove (file);
    }
};

// The seed shifts the whole pattern, so blocks with seeds 1 and 2 differ at every position. The
// mask keeps values within 0 to 127: for i = 20 and seed 1, 141 becomes 13.
juce::MemoryBlock Bytes (size_t size, int seed)
{
    juce::MemoryBlock block (size);
    for (size_t i = 0; i < size; ++i)
        block[i] = (char) ((i * 7 + (size_t) seed) & 0x7f);
    return block;
}

// A file that cannot be read gives an empty block, which then fails the comparison with the
// expected bytes.
juce::MemoryBlock Read (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return block;
}

/** An old settings folder of two files, one of them large, and the place they go to. */
struct OldSettings
{
    // Must stay the first member: the folders below are derived from it, and members are
    // initialised in the order of declaration.
    TempFolder home;
    juce::File oldFolder = home.Get().getChildFile ("Korrin Audio/Rigwright III");
    juce::File newFolder = home.Get().getChildFile (".config/Korrin Audio/Rigwright III");
    // The sizes matter to the tests: 100,000 bytes exceed the 16384 and 50,000 byte limits used
    // below, while 3000 fit within both.
    const juce::MemoryBlock settings = Bytes (100000, 1), colours = Bytes (3000, 2);

    // These are EXPECTs because ASSERT contains a return statement that a constructor does not
    // accept.
    OldSettings()
    {
        EXPECT_TRUE (oldFolder.createDirectory().wasOk());
        EXPECT_TRUE (oldFolder.getChildFile ("Rigwright III.settings").replaceWithData (settings.getData(), settings.getSize()));
        EXPECT_TRUE (oldFolder.getChildFile ("color-assignments_iii.dat").replaceWithData (colours.getData(), colours.getSize()));
    }

    void ExpectAllAt (const juce::File& folder) const
    {
        EXPECT_EQ (Read (folder.getChildFile ("Rigwright III.settings")), settings) << folder.getFullPathName();
        EXPECT_EQ (Read (folder.getChildFile ("color-assignments_iii.dat")), colours) << folder.getFullPathName();
    }
};
} // namespace

TEST (SettingsPlace, MovedFilesArriveWholeWhetherRenamedOrCopied)
{
    for (const bool otherFileSystem : { false, true })
    {
        OldSettings old;
        ScriptedDialogs dialogs;
        FaultyFiles files;
        files.otherFileSystem = otherFileSystem;
        SettingsPlace place (old.oldFolder, old.newFolder, "Rigwright III", files);
        EXPECT_EQ (place.Settle(), old.newFolder) << otherFileSystem;
        old.ExpectAllAt (old.newFolder);
        EXPECT_FALSE (old.home.Get().getChildFile ("Korrin Audio").exists()) << "the emptied folders go";
        // A rename leaves nothing behind to remove, hence 0, while two copied files leave two
        // originals. The emptied folders do not pass through Remove, or the first count would not
        // be 0.
        EXPECT_EQ (files.removed.size(), otherFileSystem ? 2u : 0u) << "a copied file's original goes once it is safe";
        EXPECT_TRUE (dialogs.GetShown().empty());
    }
}

// Issue 155: across file systems a link to a file elsewhere became a copy of that file's
// bytes, and a pipe failed the whole move.
TEST (SettingsPlace, OnlyTheFoldersOwnFilesMoveAndALinkMovesAsALink)
{
    for (const bool otherFileSystem : { false, true })
    {
        SCOPED_TRACE (otherFileSystem ? "across file systems" : "within one");
        OldSettings old;
        ScriptedDialogs dialogs;
        const auto elsewhere = old.home.Get().getChildFile ("elsewhere/shared.dat");
        ASSERT_TRUE (elsewhere.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (elsewhere.replaceWithText ("the user's own shared file"));
        // The object is the target and the argument is the link to create, so the link lies in the
        // old folder and points out of it.
        ASSERT_TRUE (elsewhere.createSymbolicLink (old.oldFolder.getChildFile ("shared.dat"), false));
        // Opening a pipe for reading blocks until somebody writes to it, so a move that tried to
        // copy this one would hang.
        ASSERT_EQ (::mkfifo (old.oldFolder.getChildFile ("pipe").getFullPathName().toRawUTF8(), 0600), 0);
        FaultyFiles files;
        files.otherFileSystem = otherFileSystem;
        SettingsPlace place (old.oldFolder, old.newFolder, "Rigwright III", files);
        EXPECT_EQ (place.Settle(), old.newFolder);
        old.ExpectAllAt (old.newFolder);
        const auto link = old.newFolder.getChildFile ("shared.dat");
        // Comparing contents would not be enough, since a link and a copy of its target read the
        // same.
        EXPECT_TRUE (link.isSymbolicLink());
        EXPECT_EQ (link.getNativeLinkedTarget(), elsewhere.getFullPathName());
        EXPECT_EQ (elsewhere.loadFileAsString(), "the user's own shared file");
        // The two settings files and the link; the pipe must not be among them.
        EXPECT_EQ (old.newFolder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 3);
        // The pipe stays, and with it the old folder.
        EXPECT_EQ (old.oldFolder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
        EXPECT_TRUE (dialogs.GetShown().empty());
    }
}

// Issue 155: a crash during a large copy left its temporary file in the new folder for good.
// The crash is real: a child run of this test program may write no file past 50,000 bytes,
// so the kernel ends it in the middle of copying the 100,000-byte settings.
TEST (SettingsPlace, WhatACrashInTheMiddleOfACopyLeftGoesAtTheNextStart)
{
    OldSettings old;
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    juce::ChildProcess child;
    // The variable tells the child which folder to work in, and the filter makes it run just the
    // crashing test.
    ASSERT_TRUE (child.start (juce::StringArray { "env", "RW_CRASHING_MOVE_HOME=" + old.home.Get().getFullPathName(), self,
                                                  "--gtest_filter=SettingsPlace.CrashingInTheMiddleOfACopy" }));
    // Read before waiting: a child that fills the output pipe while nobody reads it would never
    // finish.
    const auto output = child.readAllProcessOutput();
    ASSERT_TRUE (child.waitForProcessToFinish (60000));
    // GoogleTest prints this line in its closing summary, even for zero passed tests. Its absence
    // shows that the child ended before it got there.
    ASSERT_FALSE (output.contains ("[  PASSED  ]")) << output;
    ASSERT_TRUE (old.newFolder.isDirectory()) << output;
    // Without leftovers from the crash, the clean-up checked below would prove nothing.
    ASSERT_GT (old.newFolder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0) << "the crash left nothing";

    ScriptedDialogs dialogs;
    FaultyFiles files;
    files.otherFileSystem = true;
    SettingsPlace place (old.oldFolder, old.newFolder, "Rigwright III", files);
    EXPECT_EQ (place.Settle(), old.newFolder);
    old.ExpectAllAt (old.newFolder);
    juce::StringArray left;
    for (const auto& f : old.newFolder.findChildFiles (juce::File::findFilesAndDirectories, false))
        left.add (f.getFileName());
    // Sorting without regard to case puts "color" before "Rigwright"; a case-sensitive sort would
    // put the capital first. The full list then rules out any temporary file.
    left.sort (true);
    EXPECT_EQ (left.joinIntoString ("|"), "color-assignments_iii.dat|Rigwright III.settings");
    EXPECT_TRUE (dialogs.GetShown().empty());
}

TEST (SettingsPlace, CrashingInTheMiddleOfACopy)
{
    // In an ordinary run the variable is not set and the test is skipped, because the limit below
    // would bind the whole process.
    const char* home = std::getenv ("RW_CRASHING_MOVE_HOME");
    if (home == nullptr)
        GTEST_SKIP() << "run by WhatACrashInTheMiddleOfACopyLeftGoesAtTheNextStart";
    const juce::File folder (home);
    ScriptedDialogs dialogs;
    FaultyFiles files;
    files.otherFileSystem = true;
    // The default action of this signal ends the process. Were it ignored, the write would just
    // return an error and Settle could carry on.
    std::signal (SIGXFSZ, SIG_DFL);
    const rlimit limit { 50000, 50000 };
    ASSERT_EQ (::setrlimit (RLIMIT_FSIZE, &limit), 0);
    SettingsPlace place (folder.getChildFile ("Korrin Audio/Rigwright III"), folder.getChildFile (".config/Korrin Audio/Rigwright III"),
                         "Rigwright III", files);
    place.Settle();
    // Reached only if Settle returns, which means that the limit did not end the process.
    FAIL() << "the copy was not cut off";
}

// The framework's copy reported success when its writes failed, and the original was then
// deleted: a full file system cut the settings and emptied the colour file.
TEST (SettingsPlace, AnyFailedMoveLeavesEveryFileAtTheOldPlaceAndSaysSoOnce)
{
    struct CASE
    {
        const char* name;
        bool otherFileSystem;
        const char* renameFailsFor;
        const char* copyFailsFor;
        size_t copyStopsAfter;
    };
    // Each kind of failure hits the settings in one case and the colour file in another. Whichever
    // file is moved first, one of the two cases fails after the other file has already gone over,
    // so that one has to come back.
    const CASE cases[] = {
        { "copies cut short yet reported written", true, "", "", 16384 },
        { "no copy can be written", true, "", "*", 0 },
        { "the colour file cannot be copied", true, "", "color-assignments_iii.dat", 0 },
        { "the settings cannot be copied", true, "", "Rigwright III.settings", 0 },
        { "the colour file cannot be renamed", false, "color-assignments_iii.dat", "", 0 },
        { "the settings cannot be renamed", false, "Rigwright III.settings", "", 0 },
    };
    for (const auto& c : cases)
    {
        OldSettings old;
        ScriptedDialogs dialogs;
        FaultyFiles files;
        files.otherFileSystem = c.otherFileSystem;
        files.renameFailsFor = c.renameFailsFor;
        files.copyFailsFor = c.copyFailsFor;
        files.copyStopsAfter = c.copyStopsAfter;
        SettingsPlace place (old.oldFolder, old.newFolder, "Rigwright III", files);
        EXPECT_EQ (place.Settle(), old.oldFolder) << c.name;
        old.ExpectAllAt (old.oldFolder);
        // A missing folder also counts as 0, so it does not matter whether the new folder itself
        // remains.
        EXPECT_EQ (old.newFolder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0) << c.name;
        ASSERT_EQ (dialogs.GetShown().size(), 1u) << c.name;
        EXPECT_EQ (dialogs.GetShown()[0].title, "Rigwright III");
        EXPECT_TRUE (dialogs.LastText().startsWith ("The settings could not be moved to " + old.newFolder.getFullPathName()))
            << dialogs.LastText();
        EXPECT_TRUE (dialogs.LastText().endsWith ("They are used from " + old.oldFolder.getFullPathName() + ", where they are."))
            << dialogs.LastText();
    }
}

TEST (SettingsPlace, NothingToMoveLeavesBothPlacesAlone)
{
    TempFolder home;
    ScriptedDialogs dialogs;
    const auto oldFolder = home.Get().getChildFile ("Korrin Audio/Firmlet");
    const auto newFolder = home.Get().getChildFile (".config/Korrin Audio/Firmlet");
    // Without a fourth argument the move uses the real file calls.
    SettingsPlace missing (oldFolder, newFolder, "Firmlet");
    EXPECT_EQ (missing.Settle(), newFolder);
    EXPECT_FALSE (newFolder.exists()) << "the place is made by the first save, not by the move";
    ASSERT_TRUE (oldFolder.createDirectory().wasOk());
    ASSERT_TRUE (newFolder.createDirectory().wasOk());

    // A file the new place holds already stays at the old one, which is then not empty.
    ASSERT_TRUE (oldFolder.getChildFile ("Firmlet.settings").replaceWithText ("old"));
    ASSERT_TRUE (newFolder.getChildFile ("Firmlet.settings").replaceWithText ("new"));
    SettingsPlace both (oldFolder, newFolder, "Firmlet");
    // A name clash is not a failed move: the new place wins, neither file is touched and no
    // message appears.
    EXPECT_EQ (both.Settle(), newFolder);
    EXPECT_EQ (oldFolder.getChildFile ("Firmlet.settings").loadFileAsString(), "old");
    EXPECT_EQ (newFolder.getChildFile ("Firmlet.settings").loadFileAsString(), "new");
    EXPECT_TRUE (dialogs.GetShown().empty());
}

TEST (SettingsPlace, TheEditorKeepsUsingTheOldPlaceWhenTheNewOneCannotBeMade)
{
    TempFolder home;
    ScriptedDialogs dialogs;
    const auto old = home.Get().getChildFile ("Korrin Audio/Rigwright III");
    ASSERT_TRUE (old.createDirectory().wasOk());
    ASSERT_TRUE (old.getChildFile ("Rigwright III.settings")
                     .replaceWithText ("<PROPERTIES><VALUE name=\"MIDI_IN\" val=\"USB Port 2\"/></PROPERTIES>"));
    // A file where the config folder's maker folder should be.
    ASSERT_TRUE (home.Get().getChildFile (".config/Korrin Audio").create().wasOk());

    Vort3GlobalConfiguration settings (GlobalConfiguration::Folders::UnderHome (home.Get()));
    settings.Load();
    EXPECT_EQ (settings.m_midiIn, "USB Port 2");
    EXPECT_EQ (settings.GetSettingsFile(), old.getChildFile ("Rigwright III.settings"));
    EXPECT_EQ (settings.GetColourAssignmentsFile().getParentDirectory(), old);
    // Saving has to follow the same decision as loading, so the change must land in the file at
    // the old place.
    settings.m_midiIn = "USB Port 3";
    EXPECT_TRUE (settings.Save());
    EXPECT_TRUE (old.getChildFile ("Rigwright III.settings").loadFileAsString().contains ("USB Port 3"));
    // A second Load must not bring up the message again.
    settings.Load();
    EXPECT_EQ (dialogs.GetShown().size(), 1u) << "told once";
}

// The same move onto a real file system too small for the settings: a 64 KiB tmpfs in a
// private mount namespace of a child run of this test program.
TEST (SettingsPlace, OntoAFullFileSystemNothingIsLost)
{
    // A trial run finds out whether this system allows a private user and mount namespace;
    // otherwise the test is skipped.
    if (std::system ("unshare -rm true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no private mount namespace can be made here";
    TempFolder small;
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    // With "sh -c", the first argument after the script becomes $0, here the mount folder, and the
    // next $1, this program. Exit code 77 marks a failed mount, and exec makes the test program's
    // own exit code the one seen by the parent.
    const auto script = "mount -t tmpfs -o size=64k tmpfs \"$0\" || exit 77; "
                        "exec env RW_SMALL_FILE_SYSTEM=\"$0\" \"$1\" --gtest_filter=SettingsPlace.OnTheSmallFileSystem";
    juce::ChildProcess child;
    ASSERT_TRUE (child.start (juce::StringArray { "unshare", "-rm", "sh", "-c", script, small.Get().getFullPathName(), self }));
    const auto output = child.readAllProcessOutput();
    const auto code = child.getExitCode();
    if (code == 77)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ (code, 0u) << output;
    // The exit code alone is not enough, since a skipped test also ends with 0.
    EXPECT_TRUE (output.contains ("[  PASSED  ] 1 test")) << output;
}

TEST (SettingsPlace, OnTheSmallFileSystem)
{
    const char* mounted = std::getenv ("RW_SMALL_FILE_SYSTEM");
    if (mounted == nullptr)
        GTEST_SKIP() << "run by OntoAFullFileSystemNothingIsLost";
    TempFolder home;
    ScriptedDialogs dialogs;
    const juce::File config (mounted);
    const GlobalConfiguration::Folders folders { home.Get(), home.Get().getChildFile ("Documents"), config };
    const auto old = home.Get().getChildFile ("Korrin Audio/Rigwright III");
    ASSERT_TRUE (old.createDirectory().wasOk());
    // One key of 100,000 bytes: more than the file system holds.
    juce::String value;
    value.preallocateBytes (100000);
    // The 70 bytes held back leave room for the markup, so the file stays just under 100,000
    // bytes, well above the 65,536 that 64 KiB can hold.
    for (int i = 0; i < 100000 - 70; ++i)
        value << (juce::juce_wchar) ('a' + i % 26);
    const auto text = "<PROPERTIES><VALUE name=\"MIDI_IN\" val=\"" + value + "\"/></PROPERTIES>";
    ASSERT_TRUE (old.getChildFile ("Rigwright III.settings").replaceWithText (text));
    ColorAssignments marks;
    marks.SetColor (0, "Clean Lead", 4);
    juce::MemoryBlock colours;
    marks.Write (colours);
    ASSERT_TRUE (old.getChildFile ("color-assignments_iii.dat").replaceWithData (colours.getData(), colours.getSize()));

    Vort3GlobalConfiguration settings (folders);
    settings.Load();
    // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both long strings
    // into the output the parent collects.
    EXPECT_TRUE (settings.m_midiIn == value) << "the value read is not the one of the old file";
    EXPECT_TRUE (old.getChildFile ("Rigwright III.settings").loadFileAsString() == text) << "the old file changed";
    EXPECT_EQ (Read (old.getChildFile ("color-assignments_iii.dat")), colours);
    EXPECT_EQ (settings.GetSettingsFile().getParentDirectory(), old);
    EXPECT_EQ (settings.GetColorAssignments().GetColor (0, "Clean Lead"), 4);
    const auto moved = config.getChildFile ("Korrin Audio/Rigwright III");
    // The colour file is small enough to fit, yet it must not stay here alone: either both files
    // move or neither does.
    EXPECT_EQ (moved.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_TRUE (dialogs.LastText().contains ("could not be moved")) << dialogs.LastText();
}
