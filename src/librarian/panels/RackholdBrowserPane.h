#pragma once

#include "librarian/BrowserListComponent.h"
#include "librarian/panels/RackholdWidgetPlace.h"

struct BROWSER_DATA;
struct DEVICE_INFO;
class RackholdListing;
struct RACKHOLD_SKIN;
struct SLC_ITEM;
class BrowserChooserDlg;
class GlobalConfiguration;
class LanguageManager;
class ManagePopupLookAndFeel;
class Vort3BrowserList;
class VEXLWindowSplitter;

/** The librarian's computer browser left of the slot list and the splitter between them,
    which keeps where the browser ends while it is shut. Owned by the librarian window,
    whose children the browser and the splitter are; message thread. */
class RackholdBrowserPane
{
public:
    /** `list` is the window's area of the two lists, read whenever the pane is laid out. */
    RackholdBrowserPane (const RACKHOLD_SKIN& skin, const juce::Rectangle<int>& list, const RackholdListing& listing);
    ~RackholdBrowserPane();

    /** Makes the browser in `parent`; `slotList` is laid out right of the splitter. */
    void Create (LanguageManager* language, GlobalConfiguration* settings, SkinManager* store, BrowserChooserDlg* chooser,
                 BrowserListComponent::Listener& listener, juce::Component& slotList, juce::Component& parent);
    /** The splitter, when the element is it; false otherwise. */
    bool ReadWidget (const juce::XmlElement& e, const RACKHOLD_WIDGET_PLACE& place);
    void SetPopupLookAndFeel (ManagePopupLookAndFeel* look);
    /** True when `source` is the splitter: a drag lays the lists out. */
    bool HandleChange (const juce::ChangeBroadcaster* source);

    /** The browser left of the splitter, the slot list right of it. */
    void Layout();
    /** The splitter takes the list area's height (the NAM pane changes it). */
    void FitHeight();
    /** Shuts the browser, keeping where it ended, or opens it there. */
    void Toggle();
    /** After a scale the splitter keeps its proportion. */
    void Rescale();
    /** Opens on a tab: the browser's mode, device and settings, no favourites filter, no
        auto audition; `setting` (may be null) is where the tab's browser last ended. */
    void OpenTab (int tab, const DEVICE_INFO& info, GlobalConfiguration* settings, const juce::String& hint);
    void RestoreSplit (const double* setting);
    void StoreSplit (double* setting) const;
    /** The window closed: the cab tabs keep their scratchpad, the entries go. */
    void Close (bool keepScratchpad, GlobalConfiguration* settings);
    bool IsOpen() const;
    /** NAM entries get their type icons. */
    void Decorate (BROWSER_DATA& entry, SLC_ITEM& item) const;

    Vort3BrowserList* Browser() const { return m_browser.get(); }
    VEXLWindowSplitter* Splitter() const { return m_splitter.get(); }

private:
    const RACKHOLD_SKIN& m_skin;
    const juce::Rectangle<int>& m_list;
    const RackholdListing& m_listing;
    juce::Component* m_slotList = nullptr;
    std::unique_ptr<Vort3BrowserList> m_browser;
    std::unique_ptr<VEXLWindowSplitter> m_splitter;
    double m_proportion = -1.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdBrowserPane)
};
