#pragma once

#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLLabelComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The look both foot-switch tiles share: bounds, the normal, "over" and "down" borders,
    the corner radius and the fill. */
struct SWITCH_TILE_STYLE
{
    juce::Rectangle<int> bounds;
    int borderWidth = 0;
    juce::uint32 borderColor = 0;
    int borderWidthOver = 0;
    juce::uint32 borderColorOver = 0;
    int borderWidthDown = 0;
    juce::uint32 borderColorDown = 0;
    float borderRadius = 0.0f;
    juce::uint32 fillColor = 0;
};

/** What the foot-switch tiles share: a toggle button in a frame of the skin's borders with
    an LED ring image drawn in it, and skin labels that let clicks through to the tile. The
    tiles of the switch editors derive from it. Message thread. */
class SwitchTile : public juce::Button, public VEXLResizableComponent
{
public:
    enum BORDER { BORDER_NORMAL, BORDER_OVER, BORDER_DOWN };

    explicit SwitchTile (const juce::String& name);
    ~SwitchTile() override;

    /** Reads bounds, borders, radius and fill ("fillColor" only when not empty) of the
        section element into a style left at its defaults. */
    static void ReadStyle (const juce::XmlElement& element, SWITCH_TILE_STYLE& out);

    /** Keeps a copy of the image as the ring; a null image or the name already shown
        changes nothing. */
    void SetRingImage (const juce::String& name, const juce::Drawable* image);
    const juce::String& GetRingImageName() const { return m_ringImageName; }
    const juce::Drawable* GetRingImage() const { return m_ringImage.get(); }

    void Rescale (bool applyTransform) override;

    /** Clicks the tile on as triggerClick does, soon on the message thread, without the
        framework's pressed flash: that flash ends only when the tile is painted, so in a
        hidden editor its timer would run for as long as the tile lives. */
    void ClickWithoutFlash();

protected:
    /** The border a button in this state shows: down or on, else hovered, else normal. */
    static BORDER BorderFor (bool on, bool highlighted, bool down);
    /** The fill, then the chosen border outlined inside the tile. */
    void PaintFrame (juce::Graphics& g, const SWITCH_TILE_STYLE& style, BORDER border) const;
    /** The ring image, when set, stretched into `area` at the tile's alpha. */
    void PaintRing (juce::Graphics& g, juce::Rectangle<int> area) const;
    /** Replaces the label with a new one from the record; it lets clicks through. */
    void ReplaceLabel (std::unique_ptr<VEXLLabelComponent>& label, const VEXLLabelComponent::PROPERTIES& record, bool shown);
    static void SetLabelText (VEXLLabelComponent* label, const juce::String& text);

private:
    juce::String m_ringImageName;
    std::unique_ptr<juce::Drawable> m_ringImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SwitchTile)
};
