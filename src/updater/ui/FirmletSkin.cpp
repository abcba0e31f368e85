#include "updater/ui/FirmletSkin.h"

#include "skin/BuiltInSkin.h"

#include <BinaryData.h>

#include <cmath>

juce::MemoryBlock GetFirmletSkinArchive()
{
    return { BinaryData::firmletResources_zip, (size_t) BinaryData::firmletResources_zipSize };
}

bool LoadFirmletSkin (SkinManager& store)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::ZipFile archive (new juce::MemoryInputStream (BinaryData::firmletResources_zip,
                                                        (size_t) BinaryData::firmletResources_zipSize, false),
                           true);
    return LoadSkinFromArchive (store, archive, kSkinEngineVersion).wasOk();
}

juce::XmlElement* FindFirmletSection (const SkinManager* skin, const juce::String& section)
{
    if (skin == nullptr || skin->GetSkinXml() == nullptr)
        return nullptr;
    return skin->GetSkinXml()->getChildByName (section);
}

juce::XmlElement* FindFirmletWidget (const SkinManager* skin, const juce::String& section, const juce::String& name)
{
    if (auto* s = FindFirmletSection (skin, section))
        for (auto* w : s->getChildWithTagNameIterator ("Widget"))
            if (w->getStringAttribute ("name") == name)
                return w;
    return nullptr;
}

juce::Typeface::Ptr GetFirmletTypeface (const SkinManager* skin, const char* key)
{
    auto* fonts = FindFirmletSection (skin, "FontsSkin");
    if (fonts == nullptr)
        return nullptr;
    return skin->GetTypeface (fonts->getStringAttribute (key));
}

juce::Font MakeFirmletFont (const juce::Typeface::Ptr& typeface, float height)
{
    juce::Font font = typeface != nullptr ? juce::Font (typeface) : juce::Font();
    font.setHeight (height);
    return font;
}

float ScaleFontSize (float points)
{
    return (float) std::round (points * 1.172 * 10.0) / 10.0f;
}
