// Opens the editor's main window on the emulated device, waits until the device offers
// its blocks, opens the menu bar's Block menu and its Insert sub-menu with the keyboard
// and grabs the screen (with an output path). Exits 0 only when the sub-menu came up and
// listed the amplifiers as a group of the device's blocks.
#include "app/Era3CommandTarget.h"
#include "app/MainAppWindow.h"
#include "app/RigwrightApplication.h"
#include "app/Vort3SingletonContainer.h"
#include "app/panels/ControlStripSlot.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/manager/Era3DeviceManager.h"
#include "model/settings/GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"
#include "skin/VexlLookAndFeel.h"
#include "widgets/SkinWidgetFactory.h"
#include "../support/ShowcaseLoop.h"

#include <iostream>

namespace
{
// Run starts the application's services on an emulated device with its settings in a temporary
// folder, opens the main window and waits for block 58 to become available. It then reads the
// Block menu from the menu bar's model, where DownPressesTo works out the key presses and
// ListsTheAmps checks the content, and replays those presses on the menu that really opens.
// ModalCount tells how many menu levels are up. The model's menu and the opened one must list the
// same items, or the presses land on the wrong row.
constexpr const char* kProgram = "menubar_showcase";

// An open popup menu and its open sub-menu are each modal components, so the count rises by one
// with every level. Callers compare it with a count taken beforehand and don't rely on its
// absolute value.
int ModalCount() { return juce::ModalComponentManager::getInstance()->getNumModalComponents(); }

/** How many Down presses reach the item: the keyboard passes over what cannot be chosen. */
int DownPressesTo (const juce::PopupMenu& menu, const juce::String& text)
{
    int presses = 0;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        // Separators, disabled items and section headers (ID 0, no sub-menu) get no press. An item
        // with ID 0 still counts when it opens a sub-menu that has entries. For a header,
        // "Bypass", a separator and "Insert", the answer for "Insert" is 2: the first press lands
        // on "Bypass", the second on "Insert".
        const bool reachable = item.isEnabled && ! item.isSeparator
                               && (item.itemID != 0 || (item.subMenu != nullptr && item.subMenu->getNumItems() > 0));
        if (reachable)
            ++presses;
        if (item.text == text)
            return presses;
    }
    // No item has this text; the caller sends keys only for a count above 0.
    return -1;
}

bool ListsTheAmps (const juce::PopupMenu& block)
{
    // This looks only at the menu data and opens nothing. A plain "Amp" item is not enough: it
    // must carry a sub-menu with at least two entries.
    for (juce::PopupMenu::MenuItemIterator it (block); it.next();)
        if (it.getItem().text == "Insert" && it.getItem().subMenu != nullptr)
            for (juce::PopupMenu::MenuItemIterator sub (*it.getItem().subMenu); sub.next();)
                if (sub.getItem().text == "Amp" && sub.getItem().subMenu != nullptr
                    && sub.getItem().subMenu->getNumItems() >= 2)
                    return true;
    return false;
}

int Run (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 3;

    // A name not yet in use keeps settings left by another run out of this one.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("menubar", {});
    home.createDirectory();
    int result = 0;
    {
        Vort3SingletonContainer::Options options;
        options.settingsFolders = GlobalConfiguration::Folders::UnderHome (home);
        options.makePortBackend = [] {
            // A firmware this editor supports, as the application's own emulated device has.
            auto emulated = std::make_unique<Vort3EmulatorPortBackend>();
            emulated->GetEmulator().WithState ([] (VORT3_EMULATOR_STATE& state) {
                state.firmwareMajor = 33;
                state.firmwareMinor = 4;
            });
            return emulated;
        };
        options.deviceManagerLocksDevice = false;
        // The services live inside this scope so that they are destroyed before the settings
        // folder is deleted.
        Vort3SingletonContainer services (std::move (options));

        VexlLookAndFeel look;
        auto archive = OpenBuiltInSkinArchive();
        if (archive == nullptr || ! RigwrightApplication::InitialiseServices (services, *archive, nullptr, false))
        {
            std::cerr << kProgram << ": the services did not start" << std::endl;
            return 5;
        }
        UseSkinLookAsDefault (look, services.m_skinManager);
        services.m_globalConfiguration->m_midiIn = services.m_globalConfiguration->m_midiOut = "Vortane III Emulator";

        juce::ApplicationCommandManager commands;
        {
            MainAppWindow window (services, &commands);
            auto* strip = dynamic_cast<ControlStripSlot*> (window.GetContent()->GetPanels().controlStrip.get());
            auto* dm = services.m_deviceManager;
            if (strip == nullptr || dm == nullptr
                || ! showcase::PumpUntil ([&] { return window.isShowing() && dm->IsBlockAvailable (58); }, 300, 30000))
            {
                // For the message only: counts the available blocks among IDs 37 to 209, and stays
                // 0 without a device manager. It shows whether the device offered nothing at all
                // or just not block 58.
                int available = 0;
                for (int id = 37; dm != nullptr && id < 210; ++id)
                    available += dm->IsBlockAvailable ((uint16_t) id) ? 1 : 0;
                std::cerr << kProgram << ": the window or the device did not come up (communicating "
                          << (int) window.GetTick().IsCommunicating() << ", blocks " << available << ")" << std::endl;
                // Sets the result and does not return, so that PrepareQuit and the clean-up below
                // still run.
                result = 6;
            }
            else
            {
                auto& bar = *strip->GetStrip().GetMenuBar();
                const auto block = bar.getModel()->getMenuForIndex (1, "Block");
                const int presses = DownPressesTo (block, "Insert");
                const bool amps = ListsTheAmps (block);
                // Taken before the menu opens. With 0 modal components before, the Block menu
                // makes it 1 and the Insert sub-menu 2, which is why the second wait asks for more
                // than before + 1.
                const int before = ModalCount();
                bar.showMenu (1);
                auto* menu = showcase::PumpUntil ([&] { return ModalCount() > before; }, 200)
                                 ? juce::Component::getCurrentlyModalComponent()
                                 : nullptr;
                if (menu != nullptr && presses > 0)
                {
                    // The keys go straight to the menu component, so the window needs no keyboard
                    // focus. Right opens the sub-menu of the highlighted item.
                    for (int i = 0; i < presses; ++i)
                        menu->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
                    menu->keyPressed (juce::KeyPress (juce::KeyPress::rightKey));
                }
                const bool subMenuUp = menu != nullptr && showcase::PumpUntil ([&] { return ModalCount() > before + 1; }, 400);
                // Only the first failure is reported, and the screen is grabbed only when the
                // sub-menu is up and lists the amplifiers. The comma keeps the message and its
                // exit code in one statement.
                if (! subMenuUp)
                    std::cerr << kProgram << ": the Insert sub-menu did not open" << std::endl, result = 7;
                else if (! amps)
                    std::cerr << kProgram << ": Insert does not list the amplifiers as a group" << std::endl, result = 8;
                else if (output.isNotEmpty() && ! showcase::GrabScreen (output, kProgram))
                    result = 4;
                // The menus are dismissed and the loop pumped while the window they belong to
                // still exists.
                juce::PopupMenu::dismissAllActiveMenus();
                showcase::Pump (100);
            }
            window.PrepareQuit();
        }
        // The window is already destroyed; the default is reset before the look it points to goes
        // out of scope.
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }
    home.deleteRecursively();
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
