#pragma once

#include "librarian/BrowserListComponent.h"
#include "widgets/VEXLControlField.h"

/** The device's computer-browser pane: the librarian's list with a skinned frame behind
    its search field that stretches with the pane, the search field and its skinned
    clear button kept at fixed distances from the frame's edges, the text shown while
    the list is empty, and the list reaching down to the pane's bottom edge. Owned by the
    librarian window; message thread only. */
class Vort3BrowserList : public BrowserListComponent
{
public:
    Vort3BrowserList (LanguageManager* language, GlobalConfiguration* config, const SkinManager* skin);
    ~Vort3BrowserList() override;

    /** The base's skin, then this pane's "fieldSearch", "btnSearchClear" and "emptyListText". */
    void InitializeSkinComponents (const SkinManager* skin);

    const VEXLControlField::PROPERTIES& GetSearchFrame() const { return m_searchFrame; }
    int GetSideMargin() const { return m_sideMargin; }
    int GetClearButtonInset() const { return m_clearButtonInset; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    VEXLControlField::PROPERTIES m_searchFrame;
    int m_sideMargin = 0;
    int m_fieldLeftInset = 0;
    int m_fieldRightInset = 0;
    int m_clearButtonInset = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3BrowserList)
};
