/*
 * Converts between indexes (layout, switch, link, song, section, set list) and parameter addresses
 * in three blocks: foot controller, preset and global. Makers check their indexes and then write
 * block and param through Put; the From methods get an offset into a run through Offset and divide
 * it back into indexes. On failure both return false with the outputs untouched. Some bases are
 * constants here and others come from m_layout, which is how one class serves several layouts.
 * Each From method must use the same base and strides as its maker.
 */
#include "device/family/PedlParamMap.h"

#include <initializer_list>

namespace
{
// One past the last parameter id of the preset block; it bounds PresetPedlSettingParam.
constexpr int kPresetPedlParams = 1525;
constexpr int kCurrentSetList = 14637, kDefaultScene = 105;

// The range is half open, and a count of zero or less accepts nothing.
bool In (int v, int count) { return v >= 0 && v < count; }

// Always returns true so that it can stand last in an && chain. The checks before it
// short-circuit, which is what leaves block and param alone when an index is bad.
bool Put (uint16_t blockId, int address, uint16_t& block, uint16_t& param)
{
    block = blockId;
    param = (uint16_t) address;
    return true;
}

// Offset of param into a run of count ids starting at base, or -1.
int Offset (uint16_t param, int base, int count)
{
    // The subtraction is done in int, so an id below the base gives a negative offset, which In
    // refuses, and does not wrap round to a large one.
    const int d = (int) param - base;
    return In (d, count) ? d : -1;
}

using P = PedlParamMap;
constexpr int kLayoutSwitches = P::kLayouts * P::kSwitches;   // 108

// Tap and hold bases of the Foot Controller block's per-switch runs.
constexpr int kCategory[2] = { 972, 0 }, kFunction[2] = { 1080, 108 }, kDisplay[2] = { 1188, 216 };
// The arrays are indexed by tap itself: false takes the first number, the hold base, and true the
// second, the tap base. The runs adjoin: 108 switches of 6 values from 324 end at 972, where the
// hold categories start. A wider run would push into its neighbour.
constexpr int kValueRun[2] = { 1296, 324 }, kLabel[2] = { 3429, 2241 }, kLink[2] = { 5054, 4622 };
// The Preset Pedl block's.
constexpr int kPpCategory[2] = { 216, 0 }, kPpFunction[2] = { 240, 24 }, kPpDisplay[2] = { 264, 48 };
// Link and view bases lie one step of 24 below their first run, because links count from 1: tap
// link 1 starts at 1069 + 24 = 1093.
constexpr int kPpValues[2] = { 288, 72 }, kPpLabel[2] = { 696, 432 }, kPpLink[2] = { 1165, 1069 };
constexpr int kPpView[2] = { 1405, 1309 };

bool LayoutSwitch (int layout, int sw) { return In (layout, P::kLayouts) && In (sw, P::kSwitches); }

// Accepts the -1 from Offset directly, so callers can nest the two. Offset 29 gives layout 2,
// switch 5.
bool SplitLayoutSwitch (int rest, int& layout, int& sw)
{
    if (rest < 0)
        return false;
    layout = rest / P::kSwitches;
    sw = rest % P::kSwitches;
    return true;
}
} // namespace

bool PedlParamMap::PedlLayoutNameParam (int layout, uint16_t& block, uint16_t& param) const
{
    return In (layout, kLayouts) && Put (kFootController, 1944 + 32 * layout, block, param);
}

bool PedlParamMap::PedlLayoutFromNameParam (uint16_t param, int& layout) const
{
    // The run covers whole names, so an id inside a name still finds its layout: 2010 is offset
    // 66, and 66 / 32 is layout 2.
    const int d = Offset (param, 1944, 32 * kLayouts);
    if (d < 0)
        return false;
    layout = d / 32;
    return true;
}

bool PedlParamMap::PedlSwitchCategoryParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) const
{
    return LayoutSwitch (layout, sw) && Put (kFootController, kCategory[tap] + sw + 12 * layout, block, param);
}

bool PedlParamMap::PedlSwitchFromCategoryParam (bool tap, uint16_t param, int& layout, int& sw) const
{
    return SplitLayoutSwitch (Offset (param, kCategory[tap], kLayoutSwitches), layout, sw);
}

bool PedlParamMap::PedlSwitchFunctionParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) const
{
    return LayoutSwitch (layout, sw) && Put (kFootController, kFunction[tap] + sw + 12 * layout, block, param);
}

bool PedlParamMap::PedlSwitchFromFunctionParam (bool tap, uint16_t param, int& layout, int& sw) const
{
    return SplitLayoutSwitch (Offset (param, kFunction[tap], kLayoutSwitches), layout, sw);
}

bool PedlParamMap::PedlSwitchDisplayParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) const
{
    return LayoutSwitch (layout, sw) && Put (kFootController, kDisplay[tap] + sw + 12 * layout, block, param);
}

bool PedlParamMap::PedlSwitchFromDisplayParam (bool tap, uint16_t param, int& layout, int& sw) const
{
    return SplitLayoutSwitch (Offset (param, kDisplay[tap], kLayoutSwitches), layout, sw);
}

bool PedlParamMap::PedlSwitchLabelParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) const
{
    // A label takes 11 ids and a layout 12 labels, hence 132. For tap, layout 1, switch 2 that is
    // 2241 + 22 + 132 = 2395.
    return LayoutSwitch (layout, sw) && Put (kFootController, kLabel[tap] + 11 * sw + 132 * layout, block, param);
}

bool PedlParamMap::PedlSwitchValueParam (bool tap, int layout, int sw, int value, uint16_t& block, uint16_t& param) const
{
    return LayoutSwitch (layout, sw) && In (value, kValues)
        && Put (kFootController, kValueRun[tap] + value + 6 * sw + 72 * layout, block, param);
}

bool PedlParamMap::PedlSwitchFromValueParam (bool tap, uint16_t param, int& layout, int& sw, int& value) const
{
    // With tap, layout 2, switch 3, value 4 the maker gives 324 + 4 + 18 + 144 = 490. Back again,
    // offset 166 gives 166 / 72 = 2, then 27 % 12 = 3, then 166 % 6 = 4.
    const int rest = Offset (param, kValueRun[tap], kLayoutSwitches * kValues);
    if (rest < 0)
        return false;
    layout = rest / 72;
    sw = (rest / 6) % 12;
    value = rest % 6;
    return true;
}

bool PedlParamMap::PedlConfigParam (int setting, uint16_t& block, uint16_t& param) const
{
    // The settings run from 5603 to the end of the block, so their number follows from the
    // family's parameter count. A count of 5603 or less leaves no setting at all.
    return In (setting, m_layout.footControllerParams - 5603) && Put (kFootController, 5603 + setting, block, param);
}

bool PedlParamMap::PedlSwitchRingColorParam (int layout, int sw, uint16_t& block, uint16_t& param) const
{
    return LayoutSwitch (layout, sw) && Put (kFootController, 4618 + sw + 12 * layout, block, param);
}

bool PedlParamMap::PedlLayoutLinkParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param) const
{
    // Link 0 has to be refused because its address belongs to something else: for hold it would be
    // 5054, which is also tap link 4 (4622 + 432). For the same reason a maxLink above 4 would
    // make the tap and hold runs overlap.
    return LayoutSwitch (layout, sw) && link >= 1 && link <= m_layout.maxLink
        && Put (kFootController, kLink[tap] + 108 * link + sw + 12 * layout, block, param);
}

bool PedlParamMap::PedlLayoutFromLinkParam (uint16_t param, int& layout, int& sw) const
{
    for (int link = 1; link <= m_layout.maxLink; ++link)
        for (int hold = 0; hold < 2; ++hold)
        {
            // The index hold == 0 turns the loop counter into tap, so tap is tried first. Id 5175
            // misses tap link 1 (4730-4837) and lands in hold link 1 at offset 13, which is layout
            // 1, switch 1.
            const int d = Offset (param, kLink[hold == 0] + 108 * link, kLayoutSwitches);
            if (d >= 0)
                return SplitLayoutSwitch (d, layout, sw);
        }
    return false;
}

bool PedlParamMap::PedlLayoutViewParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param) const
{
    // Unlike the links, the view bases come from m_layout, so they can move from one family to
    // another.
    return LayoutSwitch (layout, sw) && link >= 1 && link <= m_layout.maxLink
        && Put (kFootController, (tap ? m_layout.viewTapBase : m_layout.viewHoldBase) + 108 * link + sw + 12 * layout, block, param);
}

bool PedlParamMap::PedlLayoutFromViewParam (uint16_t param, int& layout, int& sw) const
{
    // Walks the same runs as the maker, one of 108 ids for each link and action, and stops at the
    // first that holds param.
    for (int link = 1; link <= m_layout.maxLink; ++link)
        for (const int base : { m_layout.viewTapBase, m_layout.viewHoldBase })
        {
            const int d = Offset (param, base + 108 * link, kLayoutSwitches);
            if (d >= 0)
                return SplitLayoutSwitch (d, layout, sw);
        }
    return false;
}

bool PedlParamMap::PresetPedlSwitchParam (int layout, int sw, uint16_t& block, uint16_t& param) const
{
    // The run of 108 ids starts where the hold labels end: 696 plus 24 labels of 11 ids is 960.
    return LayoutSwitch (layout, sw) && Put (kPresetPedl, 960 + sw + 12 * layout, block, param);
}

bool PedlParamMap::PresetPedlFromSwitchParam (uint16_t param, int& layout, int& sw) const
{
    return SplitLayoutSwitch (Offset (param, 960, kLayoutSwitches), layout, sw);
}

bool PedlParamMap::PresetPedlCategoryParam (bool tap, int w, uint16_t& block, uint16_t& param) const
{
    return In (w, kPresetSwitches) && Put (kPresetPedl, kPpCategory[tap] + w, block, param);
}

bool PedlParamMap::PresetPedlFromCategoryParam (bool tap, uint16_t param, int& w) const
{
    const int d = Offset (param, kPpCategory[tap], kPresetSwitches);
    if (d < 0)
        return false;
    w = d;
    return true;
}

bool PedlParamMap::PresetPedlFunctionParam (bool tap, int w, uint16_t& block, uint16_t& param) const
{
    return In (w, kPresetSwitches) && Put (kPresetPedl, kPpFunction[tap] + w, block, param);
}

bool PedlParamMap::PresetPedlFromFunctionParam (bool tap, uint16_t param, int& w) const
{
    const int d = Offset (param, kPpFunction[tap], kPresetSwitches);
    if (d < 0)
        return false;
    w = d;
    return true;
}

bool PedlParamMap::PresetPedlDisplayParam (bool tap, int w, uint16_t& block, uint16_t& param) const
{
    return In (w, kPresetSwitches) && Put (kPresetPedl, kPpDisplay[tap] + w, block, param);
}

bool PedlParamMap::PresetPedlFromDisplayParam (bool tap, uint16_t param, int& w) const
{
    const int d = Offset (param, kPpDisplay[tap], kPresetSwitches);
    if (d < 0)
        return false;
    w = d;
    return true;
}

bool PedlParamMap::PresetPedlLabelParam (bool tap, int w, uint16_t& block, uint16_t& param) const
{
    // Yields the start of the label; w 3 for tap gives 432 + 33 = 465.
    return In (w, kPresetSwitches) && Put (kPresetPedl, kPpLabel[tap] + 11 * w, block, param);
}

bool PedlParamMap::PresetPedlValueParam (bool tap, int w, int value, uint16_t& block, uint16_t& param) const
{
    return In (w, kPresetSwitches) && In (value, kValues)
        && Put (kPresetPedl, kPpValues[tap] + value + 6 * w, block, param);
}

bool PedlParamMap::PresetPedlFromValueParam (bool tap, uint16_t param, int& w, int& value) const
{
    // For tap, w 5 and value 2 sit at 72 + 2 + 30 = 104; offset 32 then splits into 32 / 6 = 5 and
    // 32 % 6 = 2.
    const int rest = Offset (param, kPpValues[tap], kPresetSwitches * kValues);
    if (rest < 0)
        return false;
    w = rest / 6;
    value = rest % 6;
    return true;
}

bool PedlParamMap::PresetPedlSettingParam (int setting, uint16_t& block, uint16_t& param) const
{
    // Settings count from 1069 to the end of the block, so they also span the link and view ids.
    // Setting 24 is 1093, the same address as tap link 1 with w 0.
    return In (setting, kPresetPedlParams - 1069) && Put (kPresetPedl, 1069 + setting, block, param);
}

bool PedlParamMap::PresetPedlLinkParam (bool tap, int w, int link, uint16_t& block, uint16_t& param) const
{
    // Five links would not fit between the bases: tap link 5 would start at 1069 + 120 = 1189,
    // where hold link 1 begins.
    return In (w, kPresetSwitches) && link >= 1 && link <= m_layout.maxLink
        && Put (kPresetPedl, kPpLink[tap] + 24 * link + w, block, param);
}

bool PedlParamMap::PresetPedlViewParam (bool tap, int w, int link, uint16_t& block, uint16_t& param) const
{
    return In (w, kPresetSwitches) && link >= 1 && link <= m_layout.maxLink
        && Put (kPresetPedl, kPpView[tap] + 24 * link + w, block, param);
}

bool PedlParamMap::SongNameParam (int song, uint16_t& block, uint16_t& param) const
{
    return In (song, kSongs) && Put (kGlobal, m_layout.songNameBase + 5 * song, block, param);
}

bool PedlParamMap::SongFromNameParam (uint16_t param, int& song) const
{
    // Five ids make up a song name, and each of them leads to the same song: offsets 10 to 14 all
    // give song 2.
    const int d = Offset (param, m_layout.songNameBase, 5 * kSongs);
    if (d < 0)
        return false;
    song = d / 5;
    return true;
}

bool PedlParamMap::SongSectionNameParam (int song, int section, uint16_t& block, uint16_t& param) const
{
    // A song takes 30 ids, six section names of five. Song 2, section 3 starts at offset 60 + 15 =
    // 75.
    return In (song, kSongs) && In (section, kSections)
        && Put (kGlobal, m_layout.sectionNameBase + 30 * song + 5 * section, block, param);
}

bool PedlParamMap::SongSectionFromNameParam (uint16_t param, int& song, int& section) const
{
    const int d = Offset (param, m_layout.sectionNameBase, 30 * kSongs);
    if (d < 0)
        return false;
    song = d / 30;
    // The remainder within the song comes first, then the name it falls in: offset 77 leaves 17,
    // and 17 / 5 is section 3.
    section = (d % 30) / 5;
    return true;
}

bool PedlParamMap::SongSectionPresetParam (int song, int section, uint16_t& block, uint16_t& param) const
{
    // One id per section here, so the strides are 6 and 1: song 2, section 3 is offset 15.
    return In (song, kSongs) && In (section, kSections)
        && Put (kGlobal, m_layout.sectionPresetBase + 6 * song + section, block, param);
}

bool PedlParamMap::SongSectionFromPresetParam (uint16_t param, int& song, int& section) const
{
    const int d = Offset (param, m_layout.sectionPresetBase, kSections * kSongs);
    if (d < 0)
        return false;
    song = d / 6;
    section = d % 6;
    return true;
}

bool PedlParamMap::SongSectionSceneParam (int song, int section, uint16_t& block, uint16_t& param) const
{
    return In (song, kSongs) && In (section, kSections)
        && Put (kGlobal, m_layout.sectionSceneBase + 6 * song + section, block, param);
}

bool PedlParamMap::SongSectionFromSceneParam (uint16_t param, int& song, int& section) const
{
    // Scenes have the same shape as the section presets and differ only in the base, so a change
    // to the sections per song affects both pairs of methods.
    const int d = Offset (param, m_layout.sectionSceneBase, kSections * kSongs);
    if (d < 0)
        return false;
    song = d / 6;
    section = d % 6;
    return true;
}

bool PedlParamMap::SetListNameParam (int setList, uint16_t& block, uint16_t& param) const
{
    return In (setList, kSetLists) && Put (kGlobal, m_layout.setListNameBase + 5 * setList, block, param);
}

bool PedlParamMap::SetListFromNameParam (uint16_t param, int& setList) const
{
    const int d = Offset (param, m_layout.setListNameBase, 5 * kSetLists);
    if (d < 0)
        return false;
    setList = d / 5;
    return true;
}

bool PedlParamMap::SetListEntryParam (int setList, int entry, uint16_t& block, uint16_t& param) const
{
    return In (setList, kSetLists) && In (entry, kSetListEntries)
        && Put (kGlobal, m_layout.setListEntryBase + 32 * setList + entry, block, param);
}

bool PedlParamMap::SetListFromEntryParam (uint16_t param, int& setList, int& entry) const
{
    // Set list 1, entry 5 lies at offset 37, which splits back into 37 / 32 = 1 and 37 % 32 = 5.
    const int d = Offset (param, m_layout.setListEntryBase, kSetListEntries * kSetLists);
    if (d < 0)
        return false;
    setList = d / 32;
    entry = d % 32;
    return true;
}

bool PedlParamMap::CurrentSetListParam (uint16_t& block, uint16_t& param) const
{
    // This address and the default scene's are constants, not part of m_layout, so every map gives
    // the same ones.
    return Put (kGlobal, kCurrentSetList, block, param);
}

bool PedlParamMap::DefaultSceneParam (uint16_t& block, uint16_t& param) const
{
    return Put (kGlobal, kDefaultScene, block, param);
}
