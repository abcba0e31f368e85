#pragma once

#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/grid/PPFootSwitchCtrl.h"
#include "footctl/PedlWidgetMaking.h"
#include "widgets/VEXLControlField.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class SkinManager;

/** Every widget of the per-preset switch editor, built once from the skin sections
    "PPSwitchEditor" and "PerPresetFootSwitch" into the editor's two page containers. A
    member the skin has no element for stays empty, and every user skips it. Owned by the
    editor; message thread. */
class PPSwitchEditorWidgets
{
public:
    static constexpr int kLayouts = 9;
    static constexpr int kRows = 12;
    static constexpr int kTiles = 24;
    static constexpr int kTileRadioGroup = 6;
    static constexpr int kFocusPlaces = 64;

    using SIDE = PedlWidgetMaking::SIDE;
    template <typename T>
    using GRID = std::array<std::array<std::unique_ptr<T>, kRows>, kLayouts>;

    struct LISTENERS
    {
        juce::ChangeListener* change = nullptr;
        juce::Button::Listener* button = nullptr;
        juce::MouseListener* mouse = nullptr;
    };

    PPSwitchEditorWidgets() = default;
    ~PPSwitchEditorWidgets();

    /** Makes the containers children of the window, then reads the skin; without skin
        XML nothing else is built. */
    void Build (const SkinManager* skin, juce::Component& window, const LISTENERS& listeners);
    /** Explicit focus orders 1, 2, ... over the Definitions page's controls, skipping
        absent ones; answers how many got one. */
    int SetFocusOrder();
    /** Background, then the frames of the page shown. */
    void Paint (juce::Graphics& g, int page) const;

    PPFootSwitchCtrl* Tile (int presetSwitch) const;

    juce::Component overrides { "parentOverrides" }, definitions { "parentDefinitions" };

    // Pages
    std::array<std::unique_ptr<VEXLLabelComponent>, 2> tabs;
    CONTROL_FIELD_FRAME pageStroke, pageFill;

    // Overrides page
    CONTROL_FIELD_FRAME overridesStroke, overridesFill;
    juce::Point<int> overridesOrigin;
    std::array<std::unique_ptr<VEXLLabelComponent>, kLayouts> headers;
    GRID<VEXLLabelComponent> numbers, types, editLabels;
    GRID<Vort3DropDownCtrl> overrideDropDowns;
    std::unique_ptr<VEXLPaintedButton> btnCopyAll, btnPasteAll, btnClearAll;

    // Definitions page
    CONTROL_FIELD_FRAME switchesStroke, switchesFill, functionsFrame;
    juce::Point<int> switchesOrigin, functionsOrigin;
    PPFootSwitchCtrl::PROPERTIES tileProperties;
    std::array<std::unique_ptr<PPFootSwitchCtrl>, kTiles> tiles;
    std::unique_ptr<VEXLLabelComponent> labelTitle, labelColor, labelHelp, labelLayoutLinks, labelLayoutLinksHelp;
    SIDE tap, hold;
    std::array<std::unique_ptr<VEXLPaintedButton>, PedlWidgetMaking::kColourCount> colourButtons;
    std::unique_ptr<VEXLPaintedButton> btnColorDefault, btnColorOff, btnLayoutLinks;
    juce::String colourSelectionImage;
    juce::Rectangle<int> colourSelectionPlacement;
    juce::StringArray ringImages;

private:
    void BuildPageWidget (const juce::XmlElement& e);
    void BuildOverridesWidget (const juce::XmlElement& e, const juce::XmlElement& section);
    void BuildFunctionsWidget (const juce::XmlElement& e, const juce::XmlElement& section);
    /** Places one widget per row of every layout from the positioning element `tag`. */
    void BuildRows (const juce::XmlElement& section, const char* tag,
                    const std::function<juce::Component* (int layout, int row)>& make);
    void BuildSwitchTiles();
    juce::Point<int> OriginOf (const CONTROL_FIELD_FRAME& frame, const juce::Component& container) const;

    const SkinManager* m_skin = nullptr;
    juce::Component* m_window = nullptr;
    LISTENERS m_listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PPSwitchEditorWidgets)
};
