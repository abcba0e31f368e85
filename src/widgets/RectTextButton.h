#pragma once

#include "skin/SkinManager.h"
#include "skin/VEXLEffectParam_Impl.h"

#include <memory>
#include <vector>

/** A push or toggle button drawn only from layers: shapes, drawings and a label per
    look (normal, over, down, their mouse-over variants, pressed), plus a master label.
    Built from a skin element or by code. Owners listen as to any juce::Button, or set
    a change code that a click sends through the binding. Message thread only. */
class RectTextButton : public juce::Button, public VEXLEffectParam_Impl
{
public:
    enum SHAPE_TYPE
    {
        RECT_FILL = 0,
        RECT_LINE = 1,
        RECT_PATH = 2,
        ELLIPSE_FILL = 3,
        ELLIPSE_LINE = 4,
        DOWN_ARROW = 5,
        STROKED_PATH = 6
    };

    struct SHAPE_LAYER
    {
        juce::Rectangle<float> rectangle;
        juce::uint32 colour = 0xFF000000; // 0: never drawn
        float opacity = 1.0f;
        bool mouseOver = false;
        int type = RECT_FILL;
        float lineThickness = 0.0f;
        float cornerRadius = 0.0f;
        bool gradientOn = false;
        juce::Point<float> gradientStart;
        juce::uint32 gradientStartColour = 0;
        juce::Point<float> gradientEnd;
        juce::uint32 gradientEndColour = 0;
        bool radialGradient = false;
        float cornerSizeX = 0.0f, cornerSizeY = 0.0f;
        bool curveTopLeft = false, curveTopRight = false, curveBottomLeft = false, curveBottomRight = false;
        juce::Path path;
        juce::AffineTransform pathTransform;
    };

    struct LABEL_STYLE
    {
        juce::String text;
        juce::uint32 colour = 0xFF000000;
        int justification = juce::Justification::centred;
        juce::Font font;
        float fontHeight = 12.0f;
        juce::Rectangle<float> rectangle;
        bool mouseOver = false;
        bool dropShadowOn = false;
        juce::uint32 shadowColour = 0xFF000000;
        int shadowOffsetX = 0, shadowOffsetY = 0;
        int shadowRadius = 4;
    };

    struct IMAGE_LAYER
    {
        std::unique_ptr<juce::Drawable> drawable;
        juce::Rectangle<float> rectangle;
        float opacity = 1.0f;
    };

    /** The six looks, in the order a look is addressed by index. */
    enum LOOK
    {
        LOOK_NORMAL = 0,
        LOOK_NORMAL_OVER,
        LOOK_OVER,
        LOOK_DOWN,
        LOOK_DOWN_OVER,
        LOOK_PRESSED,
        NUM_LOOKS
    };
    /** What a look is chosen for: each kind separately. */
    enum CONTENT
    {
        CONTENT_SHAPES,
        CONTENT_IMAGES,
        CONTENT_LABEL
    };

    RectTextButton();
    explicit RectTextButton (const juce::String& componentName);
    ~RectTextButton() override;

    /** Null without store or element. */
    static std::unique_ptr<RectTextButton> CreateFromSkin (const SkinManager* skin, const juce::XmlElement* element);

    // States: 0 normal, 1 over, 2 down; with the mouse-over flag 0 and 2 address their
    // mouse-over variants. Other states do nothing.
    void AddLayer (int state, const SHAPE_LAYER& layer);
    void ClearLayers (int state);
    bool SetLayerColour (int state, bool mouseOver, int index, juce::uint32 colour);
    void SetLayerStyle (int state, const LABEL_STYLE& style);
    LABEL_STYLE GetLayerStyle (int state, bool mouseOver) const;
    void SetLayerText (int state, const juce::String& text, bool mouseOver);
    juce::String GetLayerText (int state, bool mouseOver) const;
    /** The label text of every look but pressed (pressed only when it has one already). */
    void SetAllTexts (const juce::String& text);
    void SetLayerDrawable (int state, const juce::Drawable* drawable, juce::Rectangle<float> rectangle, bool mouseOver,
                           float opacity);
    void ClearDrawables (int state);

    void SetMasterLabelStyle (const LABEL_STYLE& style);
    LABEL_STYLE GetMasterLabelStyle() const { return m_masterLabel; }
    void SetText (const juce::String& text);
    juce::String GetText() const { return m_masterLabel.text; }

    void SetDimLabelsWhenDisabled (bool dim);
    void SetUsePressedLook (bool use);
    void AddPressedLayer (const SHAPE_LAYER& layer);
    void SetPressedLabelStyle (const LABEL_STYLE& style);
    /** A code other than PCC_NONE makes every click send it; PCC_NONE removes onClick. */
    void SetBtnClickedChangeCode (PARAM_CHANGE_CODE code);

    /** The look whose content of that kind a paint in this state draws. */
    int ChooseLook (CONTENT kind, bool highlighted, bool down) const;
    int GetNumShapes (int look) const { return (int) m_looks[look].shapes.size(); }
    int GetNumImages (int look) const { return (int) m_looks[look].images.size(); }

    void enablementChanged() override;
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
    void NameChanged() override {}

private:
    struct STATE_LOOK
    {
        std::vector<SHAPE_LAYER> shapes;
        LABEL_STYLE label;
        juce::DropShadowEffect shadow;
        std::vector<IMAGE_LAYER> images;
    };

    /** The looks a state addresses: both variants or only the plain or mouse-over one. */
    juce::Array<int> LooksOf (int state, bool bothVariants, bool mouseOver) const;
    int LookOf (int state, bool mouseOver) const;
    bool Has (int look, CONTENT kind) const;
    void DrawShape (juce::Graphics& g, const SHAPE_LAYER& layer) const;
    void DrawLabel (juce::Graphics& g, const LABEL_STYLE& style, juce::DropShadowEffect& shadow);
    void SetLabelText (LABEL_STYLE& label, const juce::String& text);

    STATE_LOOK m_looks[NUM_LOOKS];
    bool m_dimLabelsWhenDisabled = false;
    bool m_usePressedLook = false;
    LABEL_STYLE m_masterLabel;
    juce::DropShadowEffect m_masterShadow;
    PARAM_CHANGE_CODE m_clickChangeCode = PCC_NONE;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RectTextButton)
};
