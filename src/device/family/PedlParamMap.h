#pragma once

#include <cstdint>

/** Parameter addresses of the foot-controller blocks (199 Foot Controller, 200 Preset
    Pedl) and of the songs and set lists in the Global block (1), for one family. Every
    address has an inverse (the From functions). Out-of-range arguments give false and
    leave the outputs untouched, so a bad index never turns into another setting's
    address. Constant after construction; any thread. */
class PedlParamMap
{
public:
    struct LAYOUT
    {
        int32_t viewTapBase;    // link view k of the Foot Controller: base + 108k + s + 12n
        int32_t viewHoldBase;
        int32_t maxLink;        // links 1 .. maxLink
        int32_t footControllerParams;
        int32_t songNameBase;
        int32_t sectionNameBase;
        int32_t sectionPresetBase;
        int32_t sectionSceneBase;
        int32_t setListEntryBase;
        int32_t setListNameBase;
    };

    static constexpr int kLayouts = 9, kSwitches = 12, kValues = 6, kPresetSwitches = 24;
    static constexpr int kSongs = 128, kSections = 6, kSetLists = 4, kSetListEntries = 32;
    static constexpr uint16_t kFootController = 199, kPresetPedl = 200, kGlobal = 1;

    constexpr explicit PedlParamMap (LAYOUT layout) : m_layout (layout) {}

    bool PedlLayoutNameParam (int layout, uint16_t& block, uint16_t& param) const;
    bool PedlLayoutFromNameParam (uint16_t param, int& layout) const;

    bool PedlSwitchCategoryParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) const;
    bool PedlSwitchFromCategoryParam (bool tap, uint16_t param, int& layout, int& sw) const;
    bool PedlSwitchFunctionParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) const;
    bool PedlSwitchFromFunctionParam (bool tap, uint16_t param, int& layout, int& sw) const;
    bool PedlSwitchDisplayParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) const;
    bool PedlSwitchFromDisplayParam (bool tap, uint16_t param, int& layout, int& sw) const;
    bool PedlSwitchLabelParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) const;
    bool PedlSwitchValueParam (bool tap, int layout, int sw, int value, uint16_t& block, uint16_t& param) const;
    bool PedlSwitchFromValueParam (bool tap, uint16_t param, int& layout, int& sw, int& value) const;
    bool PedlConfigParam (int setting, uint16_t& block, uint16_t& param) const;
    bool PedlSwitchRingColorParam (int layout, int sw, uint16_t& block, uint16_t& param) const;
    bool PedlLayoutLinkParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param) const;
    bool PedlLayoutFromLinkParam (uint16_t param, int& layout, int& sw) const;
    bool PedlLayoutViewParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param) const;
    bool PedlLayoutFromViewParam (uint16_t param, int& layout, int& sw) const;

    bool PresetPedlSwitchParam (int layout, int sw, uint16_t& block, uint16_t& param) const;
    bool PresetPedlFromSwitchParam (uint16_t param, int& layout, int& sw) const;
    bool PresetPedlCategoryParam (bool tap, int w, uint16_t& block, uint16_t& param) const;
    bool PresetPedlFromCategoryParam (bool tap, uint16_t param, int& w) const;
    bool PresetPedlFunctionParam (bool tap, int w, uint16_t& block, uint16_t& param) const;
    bool PresetPedlFromFunctionParam (bool tap, uint16_t param, int& w) const;
    bool PresetPedlDisplayParam (bool tap, int w, uint16_t& block, uint16_t& param) const;
    bool PresetPedlFromDisplayParam (bool tap, uint16_t param, int& w) const;
    bool PresetPedlLabelParam (bool tap, int w, uint16_t& block, uint16_t& param) const;
    bool PresetPedlValueParam (bool tap, int w, int value, uint16_t& block, uint16_t& param) const;
    bool PresetPedlFromValueParam (bool tap, uint16_t param, int& w, int& value) const;
    bool PresetPedlSettingParam (int setting, uint16_t& block, uint16_t& param) const;
    bool PresetPedlLinkParam (bool tap, int w, int link, uint16_t& block, uint16_t& param) const;
    bool PresetPedlViewParam (bool tap, int w, int link, uint16_t& block, uint16_t& param) const;

    bool SongNameParam (int song, uint16_t& block, uint16_t& param) const;
    bool SongFromNameParam (uint16_t param, int& song) const;
    bool SongSectionNameParam (int song, int section, uint16_t& block, uint16_t& param) const;
    bool SongSectionFromNameParam (uint16_t param, int& song, int& section) const;
    bool SongSectionPresetParam (int song, int section, uint16_t& block, uint16_t& param) const;
    bool SongSectionFromPresetParam (uint16_t param, int& song, int& section) const;
    bool SongSectionSceneParam (int song, int section, uint16_t& block, uint16_t& param) const;
    bool SongSectionFromSceneParam (uint16_t param, int& song, int& section) const;
    bool SetListNameParam (int setList, uint16_t& block, uint16_t& param) const;
    bool SetListFromNameParam (uint16_t param, int& setList) const;
    bool SetListEntryParam (int setList, int entry, uint16_t& block, uint16_t& param) const;
    bool SetListFromEntryParam (uint16_t param, int& setList, int& entry) const;
    /** The set list the device plays from, and the default scene a song section with
        scene 0 falls back to; both plain numbers in the Global block. */
    bool CurrentSetListParam (uint16_t& block, uint16_t& param) const;
    bool DefaultSceneParam (uint16_t& block, uint16_t& param) const;

    int MaxLink() const noexcept { return m_layout.maxLink; }

private:
    LAYOUT m_layout;
};
