/*
 * Loads a skin in two stages, first the component XML and then an archive of resources, and
 * answers lookups by name or name hash. CheckSkinXml does the validation for both the in-memory
 * and the on-disk route; LoadSkinFile reaches it through the base class, which calls loadDocument.
 * LoadEntry sorts the archive entries into pairs of parallel arrays, and the getters use an index
 * found in one to read the other. Image and typeface lookups that miss fall back to a placeholder
 * entry.
 */
#include "skin/SkinManager.h"

#include "skin/FontDataCheck.h"
#include "core/SkinArchive.h"
#include "core/SkinValueParsers.h"
#include "skin/SkinImageDecoder.h"
#include "skin/SkinSvgReader.h"
#include "skin/SkinTypefaceFile.h"
#include "core/UntrustedArchive.h"
#include "core/UntrustedXml.h"

namespace
{
const char* const kNotValid = "Not a valid Skin file";
} // namespace

SkinManager::SkinManager() : juce::FileBasedDocument (".xml", "*.xml", "Load Skin", "Save Skin")
{
}

SkinManager::~SkinManager() = default;

// Keeps the parsed XML only when the root tag, the version and the archive name all pass. Each
// failure resets m_skinXml, so GetSkinXml then answers null.
juce::Result SkinManager::CheckSkinXml (const juce::MemoryBlock& xmlText)
{
    m_skinXml = ParseUntrustedXml (xmlText);
    if (m_skinXml == nullptr || m_skinXml->getTagName() != "SKIN")
    {
        m_skinXml.reset();
        return juce::Result::fail (kNotValid);
    }

    m_skinArchiveName = m_skinXml->getStringAttribute ("skin");
    m_foundEngineVersion = ParseRealNumber (m_skinXml->getStringAttribute ("skinEngineVersion"));

    // The match is exact, not a minimum: a skin of version 2 is refused where 1 is expected, and
    // so is the reverse.
    if (! (m_foundEngineVersion == m_expectedEngineVersion))
    {
        m_skinXml.reset();
        return juce::Result::fail ("Wrong Skin Engine Version; " + juce::String (m_foundEngineVersion) + " != "
                                   + juce::String (m_expectedEngineVersion));
    }
    if (m_skinArchiveName.isEmpty())
    {
        m_skinXml.reset();
        return juce::Result::fail (kNotValid);
    }
    return juce::Result::ok();
}

juce::Result SkinManager::LoadSkinXml (const juce::MemoryBlock& xmlText, double expectedEngineVersion)
{
    m_skinXml.reset();
    m_expectedEngineVersion = expectedEngineVersion;
    const auto result = CheckSkinXml (xmlText);
    // Speaks for the XML alone; LoadResources does not touch this flag.
    m_loaded = result.wasOk();
    return result;
}

// Succeeds for any archive with at least one entry, even when entries are skipped, since LoadEntry
// reports nothing. A further call adds to the arrays instead of replacing them.
juce::Result SkinManager::LoadResources (juce::ZipFile& archive)
{
    if (archive.getNumEntries() <= 0)
        return juce::Result::fail (kNotValid);
    for (int i = 0; i < archive.getNumEntries(); ++i)
        LoadEntry (archive, i);
    return juce::Result::ok();
}

// Stores one entry as an image, a drawing or a typeface, tested in that order; other content is
// read and dropped. Links, entries that cannot be opened and those ReadStreamBounded refuses are
// passed over.
void SkinManager::LoadEntry (juce::ZipFile& archive, int index)
{
    const auto* entry = archive.getEntry (index);
    if (entry == nullptr || entry->isSymbolicLink)
        return;
    std::unique_ptr<juce::InputStream> stream (archive.createStreamForEntry (index));
    if (stream == nullptr)
        return;

    const auto name = entry->filename;
    const bool isSvg = name.endsWithIgnoreCase (".svg");
    // The `.stf` ending must be in lower case, unlike the other three.
    const bool isStf = name.endsWith (".stf");
    const bool isFontFile = name.endsWithIgnoreCase (".ttf") || name.endsWithIgnoreCase (".otf");

    juce::MemoryBlock data;
    if (! ReadStreamBounded (*stream, kMaxSkinEntryBytes, data))
        return;

    // Recognised by content, whatever the name: a damaged or unsupported image is
    // skipped, never handed to another reader.
    if (DetectImageFormat (data.getData(), data.getSize()) != SkinImageFormat::none)
    {
        auto image = DecodeSkinImage (data.getData(), data.getSize(), kMaxImageSide);
        if (! image.isValid())
            return;
        // Image and hash are added together, and only for a valid image, so the two arrays stay
        // aligned.
        m_images.add (image);
        m_imageHashes.add (HashName (name));
        // The shared cache gets the image under the same hash, so ImageCache lookups by that hash
        // can find it too.
        juce::ImageCache::addImageToCache (image, HashName (name));
        return;
    }

    if (isSvg)
    {
        m_drawableNames.add (name);
        // A refused drawing is stored as null. That keeps the index in step with the name just
        // added, and GetDrawable answers null for it.
        m_drawables.add (ReadSvgDrawing (data.getData(), data.getSize()).release());
        return;
    }

    if (isStf || isFontFile)
    {
        juce::Typeface::Ptr typeface;
        if (isStf)
            typeface = ReadTypefaceData (data.getData(), data.getSize());
        else if (IsReadableFontData (data.getData(), data.getSize()))
            typeface = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
        // The platform hands back an empty typeface for data it cannot read.
        if (typeface != nullptr && typeface->getName().isEmpty())
            typeface = nullptr;
        // The name is added even when no typeface came out; the null font beside it makes
        // FindTypeface answer null, and GetTypeface then tries the placeholder.
        m_typefaceNames.add (name);
        m_fonts.add (typeface != nullptr ? new juce::Font (typeface) : nullptr);
    }
}

juce::Image SkinManager::FindImage (juce::int64 nameHash) const
{
    // Our own images first: the cache is shared with any other store (the updater's)
    // and may still hold a released store's image under the same name.
    const int index = m_imageHashes.indexOf (nameHash);
    // indexOf gives the first match, so of two entries with the same name the one loaded first
    // wins.
    if (index >= 0)
        return m_images[index];
    return juce::ImageCache::getFromHashCode (nameHash);
}

juce::Image SkinManager::GetImage (juce::int64 nameHash) const
{
    auto image = FindImage (nameHash);
    if (image.isValid())
        return image;
    // Still an invalid image when the placeholder is not found either, so callers cannot count on
    // a valid one.
    return FindImage (HashName (kMissingImageName));
}

juce::Image SkinManager::ValidImageOrMissing (const juce::Image& image) const
{
    return image.isValid() ? image : FindImage (HashName (kMissingImageName));
}

juce::Drawable* SkinManager::GetDrawable (const juce::String& entryName, bool copy) const
{
    const int index = m_drawableNames.indexOf (entryName);
    // The comparison is case-sensitive and covers the whole entry name, including any folder part.
    if (index < 0 || index >= m_drawables.size())
        return nullptr;
    auto* drawable = m_drawables[index];
    if (drawable == nullptr || ! copy)
        return drawable;
    return drawable->createCopy().release();
}

juce::Typeface* SkinManager::FindTypeface (const juce::String& entryName) const
{
    const int index = m_typefaceNames.indexOf (entryName);
    if (index < 0 || index >= m_fonts.size() || m_fonts[index] == nullptr)
        return nullptr;
    // The stored font keeps the reference, so this raw pointer is good while the store lives. A
    // caller that needs it longer must hold a Typeface::Ptr.
    return m_fonts[index]->getTypefacePtr().get();
}

juce::Typeface* SkinManager::GetTypeface (const juce::String& entryName) const
{
    if (auto* typeface = FindTypeface (entryName))
        return typeface;
    return FindTypeface (kMissingFontName);
}

bool SkinManager::LoadSkinFile (const juce::File& xmlFile, double expectedEngineVersion)
{
    m_expectedEngineVersion = expectedEngineVersion;
    // Calls loadDocument below, without an error box or a wait cursor. The expected version is set
    // beforehand because loadDocument has no parameter for it.
    const auto result = loadFrom (xmlFile, false, false);
    m_loaded = true;
    return result.wasOk();
}

juce::String SkinManager::getDocumentTitle()
{
    return getFile().existsAsFile() ? getFile().getFileName() : juce::String ("Unnamed");
}

juce::Result SkinManager::loadDocument (const juce::File& file)
{
    juce::MemoryBlock text;
    juce::FileInputStream in (file);
    if (! in.openedOk() || ! ReadStreamBounded (in, kMaxSkinEntryBytes, text))
        return juce::Result::fail (kNotValid);

    // This has to come before the archive is opened, since it fills in m_skinArchiveName.
    const auto checked = CheckSkinXml (text);
    if (checked.failed())
        return checked;

    // For `skins/a.xml` with the attribute skin="b.zip" this opens `skins/b.zip`. At most the
    // first 256 characters of the name are used.
    const auto archive = OpenUntrustedArchive (file.getParentDirectory().getChildFile (m_skinArchiveName.substring (0, 256)));
    if (archive == nullptr)
        return juce::Result::fail (kNotValid);
    return LoadResources (*archive);
}

// The base class demands this method, but the store only reads, so saving always fails.
juce::Result SkinManager::saveDocument (const juce::File&)
{
    return juce::Result::fail ("Couldn't create Skin file.");
}
