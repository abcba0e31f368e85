/*
 * Checks what the program hands to the desktop, by giving a recording opener's path to
 * SystemWebPages and SystemProgramLauncher and reading back the arguments it received with Take.
 * Addresses and file names carry shell text that would create files if a shell ran it, and several
 * tests work in a temporary folder and look there for such files afterwards. Installers are tried
 * with different contents, modes, folders and links, to see which ones start. The last test runs
 * nothing and searches the source tree for framework calls instead.
 */
#include "core/ProgramLauncher.h"
#include "core/WebPages.h"

#include "support/RecordingOpener.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
/** Text that a shell would run: each form creates its file in the working folder if it
    ever does. */
struct HOSTILE
{
    const char* text;
    // Name of the file that appears if the text is run; the tests look for it afterwards.
    const char* madeFile;
};

// The forms cover command substitution in both spellings and a quote that closes early. "${IFS}"
// expands to white space in a shell, so the first form works without containing a space. The third
// ends a double-quoted argument, runs its command and opens a new quote to keep the line valid.
const HOSTILE kHostile[] = {
    { "$(touch${IFS}f)", "f" },
    { "`touch backtick`", "backtick" },
    { "\" ; touch quote ; \"", "quote" },
};

int Mode (const juce::File& file)
{
    // The mask keeps the permission bits with setuid, setgid and sticky, and drops the file type.
    // A failed stat gives -1, which equals no real mode.
    struct stat s {};
    return ::stat (file.getFullPathName().toRawUTF8(), &s) == 0 ? (int) (s.st_mode & 07777) : -1;
}
} // namespace

// issue 111: what goes to the desktop is one argument of the opener, never shell text.
TEST (ProgramLauncher, HostileAddressesReachTheOpenerAsOneRebuiltArgumentAndRunNothing)
{
    RecordingOpener opener;
    TempFolder made;
    // Declared after made, so it is destroyed first, while the folder it was given still exists.
    WorkingIn working (made.Get());
    SystemWebPages pages (opener.Path());
    // Entry i belongs to kHostile[i], and the loop runs over the size of kHostile, so a form added
    // there needs its address here. In the first, "$" becomes %24, "(" %28 and "{" %7B, while the
    // ";" of the third stays as it is.
    const char* rebuilt[] = {
        "https://example.com/%24%28touch%24%7BIFS%7Df%29",
        "https://example.com/%60touch%20backtick%60",
        "https://example.com/%22%20;%20touch%20quote%20;%20%22",
    };
    for (size_t i = 0; i < std::size (kHostile); ++i)
    {
        const auto text = juce::String ("https://example.com/") + kHostile[i].text;
        ASSERT_TRUE (pages.Open (juce::URL (text))) << text;
        const auto argv = opener.Take();
        ASSERT_TRUE (argv.has_value()) << text;
        // Joining with a bar shows a split: two arguments would put a "|" into the text, and none
        // of the expected addresses holds one.
        EXPECT_EQ (argv->joinIntoString ("|"), rebuilt[i]) << text;
    }
    // Looked at after Take has returned a record for each address, so the opener had run by then.
    for (const auto& form : kHostile)
        EXPECT_FALSE (made.Get().getChildFile (form.madeFile).exists()) << form.text;
}

TEST (ProgramLauncher, OnlyPlainWebAndMailAddressesAreHandedOnRebuilt)
{
    // Outer spaces go, and scheme and host turn to lower case while the path keeps its own. An
    // escape that is already complete, such as %2F, is kept, but the bare "%" of "50%" becomes
    // %25. The first "#" starts the fragment and a second one is escaped to %23.
    const std::pair<const char*, const char*> accepted[] = {
        { "https://example.com", "https://example.com/" },
        { "  HTTPS://Example.COM:8443/a/b?q=1&r=%2F#top ", "https://example.com:8443/a/b?q=1&r=%2F#top" },
        { "http://127.0.0.1:8080/x y", "http://127.0.0.1:8080/x%20y" },
        { "https://[::1]/", "https://[::1]/" },
        { "https://h.example/50%", "https://h.example/50%25" },
        { "https://h.example/a#b#c", "https://h.example/a#b%23c" },
        { "https://h.example/caf\xc3\xa9", "https://h.example/caf%C3%A9" },
        { "https://h.example/<a>{b}|\\^[c]", "https://h.example/%3Ca%3E%7Bb%7D%7C%5C%5E%5Bc%5D" },
        { "mailto:support@korrin.example", "mailto:support@korrin.example" },
    };
    for (const auto& [text, rebuilt] : accepted)
    {
        const auto address = DesktopAddress (juce::String (juce::CharPointer_UTF8 (text)));
        ASSERT_TRUE (address.has_value()) << text;
        EXPECT_EQ (*address, rebuilt) << text;
    }
    const char* refused[] = {
        "file:///etc/passwd", "javascript:alert(1)", "data:text/html,x", "ftp://h.example/", "example.com/x",
        "https:example.com", "https://", "https://user@h.example/", "http://localhost:1@192.0.2.2/",
        "https://h.example/a\nb", "https://h.example/\x1b[0m", "https://h.example/\x7f", "https://h_x.example/",
        "https://-h.example/", "https://h.example:0/", "https://h.example:99999/", "https://h.example:8a/",
        "https://[::1/", "https://h.example\\@evil/", "mailto:a@b?body=x", "mailto:a b@c.example", "mailto:@c.example",
        "https://ex\xc3\xa4mple.com/",
    };
    for (const auto* text : refused)
        EXPECT_FALSE (DesktopAddress (juce::String (juce::CharPointer_UTF8 (text))).has_value()) << text;
}

TEST (ProgramLauncher, ARefusedAddressStartsNothing)
{
    RecordingOpener opener;
    SystemWebPages pages (opener.Path());
    EXPECT_FALSE (pages.Open (juce::URL ("file:///etc/passwd")));
    EXPECT_FALSE (pages.Open (juce::URL ("javascript:alert(1)")));
    // A false result from Open does not prove that no process was started, so the opener's record
    // has to stay empty as well.
    EXPECT_FALSE (opener.Take (300).has_value());
}

TEST (ProgramLauncher, FilesAndFoldersWithHostileNamesAreOneArgumentAndTheProgramsDescriptorsStayClosed)
{
    RecordingOpener opener;
    TempFolder made;
    WorkingIn working (made.Get());
    SystemProgramLauncher launcher (opener.Path());
    // A descriptor the program holds open without close-on-exec must not reach the child.
    const int held = ::open ("/dev/null", O_RDONLY);
    ASSERT_GE (held, 0);
    // dup2 leaves close-on-exec off on the new descriptor. The fixed number 77 is what the test
    // looks for in the opener's list of descriptors.
    const int inherited = ::dup2 (held, 77);
    ASSERT_EQ (inherited, 77);

    for (const auto& form : kHostile)
    {
        // None of the forms contains a slash, so each one makes a single folder name, and the file
        // inside carries the same text again.
        const auto folder = made.Get().getChildFile (juce::String ("Pack ") + form.text);
        ASSERT_TRUE (folder.createDirectory().wasOk()) << form.text;
        const auto file = folder.getChildFile (juce::String ("tone ") + form.text + ".syx");
        ASSERT_TRUE (file.create().wasOk());

        ASSERT_TRUE (launcher.Reveal (file)) << form.text;
        auto argv = opener.Take();
        ASSERT_TRUE (argv.has_value()) << form.text;
        // Reveal hands over the folder that holds the file, not the file itself, while Open below
        // passes the file's own path.
        EXPECT_EQ (*argv, juce::StringArray (folder.getFullPathName())) << form.text;
        EXPECT_FALSE (opener.Descriptors().contains ("77")) << opener.Descriptors().joinIntoString (" ");
        // Standard input shows that the list was really recorded; an empty list would also lack 77
        // and prove nothing.
        EXPECT_TRUE (opener.Descriptors().contains ("0"));

        ASSERT_TRUE (launcher.Open (file));
        argv = opener.Take();
        ASSERT_TRUE (argv.has_value());
        EXPECT_EQ (*argv, juce::StringArray (file.getFullPathName()));
    }
    ::close (inherited);
    ::close (held);
    for (const auto& form : kHostile)
        EXPECT_FALSE (made.Get().getChildFile (form.madeFile).exists()) << form.text;
    // A path with no file behind it is reported as a failure.
    EXPECT_FALSE (launcher.Open (made.Get().getChildFile ("missing")));
}

// issue 111: the editor's own installer runs as a program of this user, a package goes to
// the package installer, and anything else is not started.
TEST (ProgramLauncher, AnInstallerRunsByItselfForItsUserAndAPackageGoesToThePackageInstaller)
{
    RecordingOpener opener;
    TempFolder made;
    WorkingIn working (made.Get());
    SystemProgramLauncher launcher (opener.Path());
    const auto folder = made.Get().getChildFile ("Downloads `touch x`");
    ASSERT_TRUE (folder.createDirectory().wasOk());

    const auto program = RecordingOpener::WriteRecorder (folder.getChildFile ("Rigwright $(touch${IFS}y).run"), opener.Folder(), false);
    ::chmod (program.getFullPathName().toRawUTF8(), 0644);
    // The file has mode 0644 at this point and cannot be executed, so StartInstaller has to set
    // the mode before it can start it.
    const auto started = launcher.StartInstaller (program);
    EXPECT_EQ (started, "The installer " + program.getFullPathName() + " was started.");
    auto argv = opener.Take();
    ASSERT_TRUE (argv.has_value());
    EXPECT_EQ (argv->joinIntoString ("|"), program.getFullPathName() + "|700") << "run by its path, no arguments";
    // From 0644 the owner gains the right to execute, and group and others lose their right to
    // read.
    EXPECT_EQ (Mode (program), 0700);

    const auto package = folder.getChildFile ("rigwright_1.16.2_amd64.deb");
    // The text begins like a Debian package: the "!<arch>" line of an ar archive, then its
    // debian-binary member. The last argument keeps the line ends as a bare "\n"; the framework's
    // default of "\r\n" would spoil that beginning.
    ASSERT_TRUE (package.replaceWithText ("!<arch>\ndebian-binary   1342943816  0     0     100644  4         `\n2.0\n", false, false, "\n"));
    EXPECT_EQ (launcher.StartInstaller (package), "The package " + package.getFullPathName()
                                                      + " was handed to the system's package installer.");
    argv = opener.Take();
    ASSERT_TRUE (argv.has_value());
    EXPECT_EQ (*argv, juce::StringArray (package.getFullPathName()));
    // The package is narrowed to its owner too, but gets no right to execute, since another
    // program opens it.
    EXPECT_EQ (Mode (package), 0600);

    // Neither a program nor a package: a name says nothing of what a file is.
    const auto other = folder.getChildFile ("installer.run");
    ASSERT_TRUE (other.replaceWithText ("PK\x03\x04 not a program"));
    EXPECT_TRUE (launcher.StartInstaller (other).isEmpty());
    EXPECT_TRUE (launcher.StartInstaller (folder.getChildFile ("missing.run")).isEmpty());
    // One look covers both refused files above.
    EXPECT_FALSE (opener.Take (300).has_value());
    EXPECT_FALSE (made.Get().getChildFile ("x").exists());
    EXPECT_FALSE (made.Get().getChildFile ("y").exists());
    // A shell started in the installer's own folder would have created the file there rather than
    // in the working folder.
    EXPECT_FALSE (folder.getChildFile ("y").exists());
}

// issue 137: from a folder another user can change, the file started could be other bytes
// than the ones the download checked.
TEST (ProgramLauncher, NoInstallerStartsFromAFolderOthersCanChangeNorFromAFileOthersCanWrite)
{
    RecordingOpener opener;
    TempFolder made;
    SystemProgramLauncher launcher (opener.Path());
    struct CASE
    {
        const char* what;
        int folderMode;
        int fileMode;
        // The installer is given by a symbolic link beside it instead of its own path.
        bool link;
        bool starts;
    };
    // Write access for group or others on the folder is enough to refuse, since it lets them swap
    // the file whatever the file's own mode is. The sticky bit makes the difference between 0777
    // and 01777: with it, users cannot rename or delete files that belong to someone else.
    const CASE cases[] = {
        { "a folder of its user", 0755, 0700, false, true },
        { "a folder others may write", 0777, 0700, false, false },
        { "a folder its group may write", 0775, 0700, false, false },
        { "a shared folder with the sticky bit", 01777, 0700, false, true },
        { "a file its group may write", 0755, 0770, false, false },
        { "a link to the installer", 0755, 0700, true, false },
    };
    int i = 0;
    for (const auto& c : cases)
    {
        // A folder of its own for each case, dl0 to dl5, so no mode or file carries over to the
        // next.
        const auto folder = made.Get().getChildFile ("dl" + juce::String (i++));
        ASSERT_TRUE (folder.createDirectory().wasOk());
        auto program = RecordingOpener::WriteRecorder (folder.getChildFile ("rw.run"), opener.Folder(), false);
        ::chmod (program.getFullPathName().toRawUTF8(), (mode_t) c.fileMode);
        if (c.link)
        {
            const auto link = folder.getChildFile ("link.run");
            ASSERT_TRUE (program.createSymbolicLink (link, true));
            program = link;
        }
        // Set after the installer and the link are in place. chmod gives the exact mode, while the
        // mode of a newly made folder is cut down by the umask. The assertion matters because a
        // mode that was not applied would test the wrong case.
        ASSERT_EQ (::chmod (folder.getFullPathName().toRawUTF8(), (mode_t) c.folderMode), 0);
        const auto started = launcher.StartInstaller (program);
        EXPECT_EQ (started.isNotEmpty(), c.starts) << c.what;
        // Checked apart from the returned text: a refused installer must leave no record, and an
        // accepted one must really have run.
        EXPECT_EQ (opener.Take (c.starts ? 20000 : 300).has_value(), c.starts) << c.what;
        ::chmod (folder.getFullPathName().toRawUTF8(), 0755);
    }

    // A package goes to the opener by the real path of its folder, not through a link.
    const auto real = made.Get().getChildFile ("real");
    ASSERT_TRUE (real.createDirectory().wasOk());
    const auto linked = made.Get().getChildFile ("linked");
    ASSERT_TRUE (real.createSymbolicLink (linked, true));
    const auto package = real.getChildFile ("rigwright.deb");
    ASSERT_TRUE (package.replaceWithText ("!<arch>\ndebian-binary   1342943816  0     0     100644  4         `\n2.0\n", false, false, "\n"));
    // Asked for as linked/rigwright.deb, the package has to reach the opener as
    // real/rigwright.deb. A path still going through the link would name another file as soon as
    // the link changed.
    EXPECT_TRUE (launcher.StartInstaller (linked.getChildFile ("rigwright.deb")).isNotEmpty());
    const auto argv = opener.Take();
    ASSERT_TRUE (argv.has_value());
    EXPECT_EQ (*argv, juce::StringArray (package.getFullPathName()));
}

// issue 111: the framework's calls run `sh -c` with the target unescaped; only the launcher
// may hand anything to the desktop.
TEST (ProgramLauncher, NoSourceOutsideTheLauncherUsesTheFrameworksDesktopCalls)
{
    // The folder comes from the build as a macro. It must not include this test, whose own list of
    // calls would be found.
    const juce::File root (RW_SOURCE_DIR);
    const char* calls[] = { "openDocument", "launchInDefaultBrowser", "startAsProcess", "revealToUser" };
    int files = 0;
    for (const auto& entry : juce::RangedDirectoryIterator (root, true, "*.h;*.cpp;*.inc", juce::File::findFiles))
    {
        ++files;
        const auto path = entry.getFile().getRelativePathFrom (root);
        // This is a plain text search, so a call named in a comment or a string counts as a use
        // too.
        const auto text = entry.getFile().loadFileAsString();
        for (const auto* call : calls)
            EXPECT_FALSE (text.contains (call)) << path << " uses " << call;
    }
    // With a wrong or empty root the loop would find nothing and pass, so a minimum number of
    // files is required.
    EXPECT_GT (files, 100);
}
