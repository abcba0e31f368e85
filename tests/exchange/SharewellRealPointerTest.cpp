/*
 * Shows the Sharewell dialog in a real window and works it through the X server's pointer and
 * keyboard. One test goes through a search, the Cabs tab, the splitter and the help in that order,
 * each step starting from the state the one before left. The loopback server puts the search type
 * and terms into the result names, so the text in the details pane tells which search it came
 * from. Input arrives through the message loop, so the test waits for the effect of each gesture
 * before it makes the next.
 */
#include "exchange/Sharewell.h"

#include "app/JuceDialogs.h"
#include "device/family/DeviceRecords.h"
#include "exchange/SharewellDetailsComponent.h"
#include "exchange/SharewellTableListBox.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/LookAndFeelSkins.h"
#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/OffscreenRendering.h"
#include "support/TempFolder.h"
#include "support/XServerPointer.h"
#include "widgets/VEXLWindowSplitter.h"

#include <gtest/gtest.h>

namespace
{
// Drops whatever would go to a device, as the test has none.
class QuietSharewell final : public Sharewell
{
public:
    using Sharewell::Sharewell;
    void SendPresetToDevice (const juce::MemoryBlock&, bool) override {}
    void SendCabToDevice (const juce::MemoryBlock&, bool, juce::uint16) override {}
};

// Type "preset" with terms "crunch" names the first result "preset crunch 1"; empty terms become
// "any". The terms go into the JSON unescaped, so they must hold no quotes or backslashes.
std::string Results (const std::string& kind, const std::string& terms)
{
    std::string json = "{\"totalResults\": 4, \"results\": [";
    for (int i = 0; i < 4; ++i)
        json += std::string (i > 0 ? "," : "") + "{\"id\": " + std::to_string (i + 1) + ", \"name\": \"" + kind + " "
                + (terms.empty() ? "any" : terms) + " " + std::to_string (i + 1)
                + "\", \"author\": \"Ann\", \"genre\": \"Rock\", \"cabtype\": \"4x12\", \"timbrex\": true}";
    return json + "]}";
}

// The click on the help gives the test no pointer to the alert, so it is looked up among the
// desktop's windows; null means that none is open.
juce::AlertWindow* OpenAlert()
{
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Desktop::getInstance().getComponent (i)))
            return alert;
    return nullptr;
}
} // namespace

TEST (SharewellRealPointer, APersonSearchesSwitchesTabsDragsTheSplitterAndReadsTheHelp)
{
    // Comes before the pointer is created, so a machine without a display skips the test instead
    // of failing it.
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "needs a display";
    XServerPointer pointer;
    ASSERT_TRUE (pointer.IsAvailable());

    LoopbackHttpServer server;
    server.SetHandler ([] (const LoopbackHttpServer::Request& request) {
        return LoopbackHttpServer::Reply::Json (200, Results (request.FormField ("searchType"), request.FormField ("terms")));
    });
    TempFolder home;
    BuiltInLook skin;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    settings.m_sharewellOrigin = server.Url();
    JuceDialogs dialogs;
    // Holds a pointer to a local object for code outside this test, so it is reset to null at the
    // end.
    Dialogs::Install (&dialogs);
    QuietSharewell dialog (&skin.store, &settings);
    dialog.setLookAndFeel (&skin.look);
    DEVICE_INFO info;
    info.model = 16;
    DEVICE_CAPS caps;
    caps.words[3] = 16;

    // Gives the dialog a window of its own, without which the X server would have nothing to send
    // input to.
    dialog.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    dialog.setTopLeftPosition (40, 40);
    dialog.ShowDialog (info, caps);
    dialog.toFront (true);
    ASSERT_TRUE (DispatchUntil ([&] { return dialog.isShowing() && ! dialog.IsBusy(); }));

    // Terms typed into the search box and Return.
    auto* label = dialog.FindWidget ("labelSearchText");
    pointer.MoveTo (*label, label->getLocalBounds().getCentre());
    pointer.Press();
    pointer.Release();
    // Keys go to whichever component has the focus, so typing must wait until the editor has it.
    ASSERT_TRUE (DispatchUntil ([&] { return dialog.GetSearchEditor()->hasKeyboardFocus (false); }));
    pointer.Type ("crunch");
    // Return pressed before the last letter arrived would search for part of the word.
    ASSERT_TRUE (DispatchUntil ([&] { return dialog.GetSearchEditor()->getText() == "crunch"; }));
    pointer.TapKey (XK_Return);
    // The search for the typed terms is the fourth request, hence index 3 below.
    ASSERT_TRUE (DispatchUntil ([&] { return server.RequestCount() == 4u && ! dialog.IsBusy(); }));
    EXPECT_EQ (server.Requests()[3].FormField ("terms"), "crunch");
    EXPECT_EQ (dialog.GetDetails()->GetLineText ("labelName"), "preset crunch 1");

    // The Cabs tab.
    auto* cabsTab = dialog.FindWidget ("labelTabOverlayCab");
    pointer.MoveTo (*cabsTab, cabsTab->getLocalBounds().getCentre());
    pointer.Press();
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&] { return dialog.GetCurrentTab() == 1; }));
    EXPECT_TRUE (dialog.GetTable (SHAREWELL_CABS)->isShowing());
    // For a cab this line holds the cab type, although the results name an author too.
    EXPECT_EQ (dialog.GetDetails()->GetLineText ("labelArtist"), "Type: 4x12");

    // The splitter dragged 80 pixels up: the table ends above it, the pane starts under it.
    auto& splitter = *dialog.GetSplitter();
    const int before = splitter.getY();
    pointer.MoveTo (splitter, splitter.getLocalBounds().getCentre());
    pointer.Press();
    pointer.MoveTo (splitter, splitter.getLocalBounds().getCentre().translated (0, -80), 16);
    pointer.Release();
    // Any move of more than 40 of the 80 pixels will do, but the pane must touch the splitter's
    // lower edge, which shows that the layout has followed the drag.
    ASSERT_TRUE (DispatchUntil ([&] { return splitter.getY() < before - 40 && dialog.GetDetails()->getY() == splitter.getBottom(); }));
    EXPECT_EQ (dialog.GetTable (SHAREWELL_CABS)->getBottom(), splitter.getY());
    lfrender::KeepForALook (dialog.createComponentSnapshot (dialog.getLocalBounds()), "sharewell-dialog.png");

    // The help.
    auto* help = dialog.FindWidget ("helpSearch");
    pointer.MoveTo (*help, help->getLocalBounds().getCentre());
    pointer.Press();
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&] { return OpenAlert() != nullptr && OpenAlert()->isShowing(); }));
    auto* alert = OpenAlert();
    EXPECT_EQ (alert->getName(), "Determining Your Setup");
    lfrender::KeepForALook (alert->createComponentSnapshot (alert->getLocalBounds()), "sharewell-help.png");
    // Ends the modal state from code; the window goes away later, so the next line waits until the
    // desktop no longer lists it.
    alert->exitModalState (0);
    ASSERT_TRUE (DispatchUntil ([&] { return OpenAlert() == nullptr; }));

    dialog.removeFromDesktop();
    dialog.setLookAndFeel (nullptr);
    Dialogs::Install (nullptr);
}
