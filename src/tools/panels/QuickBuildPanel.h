#pragma once

#include "skin/VEXLResizableComponent.h"
#include "tools/panels/BlockListEntries.h"
#include "tools/panels/SceneManagerServices.h"
#include "widgets/VEXLControlField.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

class VEXLLabelComponent;
class Vort3BlockComponent;

/** Quick Build: every block the device offers as a tile that the user drags onto the
    routing grid; tiles of blocks the preset holds, or may not hold beside what it has,
    are disengaged and disabled. Built once, hidden, by the main content's slot, which
    calls PeriodicUpdate on every tick. Message thread. */
class QuickBuildPanel : public juce::Component,
                        public VEXLResizableComponent
{
public:
    static constexpr int kRows = 6, kColumns = 18, kTiles = kRows * kColumns;
    static constexpr int kRadioGroup = 2;

    explicit QuickBuildPanel (const SCENE_MANAGER_SERVICES& services);
    ~QuickBuildPanel() override;

    /** Rebuilds the list from the device's blocks, gives the tiles their blocks, shows. */
    void ShowDialog();
    void CloseDialog();
    /** The main tick's step, open or not: refreshes the tiles at the polling interval. */
    void PeriodicUpdate();

    bool GetTileBounds (int row, int column, juce::Rectangle<int>& out) const;
    Vort3BlockComponent* GetTile (int index) const;
    const std::vector<BLOCK_LIST_ENTRY>& GetList() const { return m_list; }
    int GetRefreshCount() const { return m_refreshes; }

    void paint (juce::Graphics& g) override;
    void resized() override {}
    bool keyPressed (const juce::KeyPress& key) override;
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }

private:
    void InitializeSkinComponents();
    void CreateTiles();
    void Refresh();

    SCENE_MANAGER_SERVICES m_services;
    std::vector<BLOCK_LIST_ENTRY> m_list;
    std::array<std::unique_ptr<Vort3BlockComponent>, kTiles> m_tiles;
    juce::Rectangle<int> m_firstTile { 20, 70, 55, 41 };
    int m_spacingX = 70, m_spacingY = 53;
    CONTROL_FIELD_FRAME m_field;
    std::unique_ptr<VEXLLabelComponent> m_title, m_description;
    uint32_t m_lastUpdate = 0;
    int m_refreshes = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuickBuildPanel)
};
