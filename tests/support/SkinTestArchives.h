#pragma once

#include "core/UntrustedArchive.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Small skin archives built in memory for the skin tests. */
struct SkinTestArchive
{
    juce::MemoryBlock data;
    std::unique_ptr<juce::ZipFile> zip;

    juce::ZipFile& Zip() { return *zip; }
};

/** An image file of one colour, written by the framework's writer of that format. */
inline juce::MemoryBlock MakeImageFile (juce::ImageFileFormat& format, juce::Colour colour, int width, int height)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    image.clear (image.getBounds(), colour);
    juce::MemoryOutputStream out;
    format.writeImageToStream (image, out);
    return out.getMemoryBlock();
}

inline juce::MemoryBlock MakePng (juce::Colour colour, int width = 4, int height = 4)
{
    juce::PNGImageFormat png;
    return MakeImageFile (png, colour, width, height);
}

/** The smallest GIF: one transparent pixel. */
inline juce::MemoryBlock TinyGif()
{
    static const unsigned char gif[] = { 'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xff, 0xff, 0xff, 0, 0, 0,
                                         0x21, 0xf9, 4, 1, 0, 0, 0, 0, 0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3b };
    return { gif, sizeof (gif) };
}

inline juce::MemoryBlock TextBlock (const juce::String& text)
{
    return juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8());
}

inline const char* kTestSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                              "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>";

/** Builds an archive of (entry name, data) pairs, deflated. */
inline std::unique_ptr<SkinTestArchive> MakeArchive (const std::vector<std::pair<juce::String, juce::MemoryBlock>>& entries)
{
    juce::ZipFile::Builder builder;
    for (const auto& [name, data] : entries)
        builder.addEntry (new juce::MemoryInputStream (data, true), 9, name, juce::Time());
    auto archive = std::make_unique<SkinTestArchive>();
    juce::MemoryOutputStream out (archive->data, false);
    builder.writeToStream (out, nullptr);
    out.flush();
    archive->zip = std::make_unique<juce::ZipFile> (new juce::MemoryInputStream (archive->data, false), true);
    return archive;
}

/** Opens bytes as an archive from outside is opened: `zip` is null when it is refused. */
inline std::unique_ptr<SkinTestArchive> WrapArchiveBytes (const juce::MemoryBlock& bytes)
{
    auto archive = std::make_unique<SkinTestArchive>();
    archive->data = bytes;
    archive->zip = OpenUntrustedArchive (std::make_unique<juce::MemoryInputStream> (archive->data, false));
    return archive;
}
