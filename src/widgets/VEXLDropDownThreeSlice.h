#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"

#include <vector>

/** A parameter-bound selector drawn from three image slices (two caps at the area's
    height and a middle piece stretched between them), with the selected item and a
    label over it. A click on the item opens the list. Every user action is told through
    the binding as a change code with data 0. Owned by its panel; message thread only. */
class VEXLDropDownThreeSlice : public juce::Component,
                               public juce::SettableTooltipClient,
                               public VEXLEffectParam_Impl,
                               public VEXLResizableComponent
{
public:
    struct ITEM
    {
        juce::String prefix;  // kept, not drawn
        juce::String text;
        int16_t value = 0;
        bool italic = false;
    };

    VEXLDropDownThreeSlice();

    void SetSliceImages (const juce::Image& left, const juce::Image& middle, const juce::Image& right);
    void SetArea (juce::Rectangle<int> area);
    /** Places the slices: each cap keeps its aspect at the area's height; the middle
        spans between the caps, or to the area's edge where a cap is missing. */
    void UpdateSliceLayout();
    juce::Rectangle<int> GetLeftRect() const { return m_leftRect; }
    juce::Rectangle<int> GetMiddleRect() const { return m_middleRect; }
    juce::Rectangle<int> GetRightRect() const { return m_rightRect; }

    /** A zero width or height of the rectangle takes the control's. */
    void SetItemStyle (juce::Rectangle<int> rect, const juce::Font& font, const juce::Font& italicFont,
                       juce::uint32 colour, int justification, float height);
    void SetLabelStyle (juce::Rectangle<int> rect, const juce::Font& font, juce::uint32 colour, int justification,
                        float height);
    juce::Rectangle<int> GetItemRect() const { return m_itemRect; }
    juce::Rectangle<int> GetLabelRect() const { return m_labelRect; }
    void SetLabelText (const juce::String& text);
    void SetItemColour (juce::uint32 colour);
    void SetHideTextWhenDisabled (bool hide);

    void SetItems (const juce::Array<ITEM>& items);
    /** False (nothing changed) when texts and values differ in length. */
    bool SetItemsFromLists (const juce::StringArray& prefixes, const juce::StringArray& texts,
                            const juce::Array<int16_t>& values, const juce::Array<bool>& italic);
    int GetNumItems() const { return (int) m_items.size(); }
    int GetSelectedIndex() const { return m_selectedIndex; }
    /** Shows the list; 4 when the user chose another item, else 0. */
    int ShowItemMenu();

    uint16_t GetParamValue() override;
    float GetValueAsFloat() override { return (float) GetParamValue(); }
    void ShowDeviceValue (const PARAM_VALUE& value) override;
    void GetSelectedItemText (juce::String& out) override;
    void Rescale (bool) override {}
    void NameChanged() override { repaint(); }

    void mouseDown (const juce::MouseEvent& event) override;
    void enablementChanged() override;
    void paint (juce::Graphics& g) override;

private:
    bool HasSelection() const { return m_selectedIndex >= 0 && m_selectedIndex < (int) m_items.size(); }
    juce::Rectangle<int> OrOwnSize (juce::Rectangle<int> rect) const;

    juce::Image m_leftImage, m_middleImage, m_rightImage;
    juce::Rectangle<int> m_area;
    juce::Rectangle<int> m_itemRect;
    juce::Rectangle<int> m_labelRect;
    juce::Rectangle<int> m_leftRect, m_middleRect, m_rightRect;
    juce::Font m_labelFont;
    juce::uint32 m_labelColour = 0xff000000;
    float m_labelFontHeight = 12.0f;
    int m_labelJustification = juce::Justification::centred;
    juce::Font m_itemFont, m_itemItalicFont;
    juce::uint32 m_itemColour = 0xff000000;
    float m_itemFontHeight = 12.0f;
    int m_itemJustification = juce::Justification::centred;
    juce::String m_labelText;
    int m_selectedIndex = 0;
    std::vector<ITEM> m_items;
    bool m_hideTextWhenDisabled = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLDropDownThreeSlice)
};
