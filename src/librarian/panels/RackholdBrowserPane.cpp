/*
 * Keeps the browser list and the slot list on either side of a draggable splitter and derives both
 * lists' bounds from where that splitter stands. Create() has to run before a layout can happen,
 * as it supplies the slot list; ReadWidget() then builds the splitter and does the first Layout().
 * Later drags arrive through HandleChange(), while Toggle() and RestoreSplit() move the splitter
 * themselves and lay out again. m_proportion remembers an earlier splitter position and stays at
 * -1 until there is one. A browser of zero width counts as shut, with no separate flag for it.
 */
#include "librarian/panels/RackholdBrowserPane.h"

#include "editor/controls/NamTypeHelpers.h"
#include "librarian/ManagePopupLookAndFeel.h"
#include "librarian/RackholdSkin.h"
#include "librarian/rackhold/RackholdListing.h"
#include "librarian/Vort3BrowserList.h"
#include "model/settings/GlobalConfiguration.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLWindowSplitter.h"
#include "widgets/VexlScrollableListCtrl.h"

RackholdBrowserPane::RackholdBrowserPane (const RACKHOLD_SKIN& skin, const juce::Rectangle<int>& list,
                                          const RackholdListing& listing)
    : m_skin (skin), m_list (list), m_listing (listing)
{
}

RackholdBrowserPane::~RackholdBrowserPane()
{
    // The browser is cut off from its listener first, so nothing it does while being destroyed can
    // reach an object that may be going away too.
    if (m_browser != nullptr)
        m_browser->SetListener (nullptr);
}

void RackholdBrowserPane::Create (LanguageManager* language, GlobalConfiguration* settings, SkinManager* store,
                                  BrowserChooserDlg* chooser, BrowserListComponent::Listener& listener, juce::Component& slotList,
                                  juce::Component& parent)
{
    m_slotList = &slotList;
    m_browser = std::make_unique<Vort3BrowserList> (language, settings, store);
    // A third of the list area is a starting size, 300 for a width of 900. It lasts until Layout()
    // runs with a splitter, and stays if the skin has none.
    m_browser->setBounds (m_list.getX() + m_skin.browserXOffset, m_list.getY() + m_skin.browserYOffset, m_list.getWidth() / 3,
                          m_list.getHeight() - 2 * m_skin.browserYOffset);
    m_browser->SetListener (&listener);
    m_browser->SetChooser (chooser);
    m_browser->SetDragSourceAccepted (true, "Rackhold Cell");
    // The lambda holds `this`, which is sound because the pane owns the browser and cannot be
    // copied.
    m_browser->SetEntryDecorator ([this] (BROWSER_DATA& entry, SLC_ITEM& item) { Decorate (entry, item); });
    if (auto* inner = m_browser->GetListCtrl())
        m_skin.ApplyToBrowserList (*inner);
    parent.addAndMakeVisible (*m_browser);
}

bool RackholdBrowserPane::ReadWidget (const juce::XmlElement& e, const RACKHOLD_WIDGET_PLACE& place)
{
    if (e.getStringAttribute ("name") != "windowSplitter")
        return false;
    m_splitter = CreateWindowSplitterFromSkin (&e);
    // The element was the splitter even though none could be built, so it still counts as handled.
    if (m_splitter == nullptr)
        return true;
    m_splitter->SetDragLimits (m_list);
    // A zero or negative width in the skin becomes one pixel; without the attribute the splitter
    // keeps its own width.
    const int width = juce::jmax (1, e.getIntAttribute ("width", m_splitter->getWidth()));
    m_splitter->setBounds (m_list.getX(), m_list.getY(), width, m_list.getHeight());
    m_splitter->SetPosition (false, m_splitter->GetDefaultPosition());
    m_splitter->addChangeListener (place.changes);
    place.parent.addAndMakeVisible (*m_splitter);
    // Laying out directly places the lists at once, without waiting for a change message.
    Layout();
    return true;
}

void RackholdBrowserPane::SetPopupLookAndFeel (ManagePopupLookAndFeel* look)
{
    if (m_browser != nullptr)
        m_browser->SetPopupLookAndFeel (look);
}

bool RackholdBrowserPane::HandleChange (const juce::ChangeBroadcaster* source)
{
    // The null test comes first, since a null source would otherwise equal a missing splitter.
    if (m_splitter == nullptr || source != m_splitter.get())
        return false;
    // Other states move nothing, yet the change is still reported as handled because it came from
    // the splitter.
    const int state = m_splitter->GetChangeState();
    if (state == 1 || state == 2)
        Layout();
    return true;
}

void RackholdBrowserPane::Layout()
{
    if (m_splitter == nullptr || m_slotList == nullptr)
        return;
    // With a list area at x 10 and 900 wide, a splitter at 300 that is 8 wide and an x offset of
    // 4, the slot list runs from 308 for 602 pixels and the browser from 14 for 282, ending 4
    // short of the splitter. With the splitter at 10 the browser's width would be -8 and is held
    // at 0, which IsOpen() and Toggle() read as shut.
    const int x = m_splitter->getX(), w = m_splitter->getWidth();
    m_slotList->setBounds (x + w, m_list.getY(), m_list.getRight() - (x + w), m_list.getHeight());
    if (m_browser != nullptr)
        m_browser->setBounds (m_list.getX() + m_skin.browserXOffset, m_list.getY() + m_skin.browserYOffset,
                              juce::jmax (0, x - 2 * m_skin.browserXOffset - m_list.getX()),
                              juce::jmax (0, m_list.getHeight() - 2 * m_skin.browserYOffset));
}

void RackholdBrowserPane::FitHeight()
{
    if (m_splitter == nullptr)
        return;
    m_splitter->setBounds (m_splitter->getX(), m_list.getY(), m_splitter->getWidth(), m_list.getHeight());
    m_splitter->SetDragLimits (m_list);
}

void RackholdBrowserPane::Toggle()
{
    if (m_splitter == nullptr || m_browser == nullptr)
        return;
    if (m_browser->getWidth() > 0)
    {
        // The position has to be read before the splitter goes to 0, or there would be nothing to
        // reopen at.
        m_proportion = m_splitter->GetPosition();
        m_splitter->SetPosition (true, 0.0);
    }
    else
    {
        // Zero or less means no usable position is remembered, so the splitter's default is tried
        // next and then a third of the area. A fresh -1 with a default of 0 opens at 0.333.
        double position = m_proportion;
        if (position <= 0.0)
            position = m_splitter->GetDefaultPosition();
        if (position <= 0.0)
            position = 1.0 / 3.0;
        m_splitter->SetPosition (true, position);
    }
    Layout();
}

void RackholdBrowserPane::Rescale()
{
    if (m_splitter == nullptr)
        return;
    m_proportion = m_splitter->GetPosition();
    m_splitter->SetPosition (true, m_proportion);
}

void RackholdBrowserPane::OpenTab (int tab, const DEVICE_INFO& info, GlobalConfiguration* settings, const juce::String& hint)
{
    if (m_browser == nullptr)
        return;
    m_browser->SetMode (tab);
    m_browser->SetDeviceInfo (info);
    if (settings != nullptr)
    {
        // The stored scratchpad is a zero-based index; a value of 20 would be brought down to 15.
        m_browser->SetFirstPresetNumber (settings->m_presetNumberOffset);
        m_browser->SetAuditionScratchpad (juce::jlimit (0, 15, settings->m_browserScratchpad));
    }
    m_browser->SetShowOnlyFavorites (false);
    m_browser->SetEmptyListText (hint);
    m_browser->SetAutoAudition (false);
    if (auto* inner = m_browser->GetListCtrl())
        inner->setTitle ("Computer browser");
}

void RackholdBrowserPane::RestoreSplit (const double* setting)
{
    if (m_splitter == nullptr)
        return;
    // The caller's setting wins over the remembered position. A negative value leaves the splitter
    // where it is, while 0 is accepted and restores a shut browser.
    double position = m_proportion;
    if (setting != nullptr)
        position = *setting;
    if (position >= 0.0)
    {
        m_proportion = position;
        m_splitter->SetPosition (false, position);
    }
    Layout();
}

void RackholdBrowserPane::StoreSplit (double* setting) const
{
    // The splitter's present position is written rather than m_proportion, which may still hold
    // where a shut browser used to end.
    if (setting != nullptr && m_splitter != nullptr)
        *setting = m_splitter->GetPosition();
}

void RackholdBrowserPane::Close (bool keepScratchpad, GlobalConfiguration* settings)
{
    if (m_browser == nullptr)
        return;
    if (keepScratchpad && settings != nullptr)
        settings->m_browserScratchpad = m_browser->GetAuditionScratchpad();
    m_browser->SetAutoAudition (false);
    m_browser->ClearAllEntries();
}

bool RackholdBrowserPane::IsOpen() const
{
    return m_browser != nullptr && m_browser->getWidth() > 0;
}

void RackholdBrowserPane::Decorate (BROWSER_DATA& entry, SLC_ITEM& item) const
{
    // Entries of other kinds pass through untouched. NAM entries gain the text and then the icons,
    // the same order in which the slot pane fills its sub-items 0 and 1.
    if (m_browser == nullptr || (entry.kind != BROWSER_KIND_NAM_FILE && entry.kind != BROWSER_KIND_NAM_DUMP))
        return;
    bool hasModel = false;
    const auto gearType = m_browser->GetNamModelName (entry, &hasModel);
    SLC_SUBITEM text, icons;
    MakeNamTypeSubItems (gearType, hasModel, m_listing.NamIcons(), text, icons);
    item.subItems.push_back (std::move (text));
    item.subItems.push_back (std::move (icons));
}
