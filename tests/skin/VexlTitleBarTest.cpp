/*
 * Checks the skinned title bar from its XML section to the painted result: background, name,
 * connection icon and status, window buttons, and the pause and settings buttons that swap on
 * connecting. The Skin fixture loads the XML, then the images, sets the button builder and only
 * then calls LoadSkinSections, which needs all three. Windows are never put on the desktop and so
 * count as inactive, which is why the painted tests expect lightened or faded colours. Painting
 * goes through the window's own paint method, except where the bar is drawn directly.
 */
#include "skin/VexlLookAndFeel.h"

#include "skin/Vort3SkinManager.h"
#include "support/OffscreenRendering.h"
#include "support/SkinTestArchives.h"

#include <gtest/gtest.h>

namespace
{
// Used for both ends of the gradient, so the bar is one flat colour and the expected pixels do not
// depend on the row.
constexpr juce::uint32 kGrey = 0xff3b3b3b;

// The later tests lean on details here. A negative positionX counts from the right edge. Only
// maximizeButton has On images for its toggled state, minimizeButton has no overImage and must get
// the placeholder, and the closeButton's toolTip becomes its name. The unknown widget must not
// upset loading.
const char* kTitlebar =
    "<TitlebarSkin gradientTop=\"FF3B3B3B\" gradientBtm=\"FF3B3B3B\" height=\"30\">"
    "<Widget name=\"connectedIcon\" iconConnected=\"on.png\" iconDisconnected=\"off.png\" positionX=\"4\" "
    "positionY=\"5\" fontColor=\"FFFFFFFF\" fontSize=\"14\"/>"
    "<Widget name=\"closeButton\" upImage=\"close.png\" overImage=\"close.png\" downImage=\"close.png\" "
    "toolTip=\"Close\" positionX=\"-25\" positionY=\"6\"/>"
    "<Widget name=\"maximizeButton\" upImage=\"close.png\" overImage=\"close.png\" downImage=\"close.png\" "
    "upImageOn=\"on.png\" overImageOn=\"on.png\" downImageOn=\"on.png\" positionX=\"-52\" positionY=\"6\"/>"
    "<Widget name=\"minimizeButton\" upImage=\"close.png\" positionX=\"-79\" positionY=\"6\"/>"
    "<Widget name=\"pauseButton\" upImage=\"close.png\" positionX=\"300\" positionY=\"2\"/>"
    "<Widget name=\"settingsButton\" upImage=\"close.png\" positionX=\"330\" positionY=\"2\"/>"
    "<Widget name=\"netbookButton\" upImage=\"close.png\" positionX=\"-120\" positionY=\"2\"/>"
    "<Widget name=\"unknown\"/>"
    "</TitlebarSkin>";

/** A store with the given sections and four images: on (green 10 by 10), off (red),
    close (blue 19 by 15) and the placeholder. */
struct Skin
{
    explicit Skin (const juce::String& sections)
    {
        const juce::String xml = "<SKIN skinEngineVersion=\"2.0\" skin=\"r.zip\">" + sections + "</SKIN>";
        // The version in the XML equals the 2.0 passed here. EXPECT is used because ASSERT returns
        // from the function, which a constructor does not allow.
        EXPECT_TRUE (store.LoadSkinXml (TextBlock (xml), 2.0).wasOk());
        archive = MakeArchive ({ { "on.png", MakePng (juce::Colours::lime, 10, 10) },
                                 { "off.png", MakePng (juce::Colours::red, 10, 10) },
                                 { "close.png", MakePng (juce::Colours::blue, 19, 15) },
                                 { SkinManager::kMissingImageName, MakePng (juce::Colours::magenta, 3, 3) } });
        EXPECT_TRUE (store.LoadResources (archive->Zip()).wasOk());
        // Must come before LoadSkinSections, which has the pause, settings and netbook buttons
        // built through this function.
        look.GetTitleBar().SetButtonBuilder (
            [] (const SkinManager&, const juce::XmlElement& e, const juce::String& name)
            {
                auto b = std::make_unique<juce::DrawableButton> (name, juce::DrawableButton::ImageRaw);
                b->setBounds (e.getIntAttribute ("positionX"), e.getIntAttribute ("positionY"), 20, 20);
                // Switched on here so that a test can see the title bar switch it off again; with
                // the flag left off, that check would prove nothing.
                b->setWantsKeyboardFocus (true);
                return b;
            });
        look.LoadSkinSections (&store);
    }

    Vort3SkinManager store;
    std::unique_ptr<SkinTestArchive> archive;
    // Declared last and so destroyed first, while the store whose address it holds still exists.
    VexlLookAndFeel look;
};

/** A window never put on the desktop: never the active one. */
struct Window : juce::DocumentWindow
{
    // The 0 asks for no title bar buttons, so none are created or laid out by the window itself,
    // and the false keeps it off the desktop.
    explicit Window (const juce::String& name) : juce::DocumentWindow (name, juce::Colours::black, 0, false) {}
};

/** The window's own paint with the look, cut to its title bar (which the window sizes
    to h high and about w wide), so the bar gets the window's icon as the framework passes it. */
juce::Image DrawBar (VexlLookAndFeel& look, juce::DocumentWindow& window, int w, int h)
{
    window.setLookAndFeel (&look);
    window.setTitleBarHeight (h);
    // The 40 extra rows leave room for content below the bar; they are cut away again at the end.
    window.setSize (w, h + 40);
    auto image = lfrender::Blank (window.getWidth(), window.getHeight());
    {
        juce::Graphics g (image);
        window.paint (g);
    }
    // The window lets go of the look after each drawing, and the next call sets it again, so one
    // window can be drawn several times.
    window.setLookAndFeel (nullptr);
    // A clipped image still refers to the full one's pixels, and the copy makes the bar an image
    // of its own.
    return image.getClippedImage (window.getTitleBarArea()).createCopy();
}

/** Rows holding a pixel near the colour, as (first, last); (-1, -1) for none. */
std::pair<int, int> RowsWith (const juce::Image& image, juce::Colour colour, int tolerance)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (lfrender::Near (image.getPixelAt (x, y), colour, tolerance))
            {
                first = first < 0 ? y : first;
                last = y;
                // One match settles the row, so the scan goes on with the next one.
                break;
            }
    return { first, last };
}
} // namespace

TEST (VexlTitleBar, AnInactiveBarIsLightenedAndShowsTheWindowNameCentred)
{
    Skin skin (kTitlebar);
    Window window ("Block Library");
    ASSERT_FALSE (window.isActiveWindow());
    const auto image = DrawBar (skin.look, window, 400, 40);
    // White at 0.15 over the grey: each channel goes from 59 to about 59 + 0.15 * 196 = 88.
    const auto lightened = juce::Colour (kGrey).overlaidWith (juce::Colours::white.withAlpha (0.15f));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (2, 0), lightened)) << image.getPixelAt (2, 0).toString();
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (2, 39), lightened));

    const auto rows = RowsWith (image, juce::Colour (0xfff5f5f5), 8);
    ASSERT_GE (rows.first, 0) << "the name is drawn";
    // Counts from the highest to the lowest row with text, both included, which is why 1 is added.
    // The descender of the y in "Library" belongs to it, and the total must still fit in the
    // font's 26 pixels.
    const int span = rows.second - rows.first + 1;
    EXPECT_GT (span, 12) << "letters of a 26-pixel font";
    EXPECT_LE (span, 26);
    // The left 120 of about 400 pixels hold no text, which rules out a name that starts at the
    // left.
    EXPECT_EQ (lfrender::CountNear (image, { 0, 0, 120, 40 }, juce::Colour (0xfff5f5f5), 8), 0) << "centred";
}

TEST (VexlTitleBar, TheMainWindowShowsOnlyItsIconAndStatusAndThoseFadedWhenInactive)
{
    Skin skin (kTitlebar);
    Window window (VexlTitleBar::kMainWindowName);
    const auto lightened = juce::Colour (kGrey).overlaidWith (juce::Colours::white.withAlpha (0.15f));
    // Nothing has set an icon on this window yet, so every pixel must be background: the main
    // window's name is not drawn as other names are.
    auto bare = DrawBar (skin.look, window, 400, 30);
    EXPECT_EQ (lfrender::CountNear (bare, bare.getBounds(), lightened), bare.getWidth() * bare.getHeight()) << "no icon: no text";

    // Gives the window its icon, which the framework then hands to the title bar when painting.
    // Without this step there is neither icon nor status text.
    skin.look.SetConnected (&window, true);
    EXPECT_TRUE (skin.look.GetTitleBar().IsConnected());
    const auto image = DrawBar (skin.look, window, 400, 30);
    // Blending at 0.6 from a grey of about 88 towards lime gives about 35 for red and blue and 188
    // for green.
    const auto faded = lightened.interpolatedWith (juce::Colours::lime, 0.6f);
    // The icon is 10 by 10 at (4, 5), so (9, 10) is in its middle. It ends at x = 14, where the
    // text area below begins.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (9, 10), faded, 3)) << image.getPixelAt (9, 10).toString();
    // The white text at 0.6: nothing right of the icon is brighter than that blend.
    const auto text = juce::Rectangle<int> (14, 0, 200, 30);
    EXPECT_GT (lfrender::CountPainted (image, text), 0);
    const auto brightest = lightened.interpolatedWith (juce::Colours::white, 0.6f);
    int brighter = 0, drawn = 0;
    for (int y = text.getY(); y < text.getBottom(); ++y)
        for (int x = text.getX(); x < text.getRight(); ++x)
        {
            const auto p = image.getPixelAt (x, y);
            // Background and text are both greys, so the red channel is enough. White at 0.6 comes
            // to about 188; the 2 allows for rounding, and the 20 below keeps the plain background
            // out of the count.
            brighter += p.getRed() > brightest.getRed() + 2 ? 1 : 0;
            drawn += p.getRed() > lightened.getRed() + 20 ? 1 : 0;
        }
    EXPECT_GT (drawn, 20) << "the status text is drawn";
    EXPECT_EQ (brighter, 0);

    skin.look.SetConnected (&window, false);
    const auto disconnected = DrawBar (skin.look, window, 400, 30);
    EXPECT_TRUE (lfrender::Near (disconnected.getPixelAt (9, 10), lightened.interpolatedWith (juce::Colours::red, 0.6f), 3))
        << "the disconnected icon";
}

TEST (VexlTitleBar, WindowButtonsSitAtTheirOffsetsFromTheRightEdge)
{
    Skin skin (kTitlebar);
    Window window ("w");
    // The framework expects the caller to own the returned button, hence the unique_ptr.
    std::unique_ptr<juce::Button> close (skin.look.createDocumentWindowButton (juce::DocumentWindow::closeButton));
    std::unique_ptr<juce::Button> maximise (skin.look.createDocumentWindowButton (juce::DocumentWindow::maximiseButton));
    std::unique_ptr<juce::Button> minimise (skin.look.createDocumentWindowButton (juce::DocumentWindow::minimiseButton));
    // The last argument asks for buttons on the left, yet they are still placed from the right
    // edge: 1280 - 25 = 1255, 1280 - 52 = 1228 and 1280 - 79 = 1201. Their size is that of the 19
    // by 15 image.
    skin.look.positionDocumentWindowButtons (window, 0, 0, 1280, 26, minimise.get(), maximise.get(), close.get(), true);
    EXPECT_EQ (close->getBounds(), juce::Rectangle<int> (1255, 6, 19, 15));
    EXPECT_EQ (maximise->getBounds(), juce::Rectangle<int> (1228, 6, 19, 15));
    EXPECT_EQ (minimise->getBounds().getX(), 1201);
    EXPECT_EQ (close->getName(), "Close");
    // A window may lack some of the buttons, so null pointers must be accepted for all three.
    skin.look.positionDocumentWindowButtons (window, 0, 0, 1280, 26, nullptr, nullptr, nullptr, false);

    // (9, 7) is the middle of a 19 by 15 button.
    auto centre = [] (juce::Button& b) { return lfrender::Render (b).getPixelAt (9, 7); };
    EXPECT_EQ (centre (*maximise), juce::Colours::blue);
    maximise->setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (centre (*maximise), juce::Colours::lime) << "toggled, maximise shows its On images";
    close->setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (centre (*close), juce::Colours::blue) << "close looks the same in both states";
}

TEST (VexlTitleBar, SectionReadsHeightButtonsAndTheNetbookOffset)
{
    Skin skin (kTitlebar);
    const auto& bar = skin.look.GetTitleBar();
    EXPECT_EQ (bar.GetHeight(), 30);
    EXPECT_EQ (bar.GetGradientTop(), kGrey);
    ASSERT_NE (bar.GetPauseButton(), nullptr);
    ASSERT_NE (bar.GetSettingsButton(), nullptr);
    ASSERT_NE (bar.GetNetbookButton(), nullptr);
    EXPECT_EQ (bar.GetNetbookOffsetX(), -120);
    for (auto* b : { bar.GetPauseButton(), bar.GetSettingsButton(), bar.GetNetbookButton() })
    {
        // The builder had turned keyboard focus on, so the title bar must have turned it off after
        // building.
        EXPECT_FALSE (b->getWantsKeyboardFocus()) << b->getName();
        EXPECT_FALSE (b->isToggleable()) << b->getName();
    }
    EXPECT_EQ (bar.GetPauseButton()->findColour (juce::DrawableButton::backgroundOnColourId),
               juce::Colours::transparentBlack);
    // The placeholder is the only image 3 pixels wide, so its width is enough to recognise it.
    EXPECT_EQ (bar.GetMinimiseButtonSkin().over.getImage().getWidth(), 3) << "an absent image is the placeholder";
}

TEST (VexlTitleBar, SetConnectedSwapsPauseAndSettingsAndIgnoresANullWindow)
{
    Skin skin (kTitlebar);
    auto& bar = skin.look.GetTitleBar();
    auto& pause = *bar.GetPauseButton();
    auto& settings = *bar.GetSettingsButton();
    // New components start out invisible. Both are shown first, so that a null window hiding one
    // of them would be noticed.
    pause.setVisible (true);
    settings.setVisible (true);

    // With no window the whole call has no effect: the connection state stays false and no button
    // changes.
    skin.look.SetConnected (nullptr, true);
    EXPECT_FALSE (bar.IsConnected());
    EXPECT_TRUE (pause.isVisible() && pause.isEnabled());
    EXPECT_TRUE (settings.isVisible() && settings.isEnabled());

    Window window (VexlTitleBar::kMainWindowName);
    skin.look.SetConnected (&window, true);
    EXPECT_TRUE (pause.isVisible() && pause.isEnabled());
    // Negating the "or" demands that both are false: the button is hidden and disabled as well.
    EXPECT_FALSE (settings.isVisible() || settings.isEnabled());
    skin.look.SetConnected (&window, false);
    EXPECT_FALSE (pause.isVisible() || pause.isEnabled());
    EXPECT_TRUE (settings.isVisible() && settings.isEnabled());
}

TEST (VexlTitleBar, WithoutTheSectionTheBarIsTransparentAndButtonless)
{
    // A skin that loads but has no TitlebarSkin section, so the bar keeps its starting values,
    // among them the height of 26.
    Skin skin ("<GenericDialog/>");
    const auto& bar = skin.look.GetTitleBar();
    EXPECT_EQ (bar.GetHeight(), 26);
    EXPECT_EQ (bar.GetPauseButton(), nullptr);
    EXPECT_EQ (bar.GetSettingsButton(), nullptr);
    EXPECT_EQ (bar.GetNetbookButton(), nullptr);
    Window window ("w");
    auto image = lfrender::Blank (100, 26);
    {
        juce::Graphics g (image);
        skin.look.drawDocumentWindowTitleBar (window, g, 100, 26, 0, 100, nullptr, false);
    }
    // Both colours are 0; an inactive window still gets the faint white of its contrast.
    const auto faint = juce::Colour (0).contrasting (0.15f);
    // Fully transparent black contrasts with white, taken at an alpha of 0.15 * 255 = 38.25, cut
    // to 38.
    EXPECT_EQ (faint.getAlpha(), 38);
    EXPECT_EQ (lfrender::CountNear (image, { 0, 0, 40, 26 }, faint), 40 * 26) << "left of the centred name";
    std::unique_ptr<juce::Button> close (skin.look.createDocumentWindowButton (juce::DocumentWindow::closeButton));
    skin.look.positionDocumentWindowButtons (window, 0, 0, 1280, 26, nullptr, nullptr, close.get(), false);
    // A button can still be created without the section, but with no images or offsets it ends up
    // with empty bounds.
    EXPECT_TRUE (close->getBounds().isEmpty());

    // A present section without a height differs from a missing one: it overwrites the starting 26
    // with 0.
    Skin heightless ("<TitlebarSkin/>");
    EXPECT_EQ (heightless.look.GetTitleBar().GetHeight(), 0) << "the section's height reads 0 when absent";
}
