#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The one place through which the program hands anything to the desktop: a file or
    folder to open, a file to show in its folder, its own verified installer to start.
    Nothing passes through a shell: each target is one argument of the program started.
    Tests install a recording one so that nothing runs. Message thread. */
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;
    /** Opens a file or folder with the desktop's program for it. False when nothing started. */
    virtual bool Open (const juce::File& target) = 0;
    /** Starts an installer the program has verified: a package goes to the system's package
        installer, anything else is made executable for this user only and run by itself.
        Nothing starts from a folder another user can change, nor a file of another user
        or one others can write: the bytes there could be other than those verified.
        What was started, in words for the user; empty when nothing started. */
    virtual juce::String StartInstaller (const juce::File& installer) = 0;

    /** Opens the folder that holds `target`, or `target` when it is a folder. */
    bool Reveal (const juce::File& target);

    static ProgramLauncher& Get();
    /** Installs the launcher for the process (nullptr restores the desktop's). */
    static void Install (ProgramLauncher* launcher);
};

/** What an installer is by its first bytes, whatever its name says: a Debian or RPM
    package, a program (ELF or a script), or neither. */
enum class InstallerKind { package, program, unknown };
InstallerKind InstallerKindOf (const void* head, size_t size);

/** The desktop's launcher: `opener` (the desktop's "xdg-open" unless a test names a
    stand-in) gets each file, folder and package as its one argument. */
class SystemProgramLauncher final : public ProgramLauncher
{
public:
    explicit SystemProgramLauncher (juce::String opener = "xdg-open");

    bool Open (const juce::File& target) override;
    juce::String StartInstaller (const juce::File& installer) override;
    /** Opens an address that DesktopAddress accepts, in the form it gives; false otherwise. */
    bool OpenAddress (const juce::String& address) const;

private:
    const juce::String m_opener;
};

/** `text` as an address the desktop may open, rebuilt from its parts: http or https with a
    plain host (letters, digits, dots, dashes, or an IPv6 literal), an optional port and
    no user name, every character of path, query and fragment outside the URL's own set
    written as %XX; or mailto with one plain address. Nothing for any other scheme, for
    control characters anywhere, or for a host it cannot read. */
std::optional<juce::String> DesktopAddress (const juce::String& text);
