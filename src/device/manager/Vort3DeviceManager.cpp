/*
 * Answers what a connected Vortane III can do, from its firmware version, limits and hardware
 * revision, and handles its cab banks and polling thread. Version questions go through AtLeast or
 * Gate, which say no until the device is identified. Cab banks are numbered 0 to 6: CabListOfBank
 * leads to the cabinet's value lists in the effect catalogue, while the scratchpad, bank 5, keeps
 * its names in m_cabNames under a lock. OnDeviceLimitsReply records the hardware revision that the
 * third user bank and the scratch slot depend on.
 */
#include "device/manager/Vort3DeviceManager.h"

#include "content/CabDump.h"

#include "device/family/CabSlots.h"
#include "device/family/PedlSwitchFunctions.h"
#include "device/manager/Vort3DeviceManagerThread.h"
#include "model/catalogue/EffectManager.h"
#include "model/settings/Era3GlobalConfiguration.h"

namespace
{
constexpr uint16_t kCabinetId = 62;
constexpr int kScratchpadBank = 5;
constexpr int kMinCabIrBytes = 2048;

// Blank names come out as "<EMPTY>", which FindEmptyCabSlot relies on to recognise them.
juce::String CabDisplayName (const juce::String& name)
{
    const auto trimmed = name.trim();
    return trimmed.isEmpty() ? juce::String ("<EMPTY>") : trimmed;
}
} // namespace

Vort3DeviceManager::Vort3DeviceManager (const DEVICE_MANAGER_SERVICES& services, MidiProcessing* jobTransport)
    : Era3DeviceManager (services), m_jobTransport (jobTransport)
{
}

// Stopping the threads in the base destructor would be too late: by then the overrides of this
// class no longer answer.
Vort3DeviceManager::~Vort3DeviceManager()
{
    // The threads ask this object questions while they run.
    StopAllThreads();
}

// False until the device is identified, so its negation is also true then. A caller that branches
// on "older than" must check the identity first, as RequestBlockRefresh does.
bool Vort3DeviceManager::AtLeast (uint32_t major, uint32_t minor) const
{
    IDENTITY_RECORDS id;
    if (! GetIdentified (id))
        return false;
    const auto m = FirmwareMajor (id.info);
    // The minor counts only when the majors are equal: against 12.03, firmware 12.04 and 13.00
    // pass and 11.09 does not.
    return m > major || (m == major && id.info.minor >= minor);
}

// The version text is written by hand beside the numbers, 12 and 6 with "12.06", so change both
// together. The message is left alone on success. An unidentified device also gets the install
// text.
bool Vort3DeviceManager::Gate (uint32_t major, uint32_t minor, const char* version, const char* feature,
                               juce::String& message) const
{
    if (AtLeast (major, minor))
        return true;
    message = juce::String ("Please install Vortane III firmware ") + version + " or greater for " + feature + " support.";
    return false;
}

// ---- Block commands -----------------------------------------------------------------

void Vort3DeviceManager::RequestBlockRefresh (uint16_t blockId)
{
    // Without this check an unidentified device would fall into the branch for the oldest
    // firmware.
    if (! IsIdentified())
        return;
    juce::MidiMessage m;
    bool built = false;
    // Three ranges of firmware take different requests. From 19.06 it is 16301 with 86, from 11.02
    // it is 10001 with 86, and before that 10001 with 0. Firmware 15.00 fails the first test and
    // passes the 11.02 one, so it ends in the last branch. Block 1 is left out in the two newer
    // ranges, and nothing is sent for it.
    if (AtLeast (19, 6))
        built = blockId != 1 && m_codec.BuildParamAction (m, blockId, 16301, 86, 0.0f);
    else if (! AtLeast (11, 2))
        built = m_codec.BuildParamAction (m, blockId, 10001, 0, 0.0f);
    else
        built = blockId != 1 && m_codec.BuildParamAction (m, blockId, 10001, 86, 0.0f);
    if (built)
        SendRequest (m, 0, 3000);
}

void Vort3DeviceManager::SoftResetAmpChannel (uint16_t blockId)
{
    juce::MidiMessage m;
    // The version is tested first, so on firmware before 28.06 no message is built and the call
    // does nothing.
    if (SupportsAmpSoftReset() && m_codec.BuildParamAction (m, blockId, 16301, 135, 0.0f))
        SendRequest (m, 0, 3000);
}

// ---- Feature queries ----------------------------------------------------------------

bool Vort3DeviceManager::SupportsBlockSets() { return AtLeast (14, 5); }

// The outputs are written only when the answer is true, so a caller must not read them after
// false. The other methods here that hand out parameter ids work the same way.
bool Vort3DeviceManager::GetTunerParam (uint16_t& effectId, uint16_t& paramId)
{
    if (! AtLeast (10, 0))
        return false;
    effectId = 1;
    paramId = 7500;
    return true;
}

bool Vort3DeviceManager::GetPedlSwitchParams (uint16_t& effectA, uint16_t& paramA, uint16_t& effectB, uint16_t& paramB)
{
    if (! AtLeast (6, 5))
        return false;
    effectA = 1;
    paramA = 7499;
    effectB = 199;
    paramB = 2235;
    return true;
}

bool Vort3DeviceManager::SupportsLayoutLinkView (juce::String& message)
{
    return Gate (12, 6, "12.06", "Layout Link View", message);
}

bool Vort3DeviceManager::GetPedlValueName (int category, int function, int valueIndex, juce::String& text)
{
    // Cleared first, so an unidentified device leaves an empty text and not the caller's old one.
    text = {};
    IDENTITY_RECORDS id;
    if (! GetIdentified (id))
        return false;
    // The leading colons pick the free function; without them the name would find this member.
    return ::GetPedlValueName (GetPedlGeneration (id.info), category, function, valueIndex, text);
}

const PEDL_CATEGORY* Vort3DeviceManager::GetPedlCategory (int category)
{
    IDENTITY_RECORDS id;
    if (! GetIdentified (id) || category < 0 || category >= kPedlCategoryCount)
        return nullptr;
    // The range check above must come first, since the category goes on to the table lookup as it
    // is. The firmware's generation decides which table answers.
    return ::GetPedlCategory (GetPedlGeneration (id.info), category);
}

bool Vort3DeviceManager::SupportsSceneManager (juce::String& message)
{
    // Until the version and limits are read no firmware is known to be missing.
    if (! IsIdentified())
    {
        // An empty message with a false answer tells the caller that the version is not known yet,
        // where Gate would ask for a firmware update.
        message.clear();
        return false;
    }
    return Gate (12, 3, "12.03", "Scene Manager", message);
}

bool Vort3DeviceManager::SupportsSceneSwap (juce::String& message)
{
    return Gate (8, 0, "8.00", "Scene Swap", message);
}

bool Vort3DeviceManager::SupportsPerformanceView (juce::String&) { return true; }
// Needs both the second hardware revision, recorded by OnDeviceLimitsReply, and firmware 17.00.
bool Vort3DeviceManager::HasThirdUserCabBank() { return m_identity.IsRevision2Hardware() && AtLeast (17, 0); }
bool Vort3DeviceManager::SupportsPlenixScratchpad() { return AtLeast (17, 0); }
bool Vort3DeviceManager::HasExtendedLegacyBank() { return AtLeast (17, 1); }
bool Vort3DeviceManager::SupportsDeviceName() { return SupportsBlockSets(); }
bool Vort3DeviceManager::SupportsCabRenameOnWrite() { return AtLeast (17, 0); }
bool Vort3DeviceManager::CanClearCabSlots() { return AtLeast (17, 0); }

bool Vort3DeviceManager::SupportsPresetBundles (juce::String& message)
{
    return Gate (17, 0, "17.00", "Preset Bundle", message);
}

bool Vort3DeviceManager::SupportsSetLists (juce::String& message)
{
    return Gate (19, 6, "19.06", "Setlists/Songs", message);
}

bool Vort3DeviceManager::SupportsDynamicDistortion() { return AtLeast (20, 0); }

bool Vort3DeviceManager::SupportsCabSlotNames()
{
    IDENTITY_RECORDS id;
    return GetIdentified (id) && IsFirmwareAbove21 (id.info);
}

bool Vort3DeviceManager::SupportsNamPlayer()
{
    IDENTITY_RECORDS id;
    return GetIdentified (id) && IsFirmwareAbove32 (id.info);
}

int Vort3DeviceManager::GetNamSlotCount()
{
    IDENTITY_RECORDS id;
    return GetIdentified (id) ? GetPlenixCabSlots (id.info, id.caps) : 0;
}

int Vort3DeviceManager::GetNamScratchSlot()
{
    // The scratch slot is the one after the numbered slots: 256 of them on the second
    // hardware revision, 128 on the first.
    if (! SupportsNamPlayer())
        return 0;
    // Slots count from 0, so 0 to 255 come before slot 256 and 0 to 127 before slot 128.
    return m_identity.IsRevision2Hardware() ? 256 : 128;
}

bool Vort3DeviceManager::IsNamSupported() { return SupportsNamPlayer(); }
// The third user bank is sized by the same slot count, so a change to GetNamSlotCount changes
// both.
int Vort3DeviceManager::GetUserCabBank3Size() { return GetNamSlotCount(); }

// A fixed answer, 1.20, given whether or not a device is identified.
bool Vort3DeviceManager::GetMinUsbFirmwareForNamCapture (int& major, int& minor)
{
    major = 1;
    minor = 20;
    return true;
}

bool Vort3DeviceManager::SupportsAmpSoftReset() { return AtLeast (28, 6); }

bool Vort3DeviceManager::GetEditorRefreshParam (uint16_t& effectId, uint16_t& paramId)
{
    if (! AtLeast (28, 8))
        return false;
    effectId = 1;
    paramId = 14654;
    return true;
}

// Goes by the major number alone: 30.09 is not above 30, 31.00 is.
bool Vort3DeviceManager::IsFirmwareAbove30()
{
    IDENTITY_RECORDS id;
    return GetIdentified (id) && FirmwareMajor (id.info) > 30;
}

bool Vort3DeviceManager::SupportsMetronome() { return IsFirmwareAbove30(); }

bool Vort3DeviceManager::GetNamCaptureParam (uint16_t& paramId)
{
    if (! AtLeast (33, 3))
        return false;
    paramId = 14658;
    return true;
}

bool Vort3DeviceManager::GetPedlExtraParam (uint16_t& paramId)
{
    if (! AtLeast (12, 4))
        return false;
    paramId = 5648;
    return true;
}

// ---- Cab banks ------------------------------------------------------------------------

bool Vort3DeviceManager::HasTwoUserCabBanks()
{
    const auto id = m_identity.Get();
    // The version alone is enough on older firmware. Where IsFirmwareAbove32 holds, the bank count
    // needs the limits too, so the answer stays false until they are read. That is why
    // GetIdentified is not used here.
    if (! id.infoValid || (! id.capsValid && IsFirmwareAbove32 (id.info)))
        return false;
    return GetUserCabBankCount (id.info, id.caps) >= 2;
}

// Gives the parameter id under which the catalogue keeps a bank's names, or 0 for a bank without a
// list. The ids do not follow the bank order: bank 2 has 0xFFF3 and bank 4 has 0xFFF2. The
// scratchpad falls to the default because its names are in m_cabNames.
uint16_t Vort3DeviceManager::CabListOfBank (int bank)
{
    switch (bank)
    {
        case 0: return 0xFFF0;
        case 1: return 0xFFF1;
        case 2: return 0xFFF3;
        case 3: return HasTwoUserCabBanks() ? 0xFFF4 : 0;
        case 4: return 0xFFF2;
        case 6: return 0xFFF5;
        default: return 0;
    }
}

bool Vort3DeviceManager::HasUserCabNameLists()
{
    auto has = [this] (uint16_t paramId) {
        return m_effectManager != nullptr && m_effectManager->GetValueList (kCabinetId, paramId) != nullptr;
    };
    // The first user bank's list is required on every device, those of banks 3 and 6 only where
    // the device has these banks.
    bool answer = has (0xFFF3);
    if (HasTwoUserCabBanks())
        answer = answer && has (0xFFF4);
    if (HasThirdUserCabBank() && ! has (0xFFF5))
        return false;
    return answer;
}

bool Vort3DeviceManager::GetCabName (int bank, int index, juce::String& name, int32_t& code)
{
    name = {};
    // An empty name and code 255 stand for a slot that cannot be read. Such a slot still returns
    // true and shows as "<EMPTY>"; false is kept for a bank that has no list.
    code = 255;
    if (bank == kScratchpadBank)
    {
        const std::lock_guard<std::recursive_mutex> lock (m_cabNameLock);
        if (index >= 0 && index < m_cabNames.size())
        {
            name = m_cabNames.getReference (index).name;
            code = m_cabNames.getReference (index).number;
        }
    }
    else
    {
        const auto paramId = CabListOfBank (bank);
        if (paramId == 0)
            return false;
        if (auto list = m_effectManager != nullptr ? m_effectManager->GetValueList (kCabinetId, paramId) : nullptr)
        {
            list->GetString (index, name);
            list->GetNumber (index, code);
        }
    }
    name = CabDisplayName (name);
    return true;
}

// Entries are added to the caller's arrays, which are not cleared here.
int Vort3DeviceManager::GetCabBankNames (int bank, juce::StringArray& names, juce::Array<int32_t>& codes,
                                         juce::Array<int16_t>& slotIds)
{
    if (bank == kScratchpadBank)
    {
        const std::lock_guard<std::recursive_mutex> lock (m_cabNameLock);
        for (int i = 0; i < m_cabNames.size(); ++i)
        {
            names.add (CabDisplayName (m_cabNames.getReference (i).name));
            codes.add (m_cabNames.getReference (i).number);
            // 5120 is 5 times 1024, so scratchpad ids follow the same rule as the other banks
            // below.
            slotIds.add ((int16_t) (5120 + i));
        }
        return m_cabNames.size();
    }

    const auto paramId = CabListOfBank (bank);
    auto list = paramId != 0 && m_effectManager != nullptr ? m_effectManager->GetValueList (kCabinetId, paramId) : nullptr;
    if (list == nullptr)
        return 0;
    const auto strings = list->GetStrings();
    for (int i = 0; i < strings.size(); ++i)
    {
        names.add (CabDisplayName (strings[i]));
        // Each bank owns a range of 1024 ids: entry 3 of bank 2 gets 2051. The highest bank, 6,
        // starts at 6144, well within 16 bits.
        slotIds.add ((int16_t) (bank * 1024 + i));
    }
    const auto numbers = list->GetNumbers();
    codes.addArray (numbers);
    return numbers.size();
}

bool Vort3DeviceManager::GetCabBankName (int bank, bool shortName, juce::String& text)
{
    // Both tables are indexed by bank number, so their order must stay in step with CabListOfBank
    // and the range check below.
    static const char* const longNames[] = { "Factory 1", "Factory 2", "User 1", "User 2", "Legacy", "Scratchpad", "User 3 (PX)" };
    static const char* const shortNames[] = { "F1", "F2", "U1", "U2", "L", "S", "U3PX" };
    if (bank < 0 || bank > 6 || (bank == 3 && ! HasTwoUserCabBanks()))
        return false;
    text = shortName ? shortNames[bank] : longNames[bank];
    return true;
}

bool Vort3DeviceManager::IsWritableCabBank (int bank)
{
    // Banks 0, 1 and 4 are never writable, and bank 3 only on a device with two user banks.
    return bank == 2 || bank == 5 || bank == 6 || (bank == 3 && HasTwoUserCabBanks());
}

// Narrower than the writable banks: the scratchpad and bank 6 are left out.
bool Vort3DeviceManager::IsUserCabBank (int bank) { return bank == 2 || (bank == 3 && HasTwoUserCabBanks()); }
bool Vort3DeviceManager::IsScratchpadBank (int bank) { return bank == kScratchpadBank; }
bool Vort3DeviceManager::IsPlenixBank (int bank) { return bank == 6; }

// Banks are appended in the order 2, 3, 6, 5. Only bank 3 is checked against the device; for bank
// 6 the caller's flag decides.
void Vort3DeviceManager::GetWritableCabBanks (bool withUserBanks, bool withThirdBank, bool withScratchpad,
                                              juce::Array<int32_t>& banks)
{
    if (withUserBanks)
    {
        banks.add (2);
        if (HasTwoUserCabBanks())
            banks.add (3);
    }
    if (withThirdBank)
        banks.add (6);
    if (withScratchpad)
        banks.add (5);
}

void Vort3DeviceManager::SetCabName (int bank, int index, const juce::String& name, int32_t code)
{
    const std::lock_guard<std::recursive_mutex> lock (m_cabNameLock);
    if (bank == kScratchpadBank)
    {
        // An index outside the scratchpad list is dropped; the list does not grow here. The name
        // is stored as given, since "<EMPTY>" is put in only on reading.
        if (index >= 0 && index < m_cabNames.size())
            m_cabNames.set (index, { name, code });
        return;
    }
    const auto paramId = CabListOfBank (bank);
    if (auto list = paramId != 0 && m_effectManager != nullptr ? m_effectManager->GetValueList (kCabinetId, paramId) : nullptr)
    {
        list->SetString (index, name);
        list->SetNumber (index, code);
    }
}

int Vort3DeviceManager::FindEmptyCabSlot (int bank, int firstIndex)
{
    juce::StringArray names;
    if (bank == kScratchpadBank)
    {
        // The names are copied under the lock and searched after it is released, so the result
        // describes the list as it was at the copy.
        const std::lock_guard<std::recursive_mutex> lock (m_cabNameLock);
        for (const auto& entry : m_cabNames)
            names.add (entry.name);
    }
    else if (bank == 2 || bank == 3 || bank == 6)
    {
        const auto paramId = CabListOfBank (bank);
        auto list = paramId != 0 && m_effectManager != nullptr ? m_effectManager->GetValueList (kCabinetId, paramId) : nullptr;
        if (list == nullptr)
            return -1;
        names = list->GetStrings();
    }
    else
        return -1;

    // A negative start begins at 0; one past the end finds nothing and gives -1.
    for (int i = juce::jmax (0, firstIndex); i < names.size(); ++i)
    {
        const auto name = CabDisplayName (names[i]);
        // Blank names have become "<EMPTY>" by now, so these two spellings cover all three cases.
        // The comparison minds case: a cab named "Empty" counts as taken.
        if (name == "EMPTY" || name == "<EMPTY>")
            return i;
    }
    return -1;
}

int Vort3DeviceManager::ConvertCabCode (int rawValue)
{
    IDENTITY_RECORDS id;
    if (! GetIdentified (id))
        return 255;
    // Up to major 16 the value is a set of bits: either bit of 0x30 gives 1, so 0x10 and 0x21 both
    // do, plain 0 stays 0, and 0x01 gives 255. Newer firmware sends the code itself, where 0 to 2
    // pass and 3 gives 255.
    if (FirmwareMajor (id.info) <= 16)
        return (rawValue & 0x30) != 0 ? 1 : rawValue == 0 ? 0 : 255;
    return rawValue >= 0 && rawValue <= 2 ? rawValue : 255;
}

bool Vort3DeviceManager::ConvertCabIr (int bank, int slot, const juce::MemoryBlock& ir, bool updateName,
                                       juce::MemoryBlock& sysex)
{
    IDENTITY_RECORDS id;
    // On any failure the caller's sysex and the stored cab name stay as they were.
    if (! IsWritableCabBank (bank) || ir.getSize() < (size_t) kMinCabIrBytes || ! GetIdentified (id))
        return false;
    juce::String name;
    uint8_t type = 0;
    GetCabNameFromData (ir, name);
    GetCabDataTypeByte (ir, type);
    // The bank overrides the type found in the data. This must come before the encoder is chosen
    // and the code is worked out, since both depend on it.
    if (IsPlenixBank (bank))
        type = kCabTypePlenix;

    juce::MemoryBlock dump;
    bool encoded = false;
    // Data of the Plenix type takes the first encoder on any firmware; the second one is for older
    // firmware and only for banks 2, 3 and the scratchpad.
    if (IsFirmwareAbove21 (id.info) || type == kCabTypePlenix)
        encoded = EncodeCabDump (ir, GetModel(), bank, slot, dump);
    else if (bank == 2 || (bank == 3 && HasTwoUserCabBanks()) || bank == kScratchpadBank)
    {
        // The older devices number the second user bank on from the first.
        const int kind = bank == kScratchpadBank ? 1 : 2;
        // Slot 5 of bank 3 is sent as 1029, while slot 5 of bank 2 stays 5.
        encoded = EncodeCabDumpForModel (ir, kind, bank == 3 ? slot + 1024 : slot, id.info, id.caps, dump);
    }
    if (! encoded)
        return false;
    // Done only after the encoding succeeded, so a cab that cannot be sent does not rename its
    // slot.
    if (updateName)
    {
        const int32_t code = type == kCabTypeBrillix ? 1 : type == kCabTypePlenix ? 2 : type == kCabTypeStandard ? 0 : 255;
        SetCabName (bank, slot, name, code);
    }
    sysex = std::move (dump);
    return true;
}

bool Vort3DeviceManager::ExportUserCab (int bank, int slot, OpCompletion done)
{
    // One export runs at a time; a refused call never uses the completion it was given.
    if (m_opExportUserCab.IsActive())
        return false;
    // Banks 2 and 3 start at 2048 and 3072, so slot 10 of bank 3 is 3082. The scratchpad starts at
    // 4096 here, not at the 5120 used for slot ids in GetCabBankNames. Any other bank keeps -1 and
    // is refused.
    int number = -1;
    if (bank == 2)
        number = slot + 2048;
    else if (bank == 3 && HasTwoUserCabBanks())
        number = slot + 3072;
    else if (bank == kScratchpadBank)
        number = slot + 4096;
    if (number < 0)
        return false;
    // A refused or silent request must not leave the previous export's cab to be saved.
    m_reads.cabDump.reset();
    Start (m_opExportUserCab, std::move (done));
    m_opExportUserCab.m_value = number;
    return true;
}

// ---- Threads, availability and limits ---------------------------------------------------

std::unique_ptr<DeviceManagerThread> Vort3DeviceManager::CreatePollingThread (const DEVICE_INFO& info,
                                                                              const juce::String& name)
{
    // The thread borrows these pointers, this manager among them, and belongs to the caller once
    // returned.
    DEVICE_THREAD_SERVICES services;
    services.midiProcessing = m_jobTransport;
    services.effectManager = m_effectManager;
    services.blockLibrary = m_blockLibrary;
    services.deviceManager = this;
    services.config = m_config;
    auto thread = std::make_unique<Vort3DeviceManagerThread> (info, name, services);
    // Set before the caller gets the thread; DispatchReply keeps the intervals current afterwards.
    thread->SetPollIntervals (GetPollInterval (0), GetPollInterval (1));
    return thread;
}

void Vort3DeviceManager::DispatchReply()
{
    // The settings are the message thread's; the polling thread gets its intervals here.
    if (m_pollingThread != nullptr)
        m_pollingThread->SetPollIntervals (GetPollInterval (0), GetPollInterval (1));
    Era3DeviceManager::DispatchReply();
}

void Vort3DeviceManager::UpdateBlockAvailability()
{
    DEVICE_INFO info;
    // Holds from 1.15 on and for any higher major. Both blocks are marked before the base class
    // does its own update, and nothing here takes the marks away again.
    if (m_identity.GetVersion (info) && (info.major > 1 || (info.major == 1 && info.minor > 14)))
        m_blockAvailable[195] = m_blockAvailable[196] = true;
    Era3DeviceManager::UpdateBlockAvailability();
}

bool Vort3DeviceManager::OnDeviceLimitsReply (SysExTransaction* transaction)
{
    // The base class handles the reply first, because the revision below is worked out from the
    // version and limits in the identity records.
    const bool ok = Era3DeviceManager::OnDeviceLimitsReply (transaction);
    IDENTITY_RECORDS id;
    if (ok && GetIdentified (id))
        m_identity.SetRevision2Hardware (IsRevision2Hardware (id.info, id.caps));
    // The result is that of the base class, also when the identity is still incomplete and the
    // revision was left unchanged.
    return ok;
}
