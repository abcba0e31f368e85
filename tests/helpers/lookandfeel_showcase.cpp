// Shows the application look-and-feel on a real display: a window with the browser
// menu bar and a sorted table header, an open popup menu (coloured, ticked and
// disabled items, a sub-menu), an alert window and a tooltip, all drawn from the
// built-in skin. With an output path it grabs the screen into that PNG with
// ImageMagick's import and exits; without one it stays up until the window closes.
#include "app/JuceDialogs.h"
#include "skin/BuiltInSkin.h"
#include "skin/ColoredMenuItem.h"
#include "skin/RackholdMenuBarModel.h"
#include "skin/VexlLookAndFeel.h"
#include "skin/Vort3SkinManager.h"
#include "../support/ShowcaseLoop.h"

#include <functional>
#include <iostream>

namespace
{
struct ShowcaseContent : juce::Component
{
    ShowcaseContent()
    {
        addAndMakeVisible (menuBar);
        addAndMakeVisible (header);
        header.addColumn ("Preset", 1, 220);
        header.addColumn ("Slot", 2, 90);
        header.addColumn ("Modified", 3, 150);
        header.setSortColumnId (2, true);
        model.SetMode (1);
        setSize (760, 520);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff3a3a3a)); }
    void resized() override
    {
        menuBar.setBounds (0, 0, getWidth(), 24);
        header.setBounds (10, 34, 460, 24);
    }

    RackholdMenuBarModel model;
    juce::MenuBarComponent menuBar { &model };
    juce::TableHeaderComponent header;
};

using ShowcaseWindow = showcase::Window<ShowcaseContent>;

using showcase::Pump;
using showcase::PumpUntil;

int DesktopWindows() { return juce::Desktop::getInstance().getNumComponents(); }
int Run (const juce::String& output)
{

    Vort3SkinManager store;
    const auto archive = showcase::LoadBuiltInSkin (store, "lookandfeel_showcase");
    if (archive == nullptr)
        return 2;
    VexlLookAndFeel look;
    look.LoadSkinSections (&store);
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    if (! showcase::HasDisplay ("lookandfeel_showcase"))
    {
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        return 3;
    }

    int result = 0;
    {
        auto window = std::make_unique<ShowcaseWindow> ("Look-and-feel", juce::Colour (0xff3a3a3a));
        juce::StringArray missing;
        auto expectUp = [&missing] (bool up, const char* what) {
            if (! up)
                missing.add (what);
        };
        expectUp (PumpUntil ([&] { return window->isShowing() && window->getPeer() != nullptr; }, 100), "window");
        auto& desktop = juce::Desktop::getInstance();
        auto mouse = desktop.getMainMouseSource();

        // Alerts go through the dialog seam, as the application shows them.
        JuceDialogs dialogs;
        Dialogs::Install (&dialogs);
        const int beforeAlert = DesktopWindows();
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Incompatible Firmware Version",
                                    "The device's firmware is older than this editor supports.\n"
                                    "Please update the firmware before continuing.");
        expectUp (PumpUntil ([&] { return DesktopWindows() > beforeAlert; }, 150), "alert");

        ColoredMenuItem red ("Red", 0xffcc2222), green ("Green", 0xff2e7d32), blue ("Blue", 0xff1565c0);
        juce::PopupMenu colours;
        int colourId = 11;
        for (auto* item : { &red, &green, &blue })
        {
            item->SetFont (juce::Font(), 0xffffffff, 14.0f);
            // Titled: a screen reader names the item by it.
            colours.addCustomItem (colourId++, *item, 140, 22, true, nullptr, item->GetText());
        }

        juce::PopupMenu menu;
        menu.addSectionHeader ("Block");
        menu.addItem (1, "Bypass/Engage", true, true);
        menu.addItem (2, "Reset Current Channel");
        menu.addColouredItem (3, "Coloured text", juce::Colour (0xff00ccff));
        menu.addSubMenu ("Colour", colours);
        menu.addSeparator();
        menu.addItem (4, "Paste", false);
        menu.addItem (5, "Save a Copy...");
        auto* bar = &window->content.menuBar;
        const juce::Point<int> menuCorner { bar->getScreenX() + 20, bar->getScreenY() + 380 };
        // The pointer waits where the menu opens: left over the window behind, it made the
        // menu close again within moments in most runs.
        mouse.setScreenPosition (menuCorner.translated (10, 10).toFloat());
        Pump (50);
        const int beforeMenu = DesktopWindows();
        menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (bar).withTargetScreenArea (
            { menuCorner.x, menuCorner.y, 1, 1 }));
        expectUp (PumpUntil ([&] { return DesktopWindows() > beforeMenu; }, 100), "menu");

        // Rest the mouse on the "Colour" row so that the menu opens its sub-menu.
        juce::Point<float> onColourRow;
        if (auto* menuWindow = desktop.getComponent (desktop.getNumComponents() - 1))
            if (auto* colourRow = menuWindow->getChildComponent (4))
                onColourRow = colourRow->getScreenBounds().getCentre().toFloat();
        mouse.setScreenPosition (onColourRow);
        expectUp (PumpUntil ([&] { return DesktopWindows() > beforeMenu + 1; }, 300), "sub-menu");

        // A tip shown by hand goes at its timer's next look when the pointer is over no
        // component, as it is until a motion event has reached the menu (late under load):
        // the pointer is nudged until one has, and the tip shown again until it stays. Best
        // effort: on a heavily loaded machine the tip may still be missing from the picture.
        for (int i = 0; i < 500 && mouse.getComponentUnderMouse() == nullptr; ++i)
        {
            mouse.setScreenPosition (onColourRow.translated ((float) (i % 2), 0.0f));
            Pump (10);
        }
        juce::TooltipWindow tooltip (nullptr, 0);
        PumpUntil ([&] {
            if (! tooltip.isShowing())
                tooltip.displayTip ({ window->getScreenX() + 280, window->getScreenY() + 90 },
                                    "Pause communication with the device");
            Pump (200);
            return tooltip.isShowing();
        }, 200, 5000);
        if (! missing.isEmpty())
        {
            std::cerr << "lookandfeel_showcase: did not come up: " << missing.joinIntoString (", ") << std::endl;
            result = 5;
        }

        if (output.isEmpty())
        {
            juce::MessageManager::getInstance()->runDispatchLoop();
        }
        else
        {
            if (! showcase::GrabScreen (output, "lookandfeel_showcase"))
                result = 4;
        }
        juce::PopupMenu::dismissAllActiveMenus();
        tooltip.hideTip();
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        Pump (100);
        Dialogs::Install (nullptr);
    }
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
