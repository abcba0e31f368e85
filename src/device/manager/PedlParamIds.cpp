/*
 * Answers two kinds of question: which block and parameter number holds a foot-controller, song or
 * set-list setting, and which block a foot-controller function names. The address functions at the
 * end pass their arguments to the one constant map from LivePedlParamMap. Block lookups go another
 * way: MapPedlFunctionId picks one of six lists by firmware and kind, and MapPedlFunctionIdInList
 * searches it. The lists are built from the run table on the first lookup and only read after
 * that, so lookups from several threads need no lock.
 */
#include "device/manager/PedlParamIds.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstddef>
#include <vector>

namespace
{
const PedlParamMap& Map() { return LivePedlParamMap(); }

// A stretch of consecutive block ids: { 46, 4 } stands for 46, 47, 48 and 49.
struct ID_RUN
{
    int32_t firstId;
    int32_t count;
};

// Second list of firmware above 32 by index, as runs of consecutive block ids.
constexpr ID_RUN kLatestRuns[] = {
    { 58, 2 }, { 62, 2 }, { 78, 2 }, { 46, 4 }, { 2, 1 }, { 70, 4 }, { 118, 4 }, { 202, 2 },
    { 122, 2 }, { 186, 2 }, { 182, 2 }, { 114, 4 }, { 82, 2 }, { 98, 2 }, { 146, 4 }, { 50, 4 },
    { 37, 5 }, { 195, 2 }, { 166, 1 }, { 138, 2 }, { 126, 4 }, { 154, 2 }, { 74, 2 }, { 191, 2 },
    { 206, 2 }, { 42, 4 }, { 54, 4 }, { 90, 2 }, { 110, 2 }, { 178, 2 }, { 174, 1 }, { 162, 2 },
    { 66, 2 }, { 150, 1 }, { 86, 2 }, { 190, 1 }, { 130, 2 }, { 158, 2 }, { 170, 1 }, { 106, 2 },
    { 134, 1 }, { 102, 4 }, { 94, 2 }, { 142, 2 },
};

// The sum of all run counts; a change to the table has to be matched here, or the debug assertion
// in Lists fires.
constexpr int kLatestLength = 104;
// Positions in the full 104-entry list, not block ids: 63 and 64 hold blocks 206 and 207, 19 and
// 20 hold 202 and 203. Adding or moving a run ahead of them shifts these numbers.
constexpr int kNamIndex = 63, kDynDistIndex = 19;

// Both lists of a range have the same length: 100, 102 and 104 entries for ranges 0, 1 and 2.
struct BLOCK_LISTS
{
    // [firmware range: 0 below 20, 1 from 20 to 32, 2 above 32][0 first, 1 second]
    std::array<std::array<std::vector<int32_t>, 2>, 3> lists;
};

// Works from the newest firmware back: the full lists are stored first, then entries are cut out
// for each older range. A function-local static is initialised once even when several threads
// arrive together.
const BLOCK_LISTS& Lists()
{
    static const BLOCK_LISTS lists = []
    {
        std::vector<int32_t> second;
        for (const auto& run : kLatestRuns)
            for (int i = 0; i < run.count; ++i)
                second.push_back (run.firstId + i);
        jassert ((int) second.size() == kLatestLength);

        auto first = second;
        // Blanked rather than erased, so that an index means the same place in both lists. These
        // positions hold blocks 2, 126 to 129, 191 and 192 in the full list, so the blanking has
        // to come before the cuts that shift entries.
        for (const int index : { 10, 53, 54, 55, 56, 61, 62 })
            first[(std::size_t) index] = 0;

        BLOCK_LISTS l;
        l.lists[2] = { first, second };
        // Cuts blocks 206 and 207; what follows moves down two places, so block 42 goes from index
        // 65 to 63.
        for (auto* list : { &first, &second })
            list->erase (list->begin() + kNamIndex, list->begin() + kNamIndex + 2);
        l.lists[1] = { first, second };
        // Has to follow the cut at 63, because removing two entries at 19 first would move 206 and
        // 207 to 61 and 62. Block 42 now sits at 61.
        for (auto* list : { &first, &second })
            list->erase (list->begin() + kDynDistIndex, list->begin() + kDynDistIndex + 2);
        l.lists[0] = { first, second };
        return l;
    }();
    return lists;
}
} // namespace

const PedlParamMap& LivePedlParamMap()
{
    // A compile-time constant, so there is no start-up order to mind and the reference stays valid
    // for the whole run.
    static constexpr PedlParamMap map ({ 5545, 5977, 4, 6517, 8470, 9110, 12950, 13719, 14488, 14617 });
    return map;
}

int GetPedlLinkCount() { return 2; }

// With the full second list, direction 0 and value 12 give block 71, and direction 1 with 71 gives
// 12 back. A 0 from direction 0 can mean an index outside the list or a blanked entry; the caller
// can't tell which.
int MapPedlFunctionIdInList (const int32_t* list, int length, int direction, int value)
{
    if (direction == 0)
        return value >= 0 && value < length ? list[value] : 0;
    if (direction == 1)
    {
        // 0 marks the blocks a list leaves out; it is no block to look for
        if (value <= 0)
            return -1;
        for (int i = 0; i < length; ++i)
            if (list[i] == value)
                return i;
        return -1;
    }
    return 0;
}

// Major 19 takes range 0, 20 and 32 take range 1, 33 takes range 2. Index 63 of the second list is
// block 206 above 32, 42 from 20 to 32 and 44 below 20, so a stored index means nothing without
// its firmware.
int MapPedlFunctionId (const DEVICE_INFO& info, bool firstList, int direction, int value)
{
    const uint32_t major = FirmwareMajor (info);
    const int range = major > 32 ? 2 : (major >= 20 ? 1 : 0);
    const auto& list = Lists().lists[(std::size_t) range][firstList ? 0 : 1];
    return MapPedlFunctionIdInList (list.data(), (int) list.size(), direction, value);
}

// Nothing is checked or computed in these forwards: bounds and arithmetic are up to PedlParamMap,
// whose bool comes back as it is.
bool PedlLayoutNameParam (int layout, uint16_t& block, uint16_t& param) { return Map().PedlLayoutNameParam (layout, block, param); }
bool PedlLayoutFromNameParam (uint16_t param, int& layout) { return Map().PedlLayoutFromNameParam (param, layout); }
bool PedlSwitchCategoryParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) { return Map().PedlSwitchCategoryParam (tap, layout, sw, block, param); }
bool PedlSwitchFromCategoryParam (bool tap, uint16_t param, int& layout, int& sw) { return Map().PedlSwitchFromCategoryParam (tap, param, layout, sw); }
bool PedlSwitchFunctionParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) { return Map().PedlSwitchFunctionParam (tap, layout, sw, block, param); }
bool PedlSwitchFromFunctionParam (bool tap, uint16_t param, int& layout, int& sw) { return Map().PedlSwitchFromFunctionParam (tap, param, layout, sw); }
bool PedlSwitchDisplayParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) { return Map().PedlSwitchDisplayParam (tap, layout, sw, block, param); }
bool PedlSwitchFromDisplayParam (bool tap, uint16_t param, int& layout, int& sw) { return Map().PedlSwitchFromDisplayParam (tap, param, layout, sw); }
bool PedlSwitchLabelParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) { return Map().PedlSwitchLabelParam (tap, layout, sw, block, param); }
bool PedlSwitchValueParam (bool tap, int layout, int sw, int value, uint16_t& block, uint16_t& param) { return Map().PedlSwitchValueParam (tap, layout, sw, value, block, param); }
bool PedlSwitchFromValueParam (bool tap, uint16_t param, int& layout, int& sw, int& value) { return Map().PedlSwitchFromValueParam (tap, param, layout, sw, value); }
bool PedlConfigParam (int setting, uint16_t& block, uint16_t& param) { return Map().PedlConfigParam (setting, block, param); }
bool PedlSwitchRingColorParam (int layout, int sw, uint16_t& block, uint16_t& param) { return Map().PedlSwitchRingColorParam (layout, sw, block, param); }
bool PedlLayoutLinkParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param) { return Map().PedlLayoutLinkParam (tap, layout, sw, link, block, param); }
bool PedlLayoutFromLinkParam (uint16_t param, int& layout, int& sw) { return Map().PedlLayoutFromLinkParam (param, layout, sw); }
bool PedlLayoutViewParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param) { return Map().PedlLayoutViewParam (tap, layout, sw, link, block, param); }
bool PedlLayoutFromViewParam (uint16_t param, int& layout, int& sw) { return Map().PedlLayoutFromViewParam (param, layout, sw); }
bool PresetPedlSwitchParam (int layout, int sw, uint16_t& block, uint16_t& param) { return Map().PresetPedlSwitchParam (layout, sw, block, param); }
bool PresetPedlFromSwitchParam (uint16_t param, int& layout, int& sw) { return Map().PresetPedlFromSwitchParam (param, layout, sw); }
bool PresetPedlCategoryParam (bool tap, int w, uint16_t& block, uint16_t& param) { return Map().PresetPedlCategoryParam (tap, w, block, param); }
bool PresetPedlFromCategoryParam (bool tap, uint16_t param, int& w) { return Map().PresetPedlFromCategoryParam (tap, param, w); }
bool PresetPedlFunctionParam (bool tap, int w, uint16_t& block, uint16_t& param) { return Map().PresetPedlFunctionParam (tap, w, block, param); }
bool PresetPedlFromFunctionParam (bool tap, uint16_t param, int& w) { return Map().PresetPedlFromFunctionParam (tap, param, w); }
bool PresetPedlDisplayParam (bool tap, int w, uint16_t& block, uint16_t& param) { return Map().PresetPedlDisplayParam (tap, w, block, param); }
bool PresetPedlFromDisplayParam (bool tap, uint16_t param, int& w) { return Map().PresetPedlFromDisplayParam (tap, param, w); }
bool PresetPedlLabelParam (bool tap, int w, uint16_t& block, uint16_t& param) { return Map().PresetPedlLabelParam (tap, w, block, param); }
bool PresetPedlValueParam (bool tap, int w, int value, uint16_t& block, uint16_t& param) { return Map().PresetPedlValueParam (tap, w, value, block, param); }
bool PresetPedlFromValueParam (bool tap, uint16_t param, int& w, int& value) { return Map().PresetPedlFromValueParam (tap, param, w, value); }
bool PresetPedlSettingParam (int setting, uint16_t& block, uint16_t& param) { return Map().PresetPedlSettingParam (setting, block, param); }
bool PresetPedlLinkParam (bool tap, int w, int link, uint16_t& block, uint16_t& param) { return Map().PresetPedlLinkParam (tap, w, link, block, param); }
bool PresetPedlViewParam (bool tap, int w, int link, uint16_t& block, uint16_t& param) { return Map().PresetPedlViewParam (tap, w, link, block, param); }
// Song and set-list addresses come from the same map object as the foot-controller ones.
bool SongNameParam (int song, uint16_t& block, uint16_t& param) { return Map().SongNameParam (song, block, param); }
bool SongFromNameParam (uint16_t param, int& song) { return Map().SongFromNameParam (param, song); }
bool SongSectionNameParam (int song, int section, uint16_t& block, uint16_t& param) { return Map().SongSectionNameParam (song, section, block, param); }
bool SongSectionFromNameParam (uint16_t param, int& song, int& section) { return Map().SongSectionFromNameParam (param, song, section); }
bool SongSectionPresetParam (int song, int section, uint16_t& block, uint16_t& param) { return Map().SongSectionPresetParam (song, section, block, param); }
bool SongSectionFromPresetParam (uint16_t param, int& song, int& section) { return Map().SongSectionFromPresetParam (param, song, section); }
bool SongSectionSceneParam (int song, int section, uint16_t& block, uint16_t& param) { return Map().SongSectionSceneParam (song, section, block, param); }
bool SongSectionFromSceneParam (uint16_t param, int& song, int& section) { return Map().SongSectionFromSceneParam (param, song, section); }
bool SetListNameParam (int setList, uint16_t& block, uint16_t& param) { return Map().SetListNameParam (setList, block, param); }
bool SetListFromNameParam (uint16_t param, int& setList) { return Map().SetListFromNameParam (param, setList); }
bool SetListEntryParam (int setList, int entry, uint16_t& block, uint16_t& param) { return Map().SetListEntryParam (setList, entry, block, param); }
bool SetListFromEntryParam (uint16_t param, int& setList, int& entry) { return Map().SetListFromEntryParam (param, setList, entry); }
