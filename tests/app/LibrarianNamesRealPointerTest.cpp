#include "app/Era3CommandTarget.h"
#include "app/panels/RackholdInSlot.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/manager/Era3DeviceManager.h"
#include "librarian/RackholdDialog.h"
#include "librarian/flows/RackholdSlotPlans.h"
#include "support/TempFolder.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "widgets/VortaneReadout.h"

// Last: X11's macros would rename what the headers above declare.
#include "support/LibrarianAppRealPointer.h"

namespace
{
const juce::String kCreme = juce::CharPointer_UTF8 ("Cr\xc3\xa8me");
const juce::String kBoehm = juce::CharPointer_UTF8 ("B\xc3\xb6hm 2x12 \xc2\xa7" "7");

/** The running application on the emulated device's own names (accented ones among them),
    and the librarian as the Tools menu opens it. */
struct LibrarianNamesRealPointer : LibrarianAppRealPointer
{
    juce::StringArray SlotNames()
    {
        juce::StringArray names;
        auto& list = *Librarian().GetSlotList();
        for (int i = 0; i < juce::jmax (list.GetCellCount(), list.GetNonEmptyCount()); ++i)
            if (const auto* item = list.GetItemAt (i))
                names.add (item->name);
        return names;
    }

    /** Tools > Manage > `command` (its submenu takes no item for a screen reader's press,
        so the command it runs), once every preset name is read; true once the list is filled. */
    bool OpenManage (int command, int cells)
    {
        if (! Until ([&] {
                juce::StringArray names;
                services->m_deviceManager->GetPresetNames (names, true);
                return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle() && names.size() == 512;
            }))
            return false;
        if (! services->m_commandTarget->InvokeCommand (command))
            return ADD_FAILURE() << "command " << command << " refused", false;
        auto& librarian = Librarian();
        auto& list = *librarian.GetSlotList();
        if (! Until ([&] { return librarian.isShowing() && list.GetNonEmptyCount() >= cells && DeviceIdle(); }, 60000))
            return ADD_FAILURE() << "librarian " << (int) librarian.isShowing() << " cells " << list.GetNonEmptyCount(), false;
        return true;
    }

    void Keep (const char* name) { EditorAppRealPointer::Keep (juce::String ("librarian_names_") + name + ".png"); }
};

/** A preset export of the unit's model with two bytes inside a data message changed: still
    seven-bit, so still well-formed SysEx, but its sums no longer agree. */
juce::MemoryBlock DamagedPresetExport (uint8_t model)
{
    auto words = GenerateVort3EmulatorPreset (model, 4);
    juce::MemoryBlock dump;
    EncodeVort3EmulatorPresetDump (words, model, 0, 4, dump);
    auto* bytes = static_cast<uint8_t*> (dump.getData());
    // Past the header message, inside the first data message.
    size_t at = 1;
    while (at < dump.getSize() && bytes[at] != 0xF0)
        ++at;
    at += 20;
    EXPECT_LT (at + 1, dump.getSize());
    bytes[at] = (uint8_t) ((bytes[at] + 1) & 0x7F);
    bytes[at + 1] = (uint8_t) ((bytes[at + 1] + 3) & 0x7F);
    return dump;
}
} // namespace

// The search box took the name fields' rule: "Crème" became "Crme" and matched nothing
// beside "003 Crème Brûlée 3".
TEST_F (LibrarianNamesRealPointer, TheSearchTakesAPastedAccentAndMatchesTheNamesAsShown)
{
    ASSERT_TRUE (OpenManage (1302, 512));
    ASSERT_TRUE (Until ([&] { return SlotNames().contains (kVort3EmulatorEmptySlotName) && SlotNames()[3].contains (kCreme); }))
        << SlotNames()[3];
    int expected = 0;
    for (const auto& name : SlotNames())
        expected += name.contains (kCreme) ? 1 : 0;
    ASSERT_GT (expected, 1);

    auto* field = Librarian().GetSearchField();
    ASSERT_NE (field, nullptr);
    ClickOnce (*field);
    ASSERT_TRUE (Until ([&] { return field->GetEditorLabel().getCurrentTextEditor() != nullptr && field->GetEditorLabel().getCurrentTextEditor()->hasKeyboardFocus (false); }, 10000))
        << "the search box takes the keyboard";
    juce::SystemClipboard::copyTextToClipboard (kCreme);
    pointer.TapKey (XK_v, true);
    ASSERT_TRUE (Until ([&] { return field->GetEditorLabel().getCurrentTextEditor() != nullptr && field->GetEditorLabel().getCurrentTextEditor()->getText().isNotEmpty(); }, 10000));
    EXPECT_EQ (field->GetEditorLabel().getCurrentTextEditor()->getText(), kCreme);
    pointer.TapKey (XK_Return);

    auto* status = Librarian().GetSearchStatusLabel();
    ASSERT_NE (status, nullptr);
    EXPECT_TRUE (Until ([&] { return status->getText() == RackholdMatchCountText (true, expected); }, 10000))
        << "'" << status->getText() << "', wanted " << expected;
    EXPECT_EQ (field->GetText(), kCreme);
    ASSERT_FALSE (Librarian().GetSearchMatches().isEmpty());
    EXPECT_EQ (Librarian().GetSearchMatches()[0], 3);
    Keep ("search");
}

// Cab names turned every byte from 0x80 up into a blank: "Böhm 2x12 §7" showed as "B hm 2x12  7".
TEST_F (LibrarianNamesRealPointer, ManageCabsShowsTheUnitsCabNamesAsLatin1)
{
    ASSERT_TRUE (OpenManage (1303, 1024));
    const auto accented = [&] {
        for (const auto& name : SlotNames())
            if (name.startsWith (kBoehm))
                return true;
        return false;
    };
    EXPECT_TRUE (Until (accented, 60000)) << SlotNames()[6];
    for (const auto& name : SlotNames())
        EXPECT_FALSE (name.startsWith ("B hm")) << name;
    Keep ("cabs");
}

// A preset export with two bytes changed was taken into an empty slot without a word.
TEST_F (LibrarianNamesRealPointer, ADamagedPresetDroppedOnAnEmptySlotIsRefused)
{
    ASSERT_TRUE (OpenManage (1302, 512));
    ASSERT_TRUE (Until ([&] { return SlotNames().contains (kVort3EmulatorEmptySlotName); }));
    const int empty = SlotNames().indexOf (kVort3EmulatorEmptySlotName);
    TempFolder folder;
    const auto file = folder / "Damaged.syx";
    const auto dump = DamagedPresetExport (emulator->GetState().model);
    ASSERT_TRUE (file.replaceWithData (dump.getData(), dump.getSize()));

    auto& list = *Librarian().GetSlotList();
    ScrollableListCell* cell = nullptr;
    ASSERT_TRUE (Until ([&] {
        if ((cell = list.GetCell (empty)) != nullptr && ! cell->isShowing())
            list.ScrollToCell (cell);
        return cell != nullptr && cell->isShowing();
    }));
    // The file manager's drop reaches the cell under the pointer, as the window's drop does.
    pointer.MoveTo (*cell, cell->getLocalBounds().getCentre());
    auto* target = dynamic_cast<juce::FileDragAndDropTarget*> (cell);
    ASSERT_NE (target, nullptr);
    const auto before = dialogs.GetShown().size();
    ASSERT_TRUE (target->isInterestedInFileDrag ({ file.getFullPathName() }));
    target->filesDropped ({ file.getFullPathName() }, 4, 4);
    ASSERT_TRUE (Until ([&] { return dialogs.GetShown().size() > before; }, 10000)) << "the drop says nothing";
    // Issue 157: it was told "The selected file format is not supported.".
    EXPECT_EQ (dialogs.GetShown().back().text,
               "Unable to import file.\nThe selected preset file is damaged: its data does not match its checksum.");
    EXPECT_EQ (SlotNames()[empty], kVort3EmulatorEmptySlotName);
    int flags = 0;
    Librarian().GetCurrentPage().slots.GetSlotFlags (empty, flags);
    EXPECT_EQ (flags, 0) << "the slot is not marked for SAVE";
    Keep ("damaged_drop");
}
