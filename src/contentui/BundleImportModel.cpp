/*
 * Keeps an edited copy of a bundle and shows it as table rows that point by index into the copy's
 * cab and NAM entries. Open filters the copy against the device, proposes locations and builds the
 * rows; SetServices has to come first, since without a device no preset is importable and the NAM
 * entries are dropped. A click opens the picker for a row, its result arrives in
 * changeListenerCallback, and SetDestination writes the location into the entries. Auto Pick ends
 * in SetDestination as well.
 */
#include "contentui/BundleImportModel.h"

#include "content/CabDump.h"
#include "contentui/BundleDialogDevice.h"
#include "core/GeneralHelpers.h"
#include "core/SkinValueParsers.h"
#include "device/family/CabSlots.h"
#include "device/link/DeviceModelTables.h"
#include "editor/controls/Era3ControlManager.h"
#include "model/settings/GlobalConfiguration.h"
#include "skin/SkinManager.h"

#include <algorithm>
#include <unordered_map>

namespace
{
constexpr int kPresetKind = 0, kCabKind = 11, kNamKind = 60;
// Codes of the device events that OnDeviceEvent waits for; they must agree with what the device
// manager sends.
constexpr int kRefreshPresetNamesEnded = 20, kRefreshCabNamesEnded = 22, kRefreshNamModelsEnded = 24;
const juce::String kEmpty ("<EMPTY>");
const juce::Colour kGreyName (0xff666666);

bool IsEmptyName (const juce::String& name) { return name.isEmpty() || name == kEmpty; }

/** Rows pick by file: later entries of one file go where the first goes. One pass over the
    list: a map of 30,000 entries must not compare each file with every later one. */
template <typename ENTRY>
void AddFileRows (const juce::OwnedArray<ENTRY>& list, bool nam, juce::Array<BUNDLE_ROW>& rows)
{
    std::unordered_map<juce::String, int> rowOfFile;
    rowOfFile.reserve ((size_t) list.size());
    for (int i = 0; i < list.size(); ++i)
    {
        // rows.size() is the index the new row is about to get, so it has to be read before
        // rows.add. With a preset row present, cabs from files A, B, A make rows 1 and 2, and the
        // third cab's index 2 joins the shared indices of row 1. The map lives for one call, so a
        // cab and a NAM entry never share a row.
        const auto [at, added] = rowOfFile.emplace (list[i]->file, rows.size());
        if (! added)
        {
            rows.getReference (at->second).sharedIndices.add (i);
            continue;
        }
        BUNDLE_ROW row;
        (nam ? row.namIndex : row.cabIndex) = i;
        rows.add (row);
    }
}

/** Removes the entries the predicate picks, in one pass: removing them one by one would
    move every later entry each time. */
template <typename ENTRY, typename PREDICATE>
void RemoveWhere (juce::OwnedArray<ENTRY>& list, PREDICATE drop)
{
    // The partition only reorders the owned pointers, and removeRange then deletes the dropped
    // ones gathered at the end. It has to be stable: rows and proposed cab numbers follow the
    // order of the entries.
    auto** first = list.begin();
    auto** kept = std::stable_partition (first, list.end(), [&drop] (const ENTRY* e) { return ! drop (*e); });
    list.removeRange ((int) (kept - first), (int) (list.end() - kept));
}

juce::StringArray Numbers (int first, int count, const juce::String& prefix)
{
    juce::StringArray numbers;
    AppendNumberedStrings (first, count, prefix, "  ", true, numbers);
    return numbers;
}
} // namespace

BundleModel::~BundleModel()
{
    // The safe pointer is null if the picker went first. Otherwise the picker must forget this
    // listener, or its next change message would reach a destroyed object.
    if (m_picker != nullptr)
        m_picker->removeChangeListener (this);
}

void BundleModel::SetServices (BundleDialogDevice* device, GlobalConfiguration* settings, Era3ControlManager* controls)
{
    m_device = device;
    m_settings = settings;
    m_controls = controls;
}

void BundleModel::ReadSkin (const SkinManager* skin, const juce::XmlElement* element)
{
    if (element == nullptr)
        return;
    // Writes only when the attribute exists, so a skin that leaves a colour out keeps the value
    // set before, at first the default in COLOURS.
    auto colour = [element] (const char* name, juce::uint32& out) {
        if (element->hasAttribute (name))
            out = ParseSkinColour (element->getStringAttribute (name));
    };
    colour ("rowColorEven", m_colours.rowEven);
    colour ("rowColorOdd", m_colours.rowOdd);
    colour ("rowColorSelected", m_colours.rowSelected);
    colour ("pickClrLockBg", m_colours.lockBg);
    colour ("pickClrLockName", m_colours.lockName);
    colour ("pickClrUnlockBg", m_colours.unlockBg);
    colour ("pickClrUnlockName", m_colours.unlockName);
    colour ("fontColor", m_colours.text);
    // The new typeface takes over the height in use, so a skin with a font but no fontSize keeps
    // the initial height of 15. An unknown typeface leaves the font as it was.
    if (skin != nullptr && element->hasAttribute ("font"))
        if (auto* typeface = skin->GetTypeface (element->getStringAttribute ("font")))
            m_font = juce::Font (juce::Typeface::Ptr (typeface)).withHeight (m_font.getHeight());
    if (element->hasAttribute ("fontSize"))
        m_font = m_font.withHeight ((float) element->getIntAttribute ("fontSize"));
}

// The steps build on each other: the importable flag decides which empty cabs stay, the remaining
// cabs are renumbered, and rows are made last because they hold indices into the filtered lists. A
// null bundle gives an empty table.
BundleModel::OPENED BundleModel::Open (const BUNDLE_MAP* bundle)
{
    OPENED result;
    int slotCount = 0, namCount = 0;
    // Cleared before the device check, so that without a device no banks from an earlier call are
    // left.
    m_standardBanks.clearQuick();
    m_plenixBanks.clearQuick();
    if (m_device != nullptr)
    {
        slotCount = m_device->GetCabSlotCount();
        m_standardBanks = m_device->GetCabBanks (false);
        m_plenixBanks = m_device->GetCabBanks (true);
        result.namSupported = m_device->IsNamSupported();
        namCount = m_device->GetNamSlotCount();
    }

    m_map.Clear();
    if (bundle != nullptr)
        m_map.CopyFrom (*bundle);

    bool differs = false;
    m_presetImportable = m_device != nullptr && m_map.presetData.getSize() > 0
                         && AreModelsCompatible ((uint8_t) m_device->GetModel(), (uint8_t) m_map.deviceId, differs);
    result.presetImportable = m_presetImportable;
    if (! m_presetImportable)
    {
        // The entry flag is cleared as well, because the map, not the table, carries what is to be
        // imported.
        m_map.importPreset = false;
        result.exportingModel = GetDeviceModelName (m_map.deviceId);
        if (result.exportingModel.isEmpty())
            result.exportingModel = "another device";
    }

    // One cab in a bank this device does not count as a user bank is enough to have all cabs
    // renumbered below. With no cabs the flag stays true.
    bool banksValid = true;
    for (const auto* cab : m_map.cabs)
        if (m_device == nullptr || ! m_device->IsUserCabBank (cab->bank))
            banksValid = false;
    // An empty cab entry stays only together with an importable preset and within the device's cab
    // slots: with 2 slots, slotIndex 1 stays and slotIndex 2 goes. This runs before the
    // renumbering so that dropped entries use up no numbers.
    RemoveWhere (m_map.cabs, [this, slotCount] (const BUNDLE_CAB& cab) {
        const bool empty = cab.name == kEmpty || cab.name == "EMPTY";
        return empty && (! m_presetImportable || cab.slotIndex >= slotCount);
    });
    if (! m_presetImportable || ! banksValid)
    {
        // The two kinds go to different bank lists and count separately, each from the first
        // bank's slot 0. Cabs in the order standard, plenix, standard get the numbers 0, 0 and 1.
        // A kind without banks keeps the location from the bundle.
        int standard = 0, plenix = 0;
        for (int i = 0; i < m_map.cabs.size(); ++i)
        {
            auto* cab = m_map.cabs[i];
            const bool isPlenix = IsPlenixEntry (i);
            const auto& banks = isPlenix ? m_plenixBanks : m_standardBanks;
            if (banks.isEmpty())
                continue;
            cab->bank = banks.getFirst();
            cab->number = isPlenix ? plenix++ : standard++;
        }
    }

    // Runs backwards so that a removal does not shift entries still to be visited. A slot beyond
    // the device's count falls back to 0, so several models may propose slot 0 until they are
    // given other slots.
    for (int i = m_map.nams.size(); --i >= 0;)
    {
        if (! result.namSupported)
            m_map.nams.remove (i);
        else if (m_map.nams[i]->slot >= namCount)
            m_map.nams[i]->slot = 0;
    }
    // A name list of another length than the slot count is incomplete, so new names are requested.
    // namSupported is true only with a device, which makes the pointer valid here.
    if (result.namSupported && ! m_map.nams.isEmpty() && m_device->GetNamSlotNames().size() != namCount)
        m_device->RefreshNamModels();

    // The row number and the offered ids belong to the previous bundle and would point at the
    // wrong entries after BuildRows.
    m_pickerShown = false;
    m_pickerRow = -1;
    m_offered.clear();
    BuildRows();
    // Comes after BuildRows and also clears import flags copied in with the bundle, so rows and
    // entries start out in agreement.
    SetAllChosen (false);
    return result;
}

// Both the call's result and the flag it fills in must be true; a dump that gives no answer counts
// as standard. An index out of range yields a null entry and false.
bool BundleModel::IsPlenixEntry (int cabIndex) const
{
    bool plenix = false;
    const auto* cab = m_map.cabs[cabIndex];
    return cab != nullptr && IsCabDumpPlenix (cab->data, plenix) && plenix;
}

// The preset, when importable, is always row 0, which AutoPickPreset relies on. New rows are not
// chosen, whatever the entries' flags say, so SetAllChosen or SetDestination has to bring the two
// together afterwards.
void BundleModel::BuildRows()
{
    m_rows.clearQuick();
    if (m_presetImportable)
    {
        BUNDLE_ROW row;
        row.isPreset = true;
        m_rows.add (row);
    }
    AddFileRows (m_map.cabs, false, m_rows);
    AddFileRows (m_map.nams, true, m_rows);
}

// The meaning of the location depends on the row: a preset index, a NAM slot, or bank and number
// packed together for a cab. It is not checked against the device here, so callers pass ids the
// device offered. Setting a location also chooses the row.
void BundleModel::SetDestination (int row, int location)
{
    if (! juce::isPositiveAndBelow (row, m_rows.size()))
        return;
    auto& r = m_rows.getReference (row);
    r.chosen = true;
    if (r.isPreset)
    {
        m_map.presetLocation = location;
        m_map.importPreset = true;
        TellChosenChanged();
        return;
    }
    // This constructor makes an array holding one element, not an array of that size. The shared
    // entries follow, so that all entries of one file move together.
    juce::Array<int> indices (r.IsNam() ? r.namIndex : r.cabIndex);
    indices.addArray (r.sharedIndices);
    for (const int i : indices)
    {
        if (r.IsNam())
        {
            if (auto* nam = m_map.nams[i])
            {
                nam->slot = location;
                nam->importEntry = true;
            }
        }
        else if (auto* cab = m_map.cabs[i])
        {
            // The reverse of GetLocation's bank * 1024 + number: 2053 gives bank 2 and number 5.
            // Numbers must therefore stay below 1024.
            cab->bank = location >> 10;
            cab->number = location & 0x3ff;
            cab->importEntry = true;
        }
    }
    TellChosenChanged();
}

void BundleModel::SetAllChosen (bool chosen)
{
    for (auto& row : m_rows)
        row.chosen = chosen;
    // The preset flag stays off for a preset this device cannot take, even when everything is
    // chosen.
    m_map.importPreset = chosen && m_presetImportable;
    for (auto* cab : m_map.cabs)
        cab->importEntry = chosen;
    for (auto* nam : m_map.nams)
        nam->importEntry = chosen;
    TellChosenChanged();
}

void BundleModel::TellChosenChanged() const
{
    // Calling an empty std::function throws, so the callback is tested first.
    if (onChosenChanged)
        onChosenChanged();
}

int BundleModel::CountChosen() const
{
    int count = 0;
    for (const auto& row : m_rows)
        count += row.chosen ? 1 : 0;
    return count;
}

// Reads the flags of the map entries rather than the rows' chosen marks. A NAM row with index 0
// and shared indices 2 and 3 adds 1, even if all three entries are flagged.
int BundleModel::CountImportedFiles (bool nam) const
{
    int count = 0;
    for (const auto& row : m_rows)
    {
        if (row.isPreset || row.IsNam() != nam)
            continue;
        auto indices = row.sharedIndices;
        indices.add (nam ? row.namIndex : row.cabIndex);
        bool imported = false;
        for (const int i : indices)
            imported = imported || (nam ? m_map.nams[i]->importEntry : m_map.cabs[i]->importEntry);
        count += imported ? 1 : 0;
    }
    return count;
}

// Can run at any time after Open. Rows that find no empty place keep their location and their
// chosen state. onChosenChanged is called once for every row that gets a place.
void BundleModel::AutoPick()
{
    AutoPickPreset();
    AutoPickCabs (false);
    AutoPickCabs (true);
    AutoPickNamModels();
}

void BundleModel::AutoPickPreset()
{
    // An importable preset and a non-empty table together mean that row 0 is the preset row. The
    // first preset named as empty wins; if there is none, nothing changes.
    if (! m_presetImportable || m_device == nullptr || m_rows.isEmpty())
        return;
    const auto names = m_device->GetPresetNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].trim() == kEmpty)
        {
            SetDestination (0, i);
            return;
        }
}

void BundleModel::AutoPickCabs (bool plenix)
{
    if (m_device == nullptr)
        return;
    // A copy, as the loop takes banks off its front one by one.
    auto banks = m_device->GetCabBanks (plenix);
    if (banks.isEmpty())
        return;
    // Bank and start carry over from row to row, so the search moves forward only. If one row gets
    // slot 3, the next one asks from slot 4 on.
    int bank = banks.removeAndReturn (0), start = 0;
    for (int r = 0; r < m_rows.size(); ++r)
    {
        const auto& row = m_rows.getReference (r);
        if (! row.IsIr() || m_map.cabs[row.cabIndex] == nullptr || IsPlenixEntry (row.cabIndex) != plenix)
            continue;
        // The name list does not change while we pick, so the start keeps two rows off one slot.
        for (;;)
        {
            const int slot = m_device->FindEmptyCabSlot (bank, start);
            if (slot >= 0)
            {
                SetDestination (r, bank * 1024 + slot);
                start = slot + 1;
                break;
            }
            // All banks are used up, so the later rows could not find a slot either.
            if (banks.isEmpty())
                return;
            bank = banks.removeAndReturn (0);
            start = 0;
        }
    }
}

void BundleModel::AutoPickNamModels()
{
    if (m_device == nullptr)
        return;
    const int count = m_device->GetNamSlotCount();
    if (count <= 0 || m_rows.isEmpty())
        return;
    const auto names = m_device->GetNamSlotNames();
    int s = 0;
    for (int r = 0; r < m_rows.size() && s < count; ++r)
    {
        if (! m_rows.getReference (r).IsNam())
            continue;
        int slot = s;
        // A slot counts as empty only if the device has sent a name entry for it; slots past the
        // end of a short list are skipped. With the names "A", "", "B", "<EMPTY>" and 4 slots, the
        // first NAM row gets slot 1 and the second slot 3.
        while (slot < count && ! (slot < names.size() && IsEmptyName (names[slot].substring (0, 32).trim())))
            ++slot;
        if (slot >= count)
            return;
        SetDestination (r, slot);
        s = slot + 1;
    }
}

int BundleModel::PresetNumberOffset() const { return m_settings != nullptr ? m_settings->m_presetNumberOffset : 0; }

// Gives the same numbers as the item ids of the Build functions, so the picker can mark the
// current place. -1 means that there is no such row or entry.
int BundleModel::GetLocation (int row) const
{
    if (! juce::isPositiveAndBelow (row, m_rows.size()))
        return -1;
    const auto& r = m_rows.getReference (row);
    if (r.isPreset)
        return m_map.presetLocation;
    if (r.IsNam())
        return m_map.nams[r.namIndex] != nullptr ? (int) m_map.nams[r.namIndex]->slot : -1;
    const auto* cab = m_map.cabs[r.cabIndex];
    return cab != nullptr ? cab->bank * 1024 + cab->number : -1;
}

juce::String BundleModel::GetCellText (int row, int column) const
{
    if (! juce::isPositiveAndBelow (row, m_rows.size()))
        return {};
    const auto& r = m_rows.getReference (row);
    // At most one of the two pointers is set, and both are null for the preset row; the cases
    // below depend on that to tell the kinds apart.
    const auto* cab = r.IsIr() ? m_map.cabs[r.cabIndex] : nullptr;
    const auto* nam = r.IsNam() ? m_map.nams[r.namIndex] : nullptr;
    switch (column)
    {
        case kItem:
            return juce::String::formatted ("%3d", row + 1) + (r.isPreset ? " Preset" : r.IsNam() ? " NAM" : " IR");
        case kName:
            return r.isPreset ? m_map.presetName.trim() : cab != nullptr ? cab->name : nam != nullptr ? nam->name : juce::String();
        case kSaveTo:
            // Shown with the user's number offset: location 4 with an offset of 1 reads "0005".
            // The stored location stays zero-based.
            if (r.isPreset)
                return juce::String::formatted ("%04d", m_map.presetLocation + PresetNumberOffset());
            if (cab != nullptr)
            {
                juce::String text;
                FormatCabSlotName (cab->bank, cab->number, text);
                return text;
            }
            return nam != nullptr ? juce::String::formatted ("%03d", nam->slot + 1) : juce::String();
        case kCurrent:
        {
            if (m_device == nullptr)
                return {};
            // Needs no range check: a JUCE StringArray returns an empty string for an index
            // outside it.
            if (r.isPreset)
                return m_device->GetPresetNames()[m_map.presetLocation];
            if (cab != nullptr)
                return m_device->GetCabName (cab->bank, cab->number);
            const auto names = m_device->GetNamSlotNames();
            if (nam == nullptr || ! juce::isPositiveAndBelow ((int) nam->slot, names.size()))
                return {};
            const auto name = names[nam->slot].substring (0, 32).trim();
            return name.isEmpty() ? kEmpty : name;
        }
        default:
            return {};
    }
}

void BundleModel::paintRowBackground (juce::Graphics& g, int row, int, int, bool selected)
{
    // The colours count rows from 1: the first row is an odd one.
    g.fillAll (juce::Colour (selected ? m_colours.rowSelected : (row % 2 == 0 ? m_colours.rowOdd : m_colours.rowEven)));
}

void BundleModel::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool)
{
    if (! juce::isPositiveAndBelow (row, m_rows.size()))
        return;
    g.setFont (m_font);
    if (column == kPick)
    {
        const bool chosen = m_rows.getReference (row).chosen;
        // The box is as wide as the word in the skin's font plus 8 pixels, whatever the column's
        // width, and the text is centred in that same box.
        const int boxWidth = m_font.getStringWidth ("PICK") + 8;
        g.setColour (juce::Colour (chosen ? m_colours.unlockBg : m_colours.lockBg));
        g.fillRoundedRectangle (juce::Rectangle<int> (1, 2, boxWidth, height - 4).toFloat(), 2.0f);
        g.setColour (juce::Colour (chosen ? m_colours.unlockName : m_colours.lockName));
        g.drawText ("PICK", 0, 0, boxWidth, height, juce::Justification::centred, false);
        return;
    }
    g.setColour (juce::Colour (m_colours.text));
    g.drawText (GetCellText (row, column), 2, 0, width - 4, height, juce::Justification::centredLeft, true);
}

void BundleModel::cellClicked (int row, int column, const juce::MouseEvent&)
{
    // A single click opens the picker in the pick column only; in the other columns it takes a
    // double click.
    if (column == kPick)
        OpenPicker (row);
}

void BundleModel::cellDoubleClicked (int row, int, const juce::MouseEvent&) { OpenPicker (row); }

// Ids are plain list indices, while the printed numbers start at the user's offset. SetDestination
// therefore gets the index, never the number on screen.
void BundleModel::BuildPresetItems (std::vector<SLC_ITEM>& items) const
{
    const auto names = m_device != nullptr ? m_device->GetPresetNames() : juce::StringArray();
    const auto numbers = Numbers (PresetNumberOffset(), names.size(), {});
    for (int i = 0; i < names.size(); ++i)
    {
        SLC_ITEM item;
        item.id = i;
        item.number = numbers[i];
        item.name = names[i].trim();
        if (item.name == kEmpty)
        {
            item.hasNameColour = true;
            item.nameColour = kGreyName;
        }
        items.push_back (std::move (item));
    }
}

void BundleModel::BuildCabItems (int row, std::vector<SLC_ITEM>& items, std::vector<PICKER_BANK>& banks) const
{
    if (m_device == nullptr)
        return;
    // The row's present location is compared with the ids below, so that it is not greyed like the
    // other empty slots.
    const int current = GetLocation (row);
    for (const int bank : IsPlenixEntry (m_rows.getReference (row).cabIndex) ? m_plenixBanks : m_standardBanks)
    {
        juce::StringArray names;
        juce::Array<int> kinds;
        m_device->GetCabNames (bank, names, kinds);
        // Banks are added in the order in which their items follow, each with its item count; an
        // empty bank gets an entry with count 0.
        banks.push_back ({ m_device->GetCabBankName (bank, false), names.size() });
        const auto numbers = Numbers (1, names.size(), m_device->GetCabBankName (bank, true) + ".");
        for (int slot = 0; slot < names.size(); ++slot)
        {
            SLC_ITEM item;
            // Packed as in GetLocation, which keeps ids unique across banks: slot 5 of bank 2 is
            // 2053. SetDestination takes it apart again.
            item.id = bank * 1024 + slot;
            item.number = numbers[slot];
            item.name = names[slot].trim();
            if (IsEmptyName (item.name))
            {
                item.hasNameColour = item.id != current;
                item.nameColour = kGreyName;
            }
            else if (m_controls != nullptr)
                m_controls->SetCabBadge (&item, kinds[slot]);
            items.push_back (std::move (item));
        }
    }
}

void BundleModel::BuildNamItems (int row, std::vector<SLC_ITEM>& items) const
{
    if (m_device == nullptr)
        return;
    const int current = GetLocation (row);
    const auto names = m_device->GetNamSlotNames();
    const auto numbers = Numbers (1, names.size(), {});
    for (int i = 0; i < names.size(); ++i)
    {
        SLC_ITEM item;
        item.id = i;
        item.number = numbers[i];
        item.name = names[i].substring (0, 32).trim();
        if (IsEmptyName (item.name))
        {
            // A blank name would leave an empty line in the picker, so it gets the same text as a
            // slot named empty.
            item.name = kEmpty;
            item.hasNameColour = i != current;
            item.nameColour = kGreyName;
        }
        items.push_back (std::move (item));
    }
}

int BundleModel::BuildPickerItems (int row, std::vector<SLC_ITEM>& items, std::vector<PICKER_BANK>& banks) const
{
    // An unknown row adds no items; the cab kind is returned merely as a default.
    if (! juce::isPositiveAndBelow (row, m_rows.size()))
        return kCabKind;
    const auto& r = m_rows.getReference (row);
    if (r.isPreset)
    {
        BuildPresetItems (items);
        return kPresetKind;
    }
    if (r.IsNam())
    {
        BuildNamItems (row, items);
        return kNamKind;
    }
    BuildCabItems (row, items, banks);
    return kCabKind;
}

void BundleModel::OpenPicker (int row)
{
    if (m_picker == nullptr || ! juce::isPositiveAndBelow (row, m_rows.size()))
        return;
    // The row is remembered because the picker's result carries an item id but not the row it was
    // opened for.
    m_pickerRow = row;
    m_pickerShown = true;
    std::vector<SLC_ITEM> items;
    std::vector<PICKER_BANK> banks;
    const int kind = BuildPickerItems (row, items, banks);
    // Replaces the ids of the previous picker. Ids overlap between kinds, as 3 may be a preset or
    // a NAM slot, so the set has to belong to the row now open.
    m_offered.clear();
    for (const auto& item : items)
        m_offered.insert (item.id);
    m_picker->ShowPicker (this, items, banks, GetLocation (row), m_rows.getReference (row).isPreset, {});
    m_picker->ShowManageButton (false);
    m_picker->ShowSaveCancelButtons (true);
    m_picker->ShowJumpButtons (true);
    m_picker->ShowRefreshButton (true);
    m_picker->ShowPinButton (false);
    m_picker->SetColorAssignMode (true, kind);
}

void BundleModel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The source is compared because a change message names only its sender; messages from other
    // broadcasters are ignored.
    if (m_picker != nullptr && source == m_picker.getComponent())
    {
        int first = 0;
        const int result = m_picker->GetResult (first);
        if (result == PICKER_CHOSEN)
        {
            // Only an item this row's picker offered: a stale or foreign id is no location.
            if (m_offered.count (first) > 0)
                SetDestination (m_pickerRow, first);
            m_picker->ClosePicker();
        }
        else if (result == PICKER_REFRESH)
        {
            // The row decides which names are fetched again. The picker is not closed here;
            // OnDeviceEvent rebuilds it when the names have arrived. A row out of range falls
            // through to the cabinet names.
            const auto* row = juce::isPositiveAndBelow (m_pickerRow, m_rows.size()) ? &m_rows.getReference (m_pickerRow) : nullptr;
            if (m_device != nullptr)
            {
                if (row != nullptr && row->isPreset)
                    m_device->RefreshPresetNames();
                else if (row != nullptr && row->IsNam())
                    m_device->RefreshNamModels();
                else
                    m_device->RefreshCabinetNames();
            }
        }
        else
            m_picker->ClosePicker();
        // Read back from the window after the calls above, with a new null test because the safe
        // pointer clears itself if the picker is deleted. After a refresh request a visible picker
        // leaves this true, which lets OnDeviceEvent reopen it.
        m_pickerShown = m_picker != nullptr && m_picker->isVisible();
    }
}

void BundleModel::OnDeviceEvent (const DeviceEvent& event)
{
    const int code = event.code;
    // A refresh shows the new names in the picker that asked for it; a picker the user
    // has closed is not opened again.
    if ((code == kRefreshPresetNamesEnded || code == kRefreshCabNamesEnded || code == kRefreshNamModelsEnded)
        && m_picker != nullptr && m_pickerShown)
    {
        // Closing and opening again builds the items and the offered ids from the device's new
        // names. m_pickerRow is unchanged by closing, so the same row comes back.
        m_picker->ClosePicker();
        OpenPicker (m_pickerRow);
    }
}
