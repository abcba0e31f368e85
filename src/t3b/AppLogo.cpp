/*
 * Finds the logo widget by a depth-first search of the skin's XML and loads its drawing and size
 * for the caller. The first match in document order wins.
 */
#include "t3b/AppLogo.h"

#include "skin/SkinManager.h"

namespace t3b
{
namespace
{
juce::XmlElement* FindLogoWidget (juce::XmlElement& element)
{
    if (element.hasTagName ("Widget") && element.getStringAttribute ("name") == "labelLogo"
        && element.hasAttribute ("backgroundSvg"))
        return &element;
    for (auto* child : element.getChildIterator())
        if (auto* found = FindLogoWidget (*child))
            return found;
    return nullptr;
}
} // namespace

void LoadAppLogo (SkinManager* skin, std::unique_ptr<juce::Drawable>& logo, juce::Point<int>& size)
{
    if (skin == nullptr || skin->GetSkinXml() == nullptr)
        return;
    auto* widget = FindLogoWidget (*skin->GetSkinXml());
    if (widget == nullptr)
        return;
    // The caller's pointer takes ownership of the new drawable and frees the old one.
    logo.reset (skin->GetDrawable (widget->getStringAttribute ("backgroundSvg"), true));
    juce::StringArray parts;
    parts.addTokens (widget->getStringAttribute ("bounds"), ",", "");
    // Only a list of four counts: "10,20,120,40" gives 120 x 40, and anything else leaves the size
    // alone.
    if (parts.size() == 4)
        size = { parts[2].getIntValue(), parts[3].getIntValue() };
}
} // namespace t3b
