/*
 * Converts a custom scale's shift texts to and from a small XML file and works out the names such
 * files get. Write and Read report failure as a message and success as an empty string, so callers
 * test for text rather than for a flag. The order of the values is the only link to the shifts
 * they belong to, and both directions keep it.
 */
#include "editor/block/GlobalScaleFile.h"

#include "core/GeneralHelpers.h"
#include "core/SafeFileWrite.h"
#include "core/UntrustedXml.h"

namespace GlobalScaleFile
{
namespace
{
constexpr int kLineWrap = 60;
// Any sane file is far smaller; a larger one is not read into memory.
constexpr juce::int64 kMaxFileBytes = 4 * 1024 * 1024;
} // namespace

juce::String Write (const juce::File& path, const GLOBAL_SCALE_HEADER& device, const juce::StringArray& values)
{
    juce::XmlElement root ("Global-Scale");
    root.setAttribute ("version", kVersion);
    root.setAttribute ("deviceId", device.deviceId);
    root.setAttribute ("deviceMajor", device.deviceMajor);
    root.setAttribute ("deviceMinor", device.deviceMinor);
    for (const auto& value : values)
        root.createNewChildElement ("param")->setAttribute ("value", value);

    // The XML is completed in memory first, so ReplaceFileSafely receives the finished bytes in
    // one call.
    juce::MemoryOutputStream out;
    juce::XmlElement::TextFormat format;
    format.lineWrapLength = kLineWrap;
    root.writeTo (out, format);
    if (path == juce::File() || ! ReplaceFileSafely (path, out.getData(), out.getDataSize()).wasOk())
        return "Unable to create file.";
    return {};
}

juce::String Read (const juce::File& path, juce::StringArray& values, GLOBAL_SCALE_HEADER& header)
{
    juce::MemoryBlock bytes;
    // The size is tested before loading, so a file above 4,194,304 bytes is refused without being
    // read.
    if (path == juce::File() || ! path.existsAsFile() || path.getSize() > kMaxFileBytes || ! path.loadFileAsData (bytes))
        return "Unable to open file.";
    const auto root = ParseUntrustedXml (bytes);
    if (root == nullptr)
        return "Unable to open file.";
    // Filled before the version check, so the caller's header changes even when the version is
    // then refused.
    header.deviceId = root->getIntAttribute ("deviceId");
    header.deviceMajor = root->getIntAttribute ("deviceMajor");
    header.deviceMinor = root->getIntAttribute ("deviceMinor");
    // A missing version attribute reads as 0 and is refused too.
    if (root->getIntAttribute ("version") != kVersion)
        return "Bad file version.";
    values.clear();
    // An element without a value adds an empty string, which keeps the later values in their
    // places.
    for (const auto* param : ChildrenTagged (*root, "param"))
        values.add (param->getStringAttribute ("value"));
    return {};
}

juce::File Propose (const juce::File& folder, int customScale)
{
    juce::String path;
    // The number is one-based and at least two digits wide: scale 0 gives "global-scale-01" and
    // scale 11 gives "global-scale-12".
    MakeUniqueFile (folder.getFullPathName(), juce::String::formatted ("global-scale-%02d", customScale + 1), kSuffix, false, path);
    return juce::File (path);
}

juce::File WithSuffix (const juce::File& chosen)
{
    // Case is ignored, so "A.GLBLSCALE" stays as it is. Otherwise the suffix is added after the
    // whole name: "my.v2" becomes "my.v2.glblscale".
    if (chosen.getFileName().endsWithIgnoreCase (kSuffix))
        return chosen;
    return chosen.getSiblingFile (chosen.getFileName() + kSuffix);
}
} // namespace GlobalScaleFile
