/*
 * Hands raw bytes to the skin code one layer at a time: skin XML, a whole archive, a single
 * archive entry, and the bare image, SVG and typeface readers. Input that a reader turns down ends
 * the run early; accepted XML and archives go on into a look and feel, while drawings and
 * typefaces are used by Draw and UseTypeface, which reaches faults that show only on use. No
 * result is compared with an expected one.
 */
#include "fuzz/targets/FuzzInput.h"
#include "fuzz/targets/FuzzTargets.h"

#include "skin/BuiltInSkin.h"
#include "skin/FontDataCheck.h"
#include "skin/SkinImageDecoder.h"
#include "skin/SkinSvgReader.h"
#include "skin/SkinTypefaceFile.h"
#include "skin/VexlLookAndFeel.h"

namespace
{
/** Uses a typeface as the skin's widgets do: measures and outlines some text. The
    skin store drops a typeface without a name, as the platform's empty one is. */
void UseTypeface (juce::Typeface::Ptr typeface)
{
    if (typeface == nullptr || typeface->getName().isEmpty())
        return;
    juce::Font font (typeface);
    font.setHeight (14.0f);
    // The text mixes ASCII with a three-byte and a two-byte UTF-8 character, so measuring also
    // meets glyphs that a font may lack.
    font.getStringWidthFloat (juce::String::fromUTF8 ("Rigwright \xe2\x82\xac 0123 \xc3\xa9"));
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, "Ag", 0.0f, 0.0f);
    juce::Path outline;
    glyphs.createPath (outline);
}

/** Draws a drawing as a widget would, small. */
void Draw (juce::Drawable& drawable)
{
    // The fixed 32 by 32 canvas bounds the pixels drawn, whatever size the drawing claims.
    juce::Image image (juce::Image::ARGB, 32, 32, true);
    juce::Graphics g (image);
    drawable.drawWithin (g, { 0.0f, 0.0f, 32.0f, 32.0f }, juce::RectanglePlacement::centred, 1.0f);
}

// The image cache keeps what the store added until it is released.
struct ReleaseCachedImages
{
    ~ReleaseCachedImages() { juce::ImageCache::releaseUnusedImages(); }
};
} // namespace

void FuzzSkinXml (const uint8_t* data, size_t size)
{
    SkinManager store;
    if (store.LoadSkinXml (juce::MemoryBlock (data, size), kSkinEngineVersion).failed())
        return;
    VexlLookAndFeel lookAndFeel;
    lookAndFeel.LoadSkinSections (&store);
}

void FuzzSkinArchive (const uint8_t* data, size_t size)
{
    // Declared before the store so that it is destroyed after it: the cache frees only images that
    // nothing else references any more.
    ReleaseCachedImages release;
    FuzzInput::Archive archive (juce::MemoryBlock (data, size));
    if (archive.zip == nullptr)
        return;
    SkinManager store;
    if (LoadSkinFromArchive (store, *archive.zip).wasOk())
    {
        VexlLookAndFeel lookAndFeel;
        lookAndFeel.LoadSkinSections (&store);
    }
}

void FuzzSkinEntries (const uint8_t* data, size_t size)
{
    static const char* const names[] = { "png/entry.png", "jpg/entry.jpg", "svg/entry.svg", "entry.stf",
                                         "Fonts/entry.ttf", "Fonts/entry.otf", "png/entry.gif", "entry.xml" };
    ReleaseCachedImages release;
    FuzzInput::Bytes in (data, size);
    // The first byte picks the name and the rest is the content: 10 % 8 = 2 gives the SVG entry.
    // Content and extension need not agree.
    const juce::String name = names[in.Take() % std::size (names)];
    FuzzInput::Archive archive (FuzzInput::StoredArchive (name, in.Rest(), in.RestSize()));
    if (archive.zip == nullptr)
        return;
    SkinManager store;
    store.LoadResources (*archive.zip);
    store.GetImage (SkinManager::HashName (name));
    // The caller owns this copy, hence the unique_ptr.
    if (std::unique_ptr<juce::Drawable> copy { store.GetDrawable (name, true) })
        Draw (*copy);
    UseTypeface (store.FindTypeface (name));
}

void FuzzPng (const uint8_t* data, size_t size)
{
    if (DetectImageFormat (data, size) == SkinImageFormat::png)
        DecodeSkinImage (data, size, SkinManager::kMaxImageSide);
}

void FuzzJpeg (const uint8_t* data, size_t size)
{
    if (DetectImageFormat (data, size) == SkinImageFormat::jpeg)
        DecodeSkinImage (data, size, SkinManager::kMaxImageSide);
}

void FuzzSvg (const uint8_t* data, size_t size)
{
    if (auto drawable = ReadSvgDrawing (data, size))
        Draw (*drawable);
}

void FuzzTypeface (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    // An odd first byte takes the skin's own typeface reader, an even one the system's font
    // loader.
    if ((in.Take() & 1) != 0)
    {
        UseTypeface (ReadTypefaceData (in.Rest(), in.RestSize()));
        return;
    }
    // The system loader sees only data that passed this check.
    if (IsReadableFontData (in.Rest(), in.RestSize()))
    {
        UseTypeface (juce::Typeface::createSystemTypefaceFor (in.Rest(), in.RestSize()));
    }
}
