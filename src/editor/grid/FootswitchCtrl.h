#pragma once

#include "editor/grid/SwitchTile.h"
#include "widgets/VEXLControlField.h"

class ImageDepot;
class SkinManager;

/** One switch tile of the foot-controller switch editor: the tap and hold texts on LCD
    fields (LCD view) or the tap and hold category and function names (function view),
    the LED ring with the switch number and the override line. A toggle button that
    blinks when asked, and a drag source and target that moves (Ctrl), copies (Shift) or
    swaps (else) switches. Styled from the skin section "PedlFootSwitch"; its drag cursors
    come from the image depot of EditorServices at construction. Owned by its editor;
    message thread. */
class FootswitchCtrl final : public SwitchTile,
                             public juce::Timer,
                             public juce::DragAndDropTarget
{
public:
    static constexpr const char* kDragDescription = "DRAG_STR_PEDL_SWITCH";
    enum DROP_MODE { DROP_NONE = 0, DROP_MOVE = 1, DROP_COPY = 2, DROP_SWAP = 3 };

    struct PROPERTIES : SWITCH_TILE_STYLE
    {
        juce::Rectangle<int> boundsLedRingLcd, boundsLedRingFunc;
        VEXLControlField::PROPERTIES fieldTap;
        VEXLLabelComponent::PROPERTIES labelTap;
        VEXLControlField::PROPERTIES fieldHold;
        VEXLLabelComponent::PROPERTIES labelHold, tagTap, tagHold, labelTapCategory, labelTapFunction, labelHoldCategory,
            labelHoldFunction, labelOverride, labelIndex;
    };

    /** Hears a switch tile dropped on another; the source is null when the dragged thing is
        not a switch tile. */
    class DragListener
    {
    public:
        virtual ~DragListener() = default;
        virtual void SwitchDropped (FootswitchCtrl* source, FootswitchCtrl* target, int dropMode);
    };

    explicit FootswitchCtrl (const juce::String& name);
    ~FootswitchCtrl() override;

    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out);
    /** Styles the tile and makes its ten labels anew, shown as the LCD view shows them;
        the bounds are the creator's. */
    void SetProperties (const PROPERTIES& properties);
    void SetDragListener (DragListener* listener) { m_dragListener = listener; }

    void SetLcdText (const juce::String& text, bool tap);
    void SetCategoryLabel (const juce::String& text, bool tap);
    void SetFunctionLabel (const juce::String& text, bool tap);
    void SetOverrideText (const juce::String& text);
    void SetSwitchIndex (juce::uint16 index);
    juce::uint16 GetSwitchIndex() const { return m_switchIndex; }
    void SetLcdView (bool lcd);
    bool IsLcdView() const { return m_lcdView; }
    void SetBlinking (bool on);
    bool IsBlinking() const { return m_blinking; }
    bool IsBlinkLit() const { return m_blinkLit; }

    /** The drop mode of the modifier keys held now: Ctrl alone 1, Shift alone 2, else 3. */
    static int GetDropMode();
    void UpdateDragCursor();
    int GetDragCursorMode() const { return m_dragCursorMode; }

    enum LABEL
    {
        TAG_TAP, TAG_HOLD, TAP_CATEGORY, TAP_FUNCTION, HOLD_CATEGORY, HOLD_FUNCTION, OVERRIDE, LCD_TAP, LCD_HOLD, INDEX,
        LABEL_COUNT
    };
    VEXLLabelComponent* GetLabel (LABEL which) const { return m_labels[which].get(); }

    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
    void timerCallback() override;
    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragMove (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;

private:
    ImageDepot* m_imageDepot = nullptr;
    DragListener* m_dragListener = nullptr;
    PROPERTIES m_properties;
    juce::uint16 m_switchIndex = 0;
    bool m_lcdView = true;
    bool m_blinking = false;
    bool m_blinkLit = false;
    int m_blinkTicks = 0;
    int m_blinkCycles = 0;
    std::unique_ptr<VEXLLabelComponent> m_labels[LABEL_COUNT];
    int m_dragCursorMode = DROP_NONE;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FootswitchCtrl)
};
