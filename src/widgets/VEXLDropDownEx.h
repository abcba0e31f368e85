#pragma once

#include "skin/MenuItemDef.h"
#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"

#include <memory>
#include <vector>

/** A parameter-bound selector: the selected item over a field image, an optional label,
    and a column of step buttons beside the field with an optional plus or modifier
    button. Every user action is told through the binding as a change code with data 0;
    the panel reads the new state back. Owned by its panel; message thread only. */
class VEXLDropDownEx : public juce::Component,
                       public juce::Button::Listener,
                       public VEXLEffectParam_Impl,
                       public VEXLResizableComponent
{
public:
    struct PROPERTIES
    {
        juce::Image modifierImageNormal, modifierImageDown, modifierImageOver;
        juce::Image plusImageNormal, plusImageDown, plusImageOver;
        juce::Image upImageNormal, upImageDown, upImageOver;
        juce::Image downImageNormal, downImageDown, downImageOver;
        juce::Image fieldImages[4];
        juce::String labelTypeface;
        juce::uint32 labelColour = 0xff000000;
        float labelFontHeight = 12.0f;
        int32_t labelJustificationAbove = juce::Justification::centredLeft;
        int32_t labelJustificationOther = juce::Justification::centredLeft;
        int32_t labelJustificationLeft = juce::Justification::centredLeft;
        juce::String itemTypeface;
        juce::String itemItalicTypeface;
        juce::uint32 itemColour = 0xff000000;
        float itemFontHeight = 12.0f;
        int32_t itemJustification = juce::Justification::centredLeft;
        int32_t buttonGap = 0;
        int32_t fieldOffset = 0;
        int32_t labelOffset = 0;
    };

    struct ITEM
    {
        juce::String prefix;
        juce::String text;
        bool italic = false;
        uint16_t value = 0;
    };

    enum LABEL_POSITION : int32_t
    {
        LABEL_NONE = 0,
        LABEL_ABOVE = 1,
        LABEL_AT_OFFSET = 2,
        LABEL_BELOW = 3,
        LABEL_LEFT = 4
    };

    enum EXTRA_BUTTON : int32_t
    {
        EXTRA_NONE = 0,
        EXTRA_MODIFIER = 1,
        EXTRA_PLUS = 2
    };

    /** Fonts given as null are made from the record's typeface names. */
    static std::unique_ptr<VEXLDropDownEx> CreateFromProperties (const PROPERTIES& properties,
                                                                 const juce::Font* labelFont = nullptr,
                                                                 const juce::Font* itemFont = nullptr,
                                                                 const juce::Font* itemItalicFont = nullptr);

    VEXLDropDownEx (const PROPERTIES& properties, const juce::Font* labelFont, const juce::Font* itemFont,
                    const juce::Font* itemItalicFont);
    ~VEXLDropDownEx() override;

    /** False (and the list left empty) when texts and values differ in length. A
        selection of -1 stays, one outside the list becomes 0. */
    bool SetItems (const juce::StringArray& prefixes, const juce::StringArray& texts, const juce::Array<int16_t>& values,
                   const juce::Array<bool>& italic, int selected);
    void ClearItems();
    /** False (nothing changed) when texts and values differ in length. */
    bool SetPlusList (const juce::StringArray& texts, const juce::Array<int16_t>& values, int selected);
    /** A copy of the table (none for null) becomes the plus button's command menu. */
    void SetPlusMenu (const MENU_ITEM_DEF* table, juce::ApplicationCommandManager* commands);
    void SetLabel (int position, const juce::String& text);
    void SetLabelLines (int lines);
    void SetLabelWidth (uint16_t width);
    void SetLabelGap (bool gap);
    void SetFieldImage (int index);
    /** The field background in use; null when the index is outside 0..3. */
    const juce::Image* GetFieldImage() const;
    void SetExtraButton (int mode);
    void SetButtonEnabled (juce::Component* button, bool enabled);
    void SetLabelColour (juce::uint32 colour);
    void SetItemTextColour (juce::uint32 colour);
    void SetNotifyUnchanged (bool notify) { m_notifyUnchanged = notify; }
    void SetShowPrefix (bool show) { m_showPrefix = show; }
    int GetSelectedIndex() const { return m_selectedIndex; }
    int GetNumItems() const { return (int) m_items.size(); }
    juce::Rectangle<int> GetFieldBounds() const { return m_fieldRect; }
    juce::Rectangle<int> GetLabelBounds() const { return m_labelRect; }
    int GetPlusChoice() const { return m_plusChoice; }

    juce::DrawableButton& GetUpButton() { return *m_upButton; }
    juce::DrawableButton& GetDownButton() { return *m_downButton; }
    juce::DrawableButton& GetPlusButton() { return *m_plusButton; }
    juce::DrawableButton& GetModifierButton() { return *m_modifierButton; }

    // Actions of the buttons, which a derived control may replace.
    virtual void StepUp();
    virtual void StepDown();
    virtual void RequestModifier();
    virtual void ShowItemMenu();
    virtual void ShowPlusMenu();
    virtual void ShowPlusList();

    uint16_t GetParamValue() override;
    float GetValueAsFloat() override { return (float) GetParamValue(); }
    int16_t GetCompanionValue() override;
    void ShowDeviceValue (const PARAM_VALUE& value) override;
    void GetSelectedItemText (juce::String& out) override;
    void ModifierEnabledChanged (bool enabled) override;
    void ModifiableChanged (bool modifiable) override;
    void NameChanged() override { repaint(); }
    void Rescale (bool applyTransform) override;

    void mouseDown (const juce::MouseEvent& event) override;
    void enablementChanged() override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    void buttonClicked (juce::Button* button) override;

private:
    std::unique_ptr<juce::DrawableButton> CreateStepButton (const juce::String& name, bool visible,
                                                            const juce::Image& normal, const juce::Image& down,
                                                            const juce::Image& over);
    void UpdateLayout();
    bool HasSelection() const { return m_selectedIndex >= 0 && m_selectedIndex < (int) m_items.size(); }
    juce::String ShownText (const ITEM& item) const;
    void Send (PARAM_CHANGE_CODE code) { SendParamChange (code, false, 0); }

    int m_labelPosition = LABEL_ABOVE;
    int m_extraButton = EXTRA_NONE;
    int m_fieldImageIndex = 1;
    uint16_t m_labelWidth = 0;
    juce::Image m_fieldImages[4];
    juce::Rectangle<int> m_upRect, m_downRect, m_plusRect, m_modifierRect;
    int m_buttonGap, m_fieldOffset, m_labelOffset;
    juce::Rectangle<int> m_fieldRect;
    juce::Rectangle<int> m_labelRect;
    bool m_labelGap = false;
    juce::Font m_labelFont;
    juce::uint32 m_labelColour;
    float m_labelFontHeight;
    int m_labelJustification;
    int m_labelJustificationAbove, m_labelJustificationOther, m_labelJustificationLeft;
    int m_labelLines = 1;
    juce::String m_labelText;
    juce::Font m_itemFont, m_itemItalicFont;
    juce::uint32 m_itemColour;
    int m_itemJustification;
    float m_itemFontHeight;
    std::vector<ITEM> m_items;
    int m_selectedIndex = 0;
    bool m_notifyUnchanged = false;
    bool m_showPrefix = false;
    juce::StringArray m_plusTexts;
    juce::Array<int16_t> m_plusValues;
    int m_plusChoice = 0;
    std::unique_ptr<MENU_ITEM_DEF[]> m_plusMenu; // null: no menu; else the rows up to the end row
    juce::ApplicationCommandManager* m_plusMenuCommands = nullptr;
    std::unique_ptr<juce::DrawableButton> m_upButton, m_downButton, m_plusButton, m_modifierButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLDropDownEx)
};
