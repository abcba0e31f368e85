// The librarian's panels built once from the skin section "Rackhold-Dialog", and their
// layout, painting and scaling.
#include "librarian/RackholdDialog.h"

#include "librarian/Vort3BrowserList.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"

void RackholdDialog::InitializeSkinComponents()
{
    const auto* root = m_services.skin != nullptr ? m_services.skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("Rackhold-Dialog") : nullptr;
    if (section == nullptr)
        return;
    m_skin.Read (*section);
    m_popupLookAndFeel = ManagePopupLookAndFeel::Build (section->getChildByName ("PopupColours"), m_services.skin,
                                                        m_popupColours);
    m_slots.Create (m_listBounds, m_services.skin, m_popupColours, *this, *this);
    m_browserPane.Create (m_services.language, m_services.settings, m_services.skin, m_services.chooser, *this, *m_slots.List(),
                          *this);
    // Each element goes to the panel it names, in the skin's order, which is the widgets' stacking.
    const RACKHOLD_WIDGET_PLACE place { m_services.skin, *this, m_panelBounds.getPosition(), this, this };
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
        if (! m_searchBar.ReadWidget (*e, place) && ! m_buttons.ReadWidget (*e, place) && ! m_status.ReadWidget (*e, place)
            && ! m_browserPane.ReadWidget (*e, place))
            m_tabBar.ReadWidget (*e, place);
    m_browserPane.SetPopupLookAndFeel (m_popupLookAndFeel.get());
    m_browserCommands.SetBrowser (GetBrowser());
}

// Layout ------------------------------------------------------------------------------------

void RackholdDialog::UpdateTabButtons()
{
    m_tabBar.Update (m_session.tab, m_services.device->HasPlenixCabBank(), m_services.device->IsNamSupported());
}

void RackholdDialog::UpdateAuditionControls()
{
    const bool canAudition = RackholdCanAudition (m_context);
    m_buttons.ShowAuditionControls (canAudition);
    if (GetBrowser() != nullptr)
        GetBrowser()->SetNamAuditionAllowed (m_session.tab == TAB_NAM && canAudition);
}

void RackholdDialog::LayoutNamPanel()
{
    const int bottom = m_status.Layout (m_session.tab == TAB_NAM, m_panelBounds, m_listBounds);
    m_listBounds.setHeight (bottom - m_listBounds.getY());
    m_browserPane.FitHeight();
    m_browserPane.Layout();
    repaint();
}

void RackholdDialog::SetControlsEnabled (bool enabled)
{
    if (auto* list = m_slots.List())
        list->setEnabled (enabled);
    m_searchBar.SetEnabled (enabled);
    if (GetBrowser() != nullptr)
        GetBrowser()->setEnabled (enabled);
    m_buttons.SetEnabled (enabled);
    m_tabBar.SetEnabled (enabled);
}

// Painting, visibility -----------------------------------------------------------------------

void RackholdDialog::paint (juce::Graphics& g)
{
    g.fillAll (m_skin.overlayColour);
    g.setColour (m_skin.titleBarColour);
    g.fillRoundedRectangle (m_panelBounds.toFloat(), 6.0f);
    g.setColour (m_skin.viewportColour);
    g.fillRect (m_listBounds);
    m_searchBar.Paint (g);
    m_buttons.Paint (g);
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
    m_browserPane.Rescale();
}

// The slot list's bank layout -----------------------------------------------------------

void RackholdDialog::ApplyPedlBankStripes (bool on)
{
    if (m_slots.List() == nullptr)
        return;
    auto* s = Era3Settings();
    m_pedlBankSize = m_slots.ShowPedlBanks (on, s != nullptr ? (int) s->m_deviceValue2 : 0);
}
