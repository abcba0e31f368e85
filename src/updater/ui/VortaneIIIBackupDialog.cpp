#include "updater/ui/VortaneIIIBackupDialog.h"

#include "device/family/CabSlots.h"
#include "updater/ui/FirmletLookAndFeel.h"
#include "updater/ui/FirmletSkin.h"
#include "updater/ui/VEXLSpinControl.h"
#include "updater/ui/firmletSheet.h"

namespace
{
void Alert (const juce::String& text)
{
    ShowSheetMessage (juce::MessageBoxIconType::WarningIcon, "Rigwright III", text, {});
}
} // namespace

VortaneIIIBackupDialog::VortaneIIIBackupDialog (SkinManager* skin)
{
    m_skin = skin;
}

VortaneIIIBackupDialog::~VortaneIIIBackupDialog()
{
    RemoveWidgets();
}

juce::String VortaneIIIBackupDialog::FormatNumberRange (int from, int to, int digits)
{
    auto pad = [digits] (int v) { return digits > 0 ? juce::String (v).paddedLeft ('0', digits) : juce::String (v); };
    return "(" + pad (from) + juce::String::charToString ((juce::juce_wchar) 0x2013) + pad (to) + ")";
}

juce::String VortaneIIIBackupDialog::GetSectionName() const
{
    if (! m_namSupported)
        return "VortaneIIIBackupSkin";
    return m_revision2 ? "VortaneIIIBackupSkin-markII-NAM" : "VortaneIIIBackupSkin-markI-NAM";
}

std::array<juce::ToggleButton*, 13> VortaneIIIBackupDialog::Items() const
{
    return { m_banks[0].get(), m_banks[1].get(), m_banks[2].get(), m_banks[3].get(), m_banks[4].get(),
             m_banks[5].get(), m_banks[6].get(), m_banks[7].get(), m_cab1.get(),     m_cab2.get(),
             m_cabPX.get(),    m_system.get(),   m_namBank.get() };
}

void VortaneIIIBackupDialog::RemoveWidgets()
{
    auto drop = [this] (auto& widget) {
        if (widget == nullptr)
            return;
        removeChildComponent (widget.get());
        widget.reset();
    };
    for (auto* spin : { m_presetSpin.get(), m_slotSpin.get(), m_namSpin.get() })
        if (spin != nullptr)
            spin->removeChangeListener (this);
    if (m_bankCombo != nullptr)
    {
        m_bankCombo->removeListener (this);
        m_bankCombo->removeMouseListener (this);
    }
    // Reverse of the member order.
    drop (m_namSpin);
    drop (m_nam);
    drop (m_slotSpin);
    drop (m_bankCombo);
    drop (m_userCab);
    drop (m_editBuffer);
    drop (m_presetSpin);
    drop (m_preset);
    drop (m_systemDescription);
    drop (m_system);
    drop (m_namBank);
    drop (m_cabPX);
    drop (m_cab2);
    drop (m_cab1);
    for (auto i = m_banks.size(); i-- > 0;)
        drop (m_banks[i]);
    drop (m_all);
}

void VortaneIIIBackupDialog::StyleOptionToggle (juce::ToggleButton& toggle)
{
    toggle.setColour (juce::ToggleButton::textColourId, m_layout.optionColor);
    toggle.setColour (0x1000206, juce::Colours::transparentBlack);
    auto font = MakeFirmletFont (m_regular, 16.4f);
    if (auto* look = dynamic_cast<FirmletLookAndFeel*> (&getLookAndFeel()))
        font = look->GetFont (0, 14.0f);
    toggle.setSize ((int) std::ceil (font.getStringWidthFloat (toggle.getButtonText())) + 24, m_layout.optionHeight);
}

std::unique_ptr<juce::ToggleButton> VortaneIIIBackupDialog::CreateOptionToggle (const juce::String& text, bool radio,
                                                                                bool ticked)
{
    auto toggle = std::make_unique<juce::ToggleButton> (text);
    StyleOptionToggle (*toggle);
    toggle->setWantsKeyboardFocus (false);
    if (radio)
        toggle->setRadioGroupId (1, juce::sendNotification);
    toggle->setToggleState (ticked, juce::dontSendNotification);
    toggle->addListener (this);
    addAndMakeVisible (*toggle);
    return toggle;
}

void VortaneIIIBackupDialog::LoadSkin (SkinManager* skin)
{
    RemoveWidgets();
    firmletBackupPanel::LoadSkin (skin);
    auto* section = FindFirmletSection (skin, GetSectionName());
    if (section == nullptr)
        return;
    auto spin = [this] (const juce::XmlElement& e, int minimum, int maximum, int initial, int digits)
    {
        auto field = std::make_unique<VEXLSpinControl> (m_skin, e.getIntAttribute ("width"), minimum, maximum,
                                                        e.getIntAttribute ("interval"), initial, "1234567890", 0);
        field->SetControlEnabled (false);
        addChildComponent (*field);
        field->addChangeListener (this);
        field->SetDigits (digits);
        return field;
    };
    for (auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        const auto text = e->getStringAttribute ("text");
        auto replace = [this] (auto& member, auto made) {
            if (member != nullptr)
                removeChildComponent (member.get());
            member = std::move (made);
        };
        if (name == "BackUpAllToggle")
        {
            replace (m_all, CreateOptionToggle (text, true, true));
            m_all->setTopLeftPosition (m_layout.xRadio, 58);
        }
        else if (name.startsWith ("PresetBank") && name.endsWith ("Toggle") && name.length() == 17)
        {
            const int i = name[10] - 'A';
            if (i >= 0 && i < 8)
                replace (m_banks[(size_t) i], CreateOptionToggle (text, false, true));
        }
        else if (name == "CabBank1Toggle")
            replace (m_cab1, CreateOptionToggle (text, false, true));
        else if (name == "CabBank2Toggle")
            replace (m_cab2, CreateOptionToggle (text, false, true));
        else if (name == "CabBankPXToggle")
            replace (m_cabPX, CreateOptionToggle (text, false, true));
        else if (name == "NamBankToggle")
            replace (m_namBank, CreateOptionToggle (text, false, true));
        else if (name == "SystemToggle")
            replace (m_system, CreateOptionToggle (text, false, true));
        else if (name == "SystemDescription")
        {
            auto description = std::make_unique<firmletPanelText> (text, MakeFirmletFont (m_regular, 14.1f),
                                                                   m_layout.descriptionColor, 16);
            addAndMakeVisible (*description);
            replace (m_systemDescription, std::move (description));
        }
        else if (name == "PresetToggle")
            replace (m_preset, CreateOptionToggle (text, true, false));
        else if (name == "PresetSpinControl")
            replace (m_presetSpin, spin (*e, 0, 511, 0, 3));
        else if (name == "PresetCurrentToggle")
        {
            replace (m_editBuffer, CreateOptionToggle (text, false, false));
            m_editBuffer->setVisible (false);
        }
        else if (name == "UserCabToggle")
            replace (m_userCab, CreateOptionToggle (text, true, false));
        else if (name == "UserCabBankCombo")
        {
            auto combo = std::make_unique<juce::ComboBox>();
            combo->setSize (120, 26);
            combo->setEditableText (false);
            combo->setColour (juce::ComboBox::textColourId, juce::Colours::white);
            combo->setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff0c0c0c));
            combo->setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
            combo->setColour (juce::ComboBox::arrowColourId, juce::Colour (0xff6a6a6a));
            combo->setWantsKeyboardFocus (false);
            combo->addListener (this);
            combo->addMouseListener (this, true);
            combo->setEnabled (false);
            addChildComponent (*combo);
            replace (m_bankCombo, std::move (combo));
        }
        else if (name == "UserCabSlotSpin")
        {
            const int maximum = e->getIntAttribute ("maxVal");
            replace (m_slotSpin, spin (*e, e->getIntAttribute ("minVal"), maximum, e->getIntAttribute ("initialValue"), -1));
        }
        else if (name == "NamToggle")
            replace (m_nam, CreateOptionToggle (text, true, false));
        else if (name == "NamSpinControl")
            replace (m_namSpin, spin (*e, 1, m_namModels, 1, -1));
    }
}

void VortaneIIIBackupDialog::deviceInfoChanged()
{
    m_revision2 = IsRevision2Hardware (m_deviceInfo, m_deviceCaps);
    m_namSupported = IsFirmwareAbove32 (m_deviceInfo);
    m_userCabBanks = GetUserCabBankCount (m_deviceInfo, m_deviceCaps);
    m_namModels = GetNamModelSlotCount (m_deviceInfo, m_deviceCaps);
    bool largeBank = false, thirdBank = false;
    GetCabBankFlags (m_deviceInfo, m_deviceCaps, largeBank, thirdBank);
    m_pxBank = largeBank;

    LoadSkin (m_skin);
    FillUserCabBanks();
    for (size_t i = 4; i < 8; ++i)
        if (m_banks[i] != nullptr && ! m_revision2)
        {
            m_banks[i]->setVisible (false);
            m_banks[i]->setToggleState (false, juce::dontSendNotification);
        }
    if (m_cabPX != nullptr && ! m_pxBank)
    {
        m_cabPX->setVisible (false);
        m_cabPX->setToggleState (false, juce::dontSendNotification);
    }
    if (m_cab2 != nullptr && m_userCabBanks <= 1)
    {
        m_cab2->setVisible (false);
        m_cab2->setToggleState (false, juce::dontSendNotification);
    }
    UpdatePresetBanks();
    SelectOption (m_all == nullptr || m_all->getToggleState(), Ticked (m_preset), Ticked (m_userCab), Ticked (m_nam));
}

void VortaneIIIBackupDialog::FillUserCabBanks()
{
    if (m_bankCombo == nullptr)
        return;
    int index = m_bankCombo->getSelectedItemIndex();
    m_bankCombo->clear (juce::sendNotificationAsync);
    m_bankCombo->addItem (juce::String::formatted ("USER %d", 1), 2);
    if (m_userCabBanks == 2)
        m_bankCombo->addItem (juce::String::formatted ("USER %d", 2), 3);
    if (m_pxBank)
        m_bankCombo->addItem ("USER 3 (PX)", 6);
    if (index < 0 || index >= m_bankCombo->getNumItems())
        index = 0;
    m_bankCombo->setSelectedItemIndex (index, juce::sendNotificationSync);
}

void VortaneIIIBackupDialog::comboBoxChanged (juce::ComboBox* combo)
{
    if (combo != m_bankCombo.get() || m_slotSpin == nullptr)
        return;
    const int id = combo->getSelectedId();
    const int maximum = id == 2 || id == 3 ? 1024 : id == 6 ? 64 : 0;
    m_slotSpin->SetRange (1, maximum, 1);
    if (m_slotSpin->GetValue() > maximum)
        m_slotSpin->SetValue (0);
}

void VortaneIIIBackupDialog::UpdatePresetBanks()
{
    for (int i = 0; i < 8; ++i)
        if (auto& bank = m_banks[(size_t) i]; bank != nullptr)
        {
            const int first = m_presetOffset + 128 * i;
            bank->setButtonText (juce::String::formatted ("Preset Bank %c ", (char) ('A' + i))
                                 + FormatNumberRange (first, first + 127, 3));
            StyleOptionToggle (*bank);
        }
    if (m_presetSpin != nullptr)
    {
        int count = PresetCountOf (m_deviceCaps);
        if (count == 0)
            count = 512;
        SetPresetRange (m_presetOffset, m_presetOffset + count - 1);
    }
}

void VortaneIIIBackupDialog::SetPresetRange (int minimum, int maximum)
{
    if (m_presetSpin == nullptr)
        return;
    m_presetSpin->SetRange (minimum, maximum, 1);
    const int value = m_presetSpin->GetValue();
    if (value < minimum || value > maximum)
        m_presetSpin->SetValue (minimum);
}

void VortaneIIIBackupDialog::SelectOption (bool all, bool preset, bool userCab, bool nam)
{
    if (m_all != nullptr)
        m_all->setToggleState (all, juce::dontSendNotification);
    for (auto* item : Items())
        if (item != nullptr)
            item->setEnabled (all);
    SetSelectionEnabled (all);
    if (m_systemDescription != nullptr)
        m_systemDescription->setAlpha (all ? 1.0f : 0.35f);

    if (m_preset != nullptr)
        m_preset->setToggleState (preset, juce::dontSendNotification);
    bool current = false;
    if (m_editBuffer != nullptr)
    {
        m_editBuffer->setVisible (preset);
        current = m_editBuffer->getToggleState();
    }
    if (m_presetSpin != nullptr)
    {
        m_presetSpin->setVisible (preset);
        m_presetSpin->SetControlEnabled (preset && ! current);
    }
    if (m_userCab != nullptr)
        m_userCab->setToggleState (userCab, juce::dontSendNotification);
    if (m_slotSpin != nullptr)
    {
        m_slotSpin->setVisible (userCab);
        m_slotSpin->SetControlEnabled (userCab);
    }
    if (m_bankCombo != nullptr)
    {
        m_bankCombo->setVisible (userCab && m_bankCombo->getNumItems() > 1);
        m_bankCombo->setEnabled (userCab);
    }
    if (m_nam != nullptr)
        m_nam->setToggleState (nam, juce::dontSendNotification);
    if (m_namSpin != nullptr)
    {
        m_namSpin->setVisible (nam);
        m_namSpin->SetControlEnabled (nam);
    }
    UpdateLayout();

    juce::Component* focus = all ? (juce::Component*) m_all.get()
                             : preset ? (current ? (juce::Component*) m_editBuffer.get() : m_presetSpin.get())
                             : userCab ? (juce::Component*) m_slotSpin.get()
                             : nam ? (juce::Component*) m_namSpin.get() : nullptr;
    if (focus != nullptr && focus->isShowing())
    {
        if (auto* field = dynamic_cast<VEXLSpinControl*> (focus))
            field->FocusEditor();
        else
            focus->grabKeyboardFocus();
    }
}

void VortaneIIIBackupDialog::UpdateLayout()
{
    std::vector<COLUMN_ENTRY> left, right;
    for (auto& bank : m_banks)
        left.push_back ({ bank.get(), nullptr });
    right = { { m_cab1.get(), nullptr }, { m_cab2.get(), nullptr }, { m_cabPX.get(), nullptr },
              { m_namBank.get(), nullptr }, { m_system.get(), m_systemDescription.get() } };
    std::vector<OPTION_ROW> rows;
    rows.push_back ({ m_preset.get(), { { m_presetSpin.get(), m_layout.xRight }, { m_editBuffer.get(), 413 } } });
    const bool severalBanks = m_bankCombo != nullptr && m_bankCombo->getNumItems() > 1;
    rows.push_back ({ m_userCab.get(),
                      { { m_bankCombo.get(), m_layout.xRight }, { m_slotSpin.get(), severalBanks ? 441 : m_layout.xRight } } });
    if (m_nam != nullptr)
        rows.push_back ({ m_nam.get(), { { m_namSpin.get(), m_layout.xRight } } });
    LayoutOptions (left, right, rows);
}

void VortaneIIIBackupDialog::SetItemsChecked (int mode)
{
    for (auto* item : Items())
        if (item != nullptr)
            item->setToggleState (mode == 1 ? true : mode == 0 ? false : ! item->getToggleState(), juce::dontSendNotification);
    if (! m_revision2)
        for (size_t i = 4; i < 8; ++i)
            if (m_banks[i] != nullptr)
                m_banks[i]->setToggleState (false, juce::dontSendNotification);
    if (! m_pxBank && m_cabPX != nullptr)
        m_cabPX->setToggleState (false, juce::dontSendNotification);
}

void VortaneIIIBackupDialog::SelectItems (int mode)
{
    SetItemsChecked (mode);
    SelectOption (true, false, false, false);
}

void VortaneIIIBackupDialog::buttonClicked (juce::Button* button)
{
    if (button == m_all.get())
        SelectOption (true, false, false, false);
    else if (button == m_preset.get() || (button == m_editBuffer.get() && button != nullptr))
        SelectOption (false, true, false, false);
    else if (button == m_userCab.get())
        SelectOption (false, false, true, false);
    else if (button == m_nam.get() && button != nullptr)
        SelectOption (false, false, false, true);
    firmletBackupPanel::buttonClicked (button);
}

void VortaneIIIBackupDialog::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* field = dynamic_cast<VEXLSpinControl*> (source);
    if (field == nullptr || field->GetChangeOrigin() != 0)
        return;
    if (field == m_presetSpin.get())
    {
        if (m_editBuffer != nullptr)
            m_editBuffer->setToggleState (false, juce::dontSendNotification);
        SelectOption (false, true, false, false);
    }
    else if (field == m_slotSpin.get())
        SelectOption (false, false, true, false);
    else if (field == m_namSpin.get())
        SelectOption (false, false, false, true);
}

void VortaneIIIBackupDialog::lookAndFeelChanged()
{
    for (auto* toggle : { m_all.get(), m_preset.get(), m_editBuffer.get(), m_userCab.get(), m_nam.get() })
        if (toggle != nullptr)
            StyleOptionToggle (*toggle);
    for (auto* item : Items())
        if (item != nullptr)
            StyleOptionToggle (*item);
    UpdateLayout();
}

void VortaneIIIBackupDialog::mouseDown (const juce::MouseEvent& e)
{
    if (m_bankCombo != nullptr && m_bankCombo->getBounds().contains (e.getEventRelativeTo (this).getPosition()))
        SelectOption (false, false, true, false);
}

void VortaneIIIBackupDialog::GetSelection (BACKUP_SELECTION& out) const
{
    out = {};
    if (Ticked (m_all))
    {
        for (size_t i = 0; i < 8; ++i)
            out.presetBank[i] = Ticked (m_banks[i]);
        out.cabBank1 = Ticked (m_cab1);
        out.cabBank2 = m_userCabBanks > 1 && Ticked (m_cab2);
        out.cabBankPX = Ticked (m_cabPX);
        out.system = Ticked (m_system);
        out.namBank = Ticked (m_namBank);
    }
    else if (Ticked (m_preset))
    {
        if (Ticked (m_editBuffer))
            out.editBuffer = true;
        else
        {
            out.singlePreset = true;
            out.presetNumber = m_presetSpin != nullptr ? m_presetSpin->GetValue() : -1;
        }
    }
    else if (Ticked (m_userCab))
    {
        out.singleUserCab = true;
        const int id = m_bankCombo != nullptr ? m_bankCombo->getSelectedId() : 0;
        out.userCab = id * 1024 + (m_slotSpin != nullptr ? m_slotSpin->GetValue() : -1);
    }
    else if (Ticked (m_nam))
    {
        out.singleNamModel = true;
        out.namModel = m_namSpin != nullptr ? m_namSpin->GetValue() : -1;
    }
}

bool VortaneIIIBackupDialog::CanClose()
{
    BACKUP_SELECTION s;
    GetSelection (s);
    if (Ticked (m_all))
    {
        bool any = s.system || s.cabBank1 || s.cabBank2 || s.cabBankPX || s.namBank;
        for (bool b : s.presetBank)
            any = any || b;
        if (! any)
        {
            Alert ("Select at least one item to back up.");
            return false;
        }
    }
    auto outside = [] (VEXLSpinControl* field, int value) {
        return field != nullptr && (value < field->GetMinimum() || value > field->GetMaximum());
    };
    auto refuse = [] (VEXLSpinControl* field, const char* format) {
        Alert (juce::String::formatted (format, field->GetMinimum(), field->GetMaximum()));
        field->FocusEditor();
        return false;
    };
    if (s.singlePreset && outside (m_presetSpin.get(), s.presetNumber))
        return refuse (m_presetSpin.get(), "Please enter a valid preset number between %d and %d");
    if (s.singleUserCab && outside (m_slotSpin.get(), m_slotSpin->GetValue()))
        return refuse (m_slotSpin.get(), "Please enter a valid user cab number between %d and %d");
    if (s.singleNamModel && outside (m_namSpin.get(), s.namModel))
        return refuse (m_namSpin.get(), "Please enter a valid NAM model number between %d and %d");
    if (s.system && (m_deviceInfo.major == 0 || (m_deviceInfo.major == 1 && m_deviceInfo.minor <= 8)))
    {
        Alert ("Backup of the System Memory is only available for Vortane III firmware 1.09 and greater.");
        return false;
    }
    return true;
}

bool VortaneIIIBackupDialog::IsItemChecked (int item) const
{
    auto* toggle = GetToggle (item);
    return toggle != nullptr && toggle->getToggleState();
}

juce::ToggleButton* VortaneIIIBackupDialog::GetToggle (int item) const
{
    if (item >= kBankA && item < kBankA + 8)
        return m_banks[(size_t) (item - kBankA)].get();
    switch (item)
    {
        case kAll: return m_all.get();
        case kCabBank1: return m_cab1.get();
        case kCabBank2: return m_cab2.get();
        case kCabBankPX: return m_cabPX.get();
        case kSystem: return m_system.get();
        case kSinglePreset: return m_preset.get();
        case kEditBuffer: return m_editBuffer.get();
        case kSingleCab: return m_userCab.get();
        case kNamBank: return m_namBank.get();
        case kSingleNam: return m_nam.get();
        default: return nullptr;
    }
}
