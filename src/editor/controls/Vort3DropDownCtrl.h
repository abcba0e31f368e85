#pragma once

#include "editor/EditorPicker.h"
#include "editor/controls/DropDownCtrl.h"

/** The drop-down of block parameters and skinned dialogs: long lists (and any list with
    Shift held) open in the shared picker instead of a menu, whose choice comes back as
    a change message and is reported as the popup's would be. The picker is lent, never
    owned. Owned by its page or dialog; message thread only. */
class Vort3DropDownCtrl : public DropDownCtrl, public juce::ChangeListener
{
public:
    /** Told just before the list shows, so the owner can refill the items. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void ListAboutToShow (Vort3DropDownCtrl& dropDown) = 0;
    };

    Vort3DropDownCtrl();
    ~Vort3DropDownCtrl() override;

    /** As DropDownCtrl's, but the caller names the control itself. */
    static std::unique_ptr<Vort3DropDownCtrl> CreateFromProperties (const PROPERTIES& properties);

    // Public picker options that owners set after construction.
    int m_pickerThreshold = 40;
    bool m_showManageButton = false;
    bool m_showColumnDividers = false;
    bool m_autoColumnLayout = false;
    bool m_showJumpButtons = true;

    /** Closes an open picker first; each extra's low byte travels with its item. False
        (no items) when texts and ids differ in count. */
    bool SetItems (EditorPicker* picker, const juce::StringArray& captions, const juce::StringArray& texts,
                   const juce::Array<int>& ids, const juce::Array<int>& extras, int selectIndex);
    void SetItemArray (EditorPicker* picker, const juce::Array<const DROPDOWN_ITEM*>& items, int selectIndex);
    /** True when this drop-down had the picker open (it then takes the keyboard focus). */
    bool ClosePicker();
    void SetPickerMode (int colourAssignment, int colourTableKind);
    void SetPickerOwner (Listener* listener) { m_listener = listener; }
    EditorPicker* GetPicker() const { return m_picker; }
    bool IsPickerOpen() const { return m_pickerOpen; }
    /** The title the picker gets: the accessible name (else the name) on one line. */
    juce::String GetPickerTitle() const;

    /** Hooks for subclasses: per cell after it is built, and the picker's sort and filter. */
    virtual void CustomisePickerItem (const DROPDOWN_ITEM& item, SLC_ITEM& cell);
    virtual bool GetPickerSortFilter (PICKER_SORT_FILTER& out);

    void ShowPopup() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void visibilityChanged() override;

private:
    void ShowPicker();

    EditorPicker* m_picker = nullptr;
    bool m_pickerOpen = false;
    Listener* m_listener = nullptr;
    int m_colourAssignment = 0;
    int m_colourTableKind = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3DropDownCtrl)
};
