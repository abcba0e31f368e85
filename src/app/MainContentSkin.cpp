/*
 * Fills the bubble style and the image depot's menu and picker records from the skin's XML. Load
 * finds each section by name under the root and hands it to that section's reader, which pulls
 * attributes through the small helpers at the top and asks the skin manager for faces, drawables
 * and images. The colour menu's reader also rewrites the user's stored colour assignments, so
 * loading a skin can change settings as well as looks.
 */
#include "app/MainContentSkin.h"

#include "core/SkinValueParsers.h"
#include "model/settings/GlobalConfiguration.h"
#include "skin/ImageDepot.h"
#include "skin/SkinManager.h"

namespace
{
juce::String Text (const juce::XmlElement& e, const char* name)
{
    return e.getStringAttribute (name);
}

// The default stands in for a missing attribute only; one that is present but empty still goes
// through the parser.
int Integer (const juce::XmlElement& e, const char* name, int absent = 0)
{
    return e.hasAttribute (name) ? ParseSkinInteger (e.getStringAttribute (name)) : absent;
}

juce::uint32 HexColour (const juce::XmlElement& e, const char* name)
{
    return ParseSkinHexDigits (e.getStringAttribute (name));
}

/** The skin's face of that entry, or the given font when the entry is empty. */
juce::Font FaceOf (const SkinManager& skin, const juce::String& entry, const juce::Font& otherwise)
{
    if (entry.isEmpty())
        return otherwise;
    // A name the skin has no face for ends in the same fallback as an empty entry.
    if (auto* face = skin.GetTypeface (entry))
        return juce::Font (juce::Typeface::Ptr (face));
    return otherwise;
}

std::unique_ptr<juce::Drawable> DrawingOf (const SkinManager& skin, const juce::String& entry)
{
    // The returned drawable is owned by the caller, and an empty entry gives a null one without
    // asking the skin.
    return std::unique_ptr<juce::Drawable> (entry.isEmpty() ? nullptr : skin.GetDrawable (entry, true));
}

void ReadBubble (const SkinManager& skin, const juce::XmlElement& e, BUBBLE_STYLE& bubble)
{
    // The current font is the fallback, so a section without a font entry keeps the face. The bold
    // step has to follow, because it works on whichever font was chosen here.
    bubble.font = FaceOf (skin, Text (e, "font"), bubble.font);
    bubble.fontSize = (float) ParseRealNumber (Text (e, "fontSize"));
    if (Integer (e, "fontBold") != 0)
        bubble.font = bubble.font.boldened();
    bubble.textColour = HexColour (e, "fontColor");
    bubble.backgroundColour = HexColour (e, "backgroundColor");
    // With the section present but this attribute missing, 0 replaces the struct's default of
    // 2000.
    bubble.popTimeMs = Integer (e, "bubblePopTime");
}

void ReadColorMenu (const SkinManager& skin, const juce::XmlElement& e, COLOR_MENU_SKIN& menu,
                    GlobalConfiguration* settings)
{
    menu.itemWidth = Integer (e, "width");
    menu.itemHeight = Integer (e, "height");
    // Emptied first, so loading a second skin replaces the entries instead of adding to them.
    menu.items.clear();
    for (auto* item : e.getChildWithTagNameIterator ("Widget"))
    {
        const auto colour = HexColour (*item, "color");
        auto* entry = menu.items.add (new ColoredMenuItem (Text (*item, "name"), colour));
        entry->SetFont (FaceOf (skin, Text (*item, "font"), entry->GetFont()), HexColour (*item, "fontColor"),
                        (float) ParseRealNumber (Text (*item, "fontSize")));

        // A skin that changes a colour takes the user's marks of the old one along.
        const auto previous = Text (*item, "previousColor");
        const auto oldColour = (int32_t) ParseSkinHexDigits (previous);
        // Equal colours must not get through: the loop below repeats until ReplaceColor returns
        // false, and swapping a colour for itself could find the same mark again each time.
        if (previous.isNotEmpty() && settings != nullptr && oldColour != (int32_t) colour)
        {
            auto& assignments = settings->GetColorAssignments();
            for (int i = 0; i < assignments.GetNumKinds(); ++i)
                while (assignments.ReplaceColor (assignments.GetKind (i)->GetKindId(), oldColour, (int32_t) colour))
                {
                }
        }
    }
}

void ReadBlockLibraryMenu (const SkinManager& skin, const juce::XmlElement& e, BLOCK_LIBRARY_MENU_SKIN& menu)
{
    for (auto* item : e.getChildWithTagNameIterator ("Widget"))
    {
        // Widgets with other names are ignored. A known one with an empty image sets its icon to
        // null, while a widget that is absent leaves the icon alone.
        const auto name = Text (*item, "name");
        if (name == "menuBlock")
            menu.blockIcon = DrawingOf (skin, Text (*item, "image"));
        else if (name == "menuChannel")
            menu.channelIcon = DrawingOf (skin, Text (*item, "image"));
    }
}

void ReadCabPicker (const SkinManager& skin, const juce::XmlElement& e, CAB_PICKER_SKIN& cabs)
{
    // The order is the index into the icon and badge arrays, and each name is also part of the
    // attribute names: index 1 reads iconBrillix, badgeBrillix, badgeBrillixColor and
    // badgeBrillixText.
    static const char* const kNames[CAB_PICKER_SKIN::RESOLUTION_COUNT] = { "Standard", "Brillix", "Plenix" };
    cabs.iconWidth = Integer (e, "iconWidth");
    for (int i = 0; i < CAB_PICKER_SKIN::RESOLUTION_COUNT; ++i)
    {
        const juce::String name (kNames[i]);
        const auto icon = e.getStringAttribute ("icon" + name);
        // An icon that is not named keeps its earlier drawing, unlike the badge values below,
        // which are overwritten on each load.
        if (icon.isNotEmpty())
            cabs.icons[i] = DrawingOf (skin, icon);
        cabs.badges[i] = e.getStringAttribute ("badge" + name);
        cabs.badgeColours[i] = ParseSkinColour (e.getStringAttribute ("badge" + name + "Color"));
        cabs.badgeTexts[i] = e.getStringAttribute ("badge" + name + "Text");
    }
}

void ReadNamPicker (const SkinManager& skin, const juce::XmlElement& e, NAM_PICKER_SKIN& nam)
{
    // These are whole attribute names, in the order of the gear index of nam.icons.
    static const char* const kNames[NAM_PICKER_SKIN::GEAR_COUNT] = { "iconAmp", "iconCab", "iconPedal", "iconOther" };
    nam.iconSize = Integer (e, "iconSize", -1);
    nam.iconSpacing = Integer (e, "iconSpacing", 2);
    for (int i = 0; i < NAM_PICKER_SKIN::GEAR_COUNT; ++i)
    {
        const auto icon = Text (e, kNames[i]);
        if (icon.isNotEmpty())
            nam.icons[i] = skin.GetImage (SkinManager::HashName (icon));
    }
}
} // namespace

namespace MainContentSkin
{
void Load (const SkinManager& skin, BUBBLE_STYLE& bubble, ImageDepot* images, GlobalConfiguration* settings)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const auto* root = skin.GetSkinXml();
    if (root == nullptr)
        return;
    if (auto* e = root->getChildByName ("PauseModeBubbleMsgSkin"))
        ReadBubble (skin, *e, bubble);
    // The bubble is read before this test, so it gets its style even when there is no depot.
    if (images == nullptr)
        return;
    if (auto* e = root->getChildByName ("ColorFilterMenu"))
        ReadColorMenu (skin, *e, images->GetColorMenu(), settings);
    if (auto* e = root->getChildByName ("BlockLibraryMenu"))
        ReadBlockLibraryMenu (skin, *e, images->GetBlockLibraryMenu());
    if (auto* e = root->getChildByName ("CabPickerIcons"))
        ReadCabPicker (skin, *e, images->GetCabPicker());
    if (auto* e = root->getChildByName ("NamPickerIcons"))
        ReadNamPicker (skin, *e, images->GetNamPicker());
}
} // namespace MainContentSkin
