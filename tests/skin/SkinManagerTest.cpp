/*
 * Exercises SkinManager from its two loading steps, LoadSkinXml for the root element and
 * LoadResources for the archive's images, drawings and fonts, up to the routes that combine them.
 * Archives are mostly made in memory from name and data pairs, with differently coloured images
 * showing which entry was returned. Damaged input has to end in a refusal or an absent entry, and
 * one bad entry must not stop the rest from loading.
 */
#include "skin/BuiltInSkin.h"
#include "skin/SkinManager.h"
#include "skin/SkinTypefaceFile.h"
#include "support/SkinTestArchives.h"
#include "support/ScriptedDialogs.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace
{
// The attributes are pasted in as they are, so callers write the quotes themselves.
juce::String RootWith (const juce::String& attributes)
{
    return "<?xml version=\"1.0\"?>\n<SKIN " + attributes + "><PageLayouts/></SKIN>";
}

// Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a function
// that returns data. After a failed read the test is marked as failed but carries on with whatever
// data holds.
juce::MemoryBlock BuiltInEntry (const juce::String& name)
{
    auto archive = OpenBuiltInSkinArchive();
    juce::MemoryBlock data;
    EXPECT_TRUE (ReadArchiveEntry (*archive, name, data)) << name;
    return data;
}
} // namespace

TEST (SkinManager, ChecksRootVersionAndArchiveName)
{
    // Versions are compared as numbers, so "2", "2.00" and "2.0" are equal, and a missing version
    // reads as 0. A missing or empty skin name is refused even when the version is right.
    const struct { const char* attributes; double expected; const char* message; } cases[] = {
        { "skinEngineVersion=\"2.0\" skin=\"resources.zip\"", 2.0, "" },
        { "skinEngineVersion=\"2.00\" skin=\"resources.zip\"", 2.0, "" },
        { "skinEngineVersion=\"2\" skin=\"resources.zip\"", 2.0, "" },
        { "skinEngineVersion=\"2.1\" skin=\"resources.zip\"", 2.0, "Wrong Skin Engine Version; 2.1 != 2" },
        { "skin=\"resources.zip\"", 2.0, "Wrong Skin Engine Version; 0 != 2" },
        { "skinEngineVersion=\"2.0\"", 2.0, "Not a valid Skin file" },
        { "skinEngineVersion=\"2.0\" skin=\"\"", 2.0, "Not a valid Skin file" },
    };
    for (const auto& c : cases)
    {
        SkinManager store;
        const auto result = store.LoadSkinXml (TextBlock (RootWith (c.attributes)), c.expected);
        EXPECT_EQ (result.getErrorMessage(), juce::String (c.message)) << c.attributes;
        // The loaded flag and the kept XML both follow the result: after a refusal the store has
        // neither.
        EXPECT_EQ (store.IsLoaded(), result.wasOk()) << c.attributes;
        EXPECT_EQ (store.GetSkinXml() != nullptr, result.wasOk()) << c.attributes;
    }
}

TEST (SkinManager, RefusesTextThatIsNotASkin)
{
    // The UTF-16 row gives its length because it contains a zero byte, at which a plain C string
    // would end after two characters. The CONFIG row has both attributes in order, so the tag name
    // is its one reason for refusal.
    const std::string texts[] = {
        "", "not xml at all", "<CONFIG skin=\"a\" skinEngineVersion=\"2.0\"/>",
        std::string ("\xff\xfe\x00<", 4),                        // UTF-16's mark
        "<SKIN skin=\"r\xe9.zip\" skinEngineVersion=\"2.0\"/>", // Latin-1, not UTF-8 (issue 46)
    };
    for (const auto& text : texts)
    {
        SkinManager store;
        EXPECT_EQ (store.LoadSkinXml (juce::MemoryBlock (text.data(), text.size()), 2.0).getErrorMessage(),
                   "Not a valid Skin file")
            << text;
        EXPECT_EQ (store.GetSkinXml(), nullptr);
        EXPECT_FALSE (store.IsLoaded());
    }
}

TEST (SkinManager, RefusesDeeplyNestedXmlWithoutParsingIt)
{
    // A parser that calls itself for each nested element would go 100000 levels deep here and
    // could exhaust the stack.
    const auto text = "<SKIN skin=\"a\" skinEngineVersion=\"2.0\">" + juce::String::repeatedString ("<a>", 100000);
    SkinManager store;
    EXPECT_EQ (store.LoadSkinXml (TextBlock (text), 2.0).getErrorMessage(), "Not a valid Skin file");
}

TEST (SkinManager, ArchiveWithoutEntriesIsNotASkinButKeepsTheXml)
{
    SkinManager store;
    ASSERT_TRUE (store.LoadSkinXml (TextBlock (RootWith ("skinEngineVersion=\"2.0\" skin=\"r.zip\"")), 2.0));
    auto archive = MakeArchive ({});
    // The two steps are independent: failing to load resources does not undo the XML loaded
    // before, so the store still counts as loaded.
    EXPECT_EQ (store.LoadResources (archive->Zip()).getErrorMessage(), "Not a valid Skin file");
    EXPECT_NE (store.GetSkinXml(), nullptr);
    EXPECT_TRUE (store.IsLoaded());
}

TEST (SkinManager, FindsImagesByNameHashWithPlaceholderForMissingOnes)
{
    SkinManager store;
    // The blue entry has the name that GetImage falls back to, so blue in a result means that the
    // placeholder was used.
    auto archive = MakeArchive ({ { "png/test-a.png", MakePng (juce::Colours::red) },
                                  { "missing_image_release.png", MakePng (juce::Colours::blue) },
                                  { "svg/really-a-png.svg", MakePng (juce::Colours::green) } });
    ASSERT_TRUE (store.LoadResources (archive->Zip()));

    EXPECT_EQ (store.GetImage (SkinManager::HashName ("png/test-a.png")).getPixelAt (0, 0), juce::Colours::red);
    EXPECT_EQ (store.GetImage (SkinManager::HashName ("png/absent.png")).getPixelAt (0, 0), juce::Colours::blue);
    // FindImage reports a missing entry as an invalid image, where GetImage would hide it behind
    // the placeholder. Names are case-sensitive, so "PNG/" does not find "png/".
    EXPECT_FALSE (store.FindImage (SkinManager::HashName ("png/absent.png")).isValid());
    EXPECT_FALSE (store.FindImage (SkinManager::HashName ("PNG/test-a.png")).isValid());
    EXPECT_EQ (store.ValidImageOrMissing (juce::Image()).getPixelAt (0, 0), juce::Colours::blue);

    // Recognised by content: loaded as an image, not as a drawing.
    EXPECT_EQ (store.GetImage (SkinManager::HashName ("svg/really-a-png.svg")).getPixelAt (0, 0), juce::Colours::green);
    EXPECT_EQ (store.GetDrawable ("svg/really-a-png.svg", false), nullptr);
}

TEST (SkinManager, EachStoreSeesItsOwnImagesUnderASharedName)
{
    // Fixed for issue 12: the framework's image cache is shared, so a second store
    // (the updater's) used to get the first store's image for the same entry name.
    SkinManager editor, updater;
    // Both stores are loaded before either is read; with a shared cache one colour would then turn
    // up in both.
    auto first = MakeArchive ({ { "png/shared-name.png", MakePng (juce::Colours::red) } });
    auto second = MakeArchive ({ { "png/shared-name.png", MakePng (juce::Colours::yellow) } });
    ASSERT_TRUE (editor.LoadResources (first->Zip()));
    ASSERT_TRUE (updater.LoadResources (second->Zip()));
    const auto hash = SkinManager::HashName ("png/shared-name.png");
    EXPECT_EQ (editor.GetImage (hash).getPixelAt (0, 0), juce::Colours::red);
    EXPECT_EQ (updater.GetImage (hash).getPixelAt (0, 0), juce::Colours::yellow);
}

TEST (SkinManager, GivesDrawingsSharedOrCopied)
{
    SkinManager store;
    // The upper-case extension is still taken as a drawing, and the entry is looked up under the
    // exact spelling it has in the archive.
    auto archive = MakeArchive ({ { "svg/box.SVG", TextBlock (kTestSvg) }, { "svg/broken.svg", TextBlock ("no drawing here") } });
    ASSERT_TRUE (store.LoadResources (archive->Zip()));

    auto* shared = store.GetDrawable ("svg/box.SVG", false);
    ASSERT_NE (shared, nullptr);
    // Without copying, repeated calls return the same object, which stays with the store and must
    // not be deleted by the caller.
    EXPECT_EQ (store.GetDrawable ("svg/box.SVG", false), shared);
    // With true the caller gets a new object and owns it, hence the unique_ptr. The two copies
    // must differ from the shared drawing and from each other.
    std::unique_ptr<juce::Drawable> copy1 (store.GetDrawable ("svg/box.SVG", true));
    std::unique_ptr<juce::Drawable> copy2 (store.GetDrawable ("svg/box.SVG", true));
    ASSERT_NE (copy1, nullptr);
    EXPECT_NE (copy1.get(), shared);
    EXPECT_NE (copy1.get(), copy2.get());

    // A broken drawing gives null in both modes, so asking for a copy does not guarantee one.
    EXPECT_EQ (store.GetDrawable ("svg/broken.svg", false), nullptr);
    EXPECT_EQ (store.GetDrawable ("svg/broken.svg", true), nullptr);
    EXPECT_EQ (store.GetDrawable ("svg/absent.svg", true), nullptr);
}

TEST (SkinManager, LoadsFontsByExactNameWithMissingFontFallback)
{
    const auto ttf = BuiltInEntry ("Fonts/DejaVuSans.ttf");
    const auto stf = BuiltInEntry ("_roboto_regular.stf");
    {
        SkinManager store;
        // The entry is stored with the extension in capitals: it is still loaded as a font, while
        // a lookup with "fonts/" in lower case finds nothing.
        auto archive = MakeArchive ({ { "Fonts/DejaVuSans.TTF", ttf }, { "_font.stf", stf } });
        ASSERT_TRUE (store.LoadResources (archive->Zip()));
        ASSERT_NE (store.FindTypeface ("Fonts/DejaVuSans.TTF"), nullptr);
        EXPECT_EQ (store.FindTypeface ("Fonts/DejaVuSans.TTF")->getName(), "DejaVu Sans");
        EXPECT_EQ (store.FindTypeface ("fonts/DejaVuSans.TTF"), nullptr);
        ASSERT_NE (store.FindTypeface ("_font.stf"), nullptr);
        EXPECT_EQ (store.FindTypeface ("_font.stf")->getName(), "Roboto");
        // No "_missing_font.stf": the caller keeps its default font.
        EXPECT_EQ (store.GetTypeface ("Fonts/Absent.ttf"), nullptr);
    }
    {
        SkinManager store;
        auto archive = MakeArchive ({ { "_missing_font.stf", stf } });
        ASSERT_TRUE (store.LoadResources (archive->Zip()));
        // Two null pointers would satisfy this comparison as well, so the next line makes sure
        // that a fallback font really was returned.
        EXPECT_EQ (store.GetTypeface ("Fonts/Absent.ttf"), store.FindTypeface ("_missing_font.stf"));
        EXPECT_NE (store.GetTypeface ("Fonts/Absent.ttf"), nullptr);
    }
}

TEST (SkinManager, DamagedEntriesLoadAsNothing)
{
    const auto stf = BuiltInEntry ("_roboto_regular.stf");
    juce::MemoryBlock truncatedStf (stf.getData(), stf.getSize() / 2);
    juce::MemoryBlock flippedStf (stf);
    // Changes every 97th byte from offset 40 on. XOR with a non-zero value alters each byte it
    // touches, whatever was there.
    for (size_t i = 40; i < flippedStf.getSize(); i += 97)
        flippedStf[i] = (char) (flippedStf[i] ^ 0x5a);

    // A zlib stream whose glyph count claims two billion glyphs.
    juce::MemoryOutputStream hugeCount;
    {
        // The inner block matters: the compressor writes its remaining output when it is
        // destroyed, so hugeCount is complete only after the closing brace.
        juce::GZIPCompressorOutputStream zip (hugeCount);
        zip.writeString ("Huge");
        zip.writeBool (false);
        zip.writeBool (false);
        zip.writeFloat (0.8f);
        zip.writeShort (32);
        zip.writeInt (0x7fffffff);
    }

    auto png = MakePng (juce::Colours::red);
    juce::MemoryBlock hugePng (png);
    // The width starts at 16, after 8 bytes of signature and 8 of chunk head, and the height at
    // 20. Both become 0x7f7f7f7f, over two billion pixels a side, which must be refused without
    // allocating such an image.
    for (int i : { 16, 17, 18, 19, 20, 21, 22, 23 })
        hugePng[(size_t) i] = (char) 0x7f; // IHDR width and height

    SkinManager store;
    auto archive = MakeArchive ({ { "a.stf", truncatedStf }, { "b.stf", flippedStf }, { "c.stf", hugeCount.getMemoryBlock() },
                                  { "d.stf", TextBlock ("plain text") }, { "Fonts/e.ttf", TextBlock ("not a font") },
                                  { "Fonts/f.ttf", juce::MemoryBlock() }, { "png/huge.png", hugePng },
                                  { "png/cut.png", juce::MemoryBlock (png.getData(), 30) } });
    // Loading succeeds as a whole although the entries are damaged; the damage shows when an entry
    // is looked up.
    ASSERT_TRUE (store.LoadResources (archive->Zip()));
    // b.stf is loaded with the others, but what becomes of it is not asserted, so it is not in
    // this list.
    for (const char* name : { "a.stf", "c.stf", "d.stf", "Fonts/e.ttf", "Fonts/f.ttf" })
        EXPECT_EQ (store.FindTypeface (name), nullptr) << name;
    EXPECT_FALSE (store.FindImage (SkinManager::HashName ("png/huge.png")).isValid());
    EXPECT_FALSE (store.FindImage (SkinManager::HashName ("png/cut.png")).isValid());
}

TEST (SkinManager, DamagedArchivesAreRefusedNotCrashedOn)
{
    const juce::MemoryBlock bytes (BinaryData::resources_zip, (size_t) BinaryData::resources_zipSize);

    // A zip keeps its directory at the end of the file, so even losing the last 10 bytes damages
    // the part needed to find the entries.
    const size_t cuts[] = { 0, 10, 100, bytes.getSize() / 2, bytes.getSize() - 10 };
    for (auto cut : cuts)
    {
        auto archive = WrapArchiveBytes (juce::MemoryBlock (bytes.getData(), cut));
        SkinManager store;
        // Either outcome will do: the bytes do not open as a zip, or the skin load reports an
        // error. The null test comes first so that Zip() is not called without an archive.
        EXPECT_TRUE (archive->zip == nullptr || ! LoadSkinFromArchive (store, archive->Zip()).wasOk()) << cut;
    }

    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    juce::Random random (12);
    for (int round = 0; round < 8; ++round)
    {
        juce::MemoryBlock damaged (bytes);
        // Positions may repeat and a new value may equal the old one, so 64 is the upper bound of
        // changed bytes in a round, not the exact count.
        for (int i = 0; i < 64; ++i)
            damaged[(size_t) random.nextInt ((int) damaged.getSize())] = (char) random.nextInt (256);
        auto archive = WrapArchiveBytes (damaged);
        SkinManager store;
        if (archive->zip != nullptr)
            LoadSkinFromArchive (store, archive->Zip()); // may or may not load: must not crash
    }
}

TEST (SkinManager, WrongVersionStopsTheApplicationWithItsMessage)
{
    // Set up before loading, because the failure below opens a dialog that has to be recorded.
    ScriptedDialogs dialogs;
    SkinManager store;
    // The root is well formed and names an archive, and the placeholder image is present, which
    // leaves version 1.0 as the reason for refusal.
    auto archive = MakeArchive ({ { "__components.xml", TextBlock (RootWith ("skinEngineVersion=\"1.0\" skin=\"r.zip\"")) },
                                  { "missing_image_release.png", MakePng (juce::Colours::blue) } });
    EXPECT_FALSE (LoadApplicationSkin (store, archive->Zip()));
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.LastText(), "Unable to load application resources.");
    EXPECT_FALSE (store.IsLoaded());
}

TEST (SkinManager, LoadsAComponentFileAndTheArchiveBesideIt)
{
    // Used for its unique name; a folder is then created under that name in place of a file.
    juce::TemporaryFile folderName;
    const auto folder = folderName.getFile();
    ASSERT_TRUE (folder.createDirectory());
    const auto xml = folder.getChildFile ("skin.xml");
    ASSERT_TRUE (xml.replaceWithText (RootWith ("skinEngineVersion=\"2.0\" skin=\"pack.zip\"")));
    auto archive = MakeArchive ({ { "png/file-route.png", MakePng (juce::Colours::orange) } });
    // The file name has to match the skin attribute in the XML, since that is how the archive
    // beside it is found.
    ASSERT_TRUE (folder.getChildFile ("pack.zip").replaceWithData (archive->data.getData(), archive->data.getSize()));

    SkinManager store;
    EXPECT_EQ (store.getDocumentTitle(), "Unnamed");
    EXPECT_TRUE (store.LoadSkinFile (xml, 2.0));
    EXPECT_TRUE (store.IsLoaded());
    EXPECT_EQ (store.GetImage (SkinManager::HashName ("png/file-route.png")).getPixelAt (0, 0), juce::Colours::orange);
    EXPECT_EQ (store.getDocumentTitle(), "skin.xml");
    // Saving is not supported and reports this fixed error, even for a store that loaded
    // correctly.
    EXPECT_EQ (store.saveDocument (folder.getChildFile ("out.xml")).getErrorMessage(), "Couldn't create Skin file.");

    SkinManager wrong;
    // The file says 2.0, so asking for 3.0 makes the same file fail.
    EXPECT_FALSE (wrong.LoadSkinFile (xml, 3.0));
    EXPECT_TRUE (wrong.IsLoaded()); // the file route marks the store loaded after any attempt
    // The folder contains files, and the destructor of TemporaryFile does not delete a folder that
    // is not empty, so it is removed here with its contents.
    folder.deleteRecursively();
}

// Issue 47: a GIF entry overflowed the heap in the framework's GIF loader, a damaged
// JPEG divided by zero in libjpeg and "H" path data read past its end.
TEST (SkinManager, ImagesAndDrawingsComeOnlyThroughTheBoundedReaders)
{
    juce::JPEGImageFormat jpegFormat;
    const auto jpeg = MakeImageFile (jpegFormat, juce::Colours::white, 4, 4);
    // Half of the data that loads as b.jpg, so the truncation alone accounts for c.jpg being
    // refused.
    juce::MemoryBlock cutJpeg (jpeg.getData(), jpeg.getSize() / 2);

    SkinManager store;
    auto archive = MakeArchive ({ { "png/a.gif", TinyGif() },
                                  { "png/b.jpg", jpeg },
                                  { "png/c.jpg", cutJpeg },
                                  { "svg/d.svg", TextBlock ("<svg><path d=\"H\"/></svg>") },
                                  { "svg/e.svg", TextBlock (kTestSvg) } });
    ASSERT_TRUE (store.LoadResources (archive->Zip()));
    EXPECT_FALSE (store.FindImage (SkinManager::HashName ("png/a.gif")).isValid());
    EXPECT_EQ (store.FindImage (SkinManager::HashName ("png/b.jpg")).getWidth(), 4);
    EXPECT_FALSE (store.FindImage (SkinManager::HashName ("png/c.jpg")).isValid());
    // The path has an "H" command without the number it needs, so no drawing results, while e.svg
    // from the same archive still loads.
    EXPECT_EQ (store.GetDrawable ("svg/d.svg", false), nullptr);
    EXPECT_NE (store.GetDrawable ("svg/e.svg", false), nullptr);
}
