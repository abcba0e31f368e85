#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The browser kit's palette, icons, assets and image drawing. The drawables are parsed
// once per key into a process-wide cache that lives until shut-down. Message thread.
namespace t3b
{
namespace colours
{
constexpr juce::uint32 accent = 0xff0099cc;
constexpr juce::uint32 accentHover = 0xff33b3e0;
constexpr juce::uint32 strongText = 0xfff2f2f2;
constexpr juce::uint32 secondaryText = 0xffe6e6e6;
constexpr juce::uint32 bodyText = 0xffbdbdbd;
constexpr juce::uint32 mutedText = 0xff8a8a8a;
constexpr juce::uint32 neutralFill = 0xff141414;
constexpr juce::uint32 neutralBorder = 0xff3a3a3a;
constexpr juce::uint32 neutralHoverFill = 0xff1f1f1f;
constexpr juce::uint32 neutralHoverBorder = 0xff555555;
constexpr juce::uint32 primaryFill = 0xff0d1b2e;
constexpr juce::uint32 primaryBorder = 0xff24426a;
constexpr juce::uint32 primaryHoverFill = 0xff132640;
constexpr juce::uint32 primaryHoverBorder = 0xff2e5584;
constexpr juce::uint32 primaryText = 0xffdbe8f7;
constexpr juce::uint32 placeholder = 0xff333333;
constexpr juce::uint32 separator = 0xff2a2a2a;
constexpr juce::uint32 focusRing = 0xff7fb0ff;
} // namespace colours

enum ICON
{
    CHEVRON_RIGHT = 0,
    CHIP,
    GAUGE,
    REFRESH,
    WAVE,
    DOWNLOAD,
    STAR,
    SHARE,
    IMAGE,
    EXTERNAL_LINK,
    LINK,
    VIDEO,
    CHEVRON_DOWN,
    ARROW_LEFT,
    ARROW_DOWN,
    CLOSE,
    GUITAR,
    NONE
};

/** The SVG document of icon 0 to 15 in the colour; empty for any other icon. */
juce::String IconSvg (int icon, juce::Colour colour, bool filled);
/** The named asset's SVG with "currentColor" replaced; empty for an unknown name. */
juce::String AssetSvg (const juce::String& name, juce::Colour colour);
/** The asset names, in table order. */
const juce::StringArray& AssetNames();

void DrawIcon (juce::Graphics& g, int icon, juce::Colour colour, juce::Rectangle<float> area, bool filled);
void DrawAsset (juce::Graphics& g, const juce::String& name, juce::Rectangle<float> area, juce::Colour colour,
                float opacity);
/** Fills the rectangle with the centred part of the image that has its proportions. */
void DrawImageCover (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area);
void DrawDefaultAvatar (juce::Graphics& g, juce::Rectangle<float> area);

/** The cached drawable for the key, made from makeSvg's text the first time; null (and
    nothing stored) when that text does not parse. An empty drawable is kept too. */
juce::Drawable* GetCachedDrawable (const juce::String& key, const std::function<juce::String()>& makeSvg);
/** Entries in the drawable cache, for tests. */
int CachedDrawableCount();
} // namespace t3b
