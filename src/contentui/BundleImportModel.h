#pragma once

#include "device/manager/DeviceEvents.h"
#include "device/presets/BUNDLE_MAP.h"
#include "librarian/picker/PickerWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <set>

class BundleDialogDevice;
class Era3ControlManager;
class GlobalConfiguration;
class SkinManager;

/** One line of the import table: the preset, one IR file or one NAM model file. Further
    entries of the same file (sharedIndices) take the row's location too. */
struct BUNDLE_ROW
{
    bool isPreset = false;
    int cabIndex = -1;
    int namIndex = -1;
    juce::Array<int> sharedIndices;
    bool chosen = false;

    bool IsNam() const { return namIndex >= 0; }
    bool IsIr() const { return ! isPreset && namIndex < 0; }
};

/** The import dialog's table: the bundle being edited, one row per item, the location
    each goes to and whether the user chose it, with the per-row picker and Auto Pick.
    Owned by PresetCabBundleImport; message thread. */
class BundleModel final : public juce::TableListBoxModel,
                          public juce::ChangeListener,
                          public DeviceEvents::Listener
{
public:
    enum Column { kItem = 1, kName, kPick, kSaveTo, kCurrent };

    /** What opening a bundle found out about it. */
    struct OPENED
    {
        bool presetImportable = false;
        bool namSupported = false;
        juce::String exportingModel; // named only when the preset cannot come along
    };

    BundleModel() = default;
    /** Lets go of the shared picker, which outlives it. */
    ~BundleModel() override;

    /** Any may be null. */
    void SetServices (BundleDialogDevice* device, GlobalConfiguration* settings, Era3ControlManager* controls);
    void SetPicker (PickerWindow* picker) { m_picker = picker; }
    /** The tableModel element's colours and font. */
    void ReadSkin (const SkinManager* skin, const juce::XmlElement* element);

    /** Copies the bundle, drops what cannot go to this device, proposes locations, builds
        the rows with nothing chosen. */
    OPENED Open (const BUNDLE_MAP* bundle);

    void BuildRows();
    void SetDestination (int row, int location);
    void SetAllChosen (bool chosen);
    int CountChosen() const;
    /** The IR (or NAM model) files the import writes: one per file, however many channels
        use it. */
    int CountImportedFiles (bool nam) const;
    void AutoPick();
    /** Told after each change of what is chosen, so the count on screen never lags. */
    std::function<void()> onChosenChanged;

    const BUNDLE_MAP& GetMap() const { return m_map; }
    const juce::Array<BUNDLE_ROW>& GetRows() const { return m_rows; }
    bool IsPresetImportable() const { return m_presetImportable; }
    bool IsPickerShown() const { return m_pickerShown; }
    int GetPickerRow() const { return m_pickerRow; }
    juce::String GetCellText (int row, int column) const;
    /** The location a row goes to, as its picker's ids count. */
    int GetLocation (int row) const;

    void OpenPicker (int row);
    /** What the row's picker offers; gives its colour kind (0 presets, 11 cabs, 60 NAM models). */
    int BuildPickerItems (int row, std::vector<SLC_ITEM>& items, std::vector<PICKER_BANK>& banks) const;

    int getNumRows() override { return m_rows.size(); }
    void paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent&) override;
    void returnKeyPressed (int row) override { OpenPicker (row); }
    /** The picker's results. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** Each of the device manager's events while the dialog listens: a refresh's end. */
    void OnDeviceEvent (const DeviceEvent& event) override;

    struct COLOURS
    {
        juce::uint32 rowEven = 0xffe9eaea, rowOdd = 0xffdbdee3, rowSelected = 0xffa2c2f4;
        juce::uint32 lockBg = 0xffc99785, lockName = 0xff964e96, unlockBg = 0xffafcebb, unlockName = 0xff4f7760;
        juce::uint32 text = 0xff000000;
    };
    const COLOURS& GetColours() const { return m_colours; }

private:
    void AutoPickPreset();
    void AutoPickCabs (bool plenix);
    void AutoPickNamModels();
    bool IsPlenixEntry (int cabIndex) const;
    int PresetNumberOffset() const;
    void BuildPresetItems (std::vector<SLC_ITEM>& items) const;
    void BuildCabItems (int row, std::vector<SLC_ITEM>& items, std::vector<PICKER_BANK>& banks) const;
    void BuildNamItems (int row, std::vector<SLC_ITEM>& items) const;
    void TellChosenChanged() const;

    BundleDialogDevice* m_device = nullptr;
    GlobalConfiguration* m_settings = nullptr;
    Era3ControlManager* m_controls = nullptr;
    juce::Component::SafePointer<PickerWindow> m_picker;
    BUNDLE_MAP m_map;
    bool m_presetImportable = false;
    juce::Array<BUNDLE_ROW> m_rows;
    juce::Array<int> m_standardBanks, m_plenixBanks;
    bool m_pickerShown = false;
    int m_pickerRow = -1;
    std::set<int> m_offered; // the ids the open picker shows for m_pickerRow
    COLOURS m_colours;
    juce::Font m_font { 15.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BundleModel)
};
