/*
 * Loads the skin archive built into the program into a fresh Vort3SkinManager and checks that what
 * the program asks for by name is there. The first test looks up layouts, images, fonts and files;
 * the other two draw with loaded resources and count pixels, since a typeface or logo can load and
 * still draw nothing useful. Each test opens its own archive and store, so none depends on
 * another.
 */
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"

#include <gtest/gtest.h>

TEST (BuiltInSkin, LoadsWithEverySectionAndEntryTheProgramLooksUp)
{
    auto archive = OpenBuiltInSkinArchive();
    ASSERT_NE (archive, nullptr);
    Vort3SkinManager store;
    ASSERT_TRUE (LoadSkinFromArchive (store, *archive, 2.0));
    ASSERT_TRUE (store.IsLoaded());

    auto* root = store.GetSkinXml();
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getStringAttribute ("skinEngineVersion"), "2.0");
    EXPECT_EQ (root->getStringAttribute ("skin"), "resources.zip");

    // The block editor's page layouts: one per layout kind.
    auto* pageLayouts = root->getChildByName ("PageLayouts");
    ASSERT_NE (pageLayouts, nullptr);
    juce::StringArray kinds;
    for (auto* layout : pageLayouts->getChildWithTagNameIterator ("PageLayout"))
        kinds.add (layout->getStringAttribute ("name"));
    // StringArray equality is ordered, so a missing, added, renamed or reordered layout fails
    // here, not only a missing one.
    EXPECT_EQ (kinds, juce::StringArray ({ "LAYOUT_MIXER0", "LAYOUT_MIXER1", "LAYOUT_MIXER2", "LAYOUT_MIXER2_XTRA",
                                           "LAYOUT_MIXER3", "LAYOUT_MIXER3_XTRA", "LAYOUT_GEQ", "LAYOUT_GEQ_MIXER1",
                                           "LAYOUT_AMP_GEQ", "LAYOUT_AMP_MIXER2", "LAYOUT_MBC", "LAYOUT_LOOPER_MIXER1",
                                           "MODIFIER_DIALOG", "SEQUENCER_DIALOG" }));

    // The placeholder that every missing image falls back to.
    const auto placeholder = store.FindImage (SkinManager::HashName (SkinManager::kMissingImageName));
    ASSERT_TRUE (placeholder.isValid());
    // juce::Image equality compares the shared pixel data, not the pixels, so this holds only if
    // GetImage hands out the very placeholder that FindImage returned and not a lookalike copy.
    EXPECT_EQ (store.GetImage (SkinManager::HashName ("png/not-in-the-skin.png")), placeholder);
    EXPECT_EQ (placeholder.getWidth(), 32);

    EXPECT_NE (store.GetDrawable ("svg/rigwright-logo.svg", false), nullptr);

    // The name is streamed after each check because a failure inside a loop would otherwise not
    // say which font is absent.
    for (const char* font : { "_roboto_regular.stf", "_roboto_bold.stf", "_roboto_medium.stf", "_dejavu_sans.stf",
                              "_dejavu_sans_bold.stf", "_dejavu_sans_mono.stf", "Fonts/Roboto-Regular.ttf",
                              "Fonts/Roboto-Bold.ttf", "Fonts/Roboto-Medium.ttf", "Fonts/Roboto-Light.ttf",
                              "Fonts/Roboto-Italic.ttf", "Fonts/DejaVuSans.ttf", "Fonts/DejaVuSans-Bold.ttf",
                              "Fonts/DejaVuSansMono.ttf" })
        EXPECT_NE (store.FindTypeface (font), nullptr) << font;
    // No "_missing_font.stf" ships: a caller keeps its default font.
    EXPECT_EQ (store.GetTypeface ("Fonts/NotShipped.ttf"), nullptr);

    // getIndexOfFileName gives -1 for a name that is not in the zip, and 0 is a valid index, hence
    // the comparison with 0. These files are looked up in the archive itself, not through the
    // store.
    for (const char* layout : { "__block_layout.xml", "__amp_layout.xml", "__amp_layout_v24p00.xml",
                                "__amp_layout_v24p05.xml", "__amp_layout_v28p09.xml" })
        EXPECT_GE (archive->getIndexOfFileName (layout), 0) << layout;
}

TEST (BuiltInSkin, SerialisedTypefacesDrawText)
{
    auto archive = OpenBuiltInSkinArchive();
    Vort3SkinManager store;
    ASSERT_TRUE (LoadSkinFromArchive (store, *archive));
    auto* typeface = store.FindTypeface ("_roboto_bold.stf");
    ASSERT_NE (typeface, nullptr);
    EXPECT_EQ (typeface->getName(), "Roboto");

    // The last argument clears the image to transparent, so an alpha above zero can only come from
    // the text.
    juce::Image image (juce::Image::ARGB, 80, 30, true);
    {
        juce::Graphics g (image);
        g.setFont (juce::Font (typeface).withHeight (24.0f));
        g.setColour (juce::Colours::white);
        g.drawText ("Amp", image.getBounds(), juce::Justification::centred);
    }
    // Counts pixels more than half opaque, which leaves out the faint antialiased rims. Over 100
    // of the 2400 pixels must be lit, so a typeface whose glyphs come out empty fails even though
    // it loaded with the right name.
    int lit = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            lit += image.getPixelAt (x, y).getAlpha() > 128 ? 1 : 0;
    EXPECT_GT (lit, 100);
}

// The preset exchange's header spells the service's name: the logo's ink covers the word
// "Sharewell" as the shipped bold face sets it, and adds little beside it.
TEST (BuiltInSkin, TheSharewellLogoSpellsSharewell)
{
    auto archive = OpenBuiltInSkinArchive();
    Vort3SkinManager store;
    ASSERT_TRUE (LoadSkinFromArchive (store, *archive));
    // The section is fetched only when the skin XML exists, so a store without XML ends at the
    // assertion below instead of crashing.
    auto* section = store.GetSkinXml() != nullptr ? store.GetSkinXml()->getChildByName ("SharewellDlg") : nullptr;
    ASSERT_NE (section, nullptr);
    auto* logo = store.GetDrawable (section->getStringAttribute ("logoSharewell"), false);
    ASSERT_NE (logo, nullptr);
    auto* typeface = store.FindTypeface ("Fonts/DejaVuSans-Bold.ttf");
    ASSERT_NE (typeface, nullptr);

    const juce::Rectangle<int> box (0, 0, 170, 40);
    juce::Image drawn (juce::Image::ARGB, box.getWidth(), box.getHeight(), true);
    {
        juce::Graphics g (drawn);
        logo->draw (g, 1.0f); // in the drawing's own units, which the word is set in
    }
    // Same size and cleared like the logo's image, so that the two can be compared pixel by pixel
    // at equal coordinates.
    juce::Image word (juce::Image::ARGB, box.getWidth(), box.getHeight(), true);
    {
        juce::Graphics g (word);
        juce::GlyphArrangement glyphs;
        // The 29 is the baseline, not the top of the text. Height, left edge and baseline must
        // match the logo's own lettering; if the logo is redrawn at another size or place, these
        // numbers have to follow.
        glyphs.addLineOfText (juce::Font { juce::Typeface::Ptr (typeface) }.withHeight (25.0f), "Sharewell", 44.0f, 29.0f);
        juce::Path outline;
        glyphs.createPath (outline);
        g.setColour (juce::Colours::black);
        g.fillPath (outline);
    }
    int letters = 0, covered = 0, extra = 0;
    // The word starts at x 44, so starting at 40 skips the mark without losing any of the first
    // letter.
    for (int y = 0; y < box.getHeight(); ++y)
        for (int x = 40; x < box.getWidth(); ++x) // right of the round mark
        {
            const bool inWord = word.getPixelAt (x, y).getAlpha() > 128;
            const bool inked = drawn.getPixelAt (x, y).getAlpha() > 128;
            letters += inWord ? 1 : 0;
            covered += inWord && inked ? 1 : 0;
            extra += inked && ! inWord ? 1 : 0;
        }
    // Without this floor an empty word would pass both ratios below, as 0 >= 0 and 0 <= 0. The
    // ratios are cross-multiplied to stay in integers: with 400 letter pixels, at least 380 must
    // be inked and at most 20 inked pixels may lie outside the word.
    ASSERT_GT (letters, 300);
    EXPECT_GE (covered * 100, letters * 95) << covered << " of " << letters;
    EXPECT_LE (extra * 100, letters * 5) << extra << " beside " << letters;
}
