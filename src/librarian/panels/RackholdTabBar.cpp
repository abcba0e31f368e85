/*
 * Builds up to four tab buttons and their cover from skin elements, then keeps their visibility,
 * toggle state and positions in step with the device and the current tab. The tab number is the
 * index shared by the name table, the label table and the button array. A button the skin lacks
 * stays null and is passed over.
 */
#include "librarian/panels/RackholdTabBar.h"

#include "librarian/flows/RackholdSlotPlans.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

namespace
{
constexpr int kTabSpacing = 20;

// Both tables must keep the order of the tab numbers, since ReadWidget uses one index for the
// name, the label and the button.
const char* const kTabNames[] = { "tabPresets", "tabCabs", "tabCabsPX", "tabNAMProfiles" };
const char* const kTabLabels[] = { "Presets", "Cabs: Standard & Brillix", "Cabs: Plenix", "NAM Models" };
} // namespace

RackholdTabBar::RackholdTabBar() = default;
RackholdTabBar::~RackholdTabBar() = default;

bool RackholdTabBar::ReadWidget (const juce::XmlElement& e, const RACKHOLD_WIDGET_PLACE& place)
{
    const auto name = e.getStringAttribute ("name");
    if (name.equalsIgnoreCase ("labelTitleBarTabCover"))
    {
        place.Label (m_cover, e);
        if (m_cover != nullptr)
            m_cover->setAlwaysOnTop (true);
        return true;
    }
    for (int tab = 0; tab < 4; ++tab)
        if (name.equalsIgnoreCase (kTabNames[tab]))
        {
            place.Painted (m_tabs[tab], e, kTabLabels[tab]);
            if (m_tabs[tab] != nullptr)
                m_tabs[tab]->setToggleable (true);
            return true;
        }
    return false;
}

void RackholdTabBar::Update (int currentTab, bool hasPlenixCabs, bool hasNam)
{
    if (m_tabs[RACKHOLD_TAB_PLENIX_CABS] != nullptr)
        m_tabs[RACKHOLD_TAB_PLENIX_CABS]->setVisible (hasPlenixCabs);
    if (m_tabs[RACKHOLD_TAB_NAM] != nullptr)
        m_tabs[RACKHOLD_TAB_NAM]->setVisible (hasNam);
    // No notification is sent, so setting the state here is not reported as a click.
    for (int tab = 0; tab < 4; ++tab)
        if (auto* button = m_tabs[tab].get())
            button->setToggleState (tab == currentTab, juce::dontSendNotification);
}

void RackholdTabBar::Layout (int currentTab, bool hasPlenixCabs, bool hasNam)
{
    if (m_tabs[0] == nullptr)
        return;
    // Must come first, because the loop below places tabs by the visibility set here.
    Update (currentTab, hasPlenixCabs, hasNam);
    int right = m_tabs[0]->getRight();
    for (int tab = 1; tab < 4; ++tab)
        if (auto* button = m_tabs[tab].get(); button != nullptr && (tab == RACKHOLD_TAB_CABS || button->isVisible()))
        {
            // A skipped tab leaves `right` as it was, so the next one closes the gap: if tab 1
            // ends at 270 and tab 2 is hidden, tab 3 starts at 290.
            button->setTopLeftPosition (right + kTabSpacing, button->getY());
            right = button->getRight();
        }
}

void RackholdTabBar::SetEnabled (bool enabled)
{
    for (auto& tab : m_tabs)
        if (tab != nullptr)
            tab->setEnabled (enabled);
}

VEXLPaintedButton* RackholdTabBar::Get (int tab) const
{
    return tab >= 0 && tab < 4 ? m_tabs[tab].get() : nullptr;
}

int RackholdTabBar::TabOf (const void* button) const
{
    // Without the null test, a null button would match the first tab the skin lacks.
    for (int tab = 0; tab < 4; ++tab)
        if (button != nullptr && button == m_tabs[tab].get())
            return tab;
    return -1;
}
