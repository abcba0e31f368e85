#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLControlField.h"
#include "widgets/VEXLLabelComponent.h"

#include <functional>
#include <memory>
#include <vector>

class SkinManager;

/** One entry of a painted drop-down. The two spare fields travel with the item for the
    owner; the image belongs to someone else (may be null). */
struct DROPDOWN_ITEM
{
    juce::String caption;
    juce::String text;
    juce::uint8 flag = 0;
    int id = 0;
    juce::uint8 flag2 = 0;
    int value2 = 0;
    const juce::Drawable* image = nullptr;
};

/** The skinned selector: a painted field frame behind a caption label and a value label,
    opening a menu of its items or, in numeric-entry mode, an editor for a number. The
    item the user asks for (reported) is kept apart from the item shown: the owner shows
    a new item only once the device has confirmed it. Owned by its panel; message thread. */
class VEXLPaintedDropDown : public juce::Component,
                            public juce::Label::Listener,
                            public juce::SettableTooltipClient,
                            private juce::Timer,
                            public VEXLEffectParam_Impl,
                            public VEXLResizableComponent
{
public:
    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        juce::String tooltip, accessibilityLabel;
        VEXLControlField::PROPERTIES field, fieldDisabled;
        VEXLLabelComponent::PROPERTIES label, labelValue;
    };

    VEXLPaintedDropDown();
    ~VEXLPaintedDropDown() override;

    /** Resets the record; reads it only when both store and element are given. */
    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    static std::unique_ptr<VEXLPaintedDropDown> CreateFromProperties (const PROPERTIES& properties);

    // Public switches the owners set directly.
    bool m_captionAsValue = false; // value label shows the caption, tooltip the item text
    bool m_captionPrefix = false;  // value text is "caption: text"

    // List ------------------------------------------------------------------------------
    /** False (and the list left empty) when texts and ids differ in count. */
    bool SetItems (const juce::StringArray& captions, const juce::StringArray& texts, const juce::Array<int>& ids,
                   const juce::Array<bool>& flags, int selectIndex);
    /** Ids 0..n-1, captions the numbers 1..n zero-padded to one width, then two blanks. */
    bool SetItemsFromTexts (const juce::StringArray& texts, int selectIndex);
    /** Copies every non-null item (the image pointer, not the image). */
    void SetItemsFromList (const juce::Array<const DROPDOWN_ITEM*>& items, int selectIndex);
    /** Refused when an item with the same caption, text or id exists. */
    bool AddItem (const juce::String& caption, const juce::String& text, int id, juce::uint8 flag);
    void ClearItems();
    int GetItemCount() const { return (int) m_items.size(); }
    bool GetItemId (int index, int& id) const;
    const DROPDOWN_ITEM* GetItem (int index) const;

    // Selection -------------------------------------------------------------------------
    bool SetSelectedIndex (int index, bool notify);
    bool SelectItemById (int id, bool notify);
    bool SelectItemByText (const juce::String& text, bool notify);
    /** For pickers that show the list elsewhere: reports the index and sends code 4. */
    void NotifySelection (int index);
    int GetSelectedIndex() const { return IsValidIndex (m_shownIndex) ? m_shownIndex : -1; }
    int GetCurrentItemId() const;
    int GetSelectedItemId() const;
    int GetReportedIndex() const { return IsValidIndex (m_reportedIndex) ? m_reportedIndex : -1; }

    // Value label and mode --------------------------------------------------------------
    void SetValueText (const juce::String& text);
    void SetValueTextColour (juce::Colour colour);
    void SetShowValueText (bool show) { m_showValueText = show; }
    void SetNumericEntry (int mode);
    bool IsNumericEntry() const { return m_entryMode != 0; }
    const juce::String& GetNumericText() const { return m_numericText; }
    void SetInputRestrictions (int maxLength, const juce::String& allowedChars);
    void SetChangeSynchronous (bool synchronous) { m_synchronous = synchronous; }

    // Appearance ------------------------------------------------------------------------
    void SetFieldStyle (const VEXLControlField::PROPERTIES& frame, bool enabled);
    void SetCaptionLabel (const VEXLLabelComponent::PROPERTIES& properties);
    void SetValueLabel (const VEXLLabelComponent::PROPERTIES& properties);
    VEXLLabelComponent* GetCaptionLabel() const { return m_captionLabel.get(); }
    VEXLLabelComponent* GetValueLabel() const { return m_valueLabel.get(); }

    // juce::Component
    void mouseDown (const juce::MouseEvent& event) override;
    void enablementChanged() override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    void resized() override {}
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    /** Shows the item menu over the value label; a choice is reported, not shown. */
    virtual void ShowPopup();

    void setTooltip (const juce::String& tooltip) override;

    // VEXLEffectParam
    uint16_t GetParamValue() override { return (uint16_t) GetCurrentItemId(); }
    float GetValueAsFloat() override { return (float) GetSelectedItemId(); }
    void ShowDeviceValue (const PARAM_VALUE& value) override;
    void GetSelectedItemText (juce::String& out) override;
    juce::Component* GetNameLabel() override { return m_captionLabel.get(); }
    void NameChanged() override;

    void labelTextChanged (juce::Label* label) override;
    void Rescale (bool applyTransform) override;

private:
    void timerCallback() override;
    bool IsValidIndex (int index) const { return index >= 0 && index < (int) m_items.size(); }
    void UpdateValueText (const juce::String& text);
    bool ShowNumber (const juce::String& text);
    bool SelectFirst (const std::function<bool (const DROPDOWN_ITEM&)>& matches, bool notify);
    void OpenForEntry();
    void Send (PARAM_CHANGE_CODE code) { SendParamChange (code, m_synchronous, 0); }
    void Report (int index);
    void AdoptLabel (std::unique_ptr<VEXLLabelComponent>& slot, const VEXLLabelComponent::PROPERTIES& properties);

    int m_entryMode = 0;
    bool m_synchronous = false;
    std::vector<DROPDOWN_ITEM> m_items;
    int m_shownIndex = -1;
    int m_reportedIndex = -1;
    bool m_showValueText = true;
    int m_numericValue = -1;
    juce::String m_numericText;
    VEXLControlField::PROPERTIES m_field, m_fieldDisabled;
    std::unique_ptr<VEXLLabelComponent> m_captionLabel, m_valueLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLPaintedDropDown)
};
