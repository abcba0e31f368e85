#include "model/settings/SettingsPlace.h"

#include "core/Dialogs.h"
#include "core/SafeFileWrite.h"

#include <cerrno>
#include <cstdio>
#include <vector>

namespace
{
class SystemFiles final : public SettingsPlace::Files
{
public:
    Renamed Rename (const juce::File& from, const juce::File& to) override
    {
        if (std::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0)
            return Renamed::done;
        return errno == EXDEV ? Renamed::otherFileSystem : Renamed::failed;
    }
    juce::Result Copy (const juce::File& from, const juce::File& to) override { return CopyToNewFile (from, to); }
    juce::Result CopyLink (const juce::File& from, const juce::File& to) override { return CopySymbolicLink (from, to); }
    bool Read (const juce::File& file, juce::MemoryBlock& bytes) override
    {
        bytes.reset();
        return file.loadFileAsData (bytes);
    }
    bool Remove (const juce::File& file) override { return std::remove (file.getFullPathName().toRawUTF8()) == 0; }
};

struct MOVED
{
    juce::File from, to;
};

// A copy in the making is hidden and carries this ending: nothing else of the folder does.
constexpr const char* kCopyEnding = ".moving";

/** The entry itself exists, a dangling link too. */
bool EntryExists (const juce::File& file)
{
    return file.exists() || file.isSymbolicLink();
}
} // namespace

juce::String SettingsPlace::TemporaryNameFor (const juce::String& fileName)
{
    return "." + fileName + kCopyEnding;
}

SettingsPlace::Files& SettingsPlace::Files::System()
{
    static SystemFiles files;
    return files;
}

SettingsPlace::SettingsPlace (const juce::File& oldFolder, const juce::File& newFolder, const juce::String& title,
                              Files& files)
    : m_oldFolder (oldFolder), m_newFolder (newFolder), m_title (title), m_files (files)
{
}

juce::File SettingsPlace::Settle()
{
    if (! m_oldFolder.isDirectory() || m_oldFolder == m_newFolder || m_oldFolder.isSymbolicLink())
        return m_newFolder;
    RemoveStaleCopies();

    // Only what is the folder's own: a link is no file of it (its target may be anything),
    // and a pipe would be waited on for ever.
    juce::Array<juce::File> waiting;
    for (const auto& file : m_oldFolder.findChildFiles (juce::File::findFiles, false, "*", juce::File::FollowSymlinks::no))
        if ((file.isSymbolicLink() || IsRegularFile (file)) && ! EntryExists (m_newFolder.getChildFile (file.getFileName())))
            waiting.add (file);

    const auto moved = MoveAll (waiting);
    if (moved.failed())
    {
        const auto text = "The settings could not be moved to " + m_newFolder.getFullPathName() + ".\n"
                          + moved.getErrorMessage() + "\nThey are used from " + m_oldFolder.getFullPathName()
                          + ", where they are.";
        if (m_tell)
            m_tell (text);
        else
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, m_title, text);
        return m_oldFolder;
    }
    // rmdir takes only an empty folder: whatever else lies there stays the user's.
    if (m_oldFolder.deleteFile())
        m_oldFolder.getParentDirectory().deleteFile();
    return m_newFolder;
}

juce::Result SettingsPlace::MoveAll (const juce::Array<juce::File>& files)
{
    if (files.isEmpty())
        return juce::Result::ok();
    if (const auto made = m_newFolder.createDirectory(); made.failed())
        return made;

    std::vector<MOVED> renamed, copied;
    auto failure = juce::Result::ok();
    for (const auto& file : files)
    {
        const auto target = m_newFolder.getChildFile (file.getFileName());
        const auto how = m_files.Rename (file, target);
        if (how == Files::Renamed::done)
        {
            renamed.push_back ({ file, target });
            continue;
        }
        if (how == Files::Renamed::failed)
        {
            failure = juce::Result::fail ("Unable to move " + file.getFullPathName());
            break;
        }
        if (file.isSymbolicLink())
        {
            // Moved as the link it is, not as a copy of whatever it points at.
            const auto linked = m_files.CopyLink (file, target);
            if (linked.failed())
            {
                failure = linked;
                break;
            }
            copied.push_back ({ file, target });
            continue;
        }
        // Another file system: a copy is trusted only once its bytes read back the same, and
        // takes its name only then; until then a crash leaves it under a name of its own.
        const auto temporary = m_newFolder.getChildFile (TemporaryNameFor (file.getFileName()));
        copied.push_back ({ file, temporary });
        const auto written = m_files.Copy (file, temporary);
        if (written.failed())
        {
            failure = written;
            break;
        }
        juce::MemoryBlock original, copy;
        if (! m_files.Read (file, original) || ! m_files.Read (temporary, copy) || original != copy)
        {
            failure = juce::Result::fail ("The copy of " + file.getFullPathName() + " differs from it");
            break;
        }
        if (m_files.Rename (temporary, target) != Files::Renamed::done)
        {
            failure = juce::Result::fail ("Unable to move " + file.getFullPathName());
            break;
        }
        copied.back().to = target;
    }

    if (failure.failed())
    {
        // Every file goes back to the old place, so that all of them are used from there.
        for (const auto& m : renamed)
            m_files.Rename (m.to, m.from);
        for (const auto& m : copied)
            m_files.Remove (m.to);
        return failure;
    }
    // The new names last a crash before the old files go.
    if (! copied.empty())
        (void) FlushFolder (m_newFolder);
    for (const auto& m : copied)
        m_files.Remove (m.from);
    return juce::Result::ok();
}

void SettingsPlace::RemoveStaleCopies()
{
    for (const auto& file : m_newFolder.findChildFiles (juce::File::findFiles, false, "." "*" + juce::String (kCopyEnding),
                                                        juce::File::FollowSymlinks::no))
        if (IsRegularFile (file))
            m_files.Remove (file);
}
