// The librarian's widgets, built once from the skin section "Rackhold-Dialog", and their
// layout, painting and scaling.
#include "librarian/RackholdDialog.h"

#include "core/SkinValueParsers.h"
#include "editor/controls/NamMetadataInfo.h"
#include "librarian/PickerView.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/Vort3BrowserList.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinAccessibility.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/OverlayPanels.h"
#include "widgets/RectTextButton.h"
#include "widgets/SLCStatusLine.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"
#include "widgets/VEXLWindowSplitter.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "widgets/VortaneReadout.h"

namespace
{
constexpr int kTabSpacing = 20;
constexpr int kNamPanelMinimum = 58;
constexpr int kDefaultListHeight = 694;

juce::Rectangle<int> BoundsOf (const juce::XmlElement& e)
{
    // "bounds" of the arrow buttons and the progress bar take commas, semicolons or blanks.
    const auto numbers = ParseSkinNumbers (e.getStringAttribute ("bounds").replaceCharacter (';', ','), 4);
    if (numbers.size() < 4)
        return {};
    return { (int) numbers[0], (int) numbers[1], (int) numbers[2], (int) numbers[3] };
}

const char* const kTabNames[] = { "tabPresets", "tabCabs", "tabCabsPX", "tabNAMProfiles" };
const char* const kTabLabels[] = { "Presets", "Cabs: Standard & Brillix", "Cabs: Plenix", "NAM Models" };
} // namespace

void RackholdDialog::InitializeSkinComponents()
{
    const auto* root = m_services.skin != nullptr ? m_services.skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("Rackhold-Dialog") : nullptr;
    if (section == nullptr)
        return;
    m_skin.Read (*section);
    m_popupLookAndFeel = ManagePopupLookAndFeel::Build (section->getChildByName ("PopupColours"), m_services.skin,
                                                        m_popupColours);
    CreateSlotList();
    CreateBrowser();
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
        ReadWidget (*e);
    if (m_browser != nullptr)
        m_browser->SetPopupLookAndFeel (m_popupLookAndFeel.get());
    m_browserCommands.SetBrowser (m_browser.get());
}

void RackholdDialog::CreateSlotList()
{
    m_slotList = std::make_unique<VexlScrollableListCtrl> (m_listBounds.getX(), m_listBounds.getY(), m_listBounds.getWidth(),
                                                           m_listBounds.getHeight());
    auto& list = *m_slotList;
    list.setName ("DeviceMemoryListCtrl");
    m_skin.ApplyToSlotList (list, m_services.skin, m_popupColours);
    list.SetDragAndDrop (true, "Rackhold Cell", false);
    list.AddAcceptedDragSource (true, "Rackhold Browser");
    list.AddAcceptedDragSource (true, "Rackhold Cell");
    list.SetMultiSelect (true);
    list.SetRenameEnabled (true);
    list.SetRenameRestrictions (31, RackholdPrintableCharacters());
    list.addChangeListener (this);
    addAndMakeVisible (list);
}

void RackholdDialog::CreateBrowser()
{
    m_browser = std::make_unique<Vort3BrowserList> (m_services.language, m_services.settings, m_services.skin);
    m_browser->setBounds (m_listBounds.getX() + m_skin.browserXOffset, m_listBounds.getY() + m_skin.browserYOffset,
                          m_listBounds.getWidth() / 3, m_listBounds.getHeight() - 2 * m_skin.browserYOffset);
    m_browser->SetListener (this);
    m_browser->SetChooser (m_services.chooser);
    m_browser->SetDragSourceAccepted (true, "Rackhold Cell");
    m_browser->SetEntryDecorator ([this] (BROWSER_DATA& entry, SLC_ITEM& item) { DecorateBrowserItem (entry, item); });
    if (auto* inner = m_browser->GetListCtrl())
        m_skin.ApplyToBrowserList (*inner);
    addAndMakeVisible (*m_browser);
}

void RackholdDialog::ReadWidget (const juce::XmlElement& e)
{
    auto* store = m_services.skin;
    const auto name = e.getStringAttribute ("name");
    const auto is = [&name] (const char* other) { return name.equalsIgnoreCase (other); };
    const juce::Point<int> offset = m_panelBounds.getPosition();
    const auto painted = [&] (std::unique_ptr<VEXLPaintedButton>& slot, const char* label) {
        PlaceSkinWidget (slot, CreatePaintedButtonFromSkin (store, &e, true), offset, *this);
        if (slot == nullptr)
            return;
        // The window flips its toggles itself, so a state never runs ahead of what it did.
        slot->setClickingTogglesState (false);
        ApplyAccessibilityLabel (slot.get(), &e, label);
        slot->addChangeListener (this);
    };
    const auto rect = [&] (std::unique_ptr<RectTextButton>& slot, const char* label) {
        PlaceSkinWidget (slot, RectTextButton::CreateFromSkin (store, &e), offset, *this);
        if (slot == nullptr)
            return;
        ApplyAccessibilityLabel (slot.get(), &e, label);
        slot->addListener (this);
    };
    const auto label = [&] (std::unique_ptr<VEXLLabelComponent>& slot) {
        PlaceSkinWidget (slot, CreateLabelFromSkin (store, &e, name), offset, *this);
    };
    const auto arrow = [&] (std::unique_ptr<juce::ArrowButton>& slot, float direction, const char* text) {
        slot = std::make_unique<juce::ArrowButton> (name, direction, juce::Colours::white);
        slot->setBounds (BoundsOf (e) + offset);
        slot->setTooltip (e.getStringAttribute ("tooltip"));
        slot->setTitle (text);
        slot->addListener (this);
        addAndMakeVisible (*slot);
    };

    if (name == "fieldSearch")
    {
        m_searchFrame = ReadSkinPosition (e).toFloat() + offset.toFloat();
        m_searchFrameRadius = (float) e.getDoubleAttribute ("radius");
        m_searchFrameFill = RackholdSkinColour (e, "fillColor", {});
        m_searchFrameStroke = RackholdSkinColour (e, "strokeColor", {});
    }
    else if (name == "editSearch")
    {
        PlaceSkinWidget (m_editSearch, CreateReadoutFromSkin (store, &e, name, this), offset, *this);
        if (m_editSearch == nullptr)
            return;
        m_editSearch->SetInputRestrictions (31, RackholdPrintableCharacters());
        m_editSearch->SetEditorBounds (m_editSearch->GetTextRect());
        VortaneReadout::ApplySkinEditorColours (m_editSearch.get(), &e);
        m_placeholders[0] = e.getStringAttribute ("placeholderText");
        m_placeholders[1] = e.getStringAttribute ("placeholderTextCabs", m_placeholders[0]);
        m_placeholders[2] = e.getStringAttribute ("placeholderTextNAM", m_placeholders[0]);
        m_placeholderColour = juce::Colour (ParseSkinColour (e.getStringAttribute ("placeholderColor", "ff999999")));
        m_editSearch->SetPlaceholder (m_placeholders[0], m_placeholderColour);
        ApplyAccessibilityLabel (m_editSearch.get(), &e, "Search");
    }
    else if (name == "btnSearchClear")
    {
        VEXLDrawableButton::PROPERTIES properties;
        VEXLDrawableButton::ReadSkinProperties (store, &e, properties);
        if (store == nullptr)
            return;
        PlaceSkinWidget (m_btnSearchClear, VEXLDrawableButton::CreateFromProperties (properties), offset, *this);
        ApplyAccessibilityLabel (m_btnSearchClear.get(), &e, "Clear search");
        m_btnSearchClear->addListener (this);
        m_hideClearWhenEmpty = e.getBoolAttribute ("hideWhenEmpty", true);
        m_btnSearchClear->setVisible (! m_hideClearWhenEmpty);
    }
    else if (name == "btnSearchPrevious")
        arrow (m_btnSearchPrevious, 0.75f, "Find previous");
    else if (name == "btnSearchNext")
        arrow (m_btnSearchNext, 0.25f, "Find next");
    else if (is ("labelSearchStatus"))
        label (m_labelSearchStatus);
    else if (is ("labelStatusBar"))
    {
        label (m_labelStatusBar);
        if (m_labelStatusBar != nullptr && m_statusLine == nullptr)
            m_statusBounds = m_labelStatusBar->getBounds();
    }
    else if (is ("statusLine"))
    {
        m_statusBounds = ReadSkinPosition (e) + offset;
        m_statusLine = SLCStatusLine::CreateFromSkin (store, e, "Nothing selected");
        m_statusLine->setBounds (m_statusBounds);
        addAndMakeVisible (*m_statusLine);
    }
    else if (is ("labelSearchIcon"))
    {
        label (m_labelSearchIcon);
        if (m_labelSearchIcon != nullptr)
        {
            m_labelSearchIcon->setInterceptsMouseClicks (false, false);
            m_labelSearchIcon->setAccessible (false);
        }
    }
    else if (name == "dropdownJumpTo")
    {
        PlaceSkinWidget (m_dropdownJumpTo, CreateComboBoxFromSkin (store, &e, name), offset, *this);
        if (m_dropdownJumpTo == nullptr)
            return;
        m_dropdownJumpTo->setTooltip ("Select an item to jump to that position in the list.");
        ApplyAccessibilityLabel (m_dropdownJumpTo.get(), &e, "Jump to");
        m_dropdownJumpTo->onChange = [this] {
            if (const int id = m_dropdownJumpTo->getSelectedId(); id != 0)
            {
                m_dropdownJumpTo->setSelectedId (id, juce::dontSendNotification);
                JumpToSlot (id - 1);
                FocusSlotList();
            }
        };
    }
    else if (name == "btnRefresh")
        rect (m_btnRefresh, "Refresh");
    else if (name == "btnCloseSmallX")
        rect (m_btnCloseSmallX, "Close");
    else if (name == "slotSaveButton" || name == "slotCancelButton")
    {
        auto& circle = name == "slotSaveButton" ? m_slotSave : m_slotCancel;
        circle.valid = true;
        circle.bounds = ParseSkinFloatRectangle (e.getStringAttribute ("bounds")) + offset.toFloat();
        circle.radius = (float) e.getDoubleAttribute ("radius");
        circle.fill = RackholdSkinColour (e, "fillColor", {});
    }
    else if (name == "btnSave")
        painted (m_btnSave, "Save");
    else if (name == "btnCancel")
        painted (m_btnCancel, "Cancel");
    else if (name == "windowSplitter")
    {
        m_splitter = CreateWindowSplitterFromSkin (&e);
        if (m_splitter == nullptr)
            return;
        m_splitter->SetDragLimits (m_listBounds);
        const int width = juce::jmax (1, e.getIntAttribute ("width", m_splitter->getWidth()));
        m_splitter->setBounds (m_listBounds.getX(), m_listBounds.getY(), width, m_listBounds.getHeight());
        m_splitter->SetPosition (false, m_splitter->GetDefaultPosition());
        m_splitter->addChangeListener (this);
        addAndMakeVisible (*m_splitter);
        LayoutPanes();
    }
    else if (name == "btnBrowserPanel")
        rect (m_btnBrowserPanel, "Show computer browser");
    else if (name == "btnBrowserMenu")
        rect (m_btnBrowserMenu, "Browser menu");
    else if (name == "btnAutoAudition")
        painted (m_btnAutoAudition, "Auto audition");
    else if (name == "btnHelp")
        rect (m_btnHelp, "Help");
    else if (is ("btnPedlBank"))
        painted (m_btnPedlBank, "Pedl Banks");
    else if (is ("labelTitleBarTabCover"))
    {
        label (m_labelTabCover);
        if (m_labelTabCover != nullptr)
            m_labelTabCover->setAlwaysOnTop (true);
    }
    else if (is ("progressBar"))
    {
        m_progressBar = std::make_unique<VEXLProgressBar>();
        m_progressBar->setBounds (BoundsOf (e) + offset);
        m_progressBar->setColour (juce::ProgressBar::foregroundColourId, RackholdSkinColour (e, "foregroundColor", juce::Colour (0xffffbc00)));
        m_progressBar->setColour (juce::ProgressBar::backgroundColourId, RackholdSkinColour (e, "backgroundColor", juce::Colour (0xff262626)));
        addChildComponent (*m_progressBar);
    }
    else if (is ("namMetadataPanel"))
    {
        m_namPanelHeight = e.getIntAttribute ("panelHeight");
        m_statusBarOffsetY = e.getIntAttribute ("statusBarOffsetY");
        if (m_namPanelHeight <= 58)
            return;
        NamMetadataInfo::PROPERTIES properties;
        NamMetadataInfo::ReadSkinProperties (store, &e, properties);
        m_namMetadata = NamMetadataInfo::CreateFromProperties (properties);
        if (m_namMetadata == nullptr)
            return;
        m_namMetadata->setTopLeftPosition (m_namMetadata->getPosition() + offset);
        addChildComponent (*m_namMetadata);
    }
    else
        for (int tab = 0; tab < 4; ++tab)
            if (is (kTabNames[tab]))
            {
                painted (m_tabs[tab], kTabLabels[tab]);
                if (m_tabs[tab] != nullptr)
                    m_tabs[tab]->setToggleable (true);
            }
}

// Layout ------------------------------------------------------------------------------------

VEXLPaintedButton* RackholdDialog::GetTabButton (int tab) const
{
    return tab >= 0 && tab < 4 ? m_tabs[tab].get() : nullptr;
}

void RackholdDialog::UpdateTabButtons()
{
    if (m_tabs[TAB_PLENIX_CABS] != nullptr)
        m_tabs[TAB_PLENIX_CABS]->setVisible (m_services.device->HasPlenixCabBank());
    if (m_tabs[TAB_NAM] != nullptr)
        m_tabs[TAB_NAM]->setVisible (m_services.device->IsNamSupported());
    for (int tab = 0; tab < 4; ++tab)
        if (auto* button = m_tabs[tab].get())
            button->setToggleState (tab == m_session.tab, juce::dontSendNotification);
}

void RackholdDialog::LayoutTabs()
{
    if (m_tabs[0] == nullptr)
        return;
    UpdateTabButtons();
    int right = m_tabs[0]->getRight();
    for (int tab = 1; tab < 4; ++tab)
        if (auto* button = m_tabs[tab].get(); button != nullptr && (tab == TAB_CABS || button->isVisible()))
        {
            button->setTopLeftPosition (right + kTabSpacing, button->getY());
            right = button->getRight();
        }
}

void RackholdDialog::UpdateAuditionControls()
{
    const bool nam = m_session.tab == TAB_NAM;
    const bool canAudition = ! nam || m_services.device->CanInstallNamModels();
    for (juce::Component* c : { static_cast<juce::Component*> (m_btnAutoAudition.get()), static_cast<juce::Component*> (m_btnHelp.get()) })
        if (c != nullptr)
        {
            c->setVisible (canAudition);
            c->setEnabled (canAudition);
        }
    if (m_browser != nullptr)
        m_browser->SetNamAuditionAllowed (nam && m_services.device->CanInstallNamModels());
}

void RackholdDialog::LayoutPanes()
{
    if (m_splitter == nullptr || m_slotList == nullptr)
        return;
    const int x = m_splitter->getX(), w = m_splitter->getWidth();
    m_slotList->setBounds (x + w, m_listBounds.getY(), m_listBounds.getRight() - (x + w), m_listBounds.getHeight());
    if (m_browser != nullptr)
        m_browser->setBounds (m_listBounds.getX() + m_skin.browserXOffset, m_listBounds.getY() + m_skin.browserYOffset,
                              juce::jmax (0, x - 2 * m_skin.browserXOffset - m_listBounds.getX()),
                              juce::jmax (0, m_listBounds.getHeight() - 2 * m_skin.browserYOffset));
}

void RackholdDialog::LayoutNamPanel()
{
    const bool namPanel = m_namMetadata != nullptr && m_namPanelHeight > kNamPanelMinimum && m_session.tab == TAB_NAM;
    const int panelTop = m_panelBounds.getBottom() - m_namPanelHeight;
    m_listBounds.setHeight (namPanel ? panelTop - m_listBounds.getY() : kDefaultListHeight);
    if (m_splitter != nullptr)
    {
        m_splitter->setBounds (m_splitter->getX(), m_listBounds.getY(), m_splitter->getWidth(), m_listBounds.getHeight());
        m_splitter->SetDragLimits (m_listBounds);
    }
    if (m_namMetadata != nullptr)
    {
        m_namMetadata->setTopLeftPosition (m_namMetadata->getX(), panelTop);
        m_namMetadata->setVisible (namPanel);
        m_namMetadata->Clear();
        m_shownNamMetadata.clear();
    }
    juce::Component* status = m_statusLine != nullptr ? static_cast<juce::Component*> (m_statusLine.get()) : m_labelStatusBar.get();
    if (status != nullptr)
    {
        auto bounds = m_statusBounds;
        if (namPanel)
        {
            bounds.setY (panelTop + m_statusBarOffsetY);
            bounds.setWidth (juce::jmax (0, m_namMetadata->getX() - 10 - bounds.getX()));
        }
        status->setBounds (bounds);
    }
    LayoutPanes();
    repaint();
}

void RackholdDialog::SetControlsEnabled (bool enabled)
{
    for (juce::Component* c : { (juce::Component*) m_slotList.get(), (juce::Component*) m_editSearch.get(),
                                (juce::Component*) m_btnSearchClear.get(), (juce::Component*) m_btnCloseSmallX.get(),
                                (juce::Component*) m_btnRefresh.get(), (juce::Component*) m_btnSave.get(),
                                (juce::Component*) m_browser.get(), (juce::Component*) m_btnAutoAudition.get(),
                                (juce::Component*) m_btnHelp.get(), (juce::Component*) m_btnPedlBank.get(),
                                (juce::Component*) m_tabs[0].get(), (juce::Component*) m_tabs[1].get(),
                                (juce::Component*) m_tabs[2].get(), (juce::Component*) m_tabs[3].get() })
        if (c != nullptr)
            c->setEnabled (enabled);
}

// Painting, visibility -----------------------------------------------------------------------

void RackholdDialog::paint (juce::Graphics& g)
{
    g.fillAll (m_skin.overlayColour);
    g.setColour (m_skin.titleBarColour);
    g.fillRoundedRectangle (m_panelBounds.toFloat(), 6.0f);
    g.setColour (m_skin.viewportColour);
    g.fillRect (m_listBounds);
    if (! m_searchFrame.isEmpty())
    {
        g.setColour (m_searchFrameFill);
        g.fillRoundedRectangle (m_searchFrame, m_searchFrameRadius);
        g.setColour (m_searchFrameStroke);
        g.drawRoundedRectangle (m_searchFrame.reduced (0.5f), m_searchFrameRadius, 1.0f);
    }
    for (const auto& [circle, button] : { std::pair { &m_slotSave, m_btnSave.get() }, std::pair { &m_slotCancel, m_btnCancel.get() } })
        if (circle->valid && button != nullptr && button->isVisible())
        {
            g.setColour (circle->fill);
            g.fillRoundedRectangle (circle->bounds, circle->radius);
        }
}

void RackholdDialog::visibilityChanged()
{
    auto* main = m_services.mainWindow ? m_services.mainWindow() : nullptr;
    if (main == nullptr || m_popupLookAndFeel == nullptr)
        return;
    if (isVisible())
        main->setLookAndFeel (m_popupLookAndFeel.get());
    else if (&main->getLookAndFeel() == m_popupLookAndFeel.get())
        main->setLookAndFeel (nullptr);
}

void RackholdDialog::Rescale (bool applyTransform)
{
    juce::Rectangle<int> scaled;
    ScaleRectangle (GetOriginalBounds(), scaled, GetScaleFactor());
    setBounds (scaled);
    if (applyTransform)
        setTransform (juce::AffineTransform::scale ((float) GetScaleFactor()));
    if (m_splitter != nullptr)
    {
        m_splitterProportion = m_splitter->GetPosition();
        m_splitter->SetPosition (true, m_splitterProportion);
    }
}

void RackholdDialog::ToggleBrowserPane()
{
    if (m_splitter == nullptr || m_browser == nullptr)
        return;
    if (m_browser->getWidth() > 0)
    {
        m_splitterProportion = m_splitter->GetPosition();
        m_splitter->SetPosition (true, 0.0);
    }
    else
    {
        double position = m_splitterProportion;
        if (position <= 0.0)
            position = m_splitter->GetDefaultPosition();
        if (position <= 0.0)
            position = 1.0 / 3.0;
        m_splitter->SetPosition (true, position);
    }
    LayoutPanes();
}

void RackholdDialog::FocusSlotList()
{
    if (m_slotList != nullptr && m_slotList->isShowing())
        m_slotList->grabKeyboardFocus();
}

// The slot list's bank layout -----------------------------------------------------------

void RackholdDialog::ApplyPedlBankStripes (bool on)
{
    if (m_slotList == nullptr)
        return;
    auto* s = Era3Settings();
    const int bankSize = s != nullptr ? (int) s->m_deviceValue2 : 0;
    auto items = m_session.page->items;
    if (on && bankSize > 0)
    {
        m_pedlBankSize = bankSize;
        if (m_skin.bankOutlineColour.getARGB() == 0)
            StripePedlBanks (items, bankSize, m_skin.stripeColour);
        m_slotList->SetLayoutMode (2, PedlBankRows (m_skin.cellHeight > 0 ? m_slotList->GetRowCount() : 0, bankSize));
        m_slotList->SetBankOutline (m_skin.bankOutlineColour.getARGB() != 0 ? bankSize : 0, m_skin.bankOutlineColour,
                                    m_skin.bankOutlineRadius);
    }
    else
    {
        m_pedlBankSize = 0;
        m_slotList->SetLayoutMode (0, 0);
        m_slotList->SetBankOutline (0, {}, 0.0f);
    }
    m_slotList->SetItems (items);
}
