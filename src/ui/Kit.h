#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>
#include <vector>

// The second TONE3000 screens' kit: palette, fonts, icons inside text, pills and small
// helpers. Message thread only; the palette is process-wide and changes only through
// setDarkTheme.
namespace ui
{
/** The twelve role colours, in the order the theme switch maps them. */
struct Palette
{
    juce::Colour window, surface, raised, border, borderStrong, text, textMuted, textFaint, accent, accentStrong,
        danger, success;

    static constexpr int kRoles = 12;
    juce::Colour at (int index) const;
};

extern const Palette lightPalette;
extern const Palette darkPalette;
/** The current copy every drawing routine reads. */
const Palette& palette();
bool isDarkTheme();
/** Switches the palette, re-applies a ui::LookAndFeel on the root and recolours the tree's
    labels, links and editors that held a colour of the old table. Nothing when unchanged. */
void setDarkTheme (bool dark, juce::Component& root);
void recolourTree (juce::Component& root, const Palette& from, const Palette& to);

enum ButtonStyle
{
    primary = 0,
    secondary = 1,
    ghost = 2
};
/** The "style" property; 1 (secondary) when the component has none. */
int styleOf (const juce::Component& component);
void setStyle (juce::Component& component, int style);

enum FontStyle
{
    plain = 0,
    bold = 1
};
/** The browser kit's face at a font height (not a point size). */
juce::Font makeFont (float height, int styleFlags = plain);

/** Private-use characters drawn as vector shapes wherever the kit draws text. */
enum Icon : juce::juce_wchar
{
    back = 0xe000,
    download = 0xe001,
    star = 0xe002,
    starOutline = 0xe003,
    play = 0xe004,
    pause = 0xe005
};
extern const juce::String iconBack, iconDownload, iconStar, iconStarOutline, separator;
bool isIcon (juce::juce_wchar c);

int iconTextWidth (const juce::Font& font, const juce::String& text);
/** In the context's font and colour, clipped to the area. */
void drawIconText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, juce::Justification justification);
void drawIcon (juce::Graphics& g, juce::juce_wchar icon, juce::Rectangle<float> box);
/** Word-wrapped height at the width, rounded up, plus 2; 0 for no text or no width. */
int textHeight (const juce::String& text, const juce::Font& font, int width);
void drawCaption (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text);

enum PillStyle
{
    neutralPill = 0,
    violetPill = 1,
    accentPill = 2
};
/** Made on each call: a Font kept for the process would outlive JUCE's leak check. */
juce::Font pillFont();
int pillWidth (const juce::String& text);
/** Returns the pill's width. */
int drawPill (juce::Graphics& g, int x, int y, const juce::String& text, PillStyle style);

void styleLabel (juce::Label& label, juce::Colour colour, bool bold, juce::Justification justification, float height);
void styleEditor (juce::TextEditor& editor, const juce::String& placeholder);
void fillCombo (juce::ComboBox& box, const std::vector<std::pair<juce::String, juce::String>>& options);
/** Opens http and https addresses through WebPages; the service's other schemes are ignored. */
void openUrl (const juce::String& url);

class ModelInstaller;
/** The nearest ancestor (from the parent up) that implements ModelInstaller, or null. */
ModelInstaller* findModelInstaller (juce::Component& component);
} // namespace ui
