#include "updater/ui/FirmletSendSheets.h"

#include "device/link/DeviceModelTables.h"
#include "updater/ui/firmletSheet.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
std::unique_ptr<juce::ComboBox> MakeCombo (int width)
{
    auto combo = std::make_unique<juce::ComboBox>();
    combo->setSize (width, 26);
    combo->setColour (juce::ComboBox::textColourId, juce::Colours::white);
    combo->setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff0c0c0c));
    combo->setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
    combo->setColour (juce::ComboBox::focusedOutlineColourId, juce::Colours::transparentBlack);
    combo->setWantsKeyboardFocus (false);
    return combo;
}

std::unique_ptr<juce::ToggleButton> MakeToggle (const juce::String& text)
{
    auto toggle = std::make_unique<juce::ToggleButton> (text);
    toggle->setSize (120, 22);
    toggle->setRadioGroupId (1);
    toggle->setColour (juce::ToggleButton::textColourId, juce::Colour (0xffd2d2d2));
    toggle->setColour (juce::ToggleButton::tickColourId, juce::Colour (0xffd2d2d2));
    toggle->setWantsKeyboardFocus (false);
    return toggle;
}

juce::String ShortName (uint8_t model)
{
    return firmletDevice::GetShortModelName (model, GetDeviceModelName (model));
}

} // namespace

juce::String FirmletSendSheets::SlotItemText (int32_t slot, int32_t count)
{
    const int digits = juce::jmax (1, juce::String (count).length());
    return "Slot " + juce::String (slot).paddedLeft ('0', digits);
}

int32_t FirmletSendSheets::DisplayDialogBank (uint8_t model, int32_t fileType, const juce::String& itemName,
                                              const juce::String& message, const juce::StringArray& banks,
                                              int32_t& chosenIndex, const juce::String& kindLabel)
{
    if (firmletSheet::GetHost() == nullptr)
        return 0;
    juce::String kind = "unknown bank file type", unit = "presets";
    bool chooser = false;
    switch (fileType)
    {
        case 4: kind = "Bank file"; chooser = banks.size() > 1; break;
        case 5: kind = "'All Preset Banks' file"; break;
        case 6: kind = "'Factory Preset Banks' file"; break;
        case 8: kind = "Cab Bank file"; unit = "cabs"; chooser = banks.size() > 1; break;
        case 9: kind = "'All Cab Banks' file"; unit = "cabs"; break;
        case 19: kind = "NAM Bank file"; unit = "NAM models"; chooser = banks.size() > 1; break;
        default: break;
    }
    if (kindLabel.isNotEmpty())
        kind = kindLabel;

    auto sheet = std::make_unique<firmletSheet>();
    sheet->AddHeading ("SEND BANK FILE");
    sheet->AddFileLine (itemName);
    sheet->AddDetailLine (ShortName (model) + " " + kind);
    std::unique_ptr<juce::ComboBox> combo;
    if (chooser)
    {
        combo = MakeCombo (236);
        for (int i = 0; i < banks.size(); ++i)
            combo->addItem (banks[i], i + 1);
        combo->setTextWhenNothingSelected ("Select a bank");
        sheet->AddControlRow ("Send to", { combo.get() });
    }
    const auto afterOverwrite = message.fromFirstOccurrenceOf ("overwrite ", false, false);
    const int count = afterOverwrite.getIntValue();
    if (message.contains ("overwrite ") && count >= 1)
        sheet->AddParagraph ("**Warning:** This will permanently overwrite " + juce::String (count) + " " + unit + "!");
    else
        sheet->AddMarkupText ({}, message);
    sheet->SetButtons ("Send", "Cancel");
    if (combo != nullptr)
    {
        sheet->SetPrimaryEnabled (false);
        auto* raw = sheet.get();
        combo->onChange = [raw, c = combo.get()] { raw->SetPrimaryEnabled (c->getSelectedId() > 0); };
    }
    const int result = sheet->ShowModal();
    const int chosenId = combo != nullptr ? combo->getSelectedId() : 0;
    sheet.reset();
    if (result == 0)
        return 0;
    if (combo != nullptr && chosenId <= 0)
        return 0; // Send stays disabled until a bank is chosen
    chosenIndex = combo != nullptr ? chosenId - 1 : 0;
    return 1;
}

int32_t FirmletSendSheets::DisplayDialogCabFile (uint8_t model, int32_t fileType, const juce::String& itemName,
                                                 int32_t scratchpadSlots, const juce::StringArray& banks, int32_t slotCount,
                                                 firmletDevice::DLG_CAB_DATA& choice, const juce::String& kindLabel)
{
    if (firmletSheet::GetHost() == nullptr)
        return 0;
    const bool nam = fileType == 18;
    auto userToggle = MakeToggle (nam ? "NAM Model" : "User Cab");
    auto bankCombo = MakeCombo (100);
    for (int i = 0; i < banks.size(); ++i)
        bankCombo->addItem (banks[i], i + 1);
    auto slotCombo = MakeCombo (100);
    for (int i = 1; i <= slotCount; ++i)
        slotCombo->addItem (SlotItemText (i, slotCount), i);
    slotCombo->setEditableText (true);
    std::unique_ptr<juce::ToggleButton> scratchToggle;
    std::unique_ptr<juce::ComboBox> scratchCombo;
    if (scratchpadSlots > 0)
    {
        scratchToggle = MakeToggle ("Scratchpad");
        scratchCombo = MakeCombo (100);
        for (int i = 1; i <= scratchpadSlots; ++i)
            scratchCombo->addItem (juce::String (i), i);
    }

    // Where the user left the last sheet.
    if (banks.size() > 0)
        bankCombo->setSelectedItemIndex (choice.userSlot && choice.bank < banks.size() ? choice.bank : 0, juce::dontSendNotification);
    slotCombo->setSelectedId (choice.userSlot && choice.slot >= 1 && choice.slot <= slotCount ? choice.slot : 1,
                              juce::dontSendNotification);
    if (scratchCombo != nullptr)
        scratchCombo->setSelectedItemIndex (! choice.userSlot && choice.slot < scratchpadSlots ? choice.slot : 0,
                                            juce::dontSendNotification);
    const bool userOn = slotCount > 0 && (scratchToggle == nullptr || choice.userSlot);
    userToggle->setToggleState (userOn, juce::dontSendNotification);
    if (scratchToggle != nullptr)
        scratchToggle->setToggleState (! userOn, juce::dontSendNotification);
    userToggle->setEnabled (slotCount > 0);
    auto follow = [&] {
        const bool on = userToggle->getToggleState();
        bankCombo->setEnabled (on);
        slotCombo->setEnabled (on);
        if (scratchCombo != nullptr)
            scratchCombo->setEnabled (! on);
    };
    userToggle->onClick = follow;
    if (scratchToggle != nullptr)
        scratchToggle->onClick = follow;
    follow();

    for (;;)
    {
        auto sheet = std::make_unique<firmletSheet>();
        sheet->AddHeading (nam ? "SEND NAM MODEL FILE" : "SEND CAB FILE");
        sheet->AddFileLine (itemName);
        sheet->AddDetailLine (ShortName (model) + " " + (kindLabel.isNotEmpty() ? kindLabel : nam ? "NAM file" : "Cab file"));
        sheet->AddControlRow ({}, { userToggle.get(), bankCombo.get(), slotCombo.get() });
        if (scratchToggle != nullptr)
            sheet->AddControlRow ({}, { scratchToggle.get(), scratchCombo.get() });
        sheet->AddParagraph ("**Warning:** this overwrites the selected location.");
        sheet->SetButtons ("Send", "Cancel");
        const int result = sheet->ShowModal();
        sheet.reset();
        if (result == 0)
            return 0;
        int slot = 0;
        if (userToggle->getToggleState())
        {
            slot = slotCombo->getSelectedId();
            if (slot == 0)
                slot = slotCombo->getText().retainCharacters ("0123456789").getIntValue();
            if (slot < 1 || slot > slotCount)
            {
                ShowSheetMessage (juce::MessageBoxIconType::WarningIcon, "Rigwright III",
                                  juce::String::formatted ("Please enter a slot between 1 and %d.", slotCount), {});
                continue;
            }
        }
        choice.userSlot = userToggle->getToggleState();
        if (choice.userSlot)
        {
            choice.bank = juce::jmax (0, bankCombo->getSelectedItemIndex());
            choice.slot = slot;
        }
        else
        {
            choice.bank = 0;
            choice.slot = scratchCombo != nullptr ? juce::jmax (0, scratchCombo->getSelectedItemIndex()) : 0;
        }
        return 1;
    }
}

int32_t FirmletSendSheets::DisplayDialogSystemFile (uint8_t model, const juce::String& itemName)
{
    if (firmletSheet::GetHost() == nullptr)
        return 0;
    const auto name = ShortName (model);
    firmletSheet sheet;
    sheet.AddHeading ("SEND SYSTEM FILE");
    sheet.AddFileLine (itemName);
    sheet.AddBullet ("Restoring a System backup replaces all global and system settings on your " + name + ".");
    sheet.AddBullet ("A system file does not modify any presets, cabs, or the firmware version.");
    sheet.AddBullet ("System backups from earlier versions are generally compatible with newer firmware, but some "
                     "settings may need to be reviewed or adjusted.");
    sheet.SetButtons ("Send", "Cancel");
    return sheet.ShowModal() != 0 ? 1 : 0;
}
