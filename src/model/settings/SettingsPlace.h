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
        /** A copy that leaves `to` as it was unless every byte was written. */
        virtual juce::Result Copy (const juce::File& from, const juce::File& to) = 0;
        virtual bool Read (const juce::File& file, juce::MemoryBlock& bytes) = 0;
        virtual bool Remove (const juce::File& file) = 0;

        /** rename(), the safe file write and unlink(). */
        static Files& System();
    };

    /** `title` heads the message of a failed move (the tool's name). */
    SettingsPlace (const juce::File& oldFolder, const juce::File& newFolder, const juce::String& title,
                   Files& files = Files::System());

    /** Moves each file of the old folder that the new one does not hold yet; one it holds
        already stays where it is (the newer settings win, the old ones are not destroyed).
        Within one file system a file is renamed; across two it is copied, read back and
        compared, and the old one removed only once every file is safe at the new place.
        The old folder, and its parent, go when left empty. Gives the folder to use: the
        new one, or the old one when the move failed. */
    juce::File Settle();

    /** The failure's message goes to `tell` instead of a message box: a tool whose window
        opens modally right after (Firmlet) shows it in that window, where nothing covers
        it or takes its clicks. */
    void TellThrough (std::function<void (const juce::String& text)> tell) { m_tell = std::move (tell); }

private:
    juce::Result MoveAll (const juce::Array<juce::File>& files);

    juce::File m_oldFolder, m_newFolder;
    juce::String m_title;
    Files& m_files;
    std::function<void (const juce::String&)> m_tell;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsPlace)
};
