#include "editor/controls/NamModelDropdown.h"

#include "content/NamDumpCodec.h"
#include "content/NamFileReader.h"
#include "core/Dialogs.h"
#include "core/SkinArchive.h"
#include "device/link/DeviceModelTables.h"
#include "editor/controls/NamTypeHelpers.h"
#include "widgets/NameRefusalWords.h"

#include <limits>

namespace
{
const char* const kNotA2Model = "The file does not contain a valid NAM A2 model.";
const char* const kBankFile = "This file contains more than one NAM model. Please use Manage NAM to import NAM bank files.";
const char* const kAppName = "Rigwright III";

bool IsModelFile (const juce::File& file)
{
    const auto extension = file.getFileExtension();
    return extension.equalsIgnoreCase (".nam") || extension.equalsIgnoreCase (".syx");
}

/** The characters of `name` a Latin-1 name field cannot hold, each once, in words. */
juce::String BeyondLatin1 (const juce::String& name)
{
    juce::StringArray words;
    for (auto c : name)
        if (c > 0xFF)
            words.addIfNotAlreadyThere (NameCharacterInWords (c));
    return words.joinIntoString (", ");
}

NAM_SLOT_INFO UnsetSlotRecord()
{
    NAM_SLOT_INFO record;
    for (auto& v : record.values)
        v = std::numeric_limits<float>::quiet_NaN();
    return record;
}
} // namespace

NamModelDropdown::NamModelDropdown() : m_model (std::make_unique<NAM_MODEL_RECORD>())
{
    SetDefaultNamRecord (*m_model);
}

NamModelDropdown::~NamModelDropdown() = default;

std::unique_ptr<NamModelDropdown> NamModelDropdown::CreateFromProperties (const PROPERTIES& properties)
{
    auto control = std::make_unique<NamModelDropdown>();
    control->ApplyStyle (properties);
    return control;
}

void NamModelDropdown::SetTarget (uint16_t bank, uint16_t slot)
{
    m_targetBank = bank;
    m_targetSlot = slot;
}

void NamModelDropdown::SetTypeIcons (const NAM_PICKER_SKIN& icons) { m_typeIcons = icons; }

void NamModelDropdown::CustomisePickerItem (const DROPDOWN_ITEM& item, SLC_ITEM& cell)
{
    bool occupied = true;
    if (item.text.isEmpty() || item.text.startsWith ("<EMPTY>"))
    {
        occupied = false;
        cell.hasNameColour = true;
        cell.nameColour = juce::Colour (kFreeSlotColour);
    }
    if (! m_metadataProvider)
        return;
    auto record = UnsetSlotRecord();
    if (! m_metadataProvider (item.id, record))
        return;
    const auto texts = ReadNamSlotTexts (record);
    if (texts.name.trim().isEmpty() || texts.name.trim() == "<EMPTY>")
        occupied = false;
    SLC_SUBITEM typeText, typeIcons;
    MakeNamTypeSubItems (texts.gearType, occupied, m_typeIcons, typeText, typeIcons);
    cell.subItems.push_back (std::move (typeText));
    cell.subItems.push_back (std::move (typeIcons));
}

bool NamModelDropdown::GetPickerSortFilter (PICKER_SORT_FILTER& out)
{
    GetNamPickerSortFilter (out);
    return true;
}

void NamModelDropdown::paint (juce::Graphics& g)
{
    Vort3DropDownCtrl::paint (g);
    if (m_dragHover)
        DrawFocusOutline (g, { 1, 1, juce::jmax (0, getWidth() - 2), juce::jmax (0, getHeight() - 2) },
                          m_dragOutlineColour.getARGB(), 0.5f);
}

bool NamModelDropdown::isInterestedInFileDrag (const juce::StringArray& files)
{
    if (files.size() != 1)
        return false;
    const juce::File file (files[0]);
    return ! file.isDirectory() && IsModelFile (file);
}

void NamModelDropdown::fileDragEnter (const juce::StringArray&, int, int)
{
    m_dragHover = true;
    repaint();
}

void NamModelDropdown::fileDragExit (const juce::StringArray&)
{
    m_dragHover = false;
    repaint();
}

void NamModelDropdown::filesDropped (const juce::StringArray& files, int, int)
{
    if (files.size() == 1)
        HandleDroppedFile (juce::File (files[0]));
    m_dragHover = false;
    repaint();
}

bool NamModelDropdown::ReadModel (const juce::File& file, juce::String& error)
{
    error = kNotA2Model;
    juce::MemoryBlock data;
    if (ReadFileBounded (file, kMaxDropBytes, data).failed())
        return false;
    if (! file.getFileExtension().equalsIgnoreCase (".syx"))
    {
        int status = 1;
        const bool parsed = ParseNamFile (data, *m_model, &status);
        if (status == 2)
            error = FormatNotNamA2Message (file);
        return parsed;
    }
    switch (GetSysExFileType (data))
    {
        case SYSEX_FILE_NAM_MODEL:
        {
            // The dump's own bank and slot do not matter: the model goes to this control's target.
            uint8_t bank = 0;
            uint16_t slot = 0;
            return DecodeNamDump (data, *m_model, bank, slot);
        }
        case SYSEX_FILE_NAM_MODEL_BANK: error = kBankFile; return false;
        default: return false;
    }
}

void NamModelDropdown::HandleDroppedFile (const juce::File& file)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::String error;
    if (! ReadModel (file, error))
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kAppName, error);
        return;
    }
    juce::String lost;
    if (GetNamTextField (m_model->name).isEmpty())
    {
        const auto fileName = file.getFileNameWithoutExtension();
        lost = BeyondLatin1 (fileName.substring (0, kNamTextLength));
        CopyToNamTextField (fileName, kNamTextLength, m_model->name);
    }

    const bool scratch = m_targetBank == kNamScratchBank;
    auto text = "Model: " + GetNamTextField (m_model->name) + "\n";
    // Told here, once: the unit's names hold Latin-1 characters only.
    if (lost.isNotEmpty())
        text << lost << " cannot be held in the unit's names and became \"?\".\n";
    if (scratch)
        text << "Send to the scratchpad (TEMP)?";
    else if (const auto held = StoredModelName (m_targetSlot); held.isNotEmpty())
        text << "Install to slot " << juce::String (m_targetSlot + 1) << ", replacing \"" << held << "\"?";
    else
        text << "Install to slot " << juce::String (m_targetSlot + 1) << "?";
    juce::Component::SafePointer<NamModelDropdown> self (this);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Info, scratch ? "Audition NAM Model?" : "Install NAM Model?", text, "OK", "Cancel",
                             [self] (bool ok)
                             {
                                 if (ok && self != nullptr)
                                     self->Confirmed();
                             });
}

juce::String NamModelDropdown::StoredModelName (int slot) const
{
    auto record = UnsetSlotRecord();
    if (! m_metadataProvider || ! m_metadataProvider (slot, record))
        return {};
    const auto name = ReadNamSlotTexts (record).name.trim();
    return name == "<EMPTY>" ? juce::String() : name;
}

void NamModelDropdown::Confirmed()
{
    DeleteSysExMessages (m_messages);
    BuildNamUploadMessages (*m_model, (uint8_t) (m_targetBank & 0xff), m_targetSlot, m_deviceModel, m_messages);
    m_listeners.call ([this] (Listener& l) { l.NamModelDropped (this); });
}
