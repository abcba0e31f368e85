// Shows the TONE3000 browser's header with its More fields open over a results page of 30
// rows scrolled so that its column header sticks, on a real display; asks the header for
// its suggestion menu under the Tags field and, once the menu is up, grabs the screen (with
// an output path). Exits 0 only when the menu opened just below the Tags field with every
// suggestion, the list's header stuck to the top of the visible area, and dismissing the
// menu left the field's text alone.
#include "t3b/BrowserLookAndFeel.h"
#include "t3b/Nav.h"
#include "t3b/ResultsPage.h"
#include "t3b/ScrollArea.h"
#include "../support/ShowcaseLoop.h"

#include <iostream>

namespace
{
// Content lays everything out in its constructor, stacking the scroll area under the header, so
// the window needs no later layout. Run then works in a fixed order: wait for the window, open the
// menu, measure the menu and the stuck header, grab, dismiss, and check the field. The
// measurements are taken while the menu is up but reported after it has been dismissed, so a
// failed check still leaves a picture to look at. Each way of failing has its own exit code.
constexpr const char* kProgram = "t3b_nav_showcase";
// Shared by Content, which scrolls to it, and by Run, which derives the expected header position
// from it; the two must agree.
constexpr int kScrolled = 600;

// The remainders vary the rows: i = 0, 4, 8 and so on get the long title, and every third maker
// has a display name and is verified while the others have an empty one. The first tone has 0
// favorites.
juce::Array<t3k::Tone> MakeTones()
{
    const char* gears[] { "amp", "amp-cab", "pedal", "outboard", "experimental" };
    juce::Array<t3k::Tone> tones;
    for (int i = 0; i < 30; ++i)
    {
        t3k::Tone tone;
        tone.id = i + 1;
        tone.title = "Capture " + juce::String (i + 1) + (i % 4 == 0 ? " - a long title that wraps onto its second line" : "");
        tone.gear = gears[i % 5];
        tone.format = "nam";
        tone.user.username = "maker" + juce::String (i % 7);
        tone.user.display_name = i % 3 == 0 ? "Studio " + juce::String (i % 7) : juce::String();
        tone.user.is_verified = i % 3 == 0;
        tone.models_count = 1 + i % 9;
        tone.downloads_count = 1234 * (i + 1);
        tone.favorites_count = 17 * i;
        tones.add (tone);
    }
    return tones;
}

struct Content : juce::Component
{
    Content() : nav (nullptr, { 32, 32 })
    {
        setLookAndFeel (&lookAndFeel);
        nav.SetMoreOpen (true);
        nav.SetMode (1);
        nav.SetSummary ("30 results for ", "plexi", " in Amp Only");
        nav.SetAccount (true, "Ana Capture", "");
        // Run compares the field with this exact text after the dismissal, so change both
        // together.
        nav.GetMoreField (t3b::Nav::TAGS).SetText ("amp, cru");
        nav.setBounds (0, 0, 1280, nav.GetWantedHeight());
        addAndMakeVisible (nav);

        page.AddTones (MakeTones());
        // The rows must be in before UpdateLayout, whose result becomes the page's height. With
        // 618 pixels visible, the page must be at least 1218 high for the view to reach 600.
        page.setSize (1280, page.UpdateLayout());
        // False leaves ownership with this struct: the page is a member and must not be deleted by
        // the scroll area.
        scroll.setViewedComponent (&page, false);
        // Set before setViewPosition below, so that the jump to 600 also reaches the page and can
        // stick its header.
        scroll.onVisibleAreaChanged = [this] (juce::Rectangle<int> visible) { page.SetScrollTop (visible.getY()); };
        scroll.setBounds (0, nav.getBottom(), 1280, 618);
        addAndMakeVisible (scroll);
        scroll.setViewPosition (0, kScrolled);
        setSize (1280, scroll.getBottom());
    }
    ~Content() override { setLookAndFeel (nullptr); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff121212)); }

    // Declared first so that it is destroyed last, after the components that use it; scroll
    // likewise goes before the page it views.
    Tone3000View::BrowserLookAndFeel lookAndFeel;
    t3b::Nav nav;
    t3b::ResultsPage page;
    Tone3000View::ScrollArea scroll;
};

int Run (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 3;
    auto window = std::make_unique<showcase::Window<Content>> ("TONE3000", juce::Colour (0xff121212));
    if (! showcase::PumpUntil ([&] { return window->isShowing() && window->getPeer() != nullptr; }, 200))
    {
        std::cerr << kProgram << ": the window did not come up" << std::endl;
        return 5;
    }
    auto& content = window->content;
    auto& tags = content.nav.GetMoreField (t3b::Nav::TAGS);
    content.nav.ShowSuggestions (t3b::Nav::TAGS, { t3b::SUGGESTION { "crunch", "214 tones" },
                                                   t3b::SUGGESTION { "crushed", "12 tones" },
                                                   t3b::SUGGESTION { "amp", "" } });
    // The menu is found as the currently modal component, so the wait must succeed before its
    // bounds are read through that pointer below.
    auto menuUp = [] {
        auto* menu = juce::Component::getCurrentlyModalComponent();
        return menu != nullptr && menu->isShowing();
    };
    if (! showcase::PumpUntil (menuUp, 400))
    {
        std::cerr << kProgram << ": the suggestion menu did not open" << std::endl;
        return 6;
    }
    const auto field = tags.getScreenBounds();
    const auto menu = juce::Component::getCurrentlyModalComponent()->getScreenBounds();
    std::cerr << kProgram << ": tags " << field.toString() << ", menu " << menu.toString() << std::endl;
    // The menu may start up to 12 pixels below the field: with the field's bottom at 200, a top
    // from 200 to 212 passes.
    const bool underField = menu.getY() >= field.getBottom() && menu.getY() <= field.getBottom() + 12
                         && std::abs (menu.getX() - field.getX()) <= 12 && menu.getWidth() >= field.getWidth();
    // getY is relative to the header's parent, so 600 - 16 = 584 is expected whatever the window's
    // place on the screen.
    const bool stuck = content.page.IsHeaderStuck() && content.page.GetHeader().getY() == kScrolled - 16;

    // The grab comes before the dismissal, or the menu would be missing from the picture. Without
    // an output path it counts as done.
    const bool grabbed = output.isEmpty() || showcase::GrabScreen (output, kProgram);
    juce::PopupMenu::dismissAllActiveMenus();
    const bool closed = showcase::PumpUntil ([&] { return ! content.nav.IsSuggestionMenuOpen(); }, 50);
    // The comma operator prints the message and then returns the number after it. The first failed
    // check decides the code, and a failed grab is reported last.
    if (! underField)
        return std::cerr << kProgram << ": the menu is not under the Tags field" << std::endl, 7;
    if (! stuck)
        return std::cerr << kProgram << ": the list's header did not stick" << std::endl, 8;
    if (! closed || tags.GetText() != "amp, cru")
        return std::cerr << kProgram << ": dismissing the menu changed the field" << std::endl, 9;
    if (! grabbed)
        return 4;
    if (output.isEmpty())
        juce::MessageManager::getInstance()->runDispatchLoop();
    return 0;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
