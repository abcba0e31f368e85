#pragma once

#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

#include <array>
#include <memory>

class SkinManager;

/** The page selector under a paged result list: First, Prev, a window of five page
    numbers, Next and Last, built from the skin section "PaginationWidget". A click becomes
    a page request that it broadcasts; the owner reads it with GetRequest, fetches the page
    and sets the current page. Owned by its panel; message thread. */
class VEXLPaginationComponent : public juce::Component,
                                public VEXLResizableComponent,
                                public juce::ChangeListener,
                                public juce::ChangeBroadcaster
{
public:
    enum REQUEST_KIND : int
    {
        REQUEST_NONE = 0,
        REQUEST_FIRST = 1,
        REQUEST_PREVIOUS = 2,
        REQUEST_NUMBERED = 3,
        REQUEST_NEXT_OR_LAST = 4
    };

    VEXLPaginationComponent (const SkinManager* skin, const juce::XmlElement* section);
    ~VEXLPaginationComponent() override;

    void SetItemCount (int itemCount, int itemsPerPage);
    void SetCurrentPage (int page);
    int GetCurrentPage() const { return m_currentPage; }
    int GetPageCount() const { return m_pageCount; }
    /** The last request's kind (REQUEST_NONE before the first) and its page. */
    int GetRequest (int& page) const;

    // The parts, for the owner's and the tests' checks; null when the skin lacks them.
    VEXLPaintedButton* GetFirstButton() const { return m_btnFirst.get(); }
    VEXLPaintedButton* GetPrevButton() const { return m_btnPrev.get(); }
    VEXLPaintedButton* GetNextButton() const { return m_btnNext.get(); }
    VEXLPaintedButton* GetLastButton() const { return m_btnLast.get(); }
    /** btn1..btn5 by position 0..4. */
    VEXLPaintedButton* GetNumberedButton (int index) const;
    VEXLLabelComponent* GetDivider (int index) const;
    VEXLPaintedButton* GetCurrentPageButton() const { return m_currentPageButton; }

    void paint (juce::Graphics&) override {}
    void Rescale (bool applyTransform) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    void ReadSkin();
    void ShowPageWindow();
    void SetCurrentButton (VEXLPaintedButton* button);
    void UpdateButtons();
    void LayoutButtons();
    void Request (int kind, int page);
    void LabelNumbered (int first);
    static int LabelNumber (const VEXLPaintedButton* button);

    juce::Rectangle<int> m_skinBounds;
    int m_buttonGap = 0, m_dividerGap = 0, m_nextGap = 0, m_lastGap = 0;
    const SkinManager* m_skin;
    const juce::XmlElement* m_section;
    std::unique_ptr<VEXLPaintedButton> m_btnFirst, m_btnPrev, m_btnNext, m_btnLast;
    std::array<std::unique_ptr<VEXLPaintedButton>, 5> m_numberSlots;
    std::array<std::unique_ptr<VEXLLabelComponent>, 6> m_dividers;
    int m_itemCount = 0, m_itemsPerPage = 0;
    int m_pageCount = 0;
    int m_currentPage = 1;
    int m_requestKind = REQUEST_NONE, m_requestedPage = 0;
    juce::CriticalSection m_lock;
    juce::Array<VEXLPaintedButton*> m_numbered; // btn1..btn5 in the order the skin gives them
    VEXLPaintedButton* m_currentPageButton = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLPaginationComponent)
};
