#pragma once

#include "skin/VEXLEffectParam_Impl.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** A passive block of styled help text on a block page. Its text carries its own
    markup: "[font=..., font_size=..., font_color=..., line_spacing=...]" switches the
    style of what follows and a backslash before n breaks the line. Clicks pass through
    and it sends no change codes; the binding is only there so the page can treat it as
    any other control. Owned by its page; message thread only. */
class AttributedLabel : public juce::Component, public VEXLEffectParam_Impl
{
public:
    struct PROPERTIES
    {
        juce::Font font { 15.0f };
        juce::uint32 fontColour = 0xff888888;
        juce::uint32 backgroundColour = 0x00000000;
        int justification = 9; // top left
        bool wordWrap = true;
        float lineSpacing = 1.0f; // a factor of the largest font height
    };

    /** Widths of 0 or less lay the text out this wide at most. */
    static constexpr float kUnboundedWidth = 100000.0f;

    AttributedLabel (const SkinManager* skin, const PROPERTIES& style);
    ~AttributedLabel() override;

    /** Resets the record, then reads the widget; always 0. */
    static int ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    /** Never null. A width or height of 0 or less takes the laid-out text's, rounded up. */
    static std::unique_ptr<AttributedLabel> CreateFromProperties (const SkinManager* skin, const PROPERTIES& style,
                                                                 const juce::String& markup, int width, int height);
    /** The markup interpreter: `out` is cleared and filled. Typefaces named in tags come
        from the skin (ignored without one). */
    static void BuildAttributedString (const SkinManager* skin, const PROPERTIES& style, const juce::String& markup,
                                       juce::AttributedString& out);

    void SetText (const juce::String& markup);
    const juce::String& GetText() const { return m_text; }
    const juce::AttributedString& GetAttributedString() const { return m_attributed; }
    /** The laid-out size in whole pixels; the width is `maxWidth` when above 0. */
    juce::Point<int> GetTextSize (int maxWidth) const;

    void paint (juce::Graphics& g) override;
    void NameChanged() override {}

private:
    const SkinManager* m_skin;
    PROPERTIES m_style;
    juce::String m_text;
    juce::AttributedString m_attributed;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AttributedLabel)
};
