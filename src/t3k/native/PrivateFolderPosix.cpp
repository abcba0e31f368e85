#include "t3k/PrivateFolder.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace t3k
{
namespace
{
enum class Kind
{
    missing,
    ours,
    refused
};

Kind inspect (const juce::File& folder, bool requireClosed, bool followLink = false)
{
    struct stat info {};
    const auto path = folder.getFullPathName().toRawUTF8();
    if ((followLink ? ::stat (path, &info) : ::lstat (path, &info)) != 0)
        return Kind::missing;
    if (! S_ISDIR (info.st_mode) || info.st_uid != ::geteuid())
        return Kind::refused;
    if (requireClosed && (info.st_mode & 077) != 0)
        return Kind::refused;
    return Kind::ours;
}

/** The folders below `root` down to `folder`, outermost first; empty when `folder` is not
    below `root`. */
juce::Array<juce::File> chainBelow (const juce::File& root, const juce::File& folder)
{
    juce::Array<juce::File> chain;
    for (auto f = folder; f != root; f = f.getParentDirectory())
    {
        if (f == f.getParentDirectory())
            return {};
        chain.insert (0, f);
    }
    return chain;
}
} // namespace

juce::Result makePrivateFolder (const juce::File& root, const juce::File& folder)
{
    const auto refused = juce::Result::fail ("Not a private folder: " + folder.getFullPathName());
    // The cache root itself may well be a link the user made (to another disk, say).
    if (inspect (root, false, true) == Kind::missing)
        root.createDirectory();
    if (inspect (root, false, true) != Kind::ours)
        return refused;
    for (const auto& f : chainBelow (root, folder))
    {
        auto kind = inspect (f, false);
        if (kind == Kind::missing)
        {
            if (::mkdir (f.getFullPathName().toRawUTF8(), 0700) != 0 && errno != EEXIST)
                return refused;
            kind = inspect (f, false);
        }
        if (kind != Kind::ours)
            return refused;
        // Ours, so closing it to others is ours to do.
        if (::chmod (f.getFullPathName().toRawUTF8(), 0700) != 0)
            return refused;
    }
    return juce::Result::ok();
}

bool isPrivateFolder (const juce::File& root, const juce::File& folder)
{
    if (inspect (root, false, true) != Kind::ours)
        return false;
    const auto chain = chainBelow (root, folder);
    if (chain.isEmpty())
        return false;
    for (const auto& f : chain)
        if (inspect (f, true) != Kind::ours)
            return false;
    return true;
}
} // namespace t3k
