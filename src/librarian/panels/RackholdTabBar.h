#pragma once

#include "librarian/panels/RackholdWidgetPlace.h"

class VEXLLabelComponent;
class VEXLPaintedButton;

/** The librarian's four tab buttons along its title bar and the cover drawn over their
    foot, built from the skin; the tabs a device lacks are hidden and the shown ones close
    up. Owned by the librarian window, whose children the widgets are; message thread. */
class RackholdTabBar
{
public:
    RackholdTabBar();
    ~RackholdTabBar();

    /** Builds the widget the element names when it is one of the bar's; false otherwise. */
    bool ReadWidget (const juce::XmlElement& e, const RACKHOLD_WIDGET_PLACE& place);
    /** Shows the tabs the device has, the current one down. */
    void Update (int currentTab, bool hasPlenixCabs, bool hasNam);
    /** As Update, then each shown tab placed after the one before it. */
    void Layout (int currentTab, bool hasPlenixCabs, bool hasNam);
    void SetEnabled (bool enabled);
    VEXLPaintedButton* Get (int tab) const;
    /** The tab a button is; -1 for none. */
    int TabOf (const void* button) const;

private:
    std::unique_ptr<VEXLPaintedButton> m_tabs[4];
    std::unique_ptr<VEXLLabelComponent> m_cover;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdTabBar)
};
