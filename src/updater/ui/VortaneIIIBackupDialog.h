#pragma once

#include "updater/device/BackupSelection.h"
#include "updater/ui/firmletBackupPanel.h"

#include <array>

class VEXLSpinControl;

/** The Vortane III's backup panel: everything ticked among its preset banks, user cab
    banks, NAM bank and system memory, or one preset (or the edit buffer), one user cab
    or one NAM model. Built from the skin section that suits the connected hardware and
    firmware, rebuilt on every SetDeviceInfo. Message thread only. */
class VortaneIIIBackupDialog final : public firmletBackupPanel,
                                     public juce::ChangeListener,
                                     public juce::ComboBox::Listener
{
public:
    /** Item numbers of IsItemChecked. */
    enum ITEM
    {
        kAll = 0, kBankA = 1, kCabBank1 = 9, kCabBank2 = 10, kCabBankPX = 11, kSystem = 12, kSinglePreset = 13,
        kEditBuffer = 14, kSingleCab = 15, kNamBank = 16, kSingleNam = 17
    };

    explicit VortaneIIIBackupDialog (SkinManager* skin);
    ~VortaneIIIBackupDialog() override;

    void SetPresetNumberOffset (int offset) { m_presetOffset = offset; }
    void GetSelection (BACKUP_SELECTION& out) const;
    bool CanClose() override;
    bool CanCancel() override { return true; }
    bool IsItemChecked (int item) const;
    void SetPresetRange (int minimum, int maximum);

    void deviceInfoChanged() override;
    void LoadSkin (SkinManager* skin) override;
    void SelectItems (int mode) override;
    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void comboBoxChanged (juce::ComboBox* combo) override;
    void mouseDown (const juce::MouseEvent& e) override;
    /** The toggles are sized for the text the window's look draws. */
    void lookAndFeelChanged() override;
    void parentHierarchyChanged() override { lookAndFeelChanged(); }

    /** The name of the section this device's records chose. */
    juce::String GetSectionName() const;
    juce::ToggleButton* GetToggle (int item) const;
    VEXLSpinControl* GetPresetField() const { return m_presetSpin.get(); }
    VEXLSpinControl* GetSlotField() const { return m_slotSpin.get(); }
    VEXLSpinControl* GetNamField() const { return m_namSpin.get(); }
    juce::ComboBox* GetBankCombo() const { return m_bankCombo.get(); }
    firmletPanelText* GetSystemDescription() const { return m_systemDescription.get(); }

    /** "(from–to)", each number padded to `digits` with zeros. */
    static juce::String FormatNumberRange (int from, int to, int digits);

private:
    void RemoveWidgets();
    std::unique_ptr<juce::ToggleButton> CreateOptionToggle (const juce::String& text, bool radio, bool ticked);
    void StyleOptionToggle (juce::ToggleButton& toggle);
    void FillUserCabBanks();
    void UpdatePresetBanks();
    void SelectOption (bool all, bool preset, bool userCab, bool nam);
    void UpdateLayout();
    /** The thirteen item toggles in loop order (A..H, cab 1, cab 2, PX, system, NAM bank). */
    std::array<juce::ToggleButton*, 13> Items() const;
    void SetItemsChecked (int mode);
    static bool Ticked (const std::unique_ptr<juce::ToggleButton>& t) { return t != nullptr && t->getToggleState(); }

    std::unique_ptr<juce::ToggleButton> m_all;
    std::array<std::unique_ptr<juce::ToggleButton>, 8> m_banks;
    std::unique_ptr<juce::ToggleButton> m_cab1, m_cab2, m_cabPX, m_namBank, m_system;
    std::unique_ptr<firmletPanelText> m_systemDescription;
    std::unique_ptr<juce::ToggleButton> m_preset;
    std::unique_ptr<VEXLSpinControl> m_presetSpin;
    std::unique_ptr<juce::ToggleButton> m_editBuffer, m_userCab;
    std::unique_ptr<juce::ComboBox> m_bankCombo;
    std::unique_ptr<VEXLSpinControl> m_slotSpin;
    std::unique_ptr<juce::ToggleButton> m_nam;
    std::unique_ptr<VEXLSpinControl> m_namSpin;

    int m_presetOffset = 0;
    bool m_revision2 = false, m_namSupported = false, m_pxBank = false;
    int m_userCabBanks = 1, m_namModels = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VortaneIIIBackupDialog)
};
