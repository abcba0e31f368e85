/*
 * Drives the catalogue screen in a real desktop window through the X server's pointer and keys,
 * from a signed-out start to a tone opened and left again. Host acts as the navigator: the
 * catalogue pushes a tone's screen over itself, and a pop parks that screen until the message loop
 * runs. Serve answers the requests from set JSON, while a curl process plays the browser in the
 * sign-in redirect. The steps depend on each other: sections exist only after the sign-in, and the
 * filter and the opened tone rely on section 0 being the last one visited.
 */
#include "support/CurlRun.h"
#include "support/DesktopTestWindow.h"
#include "support/OffscreenRendering.h"
#include "ui/DemoSections.h"
#include "ui/CatalogueFixtures.h"
#include "ui/LookAndFeel.h"
// Last: the X headers define KeyPress and None as macros.
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

using Reply = LoopbackHttpServer::Reply;
using Catalogue = ui::FullApiDemoScreen;

// The catalogue screen in a real window: sign in, every section, a typed filter, a tone
// opened and left again, with the pointer and keys a person would use.
namespace
{
/** The host's stack: the catalogue screen at the bottom, pushed screens over it. */
struct Host final : juce::Component, ui::Navigator
{
    Host() : catalogue (*this, catfix::kBrand)
    {
        setLookAndFeel (&look);
        addAndMakeVisible (catalogue);
    }
    ~Host() override
    {
        // Pushed and parked screens go first, while the look and the catalogue still exist.
        stack.clear();
        leaving.clear();
        setLookAndFeel (nullptr);
    }
    // Takes ownership of the screen. The catalogue below is hidden and not rebuilt, so its section
    // and filter text are still there after the pop.
    void push (std::unique_ptr<ui::Screen> screen) override
    {
        addAndMakeVisible (*screen);
        stack.push_back (std::move (screen));
        catalogue.setVisible (false);
        resized();
    }
    void pop() override
    {
        // Called from the screen's own back button: let it go after the click returns, and
        // with the host at the latest. A screen left to a pending message outlived the
        // framework when the test ended first, and its parts made a new default look.
        if (! stack.empty())
        {
            leaving.push_back (std::move (stack.back()));
            stack.pop_back();
            leaving.back()->setVisible (false);
            // The SafePointer turns null if the host dies before the message runs. One message
            // empties the whole list, so after two quick pops the second message finds nothing
            // left to do.
            juce::MessageManager::callAsync ([host = juce::Component::SafePointer<Host> (this)] {
                if (host != nullptr)
                    host->leaving.clear();
            });
        }
        // With two screens pushed, the first pop leaves one on the stack and the catalogue stays
        // hidden; it returns only with the last pop.
        catalogue.setVisible (stack.empty());
    }
    ui::Screen* current() override { return stack.empty() ? static_cast<ui::Screen*> (&catalogue) : stack.back().get(); }
    void resized() override
    {
        catalogue.setBounds (getLocalBounds());
        for (auto& s : stack)
            s->setBounds (getLocalBounds());
    }
    // Members are destroyed in reverse order, so the look declared first outlives every component
    // below it.
    ui::LookAndFeel look;
    Catalogue catalogue;
    std::vector<std::unique_ptr<ui::Screen>> stack;
    std::vector<std::unique_ptr<ui::Screen>> leaving;
};

std::string Tones()
{
    return "{\"data\": [{\"id\": 1, \"title\": \"Plexi\", \"gear\": \"amp\", \"format\": \"nam\"}, {\"id\": 2, \"title\": \"Fuzz\", "
           "\"gear\": \"pedal\", \"format\": \"nam\"}], \"page\": 1, \"total\": 2, \"total_pages\": 1}";
}

void Serve (LoopbackHttpServer& server)
{
    // Exact paths are matched first. Any other path, the favorited list included, falls through to
    // the two tones, so a list request gets cards without a rule of its own.
    server.SetHandler ([] (const LoopbackHttpServer::Request& r) {
        const auto path = r.Path();
        if (path == "/api/v1/oauth/token")
            return TokenReply ("SECRET-access2", "SECRET-refresh2");
        if (path == "/api/v1/user")
            return Reply::Json (200, "{\"username\": \"ada\", \"display_name\": \"Ada L\", \"created_at\": \"2021-06-01T08:00:00Z\"}");
        if (path == "/api/v1/tones/1")
            return Reply::Json (200, "{\"id\": 1, \"title\": \"Plexi\", \"gear\": \"amp\", \"format\": \"nam\"}");
        if (path == "/api/v1/makes" || path == "/api/v1/tags")
            return Reply::Json (200, "{\"data\": [{\"name\": \"Marshal\", \"tones_count\": 12}]}");
        if (path == "/api/v1/users")
            return Reply::Json (200, "{\"data\": [{\"username\": \"ada\", \"tones_count\": 1, \"downloads_count\": 3}]}");
        if (path == "/api/v1/models")
            return Reply::Json (200, "{\"data\": [], \"page\": 1, \"total\": 0, \"total_pages\": 0}");
        return Reply::Json (200, Tones());
    });
}

} // namespace

TEST (UiCatalogueRealPointer, SignInVisitEverySectionFilterAndOpenATone)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable() || ! CurlInstalled())
        GTEST_SKIP() << "needs a display and curl";
    uifix::LightAfterwards light;
    uifix::Service service;
    Serve (service.rig.server);
    // The sign-out comes before the window creates the catalogue, which therefore starts on its
    // welcome page.
    service.rig.client->signOut();
    DesktopTestWindow<Host> window (1100, 800);
    window.content.setSize (1100, 800);
    auto& screen = window.content.catalogue;
    ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));

    // The events come back through the X server and the message loop, so a click has no effect yet
    // when this returns; a wait has to follow before its result is read.
    const auto click = [&] (juce::Component& c) {
        pointer.MoveTo (c, c.getLocalBounds().getCentre());
        pointer.Press();
        pointer.Release();
    };
    click (screen.welcome.action);
    ASSERT_TRUE (DispatchUntil ([&] { return ! service.pages.opened.isEmpty(); }));
    const auto page = service.pages.opened[0];
    // The browser waits beside the app for the page the code exchange decides.
    CurlVisit browser ({ "-sS", "-o", "/dev/null", catfix::ParameterOf (page, "redirect_uri") + "?code=C&state=" + catfix::ParameterOf (page, "state") });
    ASSERT_TRUE (DispatchUntil ([&] { return screen.getSection (0) != nullptr && screen.sidebarItems[0]->isShowing(); }));
    ASSERT_TRUE (DispatchUntil ([&] { return browser.Done(); }));
    EXPECT_EQ (browser.Outcome().exitCode, 0);

    // The sign-in leaves section 0 shown, so going from the last section down makes each click a
    // real change and ends on the library, which the next steps use.
    for (int i = Catalogue::kSections - 1; i >= 0; --i)
    {
        click (*screen.sidebarItems[(size_t) i]);
        ASSERT_TRUE (DispatchUntil ([&] { return screen.getCurrentSection() == i && screen.getSection (i)->isShowing(); })) << i;
        ASSERT_TRUE (catfix::Drain (*service.rig.client));
        EXPECT_TRUE (screen.getSection (i)->loaded) << i;
    }

    auto& library = *dynamic_cast<Catalogue::LibrarySection*> (screen.getSection (0));
    click (library.filter);
    ASSERT_TRUE (DispatchUntil ([&] { return library.filter.hasKeyboardFocus (false); }));
    pointer.Type ("pl");
    // Comparing the newest target lets an earlier request for "p" alone pass by; the wait ends
    // when both letters were sent.
    ASSERT_TRUE (DispatchUntil ([&] {
        const auto targets = catfix::Targets (service.rig.server, "/api/v1/tones/favorited");
        return ! targets.empty() && targets.back() == "/api/v1/tones/favorited?page=1&page_size=12&query=pl";
    }));
    // The server has only recorded the request at this point; draining lets its answer fill the
    // grid.
    ASSERT_TRUE (catfix::Drain (*service.rig.client));
    ASSERT_FALSE (library.grid.getCards().empty());

    for (bool dark : { true, false }) // dark first: each switch applies the kit's look
    {
        ui::setDarkTheme (dark, window);
        lfrender::KeepForALook (window.createComponentSnapshot (window.getLocalBounds()),
                                dark ? "ui_catalogue_window-dark.png" : "ui_catalogue_window.png");
    }

    // The first card is tone 1, the one tone whose own path Serve answers with a single object.
    click (*library.grid.getCards()[0]);
    ASSERT_TRUE (DispatchUntil ([&] { return window.content.stack.size() == 1 && window.content.stack[0]->isShowing(); }));
    auto& detail = *window.content.stack[0];
    ASSERT_TRUE (DispatchUntil ([&] { return detail.backButton.isShowing(); }));
    click (detail.backButton);
    ASSERT_TRUE (DispatchUntil ([&] { return window.content.stack.empty() && screen.isShowing(); }));
    EXPECT_EQ (screen.getCurrentSection(), 0);
    EXPECT_EQ (library.filter.getText(), "pl");
}
