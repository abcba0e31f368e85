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
    EXPECT_EQ (kinds, juce::StringArray ({ "LAYOUT_MIXER0", "LAYOUT_MIXER1", "LAYOUT_MIXER2", "LAYOUT_MIXER2_XTRA",
                                           "LAYOUT_MIXER3", "LAYOUT_MIXER3_XTRA", "LAYOUT_GEQ", "LAYOUT_GEQ_MIXER1",
                                           "LAYOUT_AMP_GEQ", "LAYOUT_AMP_MIXER2", "LAYOUT_MBC", "LAYOUT_LOOPER_MIXER1",
                                           "MODIFIER_DIALOG", "SEQUENCER_DIALOG" }));

    // The placeholder that every missing image falls back to.
    const auto placeholder = store.FindImage (SkinManager::HashName (SkinManager::kMissingImageName));
    ASSERT_TRUE (placeholder.isValid());
    EXPECT_EQ (store.GetImage (SkinManager::HashName ("png/not-in-the-skin.png")), placeholder);
    EXPECT_EQ (placeholder.getWidth(), 32);

    EXPECT_NE (store.GetDrawable ("svg/rigwright-logo.svg", false), nullptr);

    for (const char* font : { "_roboto_regular.stf", "_roboto_bold.stf", "_roboto_medium.stf", "_dejavu_sans.stf",
                              "_dejavu_sans_bold.stf", "_dejavu_sans_mono.stf", "Fonts/Roboto-Regular.ttf",
                              "Fonts/Roboto-Bold.ttf", "Fonts/Roboto-Medium.ttf", "Fonts/Roboto-Light.ttf",
                              "Fonts/Roboto-Italic.ttf", "Fonts/DejaVuSans.ttf", "Fonts/DejaVuSans-Bold.ttf",
                              "Fonts/DejaVuSansMono.ttf" })
        EXPECT_NE (store.FindTypeface (font), nullptr) << font;
    // No "_missing_font.stf" ships: a caller keeps its default font.
    EXPECT_EQ (store.GetTypeface ("Fonts/NotShipped.ttf"), nullptr);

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

    juce::Image image (juce::Image::ARGB, 80, 30, true);
    {
        juce::Graphics g (image);
        g.setFont (juce::Font (typeface).withHeight (24.0f));
        g.setColour (juce::Colours::white);
        g.drawText ("Amp", image.getBounds(), juce::Justification::centred);
    }
    int lit = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            lit += image.getPixelAt (x, y).getAlpha() > 128 ? 1 : 0;
    EXPECT_GT (lit, 100);
}
