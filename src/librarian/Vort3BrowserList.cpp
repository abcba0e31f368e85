/*
 * Extends the browser list with a framed search field, a skinned clear button and a styled text
 * for the empty list. Reading the skin also measures how far the field and button sit from the
 * frame's edges. The resized method uses these insets to stretch the search row with the window,
 * and paint draws the frame.
 */
#include "librarian/Vort3BrowserList.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAccessibility.h"
#include "skin/SkinManager.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VortaneReadout.h"

Vort3BrowserList::Vort3BrowserList (LanguageManager* language, GlobalConfiguration* config, const SkinManager* skin)
    : BrowserListComponent (language, config, skin)
{
    // While the base constructor runs, a virtual call cannot reach this class, so its own version
    // is called here.
    InitializeSkinComponents (skin);
}

Vort3BrowserList::~Vort3BrowserList() = default;

void Vort3BrowserList::InitializeSkinComponents (const SkinManager* skin)
{
    BrowserListComponent::InitializeSkinComponents (skin);
    const auto* section = FindSkinSection (skin);
    if (section == nullptr)
        return;
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "fieldSearch")
        {
            VEXLControlField::ReadSkinProperties (e, &m_searchFrame);
            m_sideMargin = ParseSkinInteger (e->getStringAttribute ("sideMargin"));
        }
        else if (name == "btnSearchClear")
        {
            VEXLDrawableButton::PROPERTIES properties;
            VEXLDrawableButton::ReadSkinProperties (skin, e, properties);
            auto button = VEXLDrawableButton::CreateFromProperties (properties);
            // Without a button from the skin, the clear button already in place stays.
            if (button == nullptr)
                continue;
            ApplyAccessibilityLabel (button.get(), e, "Clear browser search");
            ReplaceClearButton (std::move (button));
            SetHideClearWhenEmpty (ParseSkinBoolean (e->getStringAttribute ("hideWhenEmpty")));
            UpdateClearButton (false);
        }
        else if (name == "emptyListText")
        {
            VEXLLabelComponent::PROPERTIES text;
            VEXLLabelComponent::ReadSkinProperties (skin, e, &text);
            SetEmptyListStyle (text.text, text.font, juce::Colour (text.fontColour),
                               juce::Justification (text.justification), text.bounds);
        }
    }

    if (m_sideMargin <= 0)
        return;
    // Insets are taken from the skin's own layout, before any stretching. With a frame at 10 and
    // 200 wide, right is 210; a field at 14 and 160 wide gives insets of 4 and 36, and a clear
    // button at 185 gives 25.
    const auto x = m_searchFrame.bounds.getX();
    const int right = juce::roundToInt (x + m_searchFrame.bounds.getWidth());
    if (auto* field = GetSearchField())
    {
        m_fieldLeftInset = field->getX() - juce::roundToInt (x);
        m_fieldRightInset = right - field->getWidth() - field->getX();
    }
    if (auto* clear = GetClearButton())
        m_clearButtonInset = right - clear->getX();
}

void Vort3BrowserList::paint (juce::Graphics& g)
{
    BrowserListComponent::paint (g);
    // Drawn over the base class's painting but under the child components, so the field stays
    // visible inside its frame.
    DrawControlField (g, m_searchFrame);
}

void Vort3BrowserList::resized()
{
    BrowserListComponent::resized();
    if (auto* list = GetListCtrl())
    {
        auto& viewport = list->GetViewport();
        const bool scrollBarWasShown = viewport.isVerticalScrollBarShown();
        // Stretches the list from its top to the bottom edge: a height of 400 with the list at 30
        // gives 370. It is held at 0 when the window is shorter than that top.
        list->setBounds (list->getX(), list->getY(), list->getWidth(), juce::jmax (0, getHeight() - list->getY()));
        if (viewport.isVerticalScrollBarShown() != scrollBarWasShown)
            list->resized(); // the cells get the width the scroll bar left them
    }

    const int m = m_sideMargin;
    if (m <= 0)
        return;
    // The right edge never falls left of the margin, so a narrow window gives a frame of width 0,
    // not a negative one. With a width of 300 and a margin of 8, b is 292 and the frame 284 wide;
    // insets of 4, 36 and 25 put the field at 12 with a width of 244 and the button at 267.
    const int b = juce::jmax (getWidth() - m, m);
    m_searchFrame.bounds.setX ((float) m);
    m_searchFrame.bounds.setWidth ((float) (b - m));
    if (auto* field = GetSearchField())
    {
        const int x = m + m_fieldLeftInset;
        const int width = juce::jmax (b - m_fieldRightInset, x) - x;
        field->setBounds (x, field->getY(), width, field->getHeight());
        // Both rectangles are relative to the field itself, so they start at 0, 0 and must follow
        // each new width.
        field->SetTextRect ({ 0, 0, width, field->getHeight() });
        field->SetEditorBounds ({ 0, 0, width, field->getHeight() });
    }
    if (auto* clear = GetClearButton())
        clear->setTopLeftPosition (b - m_clearButtonInset, clear->getY());
    // The frame is painted by this component and is no child, so moving it needs a repaint.
    repaint();
}
