/*
 * Builds the shared frame of a backup panel from the skin and stacks a derived panel's controls
 * inside it. LoadSkin fills the buttons, heading and layout numbers; LayoutOptions then turns
 * those numbers into positions and leaves the divider's height in m_dividerY for paint. Clicks on
 * OK and Cancel reach the listener only when CanClose or CanCancel agrees, and the three selection
 * buttons end in SelectItems. Any button or the heading may be null when the skin doesn't supply
 * it, so each use checks first.
 */
#include "updater/ui/firmletBackupPanel.h"

#include "skin/SkinAttributeReaders.h"
#include "updater/ui/FirmletButtons.h"
#include "updater/ui/FirmletSkin.h"
#include "updater/window/FirmletWidgets.h"
#include "widgets/RectTextButton.h"

namespace
{
constexpr const char* kSection = "firmletBackupPanel";
}

firmletBackupPanel::firmletBackupPanel()
{
    setOpaque (false);
    setSize (610, 502);
}

firmletBackupPanel::~firmletBackupPanel()
{
    RemoveFrame();
}

void firmletBackupPanel::SetDeviceInfo (const DEVICE_INFO& info, const DEVICE_CAPS& caps)
{
    // Both records must be stored before deviceInfoChanged runs, since the derived panel rebuilds
    // itself from these members.
    m_deviceInfo = info;
    m_deviceCaps = caps;
    deviceInfoChanged();
}

// Detaches each button from its listener and parent before destroying it. Null entries are
// skipped, so it can run on an empty frame or twice in a row, as LoadSkin and the destructor need.
void firmletBackupPanel::RemoveFrame()
{
    for (auto* b : { &m_ok, &m_cancel, &m_selectAll, &m_deselectAll, &m_invert })
        if (*b != nullptr)
        {
            (*b)->removeListener (this);
            removeChildComponent (b->get());
            b->reset();
        }
    if (m_heading != nullptr)
        removeChildComponent (m_heading.get());
    m_heading.reset();
}

void firmletBackupPanel::LoadSkin (SkinManager* skin)
{
    m_skin = skin;
    RemoveFrame();
    // Without the section the panel stays without a frame: the old one is already gone, while
    // m_layout and the typefaces keep their earlier values.
    auto* section = FindFirmletSection (skin, kSection);
    if (section == nullptr)
        return;
    m_regular = GetFirmletTypeface (skin, "regular");
    m_bold = GetFirmletTypeface (skin, "bold");
    for (auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        std::unique_ptr<RectTextButton>* slot = name == "btnOkay"          ? &m_ok
                                                : name == "btnCancel"      ? &m_cancel
                                                : name == "btnSelectAll"   ? &m_selectAll
                                                : name == "btnDeselectAll" ? &m_deselectAll
                                                : name == "btnInvert"      ? &m_invert
                                                                           : nullptr;
        if (slot != nullptr)
        {
            // If the skin names the same widget twice, the later one wins, and the earlier one
            // leaves the panel before the assignment destroys it.
            if (*slot != nullptr)
                removeChildComponent (slot->get());
            *slot = CreateFirmletButton (skin, e);
            if (*slot != nullptr)
            {
                (*slot)->setName (name);
                (*slot)->addListener (this);
                (*slot)->setWantsKeyboardFocus (false);
                (*slot)->setMouseCursor (juce::MouseCursor::PointingHandCursor);
                addAndMakeVisible (slot->get());
            }
        }
        else if (name == "heading")
        {
            if (m_heading != nullptr)
                removeChildComponent (m_heading.get());
            m_heading = MakeLabel (skin, *e);
            addAndMakeVisible (m_heading.get());
        }
        else if (name == "layout")
        {
            auto& l = m_layout;
            // Each attribute falls back to the value the field already holds, so a skin only needs
            // to list what it changes. On a second LoadSkin that is the previously loaded value,
            // not the default in LAYOUT.
            for (auto [key, value] : std::initializer_list<std::pair<const char*, int*>> {
                     { "xLeft", &l.xLeft }, { "xRight", &l.xRight }, { "yGrid", &l.yGrid }, { "pitch", &l.pitch },
                     { "gap", &l.gap }, { "xDivider", &l.xDivider }, { "wDivider", &l.wDivider },
                     { "yBottomDivider", &l.yBottomDivider }, { "descX", &l.descX }, { "descY", &l.descY },
                     { "descWidthLeft", &l.descWidthLeft }, { "descWidthRight", &l.descWidthRight },
                     { "xRadio", &l.xRadio }, { "optionHeight", &l.optionHeight } })
                *value = e->getIntAttribute (key, *value);
            l.dividerColor = SkinColour (*e, "dividerColor", l.dividerColor);
            l.optionColor = SkinColour (*e, "optionColor", l.optionColor);
            l.descriptionColor = SkinColour (*e, "descriptionColor", l.descriptionColor);
        }
    }
}

juce::Button* firmletBackupPanel::GetOkButton() const { return m_ok.get(); }
juce::Button* firmletBackupPanel::GetCancelButton() const { return m_cancel.get(); }

// Takes the same modes as SelectItems, by sign: any positive number gives Select All, zero
// Deselect All, any negative number Invert. The result is null if the skin has no such button.
juce::Button* firmletBackupPanel::GetSelectButton (int mode) const
{
    return mode > 0 ? m_selectAll.get() : mode == 0 ? m_deselectAll.get() : m_invert.get();
}

void firmletBackupPanel::buttonClicked (juce::Button* button)
{
    if (button == m_ok.get())
    {
        // CanClose is asked on every click, so a panel can refuse OK while its selection isn't
        // acceptable.
        if (CanClose() && GetListener() != nullptr)
            GetListener()->panelOkay();
    }
    else if (button == m_cancel.get())
    {
        if (CanCancel() && GetListener() != nullptr)
            GetListener()->panelCancel();
    }
    else if (button == m_selectAll.get())
        SelectItems (1);
    else if (button == m_deselectAll.get())
        SelectItems (0);
    else if (button == m_invert.get())
        SelectItems (-1);
}

// The text lives only in the label, which LoadSkin recreates from the skin, so a heading set here
// has to be set again after a reload.
void firmletBackupPanel::SetHeading (const juce::String& text)
{
    if (m_heading != nullptr)
        m_heading->setText (text, juce::dontSendNotification);
}

// LoadSkin makes its new buttons visible, so hiding them has to be repeated after it.
void firmletBackupPanel::SetSelectButtonsVisible (bool visible)
{
    for (auto* b : { m_selectAll.get(), m_deselectAll.get(), m_invert.get() })
        if (b != nullptr)
            b->setVisible (visible);
}

void firmletBackupPanel::SetSelectionEnabled (bool enabled)
{
    for (auto* b : { m_selectAll.get(), m_deselectAll.get(), m_invert.get() })
        if (b != nullptr)
            b->setEnabled (enabled);
}

juce::String firmletBackupPanel::ReplaceRangeHyphen (const juce::String& text)
{
    // The search for the hyphen starts at the bracket, so "A-B (1-50)" keeps its first hyphen and
    // becomes "A-B (1–50)". Text with no bracket, or no hyphen after it, comes back unchanged.
    const int open = text.indexOfChar ('(');
    const int dash = open < 0 ? -1 : text.indexOfChar (open, '-');
    if (dash < 0)
        return text;
    return text.substring (0, dash) + juce::String::charToString ((juce::juce_wchar) 0x2013) + text.substring (dash + 1);
}

// Places both columns from yGrid down, then the option rows below the longer one. Toggles need
// their final size and visibility beforehand, because heights are read here and hidden entries
// take no space.
void firmletBackupPanel::LayoutOptions (const std::vector<COLUMN_ENTRY>& left, const std::vector<COLUMN_ENTRY>& right,
                                        const std::vector<OPTION_ROW>& rows)
{
    const auto& l = m_layout;
    // Shared by both columns, so it ends as the lowest edge of either.
    int bottom = 0;
    auto column = [&] (const std::vector<COLUMN_ENTRY>& entries, int x, int descWidth)
    {
        int y = l.yGrid;
        for (const auto& entry : entries)
        {
            // A skipped entry hides its description as well, and the entries after it move up.
            if (entry.toggle == nullptr || ! entry.toggle->isVisible())
            {
                if (entry.description != nullptr)
                    entry.description->setVisible (false);
                continue;
            }
            entry.toggle->setTopLeftPosition (x, y);
            bottom = juce::jmax (bottom, y + entry.toggle->getHeight());
            if (entry.description != nullptr)
            {
                const int n = entry.description->GetLines().size();
                entry.description->setBounds (x + l.descX, y + l.descY, descWidth, n * 16);
                entry.description->setVisible (true);
                bottom = juce::jmax (bottom, entry.description->getBottom());
                // Advances in whole pitches to keep toggles on the grid: one for the toggle plus
                // one for every two lines of text, rounded up. With a pitch of 28, one or two
                // lines advance 56 and three lines advance 84.
                y += (1 + (n + 1) / 2) * l.pitch;
            }
            else
                y += l.pitch;
        }
    };
    column (left, l.xLeft, l.descWidthLeft);
    column (right, l.xRight, l.descWidthRight);

    // -1 tells paint that there are no option rows and so no upper divider.
    m_dividerY = -1;
    if (! rows.empty())
    {
        // The gap is used once above the divider and once below it. With the default layout, a
        // bottom of 146 puts the divider at 162 and the first row at 178.
        m_dividerY = bottom + l.gap;
        int y = bottom + 2 * l.gap;
        for (const auto& row : rows)
        {
            // A row with a hidden toggle is skipped whole, and its controls are neither moved nor
            // hidden here. A row with no toggle at all is still placed.
            if (row.toggle != nullptr && ! row.toggle->isVisible())
                continue;
            if (row.toggle != nullptr)
                row.toggle->setTopLeftPosition (l.xRadio, y);
            for (const auto& [control, x] : row.controls)
            {
                if (control == nullptr)
                    continue;
                // Combo boxes keep the width their creator gave them; other controls get a fixed
                // one.
                if (dynamic_cast<juce::ComboBox*> (control) != nullptr)
                    control->setSize (control->getWidth(), 26);
                else
                    control->setSize (92, 26);
                // Centres the control on the option's height: 26 against 22 starts it 2 pixels
                // above the toggle.
                control->setTopLeftPosition (x, y - (control->getHeight() - l.optionHeight) / 2);
            }
            y += l.pitch;
        }
    }
    // The dividers are painted rather than being components, so a moved m_dividerY needs an
    // explicit repaint.
    repaint();
}

void firmletBackupPanel::paint (juce::Graphics& g)
{
    g.setColour (m_layout.dividerColor);
    if (m_dividerY >= 0)
        g.fillRect (m_layout.xDivider, m_dividerY, m_layout.wDivider, 1);
    // Drawn whether or not there are option rows.
    g.fillRect (m_layout.xDivider, m_layout.yBottomDivider, m_layout.wDivider, 1);
}
