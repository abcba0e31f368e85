#pragma once

#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/grid/FootswitchCtrl.h"
#include "footctl/PedlSwitchState.h"
#include "footctl/PedlWidgetMaking.h"
#include "widgets/VEXLControlField.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VortaneReadout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class SkinManager;

/** Every widget of the switch editor, built once from the skin sections
    "PedlSwitchEditor" and "PedlFootSwitch" into the editor component. A member the skin
    has no element for stays empty, and every user skips it. Owned by the editor;
    message thread. */
class PedlSwitchEditorWidgets
{
public:
    static constexpr int kLayoutCount = 9;
    static constexpr int kTileCount = 12;
    static constexpr int kColourCount = 11;
    static constexpr int kValueCount = 6;
    static constexpr int kTileRadioGroup = 6;

    /** Where the built widgets report: painted buttons, readouts and drop-downs to the
        change listener, image buttons and tiles to the button listener. */
    struct LISTENERS
    {
        juce::ChangeListener* change = nullptr;
        juce::Button::Listener* button = nullptr;
        FootswitchCtrl::DragListener* drag = nullptr;
        juce::MouseListener* mouse = nullptr;
    };

    using SIDE = PedlWidgetMaking::SIDE;

    PedlSwitchEditorWidgets() = default;
    ~PedlSwitchEditorWidgets();

    /** Reads the skin and adds every widget to parent; without skin XML nothing is built. */
    void Build (const SkinManager* skin, juce::Component& parent, const LISTENERS& listeners);
    /** Gives the controls their explicit focus order 1, 2, ... skipping absent ones;
        answers how many got one. */
    int SetFocusOrder();
    /** Background and panel frames. */
    void Paint (juce::Graphics& g) const;

    FootswitchCtrl* TileOfSwitch (int switchIndex) const;
    /** The tile toggled on; null when none is. */
    FootswitchCtrl* ToggledTile() const;

    // What the editor shows; each skips the widgets the skin left out.
    /** The tile of the switch shows its mini-display texts, override and functions. */
    void ShowSwitchTexts (int switchIndex, const PEDL_SWITCH_STATE& state) const;
    /** The layout buttons toggle to the layout (0-8) and its number shows. */
    void ShowLayout (int layout) const;
    /** The tiles show the mini display (view 0) or the functions (1). */
    void ShowTileView (int view) const;
    /** The show-as buttons and drop-down show the type; the view buttons it offers enable. */
    void ShowShowAs (int type, int viewCount) const;
    void ShowView (int view) const;
    /** The selected switch's override (-1: none); the overlay shows over an active one when asked. */
    void ShowOverride (int override, bool overlay) const;
    /** EZ mode's label with its text and its help, its button, and the follow buttons off while it shows. */
    void ShowEzMode (bool shown, const juce::String& text) const;
    /** In EZ mode the device leads: the tiles blink and take no clicks, the show-as buttons are off. */
    void EnableForEz (bool ez) const;
    /** Which of units 1-4 the follow buttons name. */
    std::array<bool, 4> FollowedUnits() const;

    // Frames and skin data
    CONTROL_FIELD_FRAME layoutsFrame, layoutNameFrame, switchesFrame, functionsFrame;
    juce::StringArray ringImages;
    juce::String colourSelectionImage;
    juce::Rectangle<int> colourSelectionPlacement;
    FootswitchCtrl::PROPERTIES tileProperties;

    // Layouts band
    std::unique_ptr<VEXLLabelComponent> layoutsTitle, labelShowEdits, labelEzMode, labelEzModeHelp;
    std::unique_ptr<VEXLPaintedButton> btnEZMode, btnFSConfig, btnCsMidi, btnDevices;
    std::array<std::unique_ptr<VEXLPaintedButton>, kLayoutCount> layoutButtons;
    std::unique_ptr<VEXLDrawableButton> btnLayoutUp, btnLayoutDown, layoutEditMenu, btnLayoutMenu, btnShowEditsHelp;
    std::array<std::unique_ptr<VEXLPaintedButton>, 4> btnShowEdits;
    std::unique_ptr<VortaneReadout> editLayoutNumber, editLayoutName;

    // Switches band
    std::unique_ptr<VEXLLabelComponent> switchesTitle, labelShowCount, labelShowFunction, labelShowView;
    std::unique_ptr<VEXLDrawableButton> switchEditMenu, btnShowAsHelp;
    std::unique_ptr<Vort3DropDownCtrl> ddShowAs;
    std::unique_ptr<VEXLPaintedButton> btnShow3, btnShow6, btnShow12, btnFunctionLcd, btnFunctionFuncs;
    std::array<std::unique_ptr<VEXLPaintedButton>, 4> btnView;
    std::array<std::unique_ptr<FootswitchCtrl>, kTileCount> tiles;

    // Functions band
    std::unique_ptr<VEXLLabelComponent> functionsTitle, labelColor, labelLayoutLinks, labelLayoutLinksHelp, labelOverride,
        labelOverrideHelp, labelPPOverlay;
    SIDE tap, hold;
    std::array<std::unique_ptr<VEXLPaintedButton>, kColourCount> colourButtons;
    std::unique_ptr<VEXLPaintedButton> btnColorDefault, btnColorOff, btnLayoutLinks, btnOverrideEdit, btnOverrideClear,
        btnPPOverlayDismiss;
    std::unique_ptr<Vort3DropDownCtrl> ddOverride;

private:
    void BuildLayoutWidget (const juce::XmlElement& e);
    void BuildSwitchesWidget (const juce::XmlElement& e);
    void BuildFunctionsWidget (const juce::XmlElement& e, const juce::XmlElement& section);
    void BuildLayoutButtons (const juce::XmlElement& e);
    void BuildSwitchTiles();

    bool Label (std::unique_ptr<VEXLLabelComponent>& slot, const juce::XmlElement& e, bool fitted, bool hidden,
                juce::Point<int> offset = {});
    bool Painted (std::unique_ptr<VEXLPaintedButton>& slot, const juce::XmlElement& e, bool toggles, bool hidden,
                  juce::Point<int> offset = {});
    bool Image (std::unique_ptr<VEXLDrawableButton>& slot, const juce::XmlElement& e);
    juce::Point<int> FunctionsOrigin() const { return functionsFrame.bounds.getPosition().roundToInt(); }

    const SkinManager* m_skin = nullptr;
    juce::Component* m_parent = nullptr;
    LISTENERS m_listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlSwitchEditorWidgets)
};
