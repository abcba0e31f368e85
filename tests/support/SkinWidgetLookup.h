#pragma once

#include "skin/SkinManager.h"

/** The `Widget` element of that name in a section of the store's component XML, or null. */
inline const juce::XmlElement* FindSkinWidget (const SkinManager& store, const char* section, const char* name)
{
    if (auto* root = store.GetSkinXml())
        if (auto* s = root->getChildByName (section))
            for (auto* w : s->getChildWithTagNameIterator ("Widget"))
                if (w->getStringAttribute ("name") == name)
                    return w;
    return nullptr;
}
