/*
 * Builds the preferences overlay from the skin's XML, switches between its pages and hides it
 * again. ShowDialog fills m_categories through InitializeSkinComponents, then has the pages
 * re-read their settings before the dialog appears. A category label reports back through
 * changeListenerCallback and the arrow keys arrive in keyPressed; both end in SelectCategory,
 * which keeps a label and its page in step. m_labels and m_pages own the components by table
 * index, while m_categories holds plain pointers to the ones the skin supplied. Device events
 * disable or enable that whole list through EnableAll.
 */
#include "tools/preferences/PreferencesDialog.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "tools/preferences/PreferencesRules.h"
#include "tools/preferences/PreferencesWidgets.h"
#include "tools/preferences/PrefsCabImport.h"
#include "tools/preferences/PrefsCacheContent.h"
#include "tools/preferences/PrefsGeneralContent.h"
#include "tools/preferences/PrefsPromptsContent.h"
#include "tools/preferences/PrefsWorkspaceContent.h"
#include "widgets/DialogKeyboardFocus.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"

namespace
{
// The dialog covers the whole design area, not just the panel, so that clicks beside the panel
// reach mouseDown.
const juce::Rectangle<int> kDesignArea { 0, 0, 1280, 932 };
// The position in this table is the table index. CreatePage picks the page class by it, so a
// reordering here must be made there too.
const char* const kSections[PreferencesDialog::kNumCategories] = { "PreferencesGeneral", "PreferencesWorkspace",
                                                                   "PreferencesCache", "PreferencesPrompts",
                                                                   "PreferencesCabImport" };
} // namespace

// Starts hidden and without pages. Device events that arrive before the first ShowDialog find an
// empty category list and change nothing.
PreferencesDialog::PreferencesDialog (const PREFERENCES_SERVICES& services) : m_services (services)
{
    setBounds (kDesignArea);
    SetOriginalBounds (kDesignArea.getX(), kDesignArea.getY(), kDesignArea.getWidth(), kDesignArea.getHeight());
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setWantsKeyboardFocus (false);
    setVisible (false);
    if (m_services.device != nullptr)
        m_services.device->GetEvents().AddListener (this);
}

// Leaves the device's events first, so that none reaches a dialog whose pages are being torn down.
// The device is still used here, so it must outlive the dialog.
PreferencesDialog::~PreferencesDialog()
{
    if (m_services.device != nullptr)
        m_services.device->GetEvents().RemoveListener (this);
    if (m_btnClose != nullptr)
        m_btnClose->removeListener (this);
    for (auto& label : m_labels)
        if (label != nullptr)
            label->removeChangeListener (this);
    // The pages leave the device manager in their own destructors.
    for (auto& page : m_pages)
        page.reset();
}

// Building --------------------------------------------------------------------------------

void PreferencesDialog::InitializeSkinComponents()
{
    const auto* section = PreferencesWidgets::FindSection (m_services.skin, "PreferencesDialog");
    // Without the frame section nothing is built and m_categories stays empty, so the next
    // ShowDialog tries again.
    if (section == nullptr)
        return;
    // The frame widgets come first, because CreateCategoryLabel needs the label style and the
    // field's corner that ReadFrameWidget stores.
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
        ReadFrameWidget (*e);

    for (int i = 0; i < kNumCategories; ++i)
    {
        const auto* pageSection = PreferencesWidgets::FindSection (m_services.skin, kSections[i]);
        // A missing section drops the category but not its table index: the m_pages and m_labels
        // entries stay null and the label's row stays blank.
        if (pageSection == nullptr)
            continue;
        const auto name = pageSection->getStringAttribute ("name");
        m_pages[(size_t) i] = CreatePage (i, name);
        auto* page = m_pages[(size_t) i].get();
        if (page == nullptr)
            continue;
        page->setBounds (PageBounds());
        // The pages are all added visible at the same place; the SelectCategory call that follows
        // in ShowDialog hides the others.
        addAndMakeVisible (*page);
        m_labels[(size_t) i] = CreateCategoryLabel (name, i);
        addAndMakeVisible (*m_labels[(size_t) i]);
        AddCategory (m_labels[(size_t) i].get(), page);
    }
}

// Handles one frame widget by its name and ignores names it does not know. Skin positions count
// from the panel's or the body's corner and are moved into dialog coordinates: a description label
// at 10, 20 lands at 221, 276, because the body starts at 211, 256.
void PreferencesDialog::ReadFrameWidget (const juce::XmlElement& e)
{
    const auto panel = PanelBounds().getPosition();
    const auto body = BodyBounds().getPosition();
    const auto name = e.getStringAttribute ("name");
    if (name == "labelTitle")
    {
        m_labelTitle = CreateLabelFromSkin (m_services.skin, &e, name);
        if (m_labelTitle != nullptr)
        {
            m_labelTitle->setText ("Preferences", juce::dontSendNotification);
            m_labelTitle->setJustificationType (juce::Justification::centred);
            m_labelTitle->setBounds (TitleBarBounds());
            // Clicks on the title pass through to the dialog, which ignores them inside the panel.
            m_labelTitle->setInterceptsMouseClicks (false, false);
            addAndMakeVisible (*m_labelTitle);
        }
    }
    else if (name == "labelDescription")
    {
        m_labelDescription = CreateLabelFromSkin (m_services.skin, &e, name);
        if (m_labelDescription != nullptr)
        {
            m_labelDescription->setText ("Select a category below to display preferences", juce::dontSendNotification);
            m_labelDescription->setTopLeftPosition (m_labelDescription->getPosition() + body);
            m_labelDescription->FitWidthToText();
            m_labelDescription->setInterceptsMouseClicks (false, false);
            addAndMakeVisible (*m_labelDescription);
        }
    }
    else if (name == "fieldCategory")
    {
        VEXLControlField::ReadSkinProperties (&e, &m_fieldCategory);
        m_fieldCategory.bounds += body.toFloat();
    }
    else if (name == "labelCategory")
    {
        // No widget is made here; CreateCategoryLabel copies this style for its labels.
        VEXLLabelComponent::ReadSkinProperties (m_services.skin, &e, &m_labelCategory);
    }
    else if (name == "slotCloseButton")
    {
        VEXLCircle::ReadSkinProperties (&e, &m_closeCircle);
        m_closeCircle.rect += panel.toFloat();
        // Tells paint that there is a circle to draw, as the skin may leave it out.
        m_hasCloseCircle = true;
    }
    else if (name == "btnClose")
    {
        VEXLDrawableButton::PROPERTIES look;
        VEXLDrawableButton::ReadSkinProperties (m_services.skin, &e, look);
        m_btnClose = VEXLDrawableButton::CreateFromProperties (look);
        if (m_btnClose != nullptr)
        {
            m_btnClose->setName (name);
            m_btnClose->setTopLeftPosition (m_btnClose->getPosition() + panel);
            m_btnClose->setTooltip ("Close");
            m_btnClose->setWantsKeyboardFocus (false);
            m_btnClose->addListener (this);
            addAndMakeVisible (*m_btnClose);
        }
    }
}

// The General and Refresh pages are also kept as typed pointers, not owned, because ShowDialog and
// RefreshPages call methods that the base class lacks.
std::unique_ptr<PreferencesCategory> PreferencesDialog::CreatePage (int tableIndex, const juce::String& name)
{
    switch (tableIndex)
    {
        case 0:
        {
            // Pages are built from ShowDialog and not from the constructor, so a derived class's
            // override of this factory takes effect.
            auto page = CreateGeneralPage (name, this);
            m_general = page.get();
            return page;
        }
        case 1: return std::make_unique<PrefsWorkspaceContent> (name, this);
        case 2:
        {
            auto page = std::make_unique<PrefsCacheContent> (name, this);
            m_cache = page.get();
            return page;
        }
        case 3: return std::make_unique<PrefsPromptsContent> (name, this);
        case 4: return std::make_unique<PrefsCabImport> (name, this);
        default: return nullptr;
    }
}

std::unique_ptr<PrefsGeneralContent> PreferencesDialog::CreateGeneralPage (const juce::String& name,
                                                                           PreferencesDialog* dialog)
{
    return std::make_unique<PrefsGeneralContent> (name, dialog);
}

// Works on a copy of the shared style, so one category's text does not carry into the next. A
// width or height that is not positive falls back to 148 or 18.
std::unique_ptr<VEXLLabelComponent> PreferencesDialog::CreateCategoryLabel (const juce::String& name, int tableIndex)
{
    auto style = m_labelCategory;
    style.valid = true;
    style.text = name;
    style.bounds.setSize (style.bounds.getWidth() > 0 ? style.bounds.getWidth() : 148,
                          style.bounds.getHeight() > 0 ? style.bounds.getHeight() : 18);
    auto label = VEXLLabelComponent::CreateFromProperties (style);
    label->setName (name);
    const auto frame = m_fieldCategory.bounds.getPosition().roundToInt();
    label->setTopLeftPosition (PreferencesRules::CategoryLabelPosition (frame, tableIndex));
    label->addChangeListener (this);
    label->EnableChangeNotification (true, true);
    return label;
}

// The component ID is the list index, which SelectCategory compares. It parts from the table index
// once a section is missing: without the Workspace section, the Cache page has table index 2 but
// list index 1.
void PreferencesDialog::AddCategory (VEXLLabelComponent* label, PreferencesCategory* page)
{
    label->setComponentID (juce::String ((int) m_categories.size()));
    m_categories.push_back ({ label, page });
}

// Showing and selection -----------------------------------------------------------------

void PreferencesDialog::ShowDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_categories.empty())
    {
        InitializeSkinComponents();
        SelectCategory (0);
    }
    // Settings and ports can change while the dialog is hidden, so the pages are read again before
    // it is seen.
    for (auto& c : m_categories)
        c.page->UpdateControls();
    if (m_general != nullptr)
        m_general->RefreshPortChecks();
    if (m_cache != nullptr)
        m_cache->EnableRefreshButtons();
    // Tab moves the keys from control to control: each shows when it holds them.
    std::function<void (juce::Component&)> markFocus = [&markFocus] (juce::Component& parent) {
        for (auto* child : parent.getChildren())
        {
            if (child->getWantsKeyboardFocus())
                child->setHasFocusOutline (true);
            // The lambda calls itself through the std::function it captured by reference, which
            // reaches controls nested inside the pages.
            markFocus (*child);
        }
    };
    markFocus (*this);
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setVisible (true);
    toFront (false);
    // The dialog asks for the keys while it is shown; the constructor and CloseDialog turn this
    // off.
    setWantsKeyboardFocus (true);
    // Escape and the arrows are the dialog's from the first key, also when it opens from
    // a menu whose window had the keys.
    if (isShowing())
        GiveDialogKeyboardFocus (*this);
}

// Hides the dialog without destroying anything, so the pages and the selection are still there at
// the next show. A call while hidden does nothing.
void PreferencesDialog::CloseDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! isVisible())
        return;
    setWantsKeyboardFocus (false);
    setVisible (false);
}

// Both pointers are null until the dialog is built, so a connection change before the first show
// has no effect here.
void PreferencesDialog::RefreshPages()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_general != nullptr)
        m_general->RefreshPortChecks();
    if (m_cache != nullptr)
        m_cache->EnableRefreshButtons();
}

void PreferencesDialog::SetResult (int code)
{
    {
        // The lock covers the store alone and is released before the listeners are told, since
        // they read the code back through GetResult, which takes the same lock.
        const std::lock_guard<std::mutex> lock (m_resultLock);
        m_result = code;
    }
    // JUCE merges change messages that are still pending: after 1 and then 3 in quick succession,
    // the listeners may be called once and read 3.
    sendChangeMessage();
}

int PreferencesDialog::GetResult() const
{
    const std::lock_guard<std::mutex> lock (m_resultLock);
    return m_result;
}

// Takes a list index, not a table index. One outside the list matches no label and leaves all
// pages hidden.
void PreferencesDialog::SelectCategory (int index)
{
    for (auto& c : m_categories)
    {
        const bool selected = c.label->getComponentID().getIntValue() == index;
        c.label->SetSelected (selected);
        c.page->setVisible (selected);
    }
}

void PreferencesDialog::SelectAdjacentCategory (bool next)
{
    // With nothing selected the step starts from 0, so in a list of five Down selects 1 and Up
    // selects 4.
    const int current = juce::jmax (0, GetSelectedCategory());
    SelectCategory (PreferencesRules::AdjacentCategory (current, (int) m_categories.size(), next));
}

int PreferencesDialog::GetSelectedCategory() const
{
    for (size_t i = 0; i < m_categories.size(); ++i)
        if (m_categories[i].label->IsSelected())
            return (int) i;
    return -1;
}

// Takes a table index, unlike SelectCategory. An index out of range gives null, just as a page
// absent from the skin does.
PreferencesCategory* PreferencesDialog::GetPage (int tableIndex) const
{
    return tableIndex >= 0 && tableIndex < kNumCategories ? m_pages[(size_t) tableIndex].get() : nullptr;
}

VEXLLabelComponent* PreferencesDialog::GetCategoryLabel (int tableIndex) const
{
    return tableIndex >= 0 && tableIndex < kNumCategories ? m_labels[(size_t) tableIndex].get() : nullptr;
}

// Events ---------------------------------------------------------------------------------

void PreferencesDialog::paint (juce::Graphics& g)
{
    // The partly transparent black lets the main content show through around the panel.
    g.fillAll (juce::Colour (0x7f000000));
    g.setColour (juce::Colour (0xffcccccc));
    g.fillRoundedRectangle (PanelBounds().toFloat(), 6.0f);
    g.setColour (juce::Colour (0xffededed));
    // The body leaves the panel's first 36 rows free as the title bar: 220 + 36 = 256, the body's
    // top.
    g.fillRoundedRectangle (BodyBounds().toFloat(), 6.0f);
    // Square where the body meets the title bar.
    g.fillRect (BodyBounds().withHeight (100));
    if (! m_fieldCategory.bounds.isEmpty())
        DrawControlField (g, m_fieldCategory);
    if (m_hasCloseCircle)
        DrawCircleShape (g, m_closeCircle);
}

void PreferencesDialog::mouseDown (const juce::MouseEvent& event)
{
    // The event's position is relative to the dialog, as PanelBounds is, so the two compare
    // directly.
    if (! PanelBounds().contains (event.getPosition()))
        CloseDialog();
}

// Returning true consumes the key; with false JUCE offers it to the parent component.
bool PreferencesDialog::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        CloseDialog();
        return true;
    }
    if (key == juce::KeyPress::upKey || key == juce::KeyPress::downKey)
    {
        SelectAdjacentCategory (key == juce::KeyPress::downKey);
        return true;
    }
    // Tab from the dialog itself goes to its first control; from there on the dialog holds
    // the keys as a focus container, so Tab goes round its controls.
    if (key.getKeyCode() == juce::KeyPress::tabKey && hasKeyboardFocus (false))
        if (auto traverser = createKeyboardFocusTraverser())
            if (auto* first = traverser->getDefaultComponent (this))
            {
                first->grabKeyboardFocus();
                return true;
            }
    return false;
}

void PreferencesDialog::buttonClicked (juce::Button* button)
{
    // Without the null test, a null button would equal a close button that the skin left out.
    if (button != nullptr && button == m_btnClose.get())
        CloseDialog();
}

void PreferencesDialog::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    // The cast gives the label's ChangeBroadcaster base, so the comparison is between pointers of
    // the same type. A source that is not a category label changes nothing.
    for (auto& c : m_categories)
        if (source == static_cast<juce::ChangeBroadcaster*> (c.label))
        {
            SelectCategory (c.label->getComponentID().getIntValue());
            return;
        }
}

void PreferencesDialog::OnDeviceEvent (const DeviceEvent& event)
{
    using PreferencesRules::DialogReaction;
    switch (PreferencesRules::DialogReactionTo (event.code))
    {
        case DialogReaction::Disable: EnableAll (false); break;
        case DialogReaction::EnableAndRefresh:
            // Enabling comes before the update, so whatever state a page sets in UpdateControls is
            // the one that stays.
            EnableAll (true);
            for (auto& c : m_categories)
                c.page->UpdateControls();
            break;
        case DialogReaction::EnableOnly: EnableAll (true); break;
        case DialogReaction::None: break;
    }
}

// Labels are disabled along with their pages. The close button is not in the list, so the dialog
// can still be closed during an operation.
void PreferencesDialog::EnableAll (bool enable)
{
    for (auto& c : m_categories)
    {
        c.label->setEnabled (enable);
        c.page->EnableControls (enable);
    }
}

void PreferencesDialog::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
    // Both labels are null before the dialog is built, and stay so when the skin lacks them.
    for (auto* label : { m_labelTitle.get(), m_labelDescription.get() })
        if (label != nullptr)
            label->SetScaleFactor (false, m_scaleFactor);
}
