#pragma once

#include "librarian/picker/PickerSkin.h"
#include "widgets/VEXLControlField.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;
class SLCStatusLine;
class VEXLDrawableButton;
class VEXLLabelComponent;
class VEXLPaintedButton;
class VexlScrollableListCtrl;
class VortaneReadout;

/** The picker window's children and skin values as one skin section gives them: each
    widget the section names, placed in the parent (the picker), which hears their changes
    and clicks. A widget the section leaves out stays null. Owned by the picker; message
    thread. */
struct PICKER_WIDGETS
{
    PICKER_WIDGETS();
    ~PICKER_WIDGETS();

    /** Nothing without the store or the section. */
    void Build (SkinManager* store, const juce::String& section, juce::Component& parent, juce::ChangeListener& changes,
                juce::Button::Listener& clicks);
    /** Stops telling `changes` (before the picker goes). */
    void Detach (juce::ChangeListener& changes);
    /** The shade over the parent, the box, its list surface and the skin's button slots. */
    void Paint (juce::Graphics& g) const;
    /** The colour filter button names or shows the colour filtered by (0: any). */
    void ShowColourFilter (juce::uint32 argb, const juce::String& name) const;

    PICKER_SKIN skin;
    std::unique_ptr<VexlScrollableListCtrl> list;
    std::unique_ptr<SLCStatusLine> statusLine;
    juce::String emptyText { "Nothing selected" };
    juce::Rectangle<int> statusBounds;
    std::unique_ptr<VortaneReadout> editSearch;
    bool hideClearWhenEmpty = false;
    juce::String skinPlaceholder, colorFilterTextAny;
    juce::Colour placeholderColour { 0xff999999 }, titleColour;
    std::unique_ptr<VEXLDrawableButton> btnSearchClear, btnRefresh, btnPushpin, btnClose, btnColorFilter, btnMultiSelection;
    std::unique_ptr<VEXLLabelComponent> labelSearchIcon, labelColorFilter, labelTitle, labelJump;
    std::unique_ptr<VEXLPaintedButton> btnManage, btnSave, btnCancel, btnSortAlpha, btnPedlBank;
    std::unique_ptr<VEXLPaintedButton> jumpButtons[6];
    std::unique_ptr<juce::ComboBox> dropdownBank, dropdownSort, dropdownFilter;
    bool hasSearchFrame = false;
    CONTROL_FIELD_FRAME searchFrame;
    PICKER_SLOT_SHAPE slotJump, slotManage, slotSave, slotCancel;

private:
    void CreateList (SkinManager* store, juce::Component& parent, juce::ChangeListener& changes);
    void ReadWidget (SkinManager* store, const juce::XmlElement& e, juce::Point<int> offset, juce::Component& parent,
                     juce::ChangeListener& changes, juce::Button::Listener& clicks);
    void CreateJumpButtons (SkinManager* store, const juce::XmlElement& e, juce::Point<int> offset,
                            juce::Component& parent, juce::ChangeListener& changes);

    JUCE_DECLARE_NON_COPYABLE (PICKER_WIDGETS)
};
