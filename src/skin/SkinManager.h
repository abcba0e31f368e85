#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

/** The skin store: loads the skin archive's component XML and its images, drawings
    and fonts once at start-up and hands them out by name. Owned by the singleton
    container (the updater keeps a short-lived one of its own). Message thread only;
    nothing changes after loading. */
class SkinManager : public juce::FileBasedDocument
{
public:
    SkinManager();
    ~SkinManager() override;

    /** Parses the component XML and checks its root, its version and its archive name. */
    juce::Result LoadSkinXml (const juce::MemoryBlock& xmlText, double expectedEngineVersion);
    /** Loads every image, drawing and font entry of the archive. */
    juce::Result LoadResources (juce::ZipFile& archive);
    /** Loads a component XML from disk and the archive beside it. */
    bool LoadSkinFile (const juce::File& xmlFile, double expectedEngineVersion);

    bool IsLoaded() const { return m_loaded; }
    juce::XmlElement* GetSkinXml() const { return m_skinXml.get(); }

    /** The image cached for the hash of an entry name, else the placeholder image. */
    juce::Image GetImage (juce::int64 nameHash) const;
    /** The image cached for the hash of an entry name, or an invalid image. */
    juce::Image FindImage (juce::int64 nameHash) const;
    juce::Image ValidImageOrMissing (const juce::Image& image) const;

    /** The stored drawing (owned by the store) or, with copy, a new one the caller owns. */
    juce::Drawable* GetDrawable (const juce::String& entryName, bool copy) const;

    juce::Typeface* FindTypeface (const juce::String& entryName) const;
    /** As FindTypeface, falling back to "_missing_font.stf". */
    juce::Typeface* GetTypeface (const juce::String& entryName) const;

    static juce::int64 HashName (const juce::String& entryName) { return entryName.hashCode64(); }

    static constexpr const char* kMissingImageName = "missing_image_release.png";
    static constexpr const char* kMissingFontName = "_missing_font.stf";
    /** Images whose header claims more pixels in either direction are not decoded. */
    static constexpr int kMaxImageSide = 8192;

    juce::String getDocumentTitle() override;
    juce::Result loadDocument (const juce::File& file) override;
    juce::Result saveDocument (const juce::File& file) override;
    juce::File getLastDocumentOpened() override { return {}; }
    void setLastDocumentOpened (const juce::File&) override {}

private:
    juce::Result CheckSkinXml (const juce::MemoryBlock& xmlText);
    void LoadEntry (juce::ZipFile& archive, int index);

    std::unique_ptr<juce::XmlElement> m_skinXml;
    juce::String m_skinArchiveName;
    double m_expectedEngineVersion = 0.0;
    double m_foundEngineVersion = 0.0;
    bool m_loaded = false;
    juce::StringArray m_drawableNames;
    juce::OwnedArray<juce::Drawable> m_drawables;
    juce::Array<juce::Image> m_images;
    juce::Array<juce::int64> m_imageHashes; // parallel to m_images
    juce::StringArray m_typefaceNames;
    juce::OwnedArray<juce::Font> m_fonts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SkinManager)
};
