/*
 * Builds a librarian window that tests can drive without hardware. A Rig fills a fake device with
 * names, creates the window on the first Open and hands it the rig's own services, chooser and
 * listener. A test changes the device or settings first, opens a tab, then selects cells and reads
 * names, flags and alert texts back. List, Number, Name, Flags and Select go through the window,
 * so Open must come before them.
 */
#pragma once

// The librarian window on the built-in skin over the table-driven fake device, the
// English texts and scripted dialogs; its saves counted, not run.

#include "librarian/BrowserTestRig.h"
#include "librarian/RackholdDialog.h"
#include "librarian/Vort3BrowserChooserDlg.h"
#include "support/FakeRackholdDialogDevice.h"
#include "widgets/VexlScrollableListCtrl.h"

#include <cstring>

namespace rackholdrig
{
using FakeDevice = FakeRackholdDialogDevice;

inline juce::StringArray Names (int count, const juce::String& stem)
{
    juce::StringArray names;
    for (int i = 0; i < count; ++i)
        names.add (stem + juce::String (i));
    return names;
}

inline NAM_SLOT_INFO NamSlot (const juce::String& name, const juce::String& gearType = {})
{
    // Both texts are cut at 31 bytes. The gear type goes in at byte 96 of the metadata; the search
    // for "AMP" relies on it.
    NAM_SLOT_INFO slot;
    std::strncpy (slot.name, name.toRawUTF8(), 31);
    std::strncpy ((char*) slot.metadata + 96, gearType.toRawUTF8(), 31);
    return slot;
}

struct RecordingListener final : RackholdDialog::Listener
{
    void OnRackholdClosed() override { ++closed; }
    void OnRackholdContentChanged (int kind) override { kinds.add (kind); }
    int closed = 0;
    juce::Array<int> kinds;
};

/** Counts the saves the confirmation starts; the writes themselves are the emulator test's. */
struct CountingDialog final : RackholdDialog
{
    using RackholdDialog::RackholdDialog;
    // Only counts, so a confirmed save leaves the slots marked and a second ConfirmSave still has
    // something to write.
    void WriteMarkedSlots() override { ++writes; }
    int writes = 0;
};

struct Rig
{
    Rig()
    {
        // Keeps the opening notice out of Shown(), which therefore starts at 0.
        services.config.m_promptManagerLoad = false;
        device.presets = Names (512, "Preset ");
        device.cabs = Names (1024, "Cab ");
        device.plenixCabs = Names (64, "PX ");
        // Slots 0 to 59 hold "Model n" of type "amp"; 60 to 63 are empty.
        for (int i = 0; i < 64; ++i)
            device.nam.add (NamSlot (i < 60 ? "Model " + juce::String (i) : RackholdDialog::kEmptyName, i < 60 ? "amp" : ""));
    }

    RackholdDialog& Open (int tab)
    {
        // Later calls reuse the window with its state. A test may also set dialog itself
        // beforehand; counting_ then stays null and Writes() gives 0.
        if (dialog == nullptr)
        {
            RACKHOLD_DIALOG_SERVICES s;
            s.device = &device;
            s.skin = &services.skin.store;
            s.settings = &services.config;
            s.language = &services.language;
            s.chooser = &chooser;
            auto counting = std::make_unique<CountingDialog> (s);
            // Taken before the move, which leaves counting null.
            counting_ = counting.get();
            dialog = std::move (counting);
        }
        dialog->ShowManager (&listener, tab);
        return *dialog;
    }

    VexlScrollableListCtrl& List() { return *dialog->GetSlotList(); }
    juce::String Number (int i) { return List().GetItemAt (i)->number; }
    juce::String Name (int i) { return List().GetItemAt (i)->name; }
    int Flags (int slot)
    {
        // Starts at -1, so a lookup that writes nothing can't pass for an unmarked slot (0).
        int flags = -1;
        dialog->GetCurrentPage().slots.GetSlotFlags (slot, flags);
        return flags;
    }
    void Select (std::initializer_list<int> cells)
    {
        bool first = true;
        for (const int c : cells)
        {
            // The first cell replaces the old selection and the rest add to it. An empty list
            // changes nothing.
            List().SetCellSelected (c, true, first, false);
            first = false;
        }
    }
    juce::String LastText() { return services.dialogs.LastText(); }
    size_t Shown() { return services.dialogs.GetShown().size(); }

    // Members die in reverse order: the window goes before the listener, chooser, device and
    // services it points to, and JUCE shuts down last.
    juce::ScopedJuceInitialiser_GUI gui;
    browserrig::Services services;
    FakeDevice device;
    /** The folder-scan dialog the main content gives the librarian; it outlives the window. */
    Vort3BrowserChooserDlg chooser { &services.language, &services.config, &services.skin.store };
    RecordingListener listener;
    std::unique_ptr<RackholdDialog> dialog;
    CountingDialog* counting_ = nullptr;
    int Writes() const { return counting_ != nullptr ? counting_->writes : 0; }
};
/** Copies need content: with every slot holding some, nothing is read from the device. */
inline void GiveEverySlotData (RackholdDialog& d)
{
    auto& page = d.GetCurrentPage();
    for (int slot = 0; slot < page.slots.GetNumSlots(); ++slot)
    {
        juce::MemoryBlock data (8);
        // The fill byte repeats every 128 slots: slot 130 holds 2s.
        data.fillWith ((uint8_t) (slot & 0x7F));
        page.slots.SetSlotData (slot, data, false);
    }
}
} // namespace rackholdrig
