#include "app/ChooserLook.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace
{
/** Pixels drawn in the area of an image that started clear. */
int Drawn (const juce::Image& image, juce::Rectangle<int> area)
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += image.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;
    return n;
}
} // namespace

// issue 158: a file whose name is not UTF-8 was listed by the framework's chooser with
// "0 bytes" and "01 Jan '70", and Open stayed grey with no reason. The row says why instead.
TEST (ChooserLook, ARowWhoseNameIsNotUtf8SaysWhyAndNoSizeOrDate)
{
    TempFolder folder;
    const auto path = folder.Get().getFullPathName() + "/";
    const int fd = ::open ((path.toStdString() + "bad\xff\xfe.syx").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE (fd, 0);
    ASSERT_EQ (::write (fd, "12345", 5), 5);
    ::close (fd);
    ASSERT_TRUE (folder.Get().getChildFile ("good.syx").replaceWithText ("12345"));

    juce::TimeSliceThread thread ("listing");
    thread.startThread();
    juce::DirectoryContentsList list (nullptr, thread);
    list.setDirectory (folder.Get(), false, true);
    const auto until = juce::Time::getMillisecondCounter() + 10000;
    while (list.isStillLoading() && juce::Time::getMillisecondCounter() < until)
        juce::Thread::sleep (5);
    ASSERT_EQ (list.getNumFiles(), 2);
    juce::FileListComponent view (list);
    ChooserLook look;

    int checked = 0;
    for (int i = 0; i < list.getNumFiles(); ++i)
    {
        juce::DirectoryContentsList::FileInfo info;
        ASSERT_TRUE (list.getFileInfo (i, info));
        const bool unreadable = info.filename.containsChar ((juce::juce_wchar) 0xFFFD);
        SCOPED_TRACE (info.filename.toStdString());
        // What the framework's row hands the look for this file.
        const auto size = juce::File::descriptionOfSizeInBytes (info.fileSize);
        const auto time = info.modificationTime.formatted ("%d %b '%y %H:%M");
        if (unreadable)
            EXPECT_EQ (size, "0 bytes") << "the framework's own description, which must not show";
        juce::Image row (juce::Image::ARGB, 600, 20, true);
        juce::Graphics g (row);
        look.drawFileBrowserRow (g, 600, 20, list.getFile (i), info.filename, nullptr, size, time, false, false, i, view);
        // The size and date columns (from 70% of the width on) hold text only for a real file.
        EXPECT_EQ (Drawn (row, { 420, 0, 172, 20 }) > 0, ! unreadable);
        ++checked;
    }
    EXPECT_EQ (checked, 2);
    thread.stopThread (2000);
}
