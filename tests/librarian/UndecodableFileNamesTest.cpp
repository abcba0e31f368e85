// Folders hold names that are not UTF-8: an overlong form, an old archive's GBK names led by
// C0/C1, a lone continuation byte. Every listing the program and the framework make of such a
// folder reads them with a replacement mark; none writes past a buffer (which used to corrupt
// the heap as soon as the librarian's browser scanned a folder holding one).
#include "librarian/BrowserFixtures.h"
#include "librarian/BrowserWorkerThread.h"
#include "model/library/BlockLibraryManager.h"
#include "model/library/Vort3BlockLibraryManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"

#include "core/Utf8Text.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace
{
const std::string kOverlong = "over\xc0\x80long";
const std::string kSixtyGbkPairs = [] {
    std::string name;
    for (int i = 0; i < 60; ++i)
        name += "\xc0\xb4"; // a GBK character led by C0
    return name;
}();
const std::string kLoneContinuation = "\x80lone";

const std::string kBadNames[] = { kOverlong, kSixtyGbkPairs, kLoneContinuation };

/** A folder made and removed by raw bytes: the framework cannot name what it holds. */
class RawFolder
{
public:
    RawFolder()
        : m_path (std::filesystem::temp_directory_path()
                  / ("rw_badnames_" + juce::Uuid().toDashedString().toStdString()))
    {
        std::filesystem::create_directories (m_path);
    }
    ~RawFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all (m_path, ignored);
    }

    void Write (const std::string& relative, const juce::MemoryBlock& data) const
    {
        const auto path = m_path / relative;
        std::filesystem::create_directories (path.parent_path());
        std::ofstream out (path, std::ios::binary);
        out.write (static_cast<const char*> (data.getData()), (std::streamsize) data.getSize());
        ASSERT_TRUE (out.good()) << relative;
    }

    juce::File Get() const { return juce::File (juce::String (m_path.string())); } // the folder's own name is ASCII

private:
    std::filesystem::path m_path;
};

/** The names as listed: each well-formed; returns how many carry a replacement mark. */
int CountMarked (const juce::StringArray& names)
{
    int marked = 0;
    for (const auto& name : names)
    {
        EXPECT_TRUE (IsWellFormedUtf8 (name.toRawUTF8(), name.getNumBytesAsUTF8())) << name;
        if (name.containsChar ((juce::juce_wchar) 0xfffd))
            ++marked;
    }
    return marked;
}

/** Each bad name beside a good file, at the top and in a folder that is itself named badly. */
void FillWith (const RawFolder& folder, const juce::MemoryBlock& data, const std::string& extension)
{
    folder.Write ("Good" + extension, data);
    for (const auto& name : kBadNames)
    {
        folder.Write (name + extension, data);
        folder.Write (name + "/inside" + extension, data);
    }
}
} // namespace

TEST (UndecodableFileNames, TheLibrarianScanFindsTheGoodFileAndSurvivesTheRest)
{
    RawFolder folder;
    FillWith (folder, browserfix::Preset ("Good One"), ".syx");

    BrowserWorkerThread worker;
    DEVICE_INFO info;
    info.model = browserfix::kModel;
    worker.SetDeviceInfo (info);
    worker.SetMode (0);
    worker.SetFolders ({ folder.Get().getFullPathName() }, true, true);
    worker.startThread();
    ASSERT_TRUE (worker.waitForThreadToExit (10000));
    BrowserEntries entries;
    worker.TakeResults (entries);

    juce::StringArray names;
    for (const auto& e : entries)
        names.add (e->name);
    EXPECT_TRUE (names.contains ("Good One")) << names.joinIntoString (", ");
    CountMarked (names);
}

TEST (UndecodableFileNames, TheBlockLibraryScanLoadsTheGoodBlock)
{
    RawFolder folder;
    TempFolder home;
    BlockLibraryEntry block (10);
    block.SetDeviceVersion (16, 31, 4);
    block.SetName ("Good Block");
    block.SetBlockData (juce::MemoryBlock ("\xF0\x01\xF7", 3), false);
    const auto written = home / "written.blk";
    ASSERT_TRUE (block.WriteFile (written.getFullPathName()));
    juce::MemoryBlock image;
    ASSERT_TRUE (written.loadFileAsData (image));
    FillWith (folder, image, ".blk");

    Vort3GlobalConfiguration config (GlobalConfiguration::Folders::UnderHome (home.Get()));
    config.m_blocksDefsDir = folder.Get().getFullPathName() + "/";
    BlockLibraryManager library;
    library.SetConfiguration (&config);
    library.AddSupportedModels (Vort3BlockLibraryManager::kConnectedModelRows);
    library.SetDeviceVersion (16, 31, 4);
    ASSERT_TRUE (library.BeginLibraryScan());
    juce::StringArray scanned;
    juce::String name;
    int32_t result = 0;
    while (library.LoadNextBlockFile (name, result))
        scanned.add (result == 0 ? name : juce::String ("(refused)"));

    // The good file and the three bad ones beside it, each refused: a name read with a mark
    // names no file. The folders named so cannot be opened by their marked names either.
    EXPECT_EQ (scanned.size(), 4) << scanned.joinIntoString (", ");
    EXPECT_TRUE (scanned.contains ("Good.blk")) << scanned.joinIntoString (", ");
    ASSERT_EQ (library.GetNumEntries(), 1);
    EXPECT_EQ (library.GetEntry (0)->GetName(), "Good Block");
}

TEST (UndecodableFileNames, TheChoosersListShowsEachNameWithAMark)
{
    RawFolder folder;
    FillWith (folder, juce::MemoryBlock ("x", 1), ".syx");

    juce::TimeSliceThread thread ("chooser list");
    thread.startThread();
    juce::DirectoryContentsList list (nullptr, thread);
    list.setDirectory (folder.Get(), true, true);
    ASSERT_TRUE (WaitFor ([&] { return ! list.isStillLoading(); }, 10000));

    juce::StringArray names;
    for (int i = 0; i < list.getNumFiles(); ++i)
        names.add (list.getFile (i).getFileName());
    EXPECT_EQ (names.size(), 7) << names.joinIntoString (", ");
    EXPECT_EQ (CountMarked (names), 6);
    EXPECT_TRUE (names.contains ("Good.syx"));
    list.clear();
    thread.stopThread (2000);
}

TEST (UndecodableFileNames, AHomeThatIsNotUtf8ReadsWithAMark)
{
    const char* const saved = std::getenv ("HOME");
    const std::optional<std::string> home = saved != nullptr ? std::optional<std::string> (saved) : std::nullopt;
    for (const auto& bad : kBadNames)
    {
        ASSERT_EQ (::setenv ("HOME", ("/tmp/" + bad).c_str(), 1), 0);
        const auto path = juce::File ("~").getFullPathName();
        EXPECT_TRUE (IsWellFormedUtf8 (path.toRawUTF8(), path.getNumBytesAsUTF8()));
        EXPECT_TRUE (path.startsWith ("/tmp/")) << path;
        EXPECT_TRUE (path.containsChar ((juce::juce_wchar) 0xfffd)) << path;
    }
    if (home)
        ::setenv ("HOME", home->c_str(), 1);
    else
        ::unsetenv ("HOME");
}
