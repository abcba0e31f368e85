#include "app/Era3CommandTarget.h"
#include "app/MainAppWindow.h"
#include "app/panels/BundleExportInSlot.h"
#include "app/panels/BundleImportInSlot.h"
#include "app/panels/PickerInSlot.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCabAnswers.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/emulator/Vort3EmulatorPresetAnswers.h"
#include "device/emulator/Vort3EmulatorPresetRecord.h"
#include "device/emulator/Vort3EmulatorPresetValues.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "content/CabData.h"
#include "device/family/BlockIds.h"
#include "device/manager/Era3DeviceManager.h"
#include "device/presets/BUNDLE_MAP.h"
#include "device/presets/Era3PresetContent.h"
#include "device/presets/PresetTranslatorEra3.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

// Preset files and bundles chosen from the main window's Preset menu land on the device
// as they were exported, and the window shows them.
namespace
{
constexpr int kSource = 4, kTarget = 26, kOther = 1;
constexpr int kCabinetType = 11, kBankParam = 0, kNumberParam = 4, kUserBank = 2, kUsedIr = 5, kDefaultIr = 0;
const juce::String kName = "My Ambient";

/** The emulator's preset record of a number as its dump gives it. */
bool StoredContent (const VORT3_EMULATOR_STATE& state, int number, ERA3_PRESET_CONTENT& out)
{
    juce::MemoryBlock words;
    return GetVort3EmulatorPreset (state, number, words) && ReadEra3PresetContent (0x10, words, out);
}

/** The content of a preset file's or a bundle's dump. */
bool DumpContent (const juce::MemoryBlock& dump, ERA3_PRESET_CONTENT& out)
{
    PresetTranslatorEra3 codec ({});
    juce::MemoryBlock words;
    return codec.ParsePresetDump (dump, 0x10) && codec.GetData (words) && ReadEra3PresetContent (0x10, words, out);
}

/** What differs between two presets as the device reads them: name, scene names, grid and
    every block's head and values. Empty when they are the same preset. */
juce::String Differences (const ERA3_PRESET_CONTENT& a, const ERA3_PRESET_CONTENT& b)
{
    juce::String out;
    if (a.name != b.name)
        out << "name '" << a.name << "' / '" << b.name << "'\n";
    for (int scene = 0; scene < 8; ++scene)
        if (GetEra3PresetSceneName (a, scene) != GetEra3PresetSceneName (b, scene))
            out << "scene name " << scene << "\n";
    if (a.cells != b.cells)
        out << "grid\n";
    if (a.records.size() != b.records.size())
        return out << "records " << (int) a.records.size() << " / " << (int) b.records.size() << "\n";
    for (size_t i = 0; i < a.records.size(); ++i)
    {
        const auto &x = a.records[i], &y = b.records[i];
        if (x.id != y.id || ! std::equal (std::begin (x.head), std::end (x.head), std::begin (y.head)) || x.values != y.values)
            out << "block " << x.id << "\n";
    }
    return out;
}

/** The demo presets, preset 4 "My Ambient" loaded: the split rig, its cab playing user IR 5 on A. */
void PlaceMyAmbient (VORT3_EMULATOR_STATE& s)
{
    PlaceVort3EmulatorDemoPresets (s);
    const int cab = GetEffectIdOfType (kCabinetType);
    SetVort3EmulatorChannelValue (s, cab, 0, kBankParam, (float) kUserBank);
    SetVort3EmulatorChannelValue (s, cab, 0, kNumberParam, (float) kUsedIr);
    s.edit.current.name = kName;
    s.edit.stored[kSource] = TakeVort3EmulatorEditBuffer (s);
    s.presets.current = kSource;
}

/** Whether a label's or a box's text shows whole in its area at its font's full width. */
bool ShowsWhole (const juce::String& text, const juce::Font& font, juce::Rectangle<int> area, int lines)
{
    if (text.isEmpty() || font.getStringWidthFloat (text) <= (float) area.getWidth() + 0.5f)
        return true;
    if (lines <= 1)
        return false;
    juce::GlyphArrangement wrapped;
    wrapped.addJustifiedText (font, text, 0.0f, 0.0f, (float) area.getWidth(), juce::Justification::left);
    const auto height = wrapped.getBoundingBox (0, -1, true).getHeight();
    return height <= juce::jmin ((float) lines * font.getHeight(), (float) area.getHeight()) + 1.0f;
}

/** What of the export dialog shows cut or empty: a text that does not fit its area, a box
    shown without text, a tile's drawing or box outside its tile. */
juce::StringArray LookFaults (PresetCabBundleExport& dialog)
{
    juce::StringArray faults;
    for (auto* child : dialog.getChildren())
        if (auto* label = dynamic_cast<VEXLLabelComponent*> (child); label != nullptr && label->isVisible())
        {
            // As the label paints: as many lines as its height holds.
            const auto area = label->getBorderSize().subtractedFrom (label->getLocalBounds());
            const int lines = juce::jmax (1, (int) ((float) area.getHeight() / label->getFont().getHeight()));
            if (! ShowsWhole (label->getText(), label->getFont(), area, lines))
                faults.add ("cut: '" + label->getText() + "'");
        }
    for (auto* group : dialog.GetGroups())
    {
        const auto tile = group->frame != nullptr ? group->frame->getBounds() : juce::Rectangle<int>();
        const auto caption = "block " + juce::String (group->blockId);
        if (group->icon != nullptr && group->icon->isVisible() && ! tile.contains (group->icon->getBounds()))
            faults.add (caption + ": its drawing spills out of its tile");
        for (auto* box : group->boxes)
        {
            if (! box->isVisible())
                continue;
            juce::Rectangle<float> tick;
            juce::Rectangle<int> text;
            box->GetTickAndTextAreas (tick, text);
            if (box->getButtonText().trim().isEmpty())
                faults.add (caption + ": a row without text");
            else if (! ShowsWhole (box->getButtonText(), box->GetTextFont(), text, box->GetMaxLines()))
                faults.add (caption + ": cut: '" + box->getButtonText() + "'");
            if (! tile.contains (box->getBounds()))
                faults.add (caption + ": a row outside its tile");
        }
    }
    return faults;
}

struct PresetImportsRealPointer : EditingWalkRealPointer
{
    PresetImportsRealPointer() : EditingWalkRealPointer (PlaceMyAmbient) {}

    void SetUp() override
    {
        EditingWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto& panels = window->GetContent()->GetPanels();
        exportSlot = dynamic_cast<BundleExportInSlot*> (panels.bundleExport.get());
        importSlot = dynamic_cast<BundleImportInSlot*> (panels.bundleImport.get());
        auto* pickerSlot = dynamic_cast<PickerInSlot*> (panels.picker.get());
        ASSERT_NE (exportSlot, nullptr);
        ASSERT_NE (importSlot, nullptr);
        ASSERT_NE (pickerSlot, nullptr);
        picker = &pickerSlot->GetWindow();
        // Connected, every preset name read, preset 4 shown.
        ASSERT_TRUE (Until ([&] {
            juce::StringArray names;
            services->m_deviceManager->GetPresetNames (names, true);
            return window->GetTick().IsCommunicating() && Idle() && names.size() == 512 && ShowsName (kName);
        }));
    }

    static bool Until (const std::function<bool()>& condition) { return DispatchUntil (condition); }

    bool Idle() { return emulator->WaitUntilIdle (0) && services->m_commandTarget->IsDeviceIdle(); }

    bool ShowsName (const juce::String& name)
    {
        auto* readout = Strip().GetReadout ("editPresetName");
        return readout != nullptr && readout->GetText().contains (name);
    }

    void Keep (const char* step)
    {
        lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()),
                                juce::String ("preset_imports_") + step + ".png");
    }

    /** A choice from the main window's Preset menu, once the device is idle. */
    bool FromPresetMenu (const juce::String& item)
    {
        return ChooseFromMenu ("Preset", item, [&] { return Idle(); });
    }

    /** Loads a preset as a person does: the strip's preset button, then the preset's cell. */
    void LoadFromThePicker (int number)
    {
        auto* button = Strip().GetDrawableButton ("btnPresetPicker");
        ASSERT_NE (button, nullptr);
        ClickOnce (*button);
        ASSERT_TRUE (Until ([&] { return picker->isShowing() && picker->GetList()->GetCell (number) != nullptr; }))
            << "the preset picker shows";
        ClickOnce (*picker->GetList()->GetCell (number));
        ASSERT_TRUE (Until ([&] { return emulator->GetState().presets.current == number && Idle() && ! picker->isShowing(); }))
            << "preset " << number << " loads";
    }

    BundleExportInSlot* exportSlot = nullptr;
    BundleImportInSlot* importSlot = nullptr;
    PickerWindow* picker = nullptr;
};
} // namespace

// Issue 114: a bundle exported from the menu is written whole, and imported into 026 it is
// that preset there (its IRs, chosen with Use Current, written back to their slots), loads as exported and the dialog says it is done.
TEST_F (PresetImportsRealPointer, ABundleExportedFromTheMenuImportsIntoSlot26AndLoadsAsExported)
{
    ERA3_PRESET_CONTENT source;
    ASSERT_TRUE (StoredContent (emulator->GetState(), kSource, source));

    // Preset > Export Preset Bundle...: the dialog names the preset and its IRs.
    ASSERT_TRUE (FromPresetMenu ("Export Preset Bundle..."));
    auto& exporter = exportSlot->GetDialog();
    ASSERT_TRUE (Until ([&] { return exporter.isShowing() && Idle(); })) << "the export dialog shows";
    ASSERT_NE (exporter.GetPresetName(), nullptr);
    EXPECT_TRUE (exporter.GetPresetName()->getText().contains (kName)) << exporter.GetPresetName()->getText();
    ASSERT_NE (exporter.GetExportInfo(), nullptr);
    // IR 5 on A1 and the emulator's default user IR (number 0, shown as 1) on every channel's
    // second slot: two files, however many slots play them.
    EXPECT_EQ (exporter.GetExportInfo()->getText(), "To Export: Preset with 2 IRs, 0 NAM models");
    // It looks finished: nothing cut, no empty rows, the tiles' drawings inside them.
    EXPECT_EQ (LookFaults (exporter).joinIntoString ("\n"), juce::String());
    int shownRows = 0;
    for (auto* group : exporter.GetGroups())
        for (auto* box : group->boxes)
            shownRows += box->isVisible() ? 1 : 0;
    EXPECT_EQ (shownRows, 5) << "a row per user IR the preset plays";
    Keep ("01_bundle_export");

    // Export, into a file the chooser gives: the dialog closes and says where it went.
    const auto file = home.Get().getChildFile ("My Ambient.vexlBundle");
    dialogs.ChooseNext (file);
    ASSERT_NE (exporter.GetExportButton(), nullptr);
    ClickOnce (*exporter.GetExportButton());
    ASSERT_TRUE (Until ([&] { return ! exporter.isShowing() && file.existsAsFile(); })) << "the bundle is written";
    ASSERT_FALSE (dialogs.GetShown().empty());
    EXPECT_EQ (dialogs.GetShown().back().text, "The preset bundle was saved as \"My Ambient.vexlBundle\".");

    // The file holds the preset as the device has it, and its IRs.
    BUNDLE_MAP written;
    juce::String error;
    ASSERT_TRUE (written.Load (file, error)) << error;
    EXPECT_EQ (written.presetName.trim(), kName);
    ERA3_PRESET_CONTENT inFile;
    ASSERT_TRUE (DumpContent (written.presetData, inFile));
    EXPECT_EQ (Differences (inFile, source), juce::String());
    ASSERT_EQ (written.cabs.size(), 5);
    const auto* first = written.FindCab (GetEffectIdOfType (kCabinetType), 0, 0);
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first->bank, kUserBank);
    EXPECT_EQ (first->number, kUsedIr);
    EXPECT_GT (first->data.getSize(), 0u) << "its dump";

    // Preset > Import Preset... with the bundle: the import dialog lists the preset and its two IR files.
    dialogs.ChooseNext (file);
    ASSERT_TRUE (FromPresetMenu ("Import Preset..."));
    auto& importer = importSlot->GetDialog();
    ASSERT_TRUE (Until ([&] { return importer.isShowing(); })) << "the import dialog shows";
    ASSERT_EQ (importer.GetModel().getNumRows(), 3);
    ASSERT_TRUE (importer.GetModel().GetRows()[0].isPreset);
    Keep ("02_bundle_import");

    // The preset's PICK cell, then 026 and SAVE; the IRs stay where they are on the device.
    auto* table = importer.GetTable();
    ASSERT_NE (table, nullptr);
    ClickOnce (*table, table->getCellPosition (BundleModel::kPick, 0, true).getCentre());
    ASSERT_TRUE (Until ([&] { return picker->isShowing() && picker->GetList()->GetCell (kTarget) != nullptr; }))
        << "the preset row's picker shows";
    ClickOnce (*picker->GetList()->GetCell (kTarget));
    ClickOnce (*picker->GetSaveButton());
    ASSERT_TRUE (Until ([&] { return ! picker->isShowing() && importer.GetModel().GetLocation (0) == kTarget; }));
    EXPECT_TRUE (Until ([&] { return importer.GetModel().GetCellText (0, BundleModel::kSaveTo).contains ("26"); }))
        << importer.GetModel().GetCellText (0, BundleModel::kSaveTo);
    Keep ("03_bundle_import_chosen");

    // Use Current, confirmed: the IR rows go back where they came from. IMPORT then asks
    // nothing more; the dialog closes and says what it imported.
    ASSERT_NE (importer.GetUseCurrentButton(), nullptr);
    dialogs.AnswerNext (true);
    ClickOnce (*importer.GetUseCurrentButton());
    ASSERT_TRUE (Until ([&] { return importer.GetModel().CountChosen() == importer.GetModel().getNumRows(); }))
        << "every row chosen";
    EXPECT_EQ (importer.GetModel().GetLocation (0), kTarget) << "the preset's choice kept";
    Keep ("03b_bundle_import_use_current");
    ClickOnce (*importer.GetImportButton());
    ASSERT_TRUE (Until ([&] {
        return ! importer.isShowing() && Idle() && ! dialogs.GetShown().empty()
               && dialogs.GetShown().back().title == "Import Preset Bundle";
    })) << "the import ends; last shown: " << dialogs.LastText() << ", import showing " << (int) importer.isShowing();
    EXPECT_EQ (dialogs.GetShown().back().text, "The preset \"My Ambient\" was imported with 2 IRs and 0 NAM models.");

    // Slot 026 holds the exported preset by its dump and in the name list; the IRs are in
    // their slots under their names, and 026's cab plays them from the slots it was exported with.
    {
        const auto state = emulator->GetState();
        ERA3_PRESET_CONTENT landed;
        ASSERT_TRUE (StoredContent (state, kTarget, landed));
        EXPECT_EQ (Differences (landed, source), juce::String());
        EXPECT_EQ (GetVort3EmulatorStoredPresetName (state, kTarget).trim(), kName);
        for (const int number : { kUsedIr, kDefaultIr })
        {
            EXPECT_EQ (state.cabs.stored.count ({ kUserBank, number }), 1u) << "IR " << number << " written";
            VORT3_EMULATOR_CAB cab;
            juce::String name;
            juce::MemoryBlock ir;
            ASSERT_TRUE (GetVort3EmulatorCab (state, kUserBank * 1024 + number, cab));
            ASSERT_TRUE (GetVort3EmulatorCabBlock (state, kUserBank, number, ir));
            EXPECT_TRUE (GetCabNameFromData (ir, name));
            EXPECT_EQ (name.trim(), cab.name.trim()) << "IR " << number;
        }
        const int cab = GetEffectIdOfType (kCabinetType);
        for (const auto& [channel, slot, number] : { std::tuple { 0, 0, kUsedIr }, { 0, 1, kDefaultIr }, { 3, 1, kDefaultIr } })
        {
            VORT3_EMULATOR_EDITING::STORED bank, at;
            ASSERT_TRUE (GetVort3EmulatorStoredValue (state, kTarget, cab, channel, kBankParam + slot, bank));
            ASSERT_TRUE (GetVort3EmulatorStoredValue (state, kTarget, cab, channel, kNumberParam + slot, at));
            EXPECT_EQ (std::lround (bank.raw), kUserBank) << "channel " << channel << " slot " << slot;
            EXPECT_EQ (std::lround (at.raw), number) << "channel " << channel << " slot " << slot;
        }
    }

    // From another preset, 026 chosen in the strip's picker loads as exported.
    LoadFromThePicker (kOther);
    ASSERT_TRUE (Until ([&] { return ShowsName ("Twin Amps"); }));
    LoadFromThePicker (kTarget);
    EXPECT_TRUE (Until ([&] { return ShowsName (kName) && GridShows (source); })) << "the strip and grid show 026";
    const auto loaded = TakeVort3EmulatorEditBuffer (emulator->GetState());
    EXPECT_EQ (loaded.name, kName);
    EXPECT_TRUE (std::equal (std::begin (loaded.cells), std::end (loaded.cells), source.cells.begin()));
    Keep ("04_bundle_loaded");
}

// Issue 114: Preset > Import Preset with a file exported from slot 004 puts that preset in
// the edit buffer, which the strip and the grid then show.
TEST_F (PresetImportsRealPointer, ImportPresetFromTheMenuPutsTheExportedFileInTheEditBuffer)
{
    ERA3_PRESET_CONTENT source;
    ASSERT_TRUE (StoredContent (emulator->GetState(), kSource, source));

    // Preset > Export Preset... into a file.
    const auto file = home.Get().getChildFile ("My Ambient.syx");
    dialogs.ChooseNext (file);
    ASSERT_TRUE (FromPresetMenu ("Export Preset..."));
    ASSERT_TRUE (Until ([&] { return file.existsAsFile() && Idle(); })) << "the preset file is written";
    juce::MemoryBlock dump;
    ASSERT_TRUE (file.loadFileAsData (dump));
    ERA3_PRESET_CONTENT inFile;
    ASSERT_TRUE (DumpContent (dump, inFile));
    EXPECT_EQ (Differences (inFile, source), juce::String());

    // Another preset in the edit buffer, then Preset > Import Preset... with the file.
    LoadFromThePicker (kOther);
    ASSERT_TRUE (Until ([&] { return ShowsName ("Twin Amps"); }));
    dialogs.ChooseNext (file);
    ASSERT_TRUE (FromPresetMenu ("Import Preset..."));
    ASSERT_TRUE (Until ([&] {
        const auto state = emulator->GetState();
        return state.edit.current.name == kName && Idle();
    })) << "the edit buffer takes the file";
    EXPECT_TRUE (Until ([&] { return ShowsName (kName) && GridShows (source); })) << "the strip and the grid show it";

    // The edit buffer is the exported preset, and preset 1 is left as it was.
    const auto state = emulator->GetState();
    const auto buffer = TakeVort3EmulatorEditBuffer (state);
    juce::MemoryBlock words;
    ASSERT_TRUE (WriteVort3EmulatorPresetRecord (0x10, buffer, words));
    ERA3_PRESET_CONTENT edited;
    ASSERT_TRUE (ReadEra3PresetContent (0x10, words, edited));
    EXPECT_EQ (Differences (edited, source), juce::String());
    EXPECT_EQ (state.presets.current, kOther);
    EXPECT_EQ (GetVort3EmulatorStoredPresetName (state, kOther).trim(), "Twin Amps");
    Keep ("05_preset_imported");
}

// A preset file with two bytes changed (still seven-bit SysEx) went to the edit buffer as
// it was: it is refused at Import Preset, as other bad files are.
TEST_F (PresetImportsRealPointer, ADamagedPresetFileIsRefusedAtImportPreset)
{
    const auto file = home.Get().getChildFile ("Damaged.syx");
    dialogs.ChooseNext (file);
    ASSERT_TRUE (FromPresetMenu ("Export Preset..."));
    ASSERT_TRUE (Until ([&] { return file.existsAsFile() && Idle(); })) << "the preset file is written";
    juce::MemoryBlock dump;
    ASSERT_TRUE (file.loadFileAsData (dump));
    auto* bytes = static_cast<uint8_t*> (dump.getData());
    size_t at = 1; // into the first data message, past the header's
    while (at < dump.getSize() && bytes[at] != 0xF0)
        ++at;
    at += 20;
    ASSERT_LT (at + 1, dump.getSize());
    bytes[at] = (uint8_t) ((bytes[at] + 1) & 0x7F);
    bytes[at + 1] = (uint8_t) ((bytes[at + 1] + 3) & 0x7F);
    ASSERT_TRUE (file.replaceWithData (dump.getData(), dump.getSize()));

    LoadFromThePicker (kOther);
    ASSERT_TRUE (Until ([&] { return ShowsName ("Twin Amps"); }));
    const auto before = dialogs.GetShown().size();
    dialogs.ChooseNext (file);
    ASSERT_TRUE (FromPresetMenu ("Import Preset..."));
    ASSERT_TRUE (Until ([&] { return dialogs.GetShown().size() > before && Idle(); })) << "the import says nothing";
    // Issue 157: it was told "The selected file format is not supported.".
    EXPECT_EQ (dialogs.GetShown().back().text,
               "Unable to import file.\nThe selected preset file is damaged: its data does not match its checksum.");
    EXPECT_EQ (emulator->GetState().edit.current.name.trim(), "Twin Amps");
    EXPECT_TRUE (ShowsName ("Twin Amps"));
    Keep ("06_damaged_refused");
}
