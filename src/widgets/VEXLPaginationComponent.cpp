/*
 * Builds a row of page buttons from a skin section and keeps it in step with a current page and a
 * page count. Up to five numbered buttons act as a sliding window over the pages; the labels on
 * them are the only record of which page each stands for. Clicks arrive as change messages, move
 * the current page and leave a request, which listeners fetch with GetRequest after this
 * component's own change message. After a change of page or count the order is fixed: relabel,
 * update states and visibility, then lay out, since the layout depends on label widths and on
 * which buttons show.
 */
#include "widgets/VEXLPaginationComponent.h"

#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "skin/TextWidth.h"
#include "widgets/SkinWidgetFactory.h"

VEXLPaginationComponent::VEXLPaginationComponent (const SkinManager* skin, const juce::XmlElement* section)
    : m_skin (skin), m_section (section)
{
    ReadSkin();
    LayoutButtons();
    UpdateButtons();
    if (m_numberSlots[0] != nullptr)
        SetCurrentButton (m_numberSlots[0].get());
    // LayoutButtons sets the bounds only when there is a last-page button, so this covers skins
    // without one.
    setBounds (m_skinBounds);
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
}

VEXLPaginationComponent::~VEXLPaginationComponent()
{
    // The buttons are owned here and destroyed after this body, so they must let go of this
    // listener first.
    for (auto* button : { m_btnFirst.get(), m_btnPrev.get(), m_btnNext.get(), m_btnLast.get() })
        if (button != nullptr)
            button->removeChangeListener (this);
    for (auto& button : m_numberSlots)
        if (button != nullptr)
            button->removeChangeListener (this);
}

void VEXLPaginationComponent::ReadSkin()
{
    if (m_skin == nullptr || m_section == nullptr)
        return;
    const auto& s = *m_section;
    m_skinBounds = ParseSkinRectangle (s.getStringAttribute ("bounds"));
    m_buttonGap = s.getIntAttribute ("pixelBufferBtnBounds");
    m_dividerGap = s.getIntAttribute ("pixelBufferDivider");
    m_nextGap = s.getIntAttribute ("pixelBufferBtnNext");
    m_lastGap = s.getIntAttribute ("pixelBufferBtnLast");

    for (auto* child : s.getChildWithTagNameIterator ("Widget"))
    {
        const auto name = child->getStringAttribute ("name");
        if (name.startsWith ("labelDivider"))
        {
            const int number = name.fromFirstOccurrenceOf ("labelDivider", false, false).getIntValue();
            // Rebuilding the name from the number accepts only the exact form: "labelDivider02"
            // parses as 2 but does not equal "labelDivider2", so it is skipped.
            if (number < 1 || number > 6 || name != "labelDivider" + juce::String (number))
                continue;
            VEXLLabelComponent::PROPERTIES properties;
            VEXLLabelComponent::ReadSkinProperties (m_skin, child, &properties);
            auto& slot = m_dividers[(size_t) number - 1];
            // A later element with the same name replaces the earlier one, which leaves the parent
            // before it is destroyed.
            if (slot != nullptr)
                removeChildComponent (slot.get());
            slot = VEXLLabelComponent::CreateFromProperties (properties);
            if (slot == nullptr)
                continue;
            addAndMakeVisible (*slot);
            const auto b = slot->getBounds();
            slot->SetOriginalBounds (b.getX(), b.getY(), b.getWidth(), b.getHeight());
            continue;
        }

        std::unique_ptr<VEXLPaintedButton>* slot = nullptr;
        bool numbered = false;
        if (name == "btnFirst")
            slot = &m_btnFirst;
        else if (name == "btnPrev")
            slot = &m_btnPrev;
        else if (name == "btnNext")
            slot = &m_btnNext;
        else if (name == "btnLast")
            slot = &m_btnLast;
        else if (name.length() == 4 && name.startsWith ("btn") && name[3] >= '1' && name[3] <= '5')
        {
            slot = &m_numberSlots[(size_t) (name[3] - '1')];
            numbered = true;
        }
        if (slot == nullptr)
            continue; // "searchHeader" and anything else belong to others

        // m_numbered holds plain pointers, so a replaced button must leave that list before the
        // assignment below destroys it.
        if (*slot != nullptr)
        {
            (*slot)->removeChangeListener (this);
            m_numbered.removeFirstMatchingValue (slot->get());
            removeChildComponent (slot->get());
        }
        *slot = CreatePaintedButtonFromSkin (m_skin, child, true);
        if (*slot == nullptr)
            continue;
        (*slot)->addChangeListener (this);
        // This list follows the order of the skin elements, while m_numberSlots is indexed by the
        // digit. UpdateButtons finds the last page by position in this list, so it relies on the
        // elements standing in ascending order.
        if (numbered)
            m_numbered.add (slot->get());
        addAndMakeVisible (slot->get());
    }
}

VEXLPaintedButton* VEXLPaginationComponent::GetNumberedButton (int index) const
{
    return index >= 0 && index < 5 ? m_numberSlots[(size_t) index].get() : nullptr;
}

VEXLLabelComponent* VEXLPaginationComponent::GetDivider (int index) const
{
    return index >= 0 && index < 6 ? m_dividers[(size_t) index].get() : nullptr;
}

void VEXLPaginationComponent::SetItemCount (int itemCount, int itemsPerPage)
{
    m_itemCount = itemCount;
    m_itemsPerPage = itemsPerPage;
    // A page size of 0 counts as one page and avoids the division. Otherwise a partial page counts
    // as a whole one: 41 items at 10 per page give 4 + 1 = 5 pages, 40 give 4, and 0 items give 0.
    if (itemsPerPage == 0)
        m_pageCount = 1;
    else
        m_pageCount = itemCount / itemsPerPage + (itemCount % itemsPerPage != 0 ? 1 : 0);
    if (m_pageCount > 1)
        setVisible (true);
    else
    {
        setVisible (false);
        m_currentPage = 1;
    }
    // The current page is marked, and the numbers sized for their fonts, from the first count on.
    ShowPageWindow();
    // ShowPageWindow returns early when the current page lies outside the count, so the new count
    // needs this update of its own. It precedes the layout, which places the next button by what
    // is visible.
    UpdateButtons();
    LayoutButtons();
}

// Moves the window without storing a request, so it suits a page chosen from outside. The page is
// not clamped; one outside the count leaves the labels and the mark as they were.
void VEXLPaginationComponent::SetCurrentPage (int page)
{
    m_currentPage = page;
    ShowPageWindow();
    LayoutButtons();
}

int VEXLPaginationComponent::GetRequest (int& page) const
{
    // Kind and page are read under the same lock that Request writes them under, so they belong to
    // the same request.
    const juce::ScopedLock lock (m_lock);
    page = m_requestedPage;
    return m_requestKind;
}

int VEXLPaginationComponent::LabelNumber (const VEXLPaintedButton* button)
{
    // A label that does not start with a number reads as 0.
    return button != nullptr ? button->GetName().getIntValue() : 0;
}

void VEXLPaginationComponent::LabelNumbered (int first)
{
    for (int i = 0; i < 5; ++i)
        if (auto* button = m_numberSlots[(size_t) i].get())
            button->SetName (juce::String (first + i));
}

// Chooses the first label and the slot to mark, keeping the current page in the middle where it
// can. With 10 pages, page 2 shows 1 to 5 with slot 1 marked, page 6 shows 4 to 8 with slot 2,
// page 9 shows 6 to 10 with slot 3, and page 10 the same numbers with slot 4.
void VEXLPaginationComponent::ShowPageWindow()
{
    const int pages = m_pageCount, c = m_currentPage;
    int first = 0, slot = -1;
    // Short counts must be caught first: with 4 pages, page 3 would otherwise match the
    // last-but-one case and start the window at 4 - 4 = 0.
    if (c >= 1 && c <= 5 && pages <= 5)
        first = 1, slot = c - 1;
    else if (c == 1 || c == 2)
        first = 1, slot = c - 1;
    else if (c >= 3 && c < pages - 1)
        first = c - 2, slot = 2;
    else if (c == pages - 1 && c >= 1)
        first = pages - 4, slot = 3;
    else if (c == pages && c >= 1)
        first = pages - 4, slot = 4;
    else
        return; // outside the pages: the window stays as it is
    // Labels change before the mark, because SetCurrentButton ends in UpdateButtons, which reads
    // them.
    LabelNumbered (first);
    SetCurrentButton (m_numberSlots[(size_t) slot].get());
}

void VEXLPaginationComponent::SetCurrentButton (VEXLPaintedButton* button)
{
    // A null button, as for a slot the skin does not fill, clears the mark from all numbers.
    m_currentPageButton = button;
    for (auto& numbered : m_numberSlots)
        if (numbered != nullptr)
            numbered->SelectLabelFont (false);
    if (button != nullptr)
        button->SelectLabelFont (true);
    UpdateButtons();
}

void VEXLPaginationComponent::UpdateButtons()
{
    VEXLPaintedButton* lastPageButton = nullptr;
    // With at least as many pages as numbered buttons, slot 4 stands for the last page, since the
    // window marks it only there. With fewer, say 3 pages, the window starts at 1 and the third
    // numbered button is the last page.
    if (m_pageCount >= m_numbered.size())
        lastPageButton = m_numberSlots[4].get();
    else if (m_pageCount > 0)
        lastPageButton = m_numbered[m_pageCount - 1];

    if (m_currentPageButton != nullptr)
    {
        const bool atFirst = m_currentPageButton == m_numberSlots[0].get();
        const bool atLast = m_currentPageButton == lastPageButton;
        for (auto* button : { m_btnFirst.get(), m_btnPrev.get() })
            if (button != nullptr)
                button->setEnabled (! atFirst);
        for (auto* button : { m_btnNext.get(), m_btnLast.get() })
            if (button != nullptr)
                button->setEnabled (! atLast);
    }
    for (auto* button : m_numbered)
        button->setEnabled (LabelNumber (button) <= m_pageCount);
    // Numbers of pages that do not exist are not shown, nor the dividers after them.
    for (int i = 0; i < 5; ++i)
        if (auto* button = m_numberSlots[(size_t) i].get())
        {
            const bool exists = LabelNumber (button) <= m_pageCount;
            button->setVisible (exists);
            // The divider at index i + 1 is the one placed to the right of slot i. The first two
            // dividers are never hidden here, as i starts above 0 for them.
            if (auto* divider = m_dividers[(size_t) i + 1].get(); divider != nullptr && i > 0)
                divider->setVisible (exists);
        }
}

// Chains the numbers from left to right: the first keeps its x, and each later one starts a gap
// after its predecessor. Buttons without a label keep their place but still serve as the
// predecessor.
void VEXLPaginationComponent::LayoutButtons()
{
    VEXLPaintedButton* previous = nullptr;
    VEXLPaintedButton* lastShown = nullptr;
    for (int i = 0; i < 5; ++i)
    {
        auto* button = m_numberSlots[(size_t) i].get();
        if (button == nullptr)
            continue;
        const auto label = button->GetName();
        if (label.isNotEmpty())
        {
            auto bounds = button->getBounds();
            // As wide as the label with one blank per character: room around the digits.
            bounds.setWidth (GetTextWidthCeil (button->GetLabelFont(), label + juce::String::repeatedString (" ", label.length())));
            if (i > 0 && previous != nullptr)
                bounds.setX (previous->getRight() + m_buttonGap);
            button->setBounds (bounds);
            if (auto* divider = m_dividers[(size_t) i + 1].get())
                divider->setTopLeftPosition (button->getRight() + m_dividerGap, divider->getY());
        }
        previous = button;
        // Hidden numbers take part in the chain but do not push the next button outwards.
        // isVisible is the button's own flag, so this also works while the whole widget is hidden.
        if (button->isVisible())
            lastShown = button;
    }
    if (lastShown == nullptr)
        lastShown = m_numberSlots[4].get();
    if (m_btnNext != nullptr && lastShown != nullptr)
        m_btnNext->setTopLeftPosition (lastShown->getRight() + m_nextGap, m_btnNext->getY());
    if (m_btnLast != nullptr && m_btnNext != nullptr)
        m_btnLast->setTopLeftPosition (m_btnNext->getRight() + m_lastGap, m_btnLast->getY());

    // The widget keeps its right edge: it grows and shrinks to the left.
    if (m_btnLast != nullptr)
    {
        const int newWidth = m_btnLast->getRight();
        // The x is worked out from the old width, so it must be set before the width. With x = 100
        // and width 200, a new width of 180 gives x = 120, and the right edge stays at 300. The
        // result is kept in m_skinBounds for the next layout.
        m_skinBounds.setX (m_skinBounds.getX() + m_skinBounds.getWidth() - newWidth);
        m_skinBounds.setWidth (newWidth);
        setBounds (m_skinBounds);
    }
}

void VEXLPaginationComponent::Request (int kind, int page)
{
    {
        const juce::ScopedLock lock (m_lock);
        m_requestKind = kind;
        m_requestedPage = page;
    }
    // Change messages are delivered asynchronously and merged, so two quick requests may cause one
    // callback, which then finds only the newer one.
    sendChangeMessage();
}

void VEXLPaginationComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (! isEnabled())
        return;
    VEXLPaintedButton* sender = nullptr;
    // The sender is identified by address, compared as the broadcaster base that the message
    // carries.
    for (auto* button : { m_btnFirst.get(), m_btnPrev.get(), m_btnNext.get(), m_btnLast.get() })
        if (button != nullptr && static_cast<juce::ChangeBroadcaster*> (button) == source)
            sender = button;
    for (auto& button : m_numberSlots)
        if (button != nullptr && static_cast<juce::ChangeBroadcaster*> (button.get()) == source)
            sender = button.get();
    if (sender == nullptr)
        return;

    // Other change codes make no request and leave the page alone; they only refresh the window
    // below.
    if (sender->GetChangeCode() == PCC_TOGGLE)
    {
        if (sender == m_btnFirst.get())
        {
            m_currentPage = 1;
            Request (REQUEST_FIRST, 1);
        }
        else if (sender == m_btnPrev.get())
        {
            // The page stops at 1, yet a request is still sent; the next button does the same at
            // the last page.
            if (m_currentPage > 1)
                --m_currentPage;
            Request (REQUEST_PREVIOUS, m_currentPage);
        }
        else if (sender == m_btnNext.get())
        {
            if (m_currentPage < m_pageCount)
                ++m_currentPage;
            Request (REQUEST_NEXT_OR_LAST, m_currentPage);
        }
        else if (sender == m_btnLast.get())
        {
            m_currentPage = m_pageCount;
            // Next and last share one request kind, so the page number is what tells a listener
            // where to go.
            Request (REQUEST_NEXT_OR_LAST, m_pageCount);
        }
        else
        {
            // The label must be read before ShowPageWindow renames the buttons. With 10 pages and
            // the window at 4 to 8, a click on the fifth number gives page 8, after which the
            // window becomes 6 to 10 with its middle slot marked.
            m_currentPage = LabelNumber (sender);
            Request (REQUEST_NUMBERED, m_currentPage);
        }
    }
    ShowPageWindow();
    // New labels can differ in width, as when 9 becomes 10, so the row is laid out again.
    LayoutButtons();
}

void VEXLPaginationComponent::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}
