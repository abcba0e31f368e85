#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Where one tool's settings live: the XDG config folder, as the README and Preferences
    say. Earlier versions kept them in a visible folder of the home (the framework's
    default on Linux), from which they are moved once. A move that fails in any way
    leaves every file at the old place, which is then used, and the user is told once.
    Owned by the settings it places; message thread (it may show a message). */
class SettingsPlace
{
public:
    /** The file calls a move is made of; tests put failing ones in their place. */
    class Files
    {
    public:
        enum class Renamed { done, otherFileSystem, failed };

        virtual ~Files() = default;
        virtual Renamed Rename (const juce::File& from, const juce::File& to) = 0;
        /** Copies a regular file to the new file `to`; a failed copy may leave part of it. */
        virtual juce::Result Copy (const juce::File& from, const juce::File& to) = 0;
        /** Makes `to` a symbolic link with the same target as the link `from`. */
        virtual juce::Result CopyLink (const juce::File& from, const juce::File& to) = 0;
        virtual bool Read (const juce::File& file, juce::MemoryBlock& bytes) = 0;
        virtual bool Remove (const juce::File& file) = 0;

        /** rename(), a flushed copy, symlink() and unlink(). */
        static Files& System();
    };

    /** `title` heads the message of a failed move (the tool's name). */
    SettingsPlace (const juce::File& oldFolder, const juce::File& newFolder, const juce::String& title,
                   Files& files = Files::System());

    /** Moves each regular file and symbolic link of the old folder that the new one does not
        hold yet; one it holds already stays where it is (the newer settings win, the old ones
        are not destroyed), and so does anything else (a pipe, a socket). Within one file
        system an entry is renamed; across two a link is made anew with the same target, and
        a file is copied under a temporary name, read back and compared, then renamed. The
        old ones are removed only once every entry is safe at the new place. Temporary copies
        a crash left in the new folder are removed first. The old folder, and its parent, go
        when left empty. Gives the folder to use: the new one, or the old one when the move
        failed. */
    juce::File Settle();

    /** The name a copy has in the new folder until it is whole and checked. */
    static juce::String TemporaryNameFor (const juce::String& fileName);
    /** The failure's message goes to `tell` instead of a message box: a tool whose window
        opens modally right after (Firmlet) shows it in that window, where nothing covers
        it or takes its clicks. */
    void TellThrough (std::function<void (const juce::String& text)> tell) { m_tell = std::move (tell); }

private:
    juce::Result MoveAll (const juce::Array<juce::File>& files);
    void RemoveStaleCopies();

    juce::File m_oldFolder, m_newFolder;
    juce::String m_title;
    Files& m_files;
    std::function<void (const juce::String&)> m_tell;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsPlace)
};
