/*
 * Turns one dropped file into a model upload, with the user's consent in between. Ask has
 * ReadModel load the file into m_model, fills in a missing model name and puts a yes/no question.
 * The answer arrives in a callback, which builds the messages from m_model and the target fields
 * into m_messages and then tells the caller. The target, device model and metadata provider have
 * to be set before Ask. A failed read or a Cancel leaves m_messages with the last confirmed
 * upload.
 */
#include "editor/controls/NamDropQuestion.h"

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

/** The characters of `name` a Latin-1 name field cannot hold, each once, in words. */
juce::String BeyondLatin1 (const juce::String& name)
{
    juce::StringArray words;
    // Latin-1 ends at 0xFF, so "ÿ" (0xFF) passes while "Ā" (0x100) is put into words.
    for (auto c : name)
        if (c > 0xFF)
            words.addIfNotAlreadyThere (NameCharacterInWords (c));
    return words.joinIntoString (", ");
}
} // namespace

NamDropQuestion::NamDropQuestion() : m_model (std::make_unique<NAM_MODEL_RECORD>())
{
    SetDefaultNamRecord (*m_model);
}

NamDropQuestion::~NamDropQuestion() = default;

void NamDropQuestion::SetTarget (uint16_t bank, uint16_t slot)
{
    m_targetBank = bank;
    m_targetSlot = slot;
}

NAM_SLOT_INFO NamDropQuestion::UnsetSlotRecord()
{
    NAM_SLOT_INFO record;
    // NaN means "not set". ReadNamSlotTexts takes a number in values[2] as calibrated, so a
    // provider that fills in only the texts yields an uncalibrated slot.
    for (auto& v : record.values)
        v = std::numeric_limits<float>::quiet_NaN();
    return record;
}

juce::String NamDropQuestion::StoredModelName (int slot) const
{
    auto record = UnsetSlotRecord();
    if (! m_metadataProvider || ! m_metadataProvider (slot, record))
        return {};
    const auto name = ReadNamSlotTexts (record).name.trim();
    // A free slot can carry the marker as its name. It is turned into an empty string so that Ask
    // does not offer to replace a model called "<EMPTY>".
    return name == "<EMPTY>" ? juce::String() : name;
}

bool NamDropQuestion::ReadModel (const juce::File& file, juce::String& error)
{
    // The general text is set first, so each early return below has a message; only the cases with
    // a better one overwrite it.
    error = kNotA2Model;
    juce::MemoryBlock data;
    if (ReadFileBounded (file, kMaxDropBytes, data).failed())
        return false;
    // Anything without the ".syx" extension is parsed as a ".nam" file.
    if (! file.getFileExtension().equalsIgnoreCase (".syx"))
    {
        int status = 1;
        const bool parsed = ParseNamFile (data, *m_model, &status);
        // Only status 2 swaps the general text for one made from the file; other failures keep it.
        if (status == 2)
            error = FormatNotNamA2Message (file);
        return parsed;
    }
    switch (GetSysExFileType (data))
    {
        case SYSEX_FILE_NAM_MODEL:
        {
            // The dump's own bank and slot do not matter: the model goes to the target.
            uint8_t bank = 0;
            uint16_t slot = 0;
            return DecodeNamDump (data, *m_model, bank, slot);
        }
        case SYSEX_FILE_NAM_MODEL_BANK: error = kBankFile; return false;
        default: return false;
    }
}

void NamDropQuestion::Ask (const juce::File& file, std::function<void()> confirmed)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::String error;
    if (! ReadModel (file, error))
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kAppName, error);
        return;
    }
    juce::String lost;
    // A name inside the model wins; the file name is used only when the model has none.
    if (GetNamTextField (m_model->name).isEmpty())
    {
        const auto fileName = file.getFileNameWithoutExtension();
        // Only the part of the file name that fits the field is checked, so a character beyond
        // kNamTextLength is not reported.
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
    // The answer may come after this object is gone. The callback checks the weak reference before
    // it touches a member.
    juce::WeakReference<NamDropQuestion> self (this);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Info, scratch ? "Audition NAM Model?" : "Install NAM Model?", text, "OK", "Cancel",
                             [self, confirmed = std::move (confirmed)] (bool ok)
                             {
                                 if (! ok || self == nullptr)
                                     return;
                                 // The old upload goes first, so m_messages ends up with this
                                 // model alone. The target and device model are read now, not when
                                 // the question was put, so they must not change while it is open.
                                 DeleteSysExMessages (self->m_messages);
                                 BuildNamUploadMessages (*self->m_model, (uint8_t) (self->m_targetBank & 0xff), self->m_targetSlot,
                                                         self->m_deviceModel, self->m_messages);
                                 // Called last, when GetMessages already returns the new upload.
                                 // An empty callback is allowed.
                                 if (confirmed)
                                     confirmed();
                             });
}
