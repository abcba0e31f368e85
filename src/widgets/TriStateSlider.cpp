#include "widgets/TriStateSlider.h"

#include "widgets/ImageDrawable.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLSliderButton.h"

TriStateSlider::TriStateSlider (juce::Rectangle<int> bounds, int backgroundX, int backgroundY, int thumbX, int thumbY,
                                int trackStart, int trackEnd, const juce::String& tooltip, bool vertical,
                                const juce::Image& background, const juce::Image& thumb)
    : VEXLSliderComponent (bounds, bounds, backgroundX, backgroundY, thumbX, thumbY, trackStart, trackEnd, tooltip,
                           vertical, background, thumb, thumb)
{
}

TriStateSlider::~TriStateSlider()
{
    for (int i = 0; i < kPositions; ++i)
        RemovePositionLabel (i);
}

void TriStateSlider::CreatePositionLabel (int index, juce::Rectangle<int> bounds, const juce::Font& font,
                                          juce::uint32 textColour, juce::uint32 overColour, float fontHeight,
                                          int justification)
{
    if (! ValidIndex (index))
        return;
    RemovePositionLabel (index);
    const auto w = bounds.getWidth() == 0 ? getWidth() : bounds.getWidth();
    const auto h = bounds.getHeight() == 0 ? getHeight() : bounds.getHeight();
    auto label = std::make_unique<VEXLLabelComponent> (bounds.getX(), bounds.getY(), w, h, juce::String(), fontHeight,
                                                       juce::String(), font, juce::Colour (textColour),
                                                       juce::Justification (justification));
    label->EnableChangeNotification (true, false);
    label->addChangeListener (this);
    addAndMakeVisible (label.get());
    m_positions[(size_t) index].label = std::move (label);
    SetPositionColours (index, textColour, overColour);
}

void TriStateSlider::SetPositionText (int index, const juce::String& text, bool fit)
{
    if (auto* label = GetPositionLabel (index))
    {
        label->setText (text, juce::dontSendNotification);
        if (fit)
            label->FitWidthToText();
    }
}

void TriStateSlider::SetPositionValue (int index, int16_t value)
{
    if (ValidIndex (index))
        m_positions[(size_t) index].value = value;
}

void TriStateSlider::SetPositionColours (int index, juce::uint32 textColour, juce::uint32 overColour)
{
    if (auto* label = GetPositionLabel (index))
    {
        const auto clear = juce::Colours::transparentBlack;
        label->SetStateColours (juce::Colour (textColour), clear, juce::Colour (textColour), clear,
                                juce::Colour (overColour), clear);
    }
}

VEXLLabelComponent* TriStateSlider::GetPositionLabel (int index) const
{
    return ValidIndex (index) ? m_positions[(size_t) index].label.get() : nullptr;
}

int16_t TriStateSlider::GetPositionValue (int index) const
{
    return GetPositionLabel (index) != nullptr ? m_positions[(size_t) index].value : (int16_t) 0;
}

void TriStateSlider::RemovePositionLabel (int index)
{
    if (! ValidIndex (index))
        return;
    auto& label = m_positions[(size_t) index].label;
    if (label == nullptr)
        return;
    label->removeChangeListener (this);
    removeChildComponent (label.get());
    label.reset();
}

bool TriStateSlider::SetPositions (const juce::StringArray& texts, const juce::Array<int16_t>& values, bool fit)
{
    if (texts.size() != values.size())
        return false;
    for (int i = 0; i < juce::jmin (kPositions, texts.size()); ++i)
    {
        SetPositionText (i, texts[i], fit);
        SetPositionValue (i, values[i]);
    }
    return true;
}

void TriStateSlider::SetModifierThumbImages (const juce::Image& first, const juce::Image& second)
{
    if (first.isValid())
        m_modifierOffThumb = MakeImageDrawable (first);
    if (second.isValid())
        m_modifierOnThumb = MakeImageDrawable (second);
}

void TriStateSlider::ShowModifierThumb()
{
    auto* thumb = GetThumb();
    if (m_modifierOnThumb == nullptr || ! IsModifiable() || thumb == nullptr)
        return;
    // Without a drawing for the state without a modifier the thumb keeps what it shows.
    if (const auto* drawing = IsModifierEnabled() ? m_modifierOnThumb.get() : m_modifierOffThumb.get())
        thumb->SetImages (drawing, drawing);
}

void TriStateSlider::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (auto& position : m_positions)
        if (position.label != nullptr && source == static_cast<juce::ChangeBroadcaster*> (position.label.get()))
        {
            m_currentValue = position.value;
            SendParamChange (PCC_TEXT_ENTRY, false, 0);
            return;
        }
    VEXLSliderComponent::changeListenerCallback (source);
}

void TriStateSlider::paint (juce::Graphics& g)
{
    DrawInto (g, GetBackgroundDrawable(), GetBackgroundRect());
    DrawCaptionText (g);
}
