/*
 * Turns SVG text, from a table of paths or from embedded files, into drawables and paints them;
 * also paints cropped photos. DrawIcon and DrawAsset form a key, and GetCachedDrawable builds and
 * parses the SVG text when that key has no entry yet. The colour is written into the text before
 * parsing, so each colour of an icon is an entry of its own.
 */
#include "t3b/KitDrawing.h"

#include <BinaryData.h>

#include <map>
#include <memory>

namespace t3b
{
namespace
{
// The parts in which the icons differ; IconSvg adds the shared SVG wrapper. The stroke width is in
// viewBox units, so 1.6 in a 12-unit box looks heavier than 2 in a 24-unit one.
struct ICON_ART
{
    const char* viewBox;
    const char* strokeWidth;
    const char* body;
};

// The ICON value is the index, so the order must match the enum from CHEVRON_RIGHT (0) to CLOSE
// (15). GUITAR and NONE have no entry.
const ICON_ART kIcons[16] = {
    { "0 0 24 24", "2", "<path d=\"M9 6l6 6-6 6\"/>" },
    { "0 0 24 24", "2",
      "<rect x=\"5\" y=\"5\" width=\"14\" height=\"14\" rx=\"2\"/><rect x=\"9\" y=\"9\" width=\"6\" height=\"6\"/>"
      "<path d=\"M9 2v3M15 2v3M9 19v3M15 19v3M2 9h3M2 15h3M19 9h3M19 15h3\"/>" },
    { "0 0 24 24", "2",
      "<circle cx=\"12\" cy=\"12\" r=\"9\"/><circle cx=\"12\" cy=\"12\" r=\"1\"/><path d=\"M12 12l4.5-4.5\"/>"
      "<path d=\"M7 12a5 5 0 0 1 5-5\"/>" },
    { "0 0 24 24", "2",
      "<path d=\"M20 11a8 8 0 0 0-14.6-4.5L3 9\"/><path d=\"M3 4v5h5\"/><path d=\"M4 13a8 8 0 0 0 14.6 4.5L21 15\"/>"
      "<path d=\"M21 20v-5h-5\"/>" },
    { "0 0 24 24", "2", "<path d=\"M2 12h3c1.5 0 2-6 4-6s2.5 12 5 12 2.5-6 4-6h4\"/>" },
    { "0 0 24 24", "2", "<path d=\"M4 15v4a1 1 0 0 0 1 1h14a1 1 0 0 0 1-1v-4\"/><path d=\"M12 3v12M7 10l5 5 5-5\"/>" },
    { "0 0 24 24", "2", "<path d=\"M12 2l3.1 6.3 6.9 1-5 4.9 1.2 6.8-6.2-3.2-6.2 3.2 1.2-6.8-5-4.9 6.9-1z\"/>" },
    { "0 0 24 24", "2",
      "<circle cx=\"6\" cy=\"12\" r=\"3\"/><circle cx=\"18\" cy=\"5\" r=\"3\"/><circle cx=\"18\" cy=\"19\" r=\"3\"/>"
      "<path d=\"M8.6 10.5l6.8-4M8.6 13.5l6.8 4\"/>" },
    { "0 0 24 24", "2",
      "<rect x=\"3\" y=\"3\" width=\"18\" height=\"18\" rx=\"3\"/><circle cx=\"16\" cy=\"8\" r=\"1.5\"/>"
      "<path d=\"M3 17l5-5 4 4 3-3 6 6\"/>" },
    { "0 0 24 24", "2", "<path d=\"M13 4H5a1 1 0 0 0-1 1v14a1 1 0 0 0 1 1h14a1 1 0 0 0 1-1v-8\"/><path d=\"M15 3h6v6M21 3l-9 9\"/>" },
    { "0 0 24 24", "2",
      "<path d=\"M10 14a4 4 0 0 0 5.7 0l3-3a4 4 0 0 0-5.7-5.7l-1 1\"/><path d=\"M14 10a4 4 0 0 0-5.7 0l-3 3a4 4 0 0 0 5.7 5.7l1-1\"/>" },
    { "0 0 24 24", "2",
      "<rect x=\"2.5\" y=\"5\" width=\"19\" height=\"14\" rx=\"4\"/><path d=\"M10 9l5 3-5 3z\" fill=\"currentColor\" stroke=\"none\"/>" },
    { "0 0 12 12", "1.6", "<path d=\"M3 4.5l3 3 3-3\"/>" },
    { "0 0 16 16", "1.8", "<path d=\"M13 8H3M7 4L3 8l4 4\"/>" },
    { "0 0 24 24", "2", "<path d=\"M12 4v15M6 13l6 6 6-6\"/>" },
    { "0 0 24 24", "2", "<path d=\"M6 6l12 12M18 6L6 18\"/>" },
};

// File names without ".svg". AssetSvg refuses a name that is not listed here, even if such a file
// is embedded.
const char* const kAssetNames[] = { "logo",        "verified",     "defaultAvatar", "guitar",       "guitar-large",
                                    "open-link",   "gear-amp-cab", "gear-amp",      "gear-cabinet", "gear-pedal",
                                    "gear-outboard", "gear-spaces", "gear-experimental" };

// Gives "#0099CC" for 0xff0099cc: the alpha is left out.
juce::String Hex (juce::Colour colour)
{
    return "#" + colour.toDisplayString (false);
}

// Searches by original file name because the resource names are C++ identifiers, which cannot hold
// the hyphen of "gear-amp". Empty when no file matches.
juce::String BuiltInAsset (const juce::String& name)
{
    const auto file = name + ".svg";
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
        if (file == BinaryData::originalFilenames[i])
        {
            int size = 0;
            if (const char* data = BinaryData::getNamedResource (BinaryData::namedResourceList[i], size))
                return juce::String::fromUTF8 (data, size);
        }
    return {};
}

/** Lives until JUCE shuts down, so that its drawables go before the leak detectors. */
class DrawableCache final : public juce::DeletedAtShutdown
{
public:
    // Resets the singleton's pointer, which would otherwise dangle after deletion.
    ~DrawableCache() override { clearSingletonInstance(); }

    std::map<juce::String, std::unique_ptr<juce::Drawable>> entries;

    // This form of the singleton takes no lock, so the cache must stay on one thread.
    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (DrawableCache)
};

JUCE_IMPLEMENT_SINGLETON (DrawableCache)

void DrawCached (juce::Graphics& g, juce::Drawable* drawable, juce::Rectangle<float> area, float opacity)
{
    if (drawable != nullptr && ! area.isEmpty())
        drawable->drawWithin (g, area, juce::RectanglePlacement::centred, opacity);
}
} // namespace

juce::String IconSvg (int icon, juce::Colour colour, bool filled)
{
    if (icon < 0 || icon >= (int) std::size (kIcons))
        return {};
    const auto& art = kIcons[icon];
    const auto hex = Hex (colour);
    // The shapes inherit fill and stroke from the root element. VIDEO's triangle sets its own fill
    // to "currentColor", which is replaced by the hex colour so that it stays solid in an outlined
    // icon.
    return juce::String ("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"") + art.viewBox + "\" fill=\""
         + (filled ? hex : juce::String ("none")) + "\" stroke=\"" + hex + "\" stroke-width=\"" + art.strokeWidth
         + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">"
         + juce::String (art.body).replace ("currentColor", hex) + "</svg>";
}

const juce::StringArray& AssetNames()
{
    static const juce::StringArray names (kAssetNames, (int) std::size (kAssetNames));
    return names;
}

juce::String AssetSvg (const juce::String& name, juce::Colour colour)
{
    if (! AssetNames().contains (name))
        return {};
    // Artwork that does not contain "currentColor" looks the same for any colour passed in.
    return BuiltInAsset (name).replace ("currentColor", Hex (colour));
}

// makeSvg runs only on a miss, so the key must include everything its text depends on. The cache
// owns the result; callers must not delete it.
juce::Drawable* GetCachedDrawable (const juce::String& key, const std::function<juce::String()>& makeSvg)
{
    auto& entries = DrawableCache::getInstance()->entries;
    if (auto found = entries.find (key); found != entries.end())
        return found->second.get();
    // Empty text does not parse either, so an unknown asset ends here and is tried again at the
    // next draw.
    const auto svg = juce::parseXML (makeSvg());
    if (svg == nullptr)
        return nullptr;
    auto& slot = entries[key];
    slot = juce::Drawable::createFromSVG (*svg);
    return slot.get();
}

int CachedDrawableCount()
{
    return (int) DrawableCache::getInstance()->entries.size();
}

void DrawIcon (juce::Graphics& g, int icon, juce::Colour colour, juce::Rectangle<float> area, bool filled)
{
    // The guitar is an embedded file rather than a table entry; `filled` has no effect on it.
    if (icon == GUITAR)
    {
        DrawAsset (g, "guitar", area, colour, 1.0f);
        return;
    }
    if (icon < 0 || icon > CLOSE)
        return;
    // A filled STAR in 0xff0099cc has the key "icon6fff0099cc", the outlined one "icon6sff0099cc".
    const auto key = "icon" + juce::String (icon) + (filled ? "f" : "s") + colour.toString();
    DrawCached (g, GetCachedDrawable (key, [&] { return IconSvg (icon, colour, filled); }), area, 1.0f);
}

void DrawAsset (juce::Graphics& g, const juce::String& name, juce::Rectangle<float> area, juce::Colour colour,
                float opacity)
{
    // The prefix keeps assets apart from icons. Opacity is not in the key because it is applied
    // while drawing.
    const auto key = "asset:" + name + ":" + colour.toString();
    DrawCached (g, GetCachedDrawable (key, [&] { return AssetSvg (name, colour); }), area, opacity);
}

// Example: a 200 x 100 image in a 50 x 50 area has r = 1 and is wider than that, so the middle 100
// x 100, starting at x = 50, is scaled down. A taller image loses its top and bottom instead.
void DrawImageCover (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area)
{
    if (! image.isValid() || area.getWidth() <= 0 || area.getHeight() <= 0)
        return;
    const double r = (double) area.getWidth() / area.getHeight();
    const double iw = image.getWidth(), ih = image.getHeight();
    juce::Rectangle<double> source (0.0, 0.0, iw, ih);
    if (iw / ih > r)
        source = source.withSizeKeepingCentre (r * ih, ih);
    else
        source = source.withSizeKeepingCentre (iw, iw / r);
    const auto s = source.toNearestInt();
    // Restores the caller's resampling quality on return.
    juce::Graphics::ScopedSaveState state (g);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (image, area.getX(), area.getY(), area.getWidth(), area.getHeight(), s.getX(), s.getY(),
                 s.getWidth(), s.getHeight());
}

void DrawDefaultAvatar (juce::Graphics& g, juce::Rectangle<float> area)
{
    // The asset keeps its proportions inside the area, so this fill also covers what it leaves
    // free.
    g.setColour (juce::Colour (0xff8d8d92));
    g.fillRect (area);
    DrawAsset (g, "defaultAvatar", area, juce::Colours::black, 1.0f);
}
} // namespace t3b
