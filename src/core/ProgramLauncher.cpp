/*
 * Keeps one process-wide way to hand files, folders, installers and web addresses to the desktop.
 * Callers reach the current launcher through Get(), which reads an atomic pointer set by Install()
 * and otherwise falls back on one shared desktop launcher. An installer passes checks on its
 * folder and file first, then its leading bytes decide whether the opener gets it or it runs by
 * itself. An address is taken apart and rebuilt by DesktopAddress, so the opener receives the
 * rebuilt text and not the caller's.
 */
#include "core/ProgramLauncher.h"

#include "core/native/PrivateFiles.h"
#include "core/native/ProcessSpawn.h"

#include <atomic>

namespace
{
// Null stands for the desktop's launcher. The pointer is not owned: an installed launcher must
// stay alive until another one, or nullptr, takes its place.
std::atomic<ProgramLauncher*> g_installed { nullptr };

SystemProgramLauncher& Desktop()
{
    static SystemProgramLauncher launcher;
    return launcher;
}

/** What the file is by its first bytes. */
InstallerKind KindOf (const juce::File& file)
{
    juce::MemoryBlock head;
    juce::FileInputStream in (file);
    // 21 bytes is the length of the longest mark InstallerKindOf compares. A shorter file is still
    // judged by the bytes it has; an empty or unreadable one is unknown.
    if (! in.openedOk() || in.readIntoMemoryBlock (head, 21) == 0)
        return InstallerKind::unknown;
    return InstallerKindOf (head.getData(), head.getSize());
}

bool IsHostCharacter (juce::juce_wchar c)
{
    // Capitals are absent because PlainHost lowers the text before it asks.
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

std::optional<juce::String> PlainHost (const juce::String& text)
{
    const auto host = text.toLowerCase();
    if (host.isEmpty() || host.startsWithChar ('.') || host.startsWithChar ('-'))
        return std::nullopt;
    for (auto p = host.getCharPointer(); ! p.isEmpty(); ++p)
        if (! IsHostCharacter (*p))
            return std::nullopt;
    return host;
}

/** Host and port of an authority with no user name; nothing when either is not plain. */
std::optional<juce::String> PlainAuthority (const juce::String& authority)
{
    juce::String host, port;
    if (authority.startsWithChar ('['))
    {
        const auto close = authority.indexOfChar (']');
        // indexOfChar gives -1 without a closing bracket and 1 for "[]", so the one comparison
        // refuses both.
        if (close < 2 || ! authority.substring (1, close).containsOnly ("0123456789abcdefABCDEF:."))
            return std::nullopt;
        host = authority.substring (0, close + 1).toLowerCase();
        port = authority.substring (close + 1);
    }
    else
    {
        // User names are refused without a test of their own: "user@host" fails here on the @, and
        // "user:pw@host" fails below because "pw@host" is no port number.
        const auto plain = PlainHost (authority.upToFirstOccurrenceOf (":", false, false));
        if (! plain.has_value())
            return std::nullopt;
        host = *plain;
        // The colon stays in `port`, which tells "host:" from "host": the first has a port without
        // digits and is refused, the second has none and is accepted.
        port = authority.substring (authority.upToFirstOccurrenceOf (":", false, false).length());
    }
    if (port.isEmpty())
        return host;
    const auto digits = port.substring (1);
    // At most five digits keeps getIntValue well within int, so the range test that follows sees
    // the real number.
    if (! port.startsWithChar (':') || digits.isEmpty() || digits.length() > 5 || ! digits.containsOnly ("0123456789")
        || digits.getIntValue() < 1 || digits.getIntValue() > 65535)
        return std::nullopt;
    // Written from the number, so leading zeros go: ":0080" becomes ":80".
    return host + ":" + juce::String (digits.getIntValue());
}

/** Path, query and fragment with everything outside the URL's plain characters as %XX.
    Quotes, dollars, brackets and backticks go encoded too: the desktop's opener is itself
    a shell script, and a browser reads them alike. */
juce::String EncodedTail (const juce::String& tail)
{
    static const juce::String plain ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~&+,;=:@/?");
    juce::String out;
    bool inFragment = false;
    // Encoding goes byte by byte over the UTF-8 form, so "é" is written as %C3%A9.
    const auto utf8 = tail.toStdString();
    for (size_t i = 0; i < utf8.size(); ++i)
    {
        const auto c = (unsigned char) utf8[i];
        // A % that already leads two hex digits is kept, or "%20" would turn into "%2520". A lone
        // one, as in "50%", becomes "%25".
        const bool escape = c == '%' && i + 2 < utf8.size()
                            && juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (unsigned char) utf8[i + 1]) >= 0
                            && juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (unsigned char) utf8[i + 2]) >= 0;
        // Just the first # opens the fragment. A later one is not among the plain characters and
        // is written as %23.
        if (c == '#' && ! inFragment)
        {
            inFragment = true;
            out << '#';
        }
        else if (escape || (c < 0x80 && plain.containsChar ((juce::juce_wchar) c)))
            out << (juce::juce_wchar) c;
        else
            out << '%' << juce::String::toHexString ((int) c).paddedLeft ('0', 2).toUpperCase();
    }
    return out;
}

std::optional<juce::String> MailAddress (const juce::String& address)
{
    const auto local = address.upToFirstOccurrenceOf ("@", false, false);
    // The split is at the first @, so a second one lands in the domain, where PlainHost refuses
    // it, as it does a "?subject=" after the address.
    const auto domain = PlainHost (address.fromFirstOccurrenceOf ("@", false, false));
    if (local.isEmpty() || ! address.containsChar ('@') || ! domain.has_value()
        || ! local.containsOnly ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._+-"))
        return std::nullopt;
    return "mailto:" + local + "@" + *domain;
}
} // namespace

InstallerKind InstallerKindOf (const void* head, size_t size)
{
    // The size is tested first, so a buffer shorter than the mark is a mismatch and is not read
    // past its end.
    const auto startsWith = [&] (const char* magic, size_t length) { return size >= length && std::memcmp (head, magic, length) == 0; };
    if (startsWith ("!<arch>\ndebian-binary", 21) || startsWith ("\xed\xab\xee\xdb", 4))
        return InstallerKind::package;
    // The literal is in two pieces because E is a hex digit: "\x7fELF" would take it into the
    // escape.
    if (startsWith ("\x7f" "ELF", 4) || startsWith ("#!", 2))
        return InstallerKind::program;
    return InstallerKind::unknown;
}

bool ProgramLauncher::Reveal (const juce::File& target)
{
    // The target itself may be gone; its folder is what must exist. Open is virtual, so an
    // installed launcher receives the call.
    const auto folder = target.isDirectory() ? target : target.getParentDirectory();
    return folder.isDirectory() && Open (folder);
}

ProgramLauncher& ProgramLauncher::Get()
{
    // Pairs with the release store in Install(): a thread that sees the new pointer also sees the
    // launcher fully built.
    auto* launcher = g_installed.load (std::memory_order_acquire);
    return launcher != nullptr ? *launcher : static_cast<ProgramLauncher&> (Desktop());
}

void ProgramLauncher::Install (ProgramLauncher* launcher)
{
    g_installed.store (launcher, std::memory_order_release);
}

SystemProgramLauncher::SystemProgramLauncher (juce::String opener) : m_opener (std::move (opener))
{
}

bool SystemProgramLauncher::Open (const juce::File& target)
{
    return target.exists() && SpawnDetached ({ m_opener, target.getFullPathName() });
}

juce::String SystemProgramLauncher::StartInstaller (const juce::File& installer)
{
    // Started by its real path in a folder only this user changes: no one else can put
    // other bytes under the name between the download's check and the start.
    const auto folder = privatefiles::FolderOnlyThisUserChanges (installer.getParentDirectory());
    const auto file = folder.getChildFile (installer.getFileName());
    // An empty folder means that the folder was refused. Both checks come before KindOf reads the
    // file, so the kind is taken from bytes that are already known to be this user's.
    if (folder == juce::File() || ! privatefiles::IsOwnPlainFile (file))
        return {};
    // The messages name the path as the caller gave it, while the program started gets the real
    // path in `file`.
    const auto path = installer.getFullPathName();
    switch (KindOf (file))
    {
        case InstallerKind::package:
            if (! MakePrivate (file, false) || ! SpawnDetached ({ m_opener, file.getFullPathName() }))
                return {};
            return "The package " + path + " was handed to the system's package installer.";
        case InstallerKind::program:
            // MakePrivate must succeed before the start, since a program needs its execute
            // permission by then; packages pass false because the opener just reads them.
            if (! MakePrivate (file, true) || ! SpawnDetached ({ file.getFullPathName() }))
                return {};
            return "The installer " + path + " was started.";
        case InstallerKind::unknown:
            break;
    }
    return {};
}

bool SystemProgramLauncher::OpenAddress (const juce::String& address) const
{
    const auto checked = DesktopAddress (address);
    return checked.has_value() && SpawnDetached ({ m_opener, *checked });
}

std::optional<juce::String> DesktopAddress (const juce::String& text)
{
    // Runs on the text before trimming, so a line break at the end refuses the address instead of
    // being trimmed off.
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
        if (*p < 0x20 || *p == 0x7f || (*p >= 0x80 && *p < 0xa0))
            return std::nullopt;
    const auto trimmed = text.trim();
    const auto scheme = trimmed.upToFirstOccurrenceOf (":", false, false).toLowerCase();
    // Without a colon upToFirstOccurrenceOf returns the whole text, so the bare word "http" would
    // pass for a scheme.
    if (! trimmed.containsChar (':'))
        return std::nullopt;
    const auto rest = trimmed.fromFirstOccurrenceOf (":", false, false);
    if (scheme == "mailto")
        return MailAddress (rest);
    if ((scheme != "http" && scheme != "https") || ! rest.startsWith ("//"))
        return std::nullopt;
    const auto afterSlashes = rest.substring (2);
    const auto authorityEnd = afterSlashes.indexOfAnyOf ("/?#");
    const auto authority = authorityEnd < 0 ? afterSlashes : afterSlashes.substring (0, authorityEnd);
    auto tail = authorityEnd < 0 ? juce::String() : afterSlashes.substring (authorityEnd);
    const auto host = PlainAuthority (authority);
    if (! host.has_value())
        return std::nullopt;
    if (! tail.startsWithChar ('/'))
        tail = "/" + tail;
    return scheme + "://" + *host + EncodedTail (tail);
}
