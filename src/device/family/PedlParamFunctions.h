/*
 * Gives a family's definitions a static call for each foot-controller, song and set-list address,
 * and forwards it to the map that Family::PedlMap() returns. Calls that write block and param turn
 * indexes into an address, and the From calls turn a parameter id back into indexes. PedlMap() is
 * looked up only when a call is instantiated, so Family may still be incomplete where it names
 * this template as its base.
 */
#pragma once

#include "device/family/PedlParamMap.h"

/** The foot-controller, song and set-list addresses of a family: a family's definitions
    derive from it, naming themselves as Family, whose PedlMap() holds the addresses.
    Static functions without state; any thread. */
template <typename Family>
struct PedlParamFunctions
{
    /* Yields the first id of the layout's name, which spans 32 ids. A layout out of range gives
       false and leaves block and param as they were. */
    static bool PedlLayoutNameParam (int layout, uint16_t& block, uint16_t& param) { return Family::PedlMap().PedlLayoutNameParam (layout, block, param); }
    /* Takes no block, here and in the other From calls. The caller has to check first that param
       came from the matching block, because the same number means something else in another one. */
    static bool PedlLayoutFromNameParam (uint16_t param, int& layout) { return Family::PedlMap().PedlLayoutFromNameParam (param, layout); }
    /* With tap true the address lies in the tap run, with false in the hold run. Layout 1, switch
       2 gives 14 for tap and 986 for hold. */
    static bool PedlSwitchCategoryParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) { return Family::PedlMap().PedlSwitchCategoryParam (tap, layout, sw, block, param); }
    /* Here tap chooses the run to search and is not a result, so a caller that does not know the
       action asks twice. 986 is refused with tap true and gives layout 1, switch 2 with tap false. */
    static bool PedlSwitchFromCategoryParam (bool tap, uint16_t param, int& layout, int& sw) { return Family::PedlMap().PedlSwitchFromCategoryParam (tap, param, layout, sw); }
    /* Same grid as the category, 108 ids further on: layout 1, switch 2 gives 122 for tap and 1094
       for hold. */
    static bool PedlSwitchFunctionParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) { return Family::PedlMap().PedlSwitchFunctionParam (tap, layout, sw, block, param); }
    static bool PedlSwitchFromFunctionParam (bool tap, uint16_t param, int& layout, int& sw) { return Family::PedlMap().PedlSwitchFromFunctionParam (tap, param, layout, sw); }
    static bool PedlSwitchDisplayParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) { return Family::PedlMap().PedlSwitchDisplayParam (tap, layout, sw, block, param); }
    static bool PedlSwitchFromDisplayParam (bool tap, uint16_t param, int& layout, int& sw) { return Family::PedlMap().PedlSwitchFromDisplayParam (tap, param, layout, sw); }
    /* Yields the first of the 11 ids that one switch's label takes up. */
    static bool PedlSwitchLabelParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) { return Family::PedlMap().PedlSwitchLabelParam (tap, layout, sw, block, param); }
    /* Each switch has six values, 0 to 5, side by side; another value is refused like a bad layout
       or switch. */
    static bool PedlSwitchValueParam (bool tap, int layout, int sw, int value, uint16_t& block, uint16_t& param) { return Family::PedlMap().PedlSwitchValueParam (tap, layout, sw, value, block, param); }
    static bool PedlSwitchFromValueParam (bool tap, uint16_t param, int& layout, int& sw, int& value) { return Family::PedlMap().PedlSwitchFromValueParam (tap, param, layout, sw, value); }
    /* The upper limit comes from the family's own parameter count, so a setting one family accepts
       may be refused by another. */
    static bool PedlConfigParam (int setting, uint16_t& block, uint16_t& param) { return Family::PedlMap().PedlConfigParam (setting, block, param); }
    static bool PedlSwitchRingColorParam (int layout, int sw, uint16_t& block, uint16_t& param) { return Family::PedlMap().PedlSwitchRingColorParam (layout, sw, block, param); }
    /* Links count from 1 up to the map's maxLink; 0 is refused, unlike the other indexes, which
       start at 0. */
    static bool PedlLayoutLinkParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param) { return Family::PedlMap().PedlLayoutLinkParam (tap, layout, sw, link, block, param); }
    /* Finds the switch for any link and for tap or hold alike, but does not report which link or
       action matched. */
    static bool PedlLayoutFromLinkParam (uint16_t param, int& layout, int& sw) { return Family::PedlMap().PedlLayoutFromLinkParam (param, layout, sw); }
    static bool PedlLayoutViewParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param) { return Family::PedlMap().PedlLayoutViewParam (tap, layout, sw, link, block, param); }
    static bool PedlLayoutFromViewParam (uint16_t param, int& layout, int& sw) { return Family::PedlMap().PedlLayoutFromViewParam (param, layout, sw); }
    /* Addressed by layout and switch, whereas the preset calls below take a single index w. */
    static bool PresetPedlSwitchParam (int layout, int sw, uint16_t& block, uint16_t& param) { return Family::PedlMap().PresetPedlSwitchParam (layout, sw, block, param); }
    static bool PresetPedlFromSwitchParam (uint16_t param, int& layout, int& sw) { return Family::PedlMap().PresetPedlFromSwitchParam (param, layout, sw); }
    /* The index w runs straight through the preset switches, with no layout in it. */
    static bool PresetPedlCategoryParam (bool tap, int w, uint16_t& block, uint16_t& param) { return Family::PedlMap().PresetPedlCategoryParam (tap, w, block, param); }
    static bool PresetPedlFromCategoryParam (bool tap, uint16_t param, int& w) { return Family::PedlMap().PresetPedlFromCategoryParam (tap, param, w); }
    static bool PresetPedlFunctionParam (bool tap, int w, uint16_t& block, uint16_t& param) { return Family::PedlMap().PresetPedlFunctionParam (tap, w, block, param); }
    static bool PresetPedlFromFunctionParam (bool tap, uint16_t param, int& w) { return Family::PedlMap().PresetPedlFromFunctionParam (tap, param, w); }
    static bool PresetPedlDisplayParam (bool tap, int w, uint16_t& block, uint16_t& param) { return Family::PedlMap().PresetPedlDisplayParam (tap, w, block, param); }
    static bool PresetPedlFromDisplayParam (bool tap, uint16_t param, int& w) { return Family::PedlMap().PresetPedlFromDisplayParam (tap, param, w); }
    static bool PresetPedlLabelParam (bool tap, int w, uint16_t& block, uint16_t& param) { return Family::PedlMap().PresetPedlLabelParam (tap, w, block, param); }
    static bool PresetPedlValueParam (bool tap, int w, int value, uint16_t& block, uint16_t& param) { return Family::PedlMap().PresetPedlValueParam (tap, w, value, block, param); }
    /* Fills both w and value, or neither when param lies outside the run of that action. */
    static bool PresetPedlFromValueParam (bool tap, uint16_t param, int& w, int& value) { return Family::PedlMap().PresetPedlFromValueParam (tap, param, w, value); }
    static bool PresetPedlSettingParam (int setting, uint16_t& block, uint16_t& param) { return Family::PedlMap().PresetPedlSettingParam (setting, block, param); }
    static bool PresetPedlLinkParam (bool tap, int w, int link, uint16_t& block, uint16_t& param) { return Family::PedlMap().PresetPedlLinkParam (tap, w, link, block, param); }
    static bool PresetPedlViewParam (bool tap, int w, int link, uint16_t& block, uint16_t& param) { return Family::PedlMap().PresetPedlViewParam (tap, w, link, block, param); }
    /* Song and set-list addresses lie in the global block, and their bases come from the family's
       map, so one song can have a different id in each family. */
    static bool SongNameParam (int song, uint16_t& block, uint16_t& param) { return Family::PedlMap().SongNameParam (song, block, param); }
    static bool SongFromNameParam (uint16_t param, int& song) { return Family::PedlMap().SongFromNameParam (param, song); }
    static bool SongSectionNameParam (int song, int section, uint16_t& block, uint16_t& param) { return Family::PedlMap().SongSectionNameParam (song, section, block, param); }
    /* Any of the ids of a section's name leads back to the same song and section, not just the
       first. */
    static bool SongSectionFromNameParam (uint16_t param, int& song, int& section) { return Family::PedlMap().SongSectionFromNameParam (param, song, section); }
    static bool SongSectionPresetParam (int song, int section, uint16_t& block, uint16_t& param) { return Family::PedlMap().SongSectionPresetParam (song, section, block, param); }
    static bool SongSectionFromPresetParam (uint16_t param, int& song, int& section) { return Family::PedlMap().SongSectionFromPresetParam (param, song, section); }
    static bool SongSectionSceneParam (int song, int section, uint16_t& block, uint16_t& param) { return Family::PedlMap().SongSectionSceneParam (song, section, block, param); }
    static bool SongSectionFromSceneParam (uint16_t param, int& song, int& section) { return Family::PedlMap().SongSectionFromSceneParam (param, song, section); }
    static bool SetListNameParam (int setList, uint16_t& block, uint16_t& param) { return Family::PedlMap().SetListNameParam (setList, block, param); }
    static bool SetListFromNameParam (uint16_t param, int& setList) { return Family::PedlMap().SetListFromNameParam (param, setList); }
    /* Entries are positions within one set list, 32 ids to a list. */
    static bool SetListEntryParam (int setList, int entry, uint16_t& block, uint16_t& param) { return Family::PedlMap().SetListEntryParam (setList, entry, block, param); }
    static bool SetListFromEntryParam (uint16_t param, int& setList, int& entry) { return Family::PedlMap().SetListFromEntryParam (param, setList, entry); }
    /* Takes no index, so there is nothing to refuse and the map returns true, as it does for the
       default scene. */
    static bool CurrentSetListParam (uint16_t& block, uint16_t& param) { return Family::PedlMap().CurrentSetListParam (block, param); }
    static bool DefaultSceneParam (uint16_t& block, uint16_t& param) { return Family::PedlMap().DefaultSceneParam (block, param); }
};
