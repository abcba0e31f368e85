#pragma once

#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;
class Vort3BlockComponent;

/** A tile's input or output jack: a small button on the tile's edge that shows its
    role (plain, selected, offering a connection or a disconnection) and highlights its
    tile while hovered. Clicks reach the grid as button clicks. Owned by the grid;
    message thread. */
class JackComponent final : public juce::Button,
                            public VEXLResizableComponent
{
public:
    struct PROPERTIES
    {
        juce::uint32 colorNormal = 0;
        juce::uint32 colorToggled = 0;
        juce::uint32 colorMake = 0;
        juce::uint32 colorBreak = 0;
        juce::uint32 colorOver = 0;
        juce::uint32 colorOverToggled = 0;
        const juce::Drawable* image = nullptr; // owned by the skin store
        const juce::Drawable* imageMakeCable = nullptr;
        const juce::Drawable* imageBreakCable = nullptr;
        juce::String tooltipNormal, tooltipSelected, tooltipMakeCable, tooltipBreakCable;
        int jackWidth = 0;
        int jackHeight = 0;
        int imageX = 0;
        int imageY = 0;
        float radius = 0.0f;
    };

    JackComponent (Vort3BlockComponent* tile, bool isInput);
    ~JackComponent() override;

    /** Fills a style; nothing without an element or a skin store. */
    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out);
    void SetProperties (const PROPERTIES& properties);

    void SetCableMode (bool on);
    void SetBreakMode (bool on);
    void SetHighlighted (bool on);
    bool IsCableMode() const { return m_cableMode; }
    bool IsBreakMode() const { return m_breakMode; }
    bool IsHighlighted() const { return m_highlighted; }
    bool IsInput() const { return m_isInput; }
    Vort3BlockComponent* GetTile() const { return m_tile; }

    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void paintButton (juce::Graphics& g, bool isMouseOver, bool isButtonDown) override;
    void Rescale (bool applyTransform) override;

private:
    std::unique_ptr<juce::Drawable> PlacedCopy (const juce::Drawable* image) const;

    Vort3BlockComponent* m_tile;
    bool m_isInput;
    bool m_cableMode = false, m_breakMode = false, m_highlighted = false;
    PROPERTIES m_style;
    std::unique_ptr<juce::Drawable> m_image, m_makeImage, m_breakImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JackComponent)
};
