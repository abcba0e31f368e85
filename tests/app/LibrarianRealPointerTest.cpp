#include "app/Era3CommandTarget.h"
#include "app/JuceDialogs.h"
#include "app/panels/RackholdInSlot.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/link/DeviceModelTables.h"
#include "device/emulator/Vort3EmulatorPresetAnswers.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/emulator/Vort3EmulatorPresetRecord.h"
#include "device/presets/Era3PresetContent.h"
#include "device/presets/Era3PresetFamilyInfo.h"
#include "device/manager/Era3DeviceManager.h"
#include "librarian/BrowserChooserDlg.h"
#include "librarian/BrowserFixtures.h"
#include "librarian/RackholdDialog.h"
#include "librarian/Vort3BrowserList.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/RectTextButton.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VexlScrollableListCtrl.h"

// Last: X11's macros would rename what the headers above declare.
#include "support/LibrarianAppRealPointer.h"

namespace
{
constexpr int kSlot = 8;

/** The running application on the emulated device with its demo presets, and the
    librarian as Tools > Manage Presets opens it. */
struct LibrarianRealPointer : LibrarianAppRealPointer
{
    LibrarianRealPointer() : LibrarianAppRealPointer ([] (VORT3_EMULATOR_STATE& s) { PlaceVort3EmulatorDemoPresets (s); }) {}

    juce::StringArray SlotNames()
    {
        juce::StringArray names;
        auto& list = *Librarian().GetSlotList();
        for (int i = 0; i < 512; ++i)
            if (const auto* item = list.GetItemAt (i))
                names.add (item->name);
        return names;
    }

    int MarkedSlots()
    {
        const auto& states = Librarian().GetCurrentPage().cellStates;
        return (int) std::count_if (states.begin(), states.end(), [] (uint8_t s) { return s != 0; });
    }

    juce::TextEditor* RenameBox()
    {
        auto* cell = Librarian().GetSlotList()->GetCell (kSlot);
        return cell != nullptr ? cell->GetEditor().getCurrentTextEditor() : nullptr;
    }

    /** Manage Presets as the Tools menu runs it, once every preset name is read; true once
        the slot list shows the 512 slots. */
    bool OpenManagePresets()
    {
        if (! Until ([&] {
                juce::StringArray names;
                services->m_deviceManager->GetPresetNames (names, true);
                return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle() && names.size() == 512;
            }))
            return false;
        // Tools > Manage > Manage Presets: the command it runs (the framework's submenus
        // take no item for a screen reader's press).
        if (! services->m_commandTarget->InvokeCommand (1302))
            return ADD_FAILURE() << "Manage Presets refused", false;
        auto& librarian = Librarian();
        auto& list = *librarian.GetSlotList();
        if (! Until ([&] { return librarian.isShowing() && list.GetNonEmptyCount() == 512 && list.GetCell (kSlot) != nullptr; }))
            return ADD_FAILURE() << "librarian " << (int) librarian.isShowing() << " cells " << list.GetNonEmptyCount(), false;
        return true;
    }

    bool BoxHasTheKeyboard()
    {
        auto* box = RenameBox();
        return box != nullptr && box->hasKeyboardFocus (false);
    }
};
} // namespace

// Issue 114: with the rename box open, Ctrl+A and Backspace went to the slot list, which
// selected all 512 slots and emptied them, marked for SAVE; Escape then offered to close.
TEST_F (LibrarianRealPointer, RenameBoxTakesEveryKeyAndRefusesAnEmptyName)
{
    ASSERT_TRUE (OpenManagePresets());
    auto& librarian = Librarian();
    auto& list = *librarian.GetSlotList();
    const auto before = SlotNames();
    ASSERT_EQ (before.size(), 512);
    const auto oldName = before[kSlot];
    ASSERT_TRUE (oldName.isNotEmpty());

    // Right-click slot 008, then Rename: the box has the keyboard at once, the name selected.
    auto& cell = *list.GetCell (kSlot);
    // The slot menu runs its own modal loop: the item is taken from inside it, as a screen
    // reader would, while the framework's menu shows as it does for a person.
    PopupMenuSeam::ScopedPresenter realMenu ([] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
        openmenus::TakeWhenShown ("Rename", 50);
        auto shown = menu;
        return shown.showMenu (options);
    });
    pointer.MoveTo (cell, cell.getLocalBounds().getCentre());
    WaitOutDoubleClick();
    pointer.RightClick();
    ASSERT_TRUE (Until ([&] { return BoxHasTheKeyboard(); }, 10000)) << "the rename box never took the keyboard";
    EXPECT_EQ (RenameBox()->getText(), oldName);
    Keep ("librarian_rename_open.png");

    // Ctrl+A and Backspace edit the name; no slot is selected, cleared or marked.
    pointer.TapKey (XK_a, true);
    pointer.TapKey (XK_BackSpace);
    ASSERT_TRUE (Until ([&] { return RenameBox() != nullptr && RenameBox()->getText().isEmpty(); }, 10000));
    EXPECT_EQ (list.GetSelectedCount(), 1);
    EXPECT_EQ (MarkedSlots(), 0);
    EXPECT_EQ (SlotNames(), before);

    // Return on the empty box: refused, the slot keeps its name and the box opens on it again.
    const auto shownBefore = dialogs.GetShown().size();
    pointer.TapKey (XK_Return);
    ASSERT_TRUE (Until ([&] { return dialogs.GetShown().size() > shownBefore; }, 10000));
    EXPECT_EQ (dialogs.GetShown().back().text, "A name cannot be empty.\nPlease enter a name.");
    ASSERT_TRUE (Until ([&] { return BoxHasTheKeyboard(); }, 10000));
    EXPECT_EQ (RenameBox()->getText(), oldName);
    EXPECT_EQ (MarkedSlots(), 0);
    EXPECT_EQ (SlotNames(), before);

    // Escape drops the edit and leaves the librarian open, asking nothing.
    const auto shownBeforeEscape = dialogs.GetShown().size();
    pointer.TapKey (XK_Escape);
    ASSERT_TRUE (Until ([&] { return RenameBox() == nullptr; }, 10000));
    EXPECT_TRUE (librarian.isShowing());
    EXPECT_EQ (dialogs.GetShown().size(), shownBeforeEscape);
    EXPECT_EQ (SlotNames(), before);

    // F2 opens the box again; a typed name is the one slot's, marked for SAVE.
    pointer.TapKey (XK_F2);
    ASSERT_TRUE (Until ([&] { return BoxHasTheKeyboard(); }, 10000));
    pointer.TapKey (XK_a, true);
    pointer.Type ("Night Lead");
    pointer.TapKey (XK_Return);
    ASSERT_TRUE (Until ([&] { return RenameBox() == nullptr && MarkedSlots() == 1; }, 10000));
    auto after = SlotNames();
    EXPECT_EQ (after[kSlot], "Night Lead");
    EXPECT_EQ (librarian.GetCurrentPage().cellStates[kSlot], 1);
    after.set (kSlot, oldName);
    EXPECT_EQ (after, before);
    Keep ("librarian_rename_done.png");
}

// Issue 114: the folder-scan dialog was never made, so Open Folder did nothing and the
// browser pane stayed empty.
TEST_F (LibrarianRealPointer, OpenFolderScansTheChosenFolderIntoTheBrowserPane)
{
    TempFolder folder;
    for (const auto* name : { "Warm Clean", "Edge Lead", "Big Rhythm" })
        browserfix::Write (folder.Get().getChildFile (juce::String (name) + ".syx"), browserfix::Preset (name));
    ASSERT_TRUE (OpenManagePresets());
    auto& librarian = Librarian();
    auto* browser = librarian.GetBrowser();
    ASSERT_NE (browser, nullptr);
    ASSERT_EQ (browser->GetEntryCount (false), 0);
    auto* menuButton = librarian.GetBrowserMenuButton();
    ASSERT_NE (menuButton, nullptr);
    {
        // The Browser menu runs its own modal loop: its item is taken from inside it.
        PopupMenuSeam::ScopedPresenter realMenu ([] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            openmenus::TakeWhenShown ("Open Folder...", 50);
            auto shown = menu;
            return shown.showMenu (options);
        });
        Click (*menuButton);
        ASSERT_TRUE (Until ([&] { return openmenus::Find (*window, [] (juce::Component& c) {
                                             auto* d = dynamic_cast<BrowserChooserDlg*> (&c);
                                             return d != nullptr && d->isShowing();
                                         }) != nullptr; }, 10000));
    }

    // The scan dialog over the librarian; Browse asks for the folder, Close keeps what it found.
    auto* chooser = dynamic_cast<BrowserChooserDlg*> (openmenus::Find (*window, [] (juce::Component& c) {
        return dynamic_cast<BrowserChooserDlg*> (&c) != nullptr;
    }));
    ASSERT_NE (chooser, nullptr);
    ASSERT_TRUE (Until ([&] { return chooser->isShowing(); }));
    Keep ("librarian_folder_scan_open.png");
    dialogs.ChooseNext (folder.Get());
    Click (*chooser->GetBrowseButton());
    ASSERT_TRUE (Until ([&] { return ! chooser->IsScanning() && chooser->GetCloseButton()->isEnabled() && chooser->GetEntries().size() == 3; }));
    Keep ("librarian_folder_scan_done.png");
    Click (*chooser->GetCloseButton());
    ASSERT_TRUE (Until ([&] { return ! chooser->isShowing() && browser->GetEntryCount (false) == 3; }));
    EXPECT_TRUE (librarian.GetSlotList()->isEnabled());
    juce::StringArray names;
    for (const auto& entry : *browser->GetCurrentList())
        names.add (entry->name.trim());
    names.sort (true);
    EXPECT_EQ (names, juce::StringArray ({ "Big Rhythm", "Edge Lead", "Warm Clean" }));
    Keep ("librarian_folder_scan_taken.png");
}

namespace
{
/** The pixels of an item that differ from the colour at its left end, which no text
    reaches: its ink. The outermost pixels, outside a highlight's fill, are left out. */
int InkPixels (const juce::Image& image)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    const auto background = pixels.getPixelColour (2, image.getHeight() / 2);
    int ink = 0;
    for (int y = 1; y < image.getHeight() - 1; ++y)
        for (int x = 1; x < image.getWidth() - 1; ++x)
        {
            const auto c = pixels.getPixelColour (x, y);
            const int d = std::abs (c.getRed() - background.getRed()) + std::abs (c.getGreen() - background.getGreen())
                          + std::abs (c.getBlue() - background.getBlue());
            ink += d > 96 ? 1 : 0;
        }
    return ink;
}

/** For each item of the open menu with a shortcut: its ink as the menu shows it, and as
    it shows with room to spare (the item made 200 px wider). Equal when nothing is cut. */
struct ItemInk
{
    juce::String title;
    int shown = 0, roomy = 0;
};

std::vector<ItemInk> InkOfOpenMenu (const juce::StringArray& titles)
{
    std::vector<ItemInk> out;
    auto* menu = juce::Component::getCurrentlyModalComponent();
    if (menu == nullptr)
        return out;
    for (auto* item : menu->getChildren())
        if (auto* handler = item->getAccessibilityHandler(); handler != nullptr && titles.contains (handler->getTitle()))
        {
            const auto bounds = item->getBounds();
            ItemInk ink { handler->getTitle() };
            ink.shown = InkPixels (item->createComponentSnapshot (item->getLocalBounds()));
            item->setSize (bounds.getWidth() + 200, bounds.getHeight());
            ink.roomy = InkPixels (item->createComponentSnapshot (item->getLocalBounds()));
            item->setBounds (bounds);
            out.push_back (ink);
        }
    return out;
}
} // namespace

// Issue 114: the slot menu's shortcut texts ("ctrl + I") show whole, as they would with room to spare.
TEST_F (LibrarianRealPointer, TheSlotMenuShowsEveryShortcutWhole)
{
    ASSERT_TRUE (OpenManagePresets());
    auto& cell = *Librarian().GetSlotList()->GetCell (kSlot);
    const juce::StringArray titles { "Cut", "Copy", "Paste", "Import...", "Export...", "Select All", "Revert Selected to Saved" };
    std::vector<ItemInk> inks;
    bool inspected = false;
    // Looks at the menu from inside its modal loop once it shows, then closes it.
    std::function<void (int)> inspect = [&] (int tries) {
        juce::Timer::callAfterDelay (100, [&, tries] {
            if (openmenus::FindItem ("Import...") == nullptr && tries > 0)
                return inspect (tries - 1);
            if (auto* open = juce::Component::getCurrentlyModalComponent())
                lfrender::KeepForALook (open->createComponentSnapshot (open->getLocalBounds()), "librarian_slot_menu.png");
            inks = InkOfOpenMenu (titles);
            inspected = true;
            juce::PopupMenu::dismissAllActiveMenus();
        });
    };
    {
        PopupMenuSeam::ScopedPresenter realMenu ([&] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            inspect (50);
            auto shown = menu;
            return shown.showMenu (options);
        });
        pointer.MoveTo (cell, cell.getLocalBounds().getCentre());
        WaitOutDoubleClick();
        pointer.RightClick();
        ASSERT_TRUE (Until ([&] { return inspected && ! openmenus::IsMenuOpen(); }, 10000)) << "the slot menu never showed";
    }
    ASSERT_EQ (inks.size(), (size_t) titles.size());
    for (const auto& ink : inks)
    {
        EXPECT_GT (ink.roomy, 0) << ink.title;
        EXPECT_EQ (ink.shown, ink.roomy) << ink.title << ": its shortcut is cut";
    }
}

namespace
{
juce::FileChooserDialogBox* OpenChooser()
{
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* box = dynamic_cast<juce::FileChooserDialogBox*> (juce::Desktop::getInstance().getComponent (i)))
            return box;
    return nullptr;
}

juce::TextEditor* FirstEditorIn (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* editor = dynamic_cast<juce::TextEditor*> (child); editor != nullptr && editor->isShowing())
            return editor;
        if (auto* found = FirstEditorIn (*child))
            return found;
    }
    return nullptr;
}

/** The framework's own chooser for the length of a walk, as the running editor has it
    where no desktop chooser is installed. */
struct RealChoosers
{
    explicit RealChoosers (Dialogs& scripted) : m_scripted (scripted) { Dialogs::Install (&m_real); }
    ~RealChoosers() { Dialogs::Install (&m_scripted); }
    Dialogs& m_scripted;
    JuceDialogs m_real { false };
};
} // namespace

// A path typed into the import chooser's name box, then Return, imports that file into the
// slot: the box takes the keys on its first click and Return opens what it names.
TEST_F (LibrarianRealPointer, APathTypedIntoTheImportChooserImportsThatFile)
{
    TempFolder folder;
    const auto file = folder.Get().getChildFile ("Typed Import.syx");
    browserfix::Write (file, browserfix::Preset ("Typed Import"));
    ASSERT_TRUE (OpenManagePresets());
    auto& list = *Librarian().GetSlotList();
    const auto before = SlotNames();
    RealChoosers choosers (dialogs);

    auto& cell = *list.GetCell (kSlot);
    {
        PopupMenuSeam::ScopedPresenter realMenu ([] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            openmenus::TakeWhenShown ("Import...", 50);
            auto shown = menu;
            return shown.showMenu (options);
        });
        pointer.MoveTo (cell, cell.getLocalBounds().getCentre());
        WaitOutDoubleClick();
        pointer.RightClick();
        ASSERT_TRUE (Until ([&] { return OpenChooser() != nullptr && OpenChooser()->isShowing(); }, 10000))
            << "the import chooser never opened";
    }
    auto* chooser = OpenChooser();
    auto* nameBox = FirstEditorIn (*chooser);
    ASSERT_NE (nameBox, nullptr);
    lfrender::KeepForALook (chooser->createComponentSnapshot (chooser->getLocalBounds()), "librarian_import_chooser.png");

    // One click, on a chooser that does not have the keyboard yet.
    pointer.Click (*nameBox);
    ASSERT_TRUE (Until ([&] { return nameBox->hasKeyboardFocus (false); }, 10000))
        << "the name box never took the keyboard; it went to "
        << (juce::Component::getCurrentlyFocusedComponent() != nullptr ? juce::Component::getCurrentlyFocusedComponent()->getName() : juce::String ("nothing"));
    pointer.TapKey (XK_a, true);
    pointer.Type (file.getFullPathName());
    ASSERT_TRUE (Until ([&] { return OpenChooser() == nullptr || nameBox->getText() == file.getFullPathName(); }, 10000))
        << nameBox->getText();
    pointer.TapKey (XK_Return);
    ASSERT_TRUE (Until ([&] { return OpenChooser() == nullptr; }, 10000)) << "Return on a typed path left the chooser open";
    ASSERT_TRUE (Until ([&] { return SlotNames()[kSlot] == "Typed Import"; }, 10000)) << SlotNames()[kSlot];
    EXPECT_EQ (MarkedSlots(), 1);
    auto after = SlotNames();
    after.set (kSlot, before[kSlot]);
    EXPECT_EQ (after, before);
    Keep ("librarian_import_typed.png");
}

// Issue 138: the NAM tab's type column showed runs of raw characters for slots 011-019:
// the emulated unit's slots held counting bytes where their texts belong.
TEST_F (LibrarianRealPointer, TheNamTabsTypeColumnShowsWordsOrNothing)
{
    ASSERT_TRUE (OpenManagePresets());
    auto& librarian = Librarian();
    auto* namTab = librarian.GetTabButton (3);
    ASSERT_NE (namTab, nullptr);
    ASSERT_TRUE (Until ([&] { return namTab->isShowing(); })) << "the unit holds no NAM models";
    ClickOnce (*namTab);
    auto& list = *librarian.GetSlotList();
    constexpr int kSlots = 24;
    ASSERT_TRUE (Until ([&] { return librarian.GetCurrentTab() == 3 && list.GetItemAt (kSlots - 1) != nullptr && list.GetCell (kSlots - 1) != nullptr; }));
    Keep ("librarian_nam_tab.png");
    for (int slot = 0; slot < kSlots; ++slot)
    {
        const auto* item = list.GetItemAt (slot);
        ASSERT_NE (item, nullptr) << slot;
        const auto type = item->subItems.empty() ? juce::String() : item->subItems[0].text;
        EXPECT_TRUE (type.containsOnly ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_- "))
            << "slot " << slot + 1 << " '" << item->name << "' shows '" << type << "'";
    }
}

namespace
{
/** A preset dump of model 17 named "Mini Rig": Amp 1, Reverb 1 and Chorus 1 in a row, each
    record's values counting up from its own start. */
juce::MemoryBlock MiniRigDump()
{
    ERA3_PRESET_CONTENT content;
    EXPECT_TRUE (ReadEra3PresetContent (17, GenerateVort3EmulatorBlankPreset (17, "Mini Rig"), content));
    const struct { int id, cell, params; uint16_t start; } blocks[] = { { 58, 0, 142, 1000 }, { 66, 4, 71, 3000 }, { 78, 8, 32, 5000 } };
    for (const auto& b : blocks)
    {
        content.cells[(size_t) b.cell] = (uint32_t) b.id | (b.cell < 8 ? 1u << 16 : 0u);
        ERA3_PRESET_RECORD record;
        record.id = b.id;
        record.params = b.params;
        record.channels = 4;
        for (int i = 0; i < 4 * b.params; ++i)
            record.values.push_back (uint16_t (b.start + i));
        content.records.push_back (record);
    }
    juce::MemoryBlock packed, dump;
    EXPECT_TRUE (WriteEra3PresetContent (17, content, packed));
    EXPECT_TRUE (EncodeVort3EmulatorPresetDump (packed, 17, 0, 3, dump));
    return dump;
}

/** The framework's own dialogs for the length of a walk, each question's text heard on its
    way to the window that shows it (the framework's alert keeps its text to itself). */
struct HeardRealDialogs final : Dialogs
{
    explicit HeardRealDialogs (Dialogs& scripted) : m_scripted (scripted) { Dialogs::Install (this); }
    ~HeardRealDialogs() override { Dialogs::Install (&m_scripted); }

    void ShowMessage (Icon i, const juce::String& t, const juce::String& x, std::function<void()> c) override
    {
        m_real.ShowMessage (i, t, x, std::move (c));
    }
    void ShowMessageWithButton (Icon i, const juce::String& t, const juce::String& x, const juce::String& b,
                                std::function<void()> c) override
    {
        m_real.ShowMessageWithButton (i, t, x, b, std::move (c));
    }
    void AskYesNo (Icon i, const juce::String& t, const juce::String& x, const juce::String& y, const juce::String& n,
                   std::function<void (bool)> c) override
    {
        questions.add (x);
        m_real.AskYesNo (i, t, x, y, n, std::move (c));
    }
    void AskWithToggle (Icon i, const juce::String& t, const juce::String& x, const juce::String& g, const juce::String& y,
                        const juce::String& n, std::function<void (bool, bool)> c) override
    {
        questions.add (x);
        m_real.AskWithToggle (i, t, x, g, y, n, std::move (c));
    }
    void AskThreeWay (Icon i, const juce::String& t, const juce::String& x, const juce::StringArray& b,
                      std::function<void (int)> c) override
    {
        questions.add (x);
        m_real.AskThreeWay (i, t, x, b, std::move (c));
    }
    void ChooseFile (bool s, const juce::String& t, const juce::File& f, const juce::String& p,
                     std::function<void (juce::File)> c) override
    {
        m_real.ChooseFile (s, t, f, p, std::move (c));
    }
    void ChooseFolder (const juce::String& t, const juce::File& f, std::function<void (juce::File)> c) override
    {
        m_real.ChooseFolder (t, f, std::move (c));
    }

    juce::StringArray questions;
    Dialogs& m_scripted;
    JuceDialogs m_real { false };
};

juce::AlertWindow* OpenAlert()
{
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Desktop::getInstance().getComponent (i)); alert != nullptr && alert->isShowing())
            return alert;
    return nullptr;
}

juce::Button* ButtonIn (juce::Component& parent, const juce::String& text)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* b = dynamic_cast<juce::TextButton*> (child); b != nullptr && b->getButtonText() == text && b->isShowing())
            return b;
        if (auto* found = ButtonIn (*child, text))
            return found;
    }
    return nullptr;
}
} // namespace

// Issue 156: a model-17 preset imported into a slot kept every index of its Amp and Reverb,
// so their values reached other parameters of the unit's blocks, with no word.
TEST_F (LibrarianRealPointer, AnotherModelsPresetNamesTheBlocksItCannotCarryAndSavesThemWithoutGuessedValues)
{
    TempFolder folder;
    const auto file = folder.Get().getChildFile ("Mini Rig.syx");
    ASSERT_TRUE (file.replaceWithData (MiniRigDump().getData(), MiniRigDump().getSize()));
    ASSERT_TRUE (OpenManagePresets());
    auto& librarian = Librarian();
    auto& list = *librarian.GetSlotList();
    const auto before = SlotNames();
    HeardRealDialogs real (dialogs);

    // Import... of the slot menu, the path typed into the chooser; the question names the blocks.
    const auto importIntoSlot = [&] {
        auto& cell = *list.GetCell (kSlot);
        {
            PopupMenuSeam::ScopedPresenter realMenu ([] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
                openmenus::TakeWhenShown ("Import...", 50);
                auto shown = menu;
                return shown.showMenu (options);
            });
            pointer.MoveTo (cell, cell.getLocalBounds().getCentre());
            WaitOutDoubleClick();
            pointer.RightClick();
            ASSERT_TRUE (Until ([&] { return OpenChooser() != nullptr && OpenChooser()->isShowing(); }, 10000));
        }
        auto* nameBox = FirstEditorIn (*OpenChooser());
        ASSERT_NE (nameBox, nullptr);
        pointer.Click (*nameBox);
        ASSERT_TRUE (Until ([&] { return nameBox->hasKeyboardFocus (false); }, 10000));
        pointer.TapKey (XK_a, true);
        pointer.Type (file.getFullPathName());
        ASSERT_TRUE (Until ([&] { return nameBox->getText() == file.getFullPathName(); }, 10000));
        pointer.TapKey (XK_Return);
        ASSERT_TRUE (Until ([&] { return OpenChooser() == nullptr && OpenAlert() != nullptr; }, 10000)) << "no question";
    };

    importIntoSlot();
    auto* question = OpenAlert();
    ASSERT_EQ (real.questions.size(), 1);
    const auto text = real.questions[0];
    EXPECT_TRUE (text.contains ("\"Mini Rig\" (" + GetDeviceModelName (17) + "): " + Era3PresetFamilyInfo::Get().GetBlockName (2)
                               + ", 32 Modifiers, Amp 1, Reverb 1\n"))
        << text;
    EXPECT_FALSE (text.contains ("Chorus")) << text;
    lfrender::KeepForALook (question->createComponentSnapshot (question->getLocalBounds()), "librarian_carry_question.png");
    // Cancel: the slot is as it was, nothing marked.
    auto* cancel = ButtonIn (*question, "Cancel");
    ASSERT_NE (cancel, nullptr);
    ClickOnce (*cancel);
    ASSERT_TRUE (Until ([&] { return OpenAlert() == nullptr; }, 10000));
    EXPECT_EQ (SlotNames(), before);
    EXPECT_EQ (MarkedSlots(), 0);

    // Again, and Import: the slot takes the preset, then SAVE writes it to the unit.
    importIntoSlot();
    auto* import = ButtonIn (*OpenAlert(), "Import");
    ASSERT_NE (import, nullptr);
    ClickOnce (*import);
    ASSERT_TRUE (Until ([&] { return SlotNames()[kSlot] == "Mini Rig" && MarkedSlots() == 1; }, 10000)) << SlotNames()[kSlot];
    Keep ("librarian_carry_imported.png");
    ClickOnce (*librarian.GetSaveButton());
    ASSERT_TRUE (Until ([&] { return OpenAlert() != nullptr; }, 10000)) << "no save question";
    auto* ok = ButtonIn (*OpenAlert(), "OK");
    ASSERT_NE (ok, nullptr);
    ClickOnce (*ok);

    // The unit stores it: Amp 1 and Reverb 1 hold no value (the unit's defaults), Chorus 1 every one.
    int number = -1;
    ASSERT_TRUE (Until ([&] {
        const auto state = emulator->GetState();
        for (int n = 0; n < 512 && number < 0; ++n)
            if (GetVort3EmulatorStoredPresetName (state, n).trim() == "Mini Rig")
                number = n;
        // The slot then shows its saved mark in place of the pending one.
        return number >= 0 && librarian.GetCurrentPage().cellStates[kSlot] != 1 && services->m_commandTarget->IsDeviceIdle();
    }, 60000)) << "the unit never stored the preset; marked " << MarkedSlots() << ", number " << number << ", asked:\n"
               << real.questions.joinIntoString ("\n--\n") << (Keep ("librarian_carry_unsaved.png"), "");
    juce::MemoryBlock words;
    ERA3_PRESET_CONTENT stored;
    ASSERT_TRUE (GetVort3EmulatorPreset (emulator->GetState(), number, words));
    ASSERT_TRUE (ReadEra3PresetContent (16, words, stored));
    int seen = 0;
    for (const auto& r : stored.records)
    {
        if (r.id == 58 || r.id == 66)
        {
            ++seen;
            EXPECT_EQ (r.params, 0) << r.id;
        }
        if (r.id == 78)
        {
            ++seen;
            ASSERT_EQ (r.params, 32);
            for (int i = 0; i < 4 * 32; ++i)
                EXPECT_EQ (r.values[(size_t) i], 5000 + i) << i;
        }
    }
    EXPECT_EQ (seen, 3);
    Keep ("librarian_carry_saved.png");
}
