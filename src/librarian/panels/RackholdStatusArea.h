#pragma once

#include "librarian/panels/RackholdWidgetPlace.h"

struct NAM_SLOT_INFO;
class NamMetadataInfo;
class SLCStatusLine;
class VEXLLabelComponent;
class VEXLProgressBar;
class VexlScrollableListCtrl;

/** The librarian's foot: the status line (or the plain status label of an older skin)
    with the progress bar of a job over it, and the NAM tab's metadata pane, built from the
    skin. Owned by the librarian window, whose children the widgets are; message thread. */
class RackholdStatusArea
{
public:
    RackholdStatusArea();
    ~RackholdStatusArea();

    /** Builds the widget the element names when it is one of the area's; false otherwise. */
    bool ReadWidget (const juce::XmlElement& e, const RACKHOLD_WIDGET_PLACE& place);
    /** Places the area for a tab: on the NAM tab the metadata pane takes the panel's foot
        and the status moves beside it. Gives the bottom the slot lists end at there. */
    int Layout (bool namTab, const juce::Rectangle<int>& panel, const juce::Rectangle<int>& list);
    /** What a list's selection is: one cell by its number, name and badge, else a count. */
    void ShowSelection (const VexlScrollableListCtrl& list);
    /** The metadata pane shows a model, or nothing; `key` unchanged leaves it as it is. */
    void ShowNamModel (const juce::String& key, const juce::String& name, const NAM_SLOT_INFO* record);
    bool HasNamPane() const { return m_namMetadata != nullptr; }
    bool HasStatus() const { return m_statusLine != nullptr || m_statusLabel != nullptr; }
    /** The progress bar of a job or an IR import; `on` false hides it. */
    void ShowProgress (bool on, double progress, const juce::String& text);
    /** The shown bar follows, left where it is. */
    void FollowProgress (double progress, const juce::String& text);
    void HideProgress();

    VEXLLabelComponent* StatusLabel() const { return m_statusLabel.get(); }
    SLCStatusLine* StatusLine() const { return m_statusLine.get(); }
    VEXLProgressBar* ProgressBar() const { return m_progressBar.get(); }
    NamMetadataInfo* NamPane() const { return m_namMetadata.get(); }

private:
    std::unique_ptr<VEXLLabelComponent> m_statusLabel;
    std::unique_ptr<SLCStatusLine> m_statusLine;
    std::unique_ptr<VEXLProgressBar> m_progressBar;
    std::unique_ptr<NamMetadataInfo> m_namMetadata;
    juce::Rectangle<int> m_statusBounds;
    int m_namPanelHeight = 0, m_statusBarOffsetY = 0;
    juce::String m_shownNamModel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdStatusArea)
};
