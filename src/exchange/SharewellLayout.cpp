// The exchange dialog's widgets, built once from the skin section "SharewellDlg", and
// their layout, painting and scaling.
#include "exchange/Sharewell.h"

#include "core/SkinValueParsers.h"
#include "exchange/SharewellDetailsComponent.h"
#include "exchange/SharewellTableListBox.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/RectTextButton.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaginationComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLWindowSplitter.h"

namespace
{
// The labels the dialog reacts to by a click.
const char* const kClickableLabels[] = { "labelSearchText", "labelClearSearchText", "labelFilterText",
                                         "labelClearFilterText", "labelTabOverlayPreset", "labelTabOverlayCab" };

// Compares the text itself, upper and lower case apart, because juce::String brings its own
// comparison with a C string.
bool IsOneOf (const juce::String& name, std::initializer_list<const char*> names)
{
    for (const auto* candidate : names)
        if (name == candidate)
            return true;
    return false;
}
} // namespace

// The edit boxes, tables, splitter and details pane live in members of their own, so their names
// are matched before m_widgets is searched. A name that was not built gives null, and the callers
// here test for that. The dialog keeps ownership of what is returned.
juce::Component* Sharewell::FindWidget (const juce::String& name) const
{
    if (name == "editSearchTerms")
        return m_editSearch.get();
    if (name == "editFilterTerms")
        return m_editFilter.get();
    if (name == "tableListBoxPresets")
        return m_tablePresets.get();
    if (name == "tableListBoxCabs")
        return m_tableCabs.get();
    if (name == "windowSplitter")
        return m_splitter.get();
    if (name == "detailsComponent")
        return m_details.get();
    const auto found = m_widgets.find (name);
    return found != m_widgets.end() ? found->second.get() : nullptr;
}

// Building --------------------------------------------------------------------------------

void Sharewell::InitializeSkinComponents()
{
    // Without a skin, its XML or the section nothing is built and the widget pointers stay null,
    // so the methods below test them before use.
    if (m_skin == nullptr || m_skin->GetSkinXml() == nullptr)
        return;
    const auto* section = m_skin->GetSkinXml()->getChildByName ("SharewellDlg");
    if (section == nullptr)
        return;
    const auto bounds = ParseSkinRectangle (section->getStringAttribute ("backgroudBounds"));
    SetOriginalBounds (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    // A change of size calls resized at once, before a single widget exists; resized may therefore
    // touch only the veil.
    setSize (bounds.getWidth(), bounds.getHeight());
    // The unique_ptr takes over the drawable that GetDrawable returns. An empty name gives null
    // without asking the skin, and paint skips a null drawable.
    const auto drawable = [this] (const juce::String& name) -> std::unique_ptr<juce::Drawable> {
        if (name.isEmpty())
            return nullptr;
        auto* made = m_skin->GetDrawable (name, true);
        return std::unique_ptr<juce::Drawable> (made);
    };
    m_background = drawable (section->getStringAttribute ("backgroundSharewell"));
    m_logo = drawable (section->getStringAttribute ("logoSharewell"));
    m_logoBox = juce::Rectangle<int> (section->getIntAttribute ("logoPositionX"), section->getIntAttribute ("logoPositionY"),
                                      section->getIntAttribute ("logoWidth"), section->getIntAttribute ("logoHeight"))
                    .toFloat();
    // JUCE puts a later child in front of an earlier one, so the order of the Widget elements is
    // also their stacking order.
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
        ReadWidget (*e);

    const auto* paging = section->getChildByName ("PaginationWidget");
    // paging is null when the section has no such element; the component is made either way and
    // starts out hidden.
    m_pagination = std::make_unique<VEXLPaginationComponent> (m_skin, paging);
    addChildComponent (*m_pagination);
    m_pagination->addChangeListener (this);
    // Has to follow the widget loop, because it looks up the drop-down and the button by name.
    SetResultsPerPageText (kSharewellDefaultItemsPerPage);
}

// The name attribute alone decides what is built: exact names are tried first, the prefix "label"
// last, and a name that fits no branch is ignored. Buttons and labels go into m_widgets through
// keep. The header image and the scroll bar background become no components at all; only their
// data is kept for paint.
void Sharewell::ReadWidget (const juce::XmlElement& e)
{
    const auto name = e.getStringAttribute ("name");
    // Shows the widget, files it under its name and returns a plain pointer that stays valid while
    // the map holds the widget. A second widget of the same name deletes the first, which then
    // leaves its parent by itself. A factory that made nothing gives null, so the result needs a
    // test.
    const auto keep = [&] (std::unique_ptr<juce::Component> made) -> juce::Component* {
        if (made == nullptr)
            return nullptr;
        auto* component = made.get();
        if (auto* resizable = dynamic_cast<VEXLResizableComponent*> (component))
            resizable->StoreOriginalBounds (component->getBounds());
        addAndMakeVisible (*component);
        m_widgets[name] = std::move (made);
        return component;
    };

    if (IsOneOf (name, { "closeSmallX", "helpSearch", "searchBackground", "searchFieldsBackground",
                         "searchSetupsBackground", "searchProductsBackground", "filterBackground", "tabPreset",
                         "tabPresetBack", "tabCab", "tabCabBack", "iconPresets", "iconCabs" }))
    {
        VEXLDrawableButton::PROPERTIES properties;
        VEXLDrawableButton::ReadSkinProperties (m_skin, &e, properties);
        auto* button = keep (CreateDrawableButtonFromProperties (properties, this));
        // The dialog starts on the presets tab: tabPreset and tabCabBack stay visible, their two
        // counterparts are hidden.
        if (button != nullptr && IsOneOf (name, { "tabPresetBack", "tabCab" }))
            button->setVisible (false);
        // These are pictures only. With both flags false, neither they nor their children catch
        // the mouse, and clicks go to whatever lies beneath.
        if (button != nullptr && IsOneOf (name, { "tabPreset", "tabPresetBack", "tabCab", "tabCabBack", "iconPresets", "iconCabs" }))
            button->setInterceptsMouseClicks (false, false);
    }
    else if (name == "editSearchTerms" || name == "editFilterTerms")
    {
        auto editor = CreateTextEditorFromSkin (m_skin, &e, name);
        if (editor == nullptr)
            return;
        editor->addListener (this);
        // The editor starts hidden. The text box must get its plain pointer before the move below,
        // which leaves the local unique_ptr empty and makes the member the owner.
        addChildComponent (*editor);
        (name == "editSearchTerms" ? m_searchBox : m_filterBox).SetEditor (editor.get());
        (name == "editSearchTerms" ? m_editSearch : m_editFilter) = std::move (editor);
    }
    else if (name == "searchHeader")
    {
        if (auto* made = m_skin->GetDrawable (e.getStringAttribute ("image"), true))
            m_searchHeader.reset (made);
        m_searchHeaderBox = juce::Rectangle<int> (e.getIntAttribute ("positionX"), e.getIntAttribute ("positionY"),
                                                  e.getIntAttribute ("width"), e.getIntAttribute ("height"))
                                .toFloat();
    }
    else if (name == "btnSearch" || name == "btnResultsPerPage")
    {
        // keep hands back the very object just made, only as a Component, so the static_cast
        // returns to its real type.
        if (auto* button = keep (CreatePaintedButtonFromSkin (m_skin, &e, true)))
            static_cast<VEXLPaintedButton*> (button)->addChangeListener (this);
    }
    else if (name == "ddResultsPerPage")
    {
        if (auto* button = keep (RectTextButton::CreateFromSkin (m_skin, &e)))
            static_cast<RectTextButton*> (button)->addListener (this);
    }
    else if (name == "tableListBoxPresets" || name == "tableListBoxCabs")
    {
        auto table = std::make_unique<SharewellTableListBox> (&e, m_skin);
        table->setBounds (ParseSkinRectangle (e.getStringAttribute ("bounds")));
        table->SetScrollBarThickness (e.getIntAttribute ("scrollbarThickness"));
        table->SetScrollStepSizes (e.getIntAttribute ("scrollbarStepSizeX"), e.getIntAttribute ("scrollbarStepSizeY"));
        if (const auto colour = e.getStringAttribute ("backgroundColor"); colour.isNotEmpty())
            table->SetBackgroundColour (juce::Colour (ParseSkinColour (colour)));
        table->addChangeListener (this);
        const bool presets = name == "tableListBoxPresets";
        // The cabs table is added but stays hidden, in step with the tab images.
        if (presets)
            addAndMakeVisible (*table);
        else
            addChildComponent (*table);
        (presets ? m_tablePresets : m_tableCabs) = std::move (table);
        // Read from the member, since the local table is empty after the move. This pointer only
        // refers to the table and does not own it.
        if (presets)
            m_currentTable = m_tablePresets.get();
    }
    else if (name == "scrollbarBackground")
    {
        // Not a widget: paint fills this rectangle behind the children.
        m_scrollBarBackground = ParseSkinRectangle (e.getStringAttribute ("bounds"));
        m_scrollBarColour = juce::Colour (ParseSkinColour (e.getStringAttribute ("color")));
    }
    else if (name == "windowSplitter")
    {
        m_splitter = CreateWindowSplitterFromSkin (&e);
        if (m_splitter == nullptr)
            return;
        addAndMakeVisible (*m_splitter);
        m_splitter->SetPosition (false, m_splitter->GetDefaultPosition());
        m_splitter->addChangeListener (this);
    }
    else if (name == "detailsComponent")
    {
        m_details = std::make_unique<SharewellDetailsComponent> (m_skin);
        m_details->setBounds (ParseSkinRectangle (e.getStringAttribute ("bounds")));
        // Has to come after setBounds, or the stored bounds would not be those of the skin.
        m_details->StoreOriginalBounds (m_details->getBounds());
        m_details->addChangeListener (this);
        addAndMakeVisible (*m_details);
        m_details->SetAuditionTargetVisible (false);
    }
    else if (name.startsWith ("label"))
    {
        auto* label = keep (CreateLabelFromSkin (m_skin, &e, name));
        if (label == nullptr)
            return;
        if (name == "labelSearchText")
        {
            // This one label supplies the look of both text boxes: the text colour and the colour
            // and wording of the default text.
            SharewellTextBox::LOOK look { juce::Colour (ParseSkinColour (e.getStringAttribute ("fontColor"))),
                                          juce::Colour (ParseSkinColour (e.getStringAttribute ("defaultTextColor"))),
                                          e.getStringAttribute ("defaultText") };
            m_searchBox.SetLook (look);
            m_filterBox.SetLook (look);
            m_searchBox.Show ({});
        }
        // The overlay goes with the disabled state, and SetControlsEnabled shows it then.
        if (name == "labelTableListBoxHeaderOverlay")
            label->setVisible (false);
        // The argument false means the label itself is heard, not its children. The three names
        // tested further down are not in this list, so no label gets the dialog as mouse listener
        // twice.
        for (const auto* clickable : kClickableLabels)
            if (name == clickable)
                label->addMouseListener (this, false);
        if (IsOneOf (name, { "labelSearchFields", "labelSearchSetups", "labelSearchProducts" }))
        {
            static_cast<VEXLLabelComponent*> (label)->addChangeListener (this);
            label->addMouseListener (this, false);
        }
    }
}

void Sharewell::ShowCloseButton (bool show)
{
    if (auto* close = FindWidget ("closeSmallX"))
    {
        // Both flags change here together, because SetControlsEnabled passes this button over.
        close->setVisible (show);
        close->setEnabled (show);
    }
}

void Sharewell::SetControlsEnabled (bool enabled)
{
    // closeSmallX keeps the state ShowCloseButton gave it, so disabling the controls does not take
    // away the way out of the dialog.
    for (auto& [name, widget] : m_widgets)
        if (! IsOneOf (name, { "closeSmallX", "searchBackground", "labelTableListBoxHeaderOverlay" }))
            widget->setEnabled (enabled);
    // Editors, tables, pagination and details are not in m_widgets, so the loop above does not
    // reach them.
    for (auto* editor : { m_editSearch.get(), m_editFilter.get() })
        if (editor != nullptr)
            editor->setEnabled (enabled);
    if (m_pagination != nullptr)
        m_pagination->setEnabled (enabled);
    if (m_details != nullptr)
        m_details->SetButtonsEnabled (enabled);
    for (auto* table : { m_tablePresets.get(), m_tableCabs.get() })
        if (table != nullptr)
            table->SetControlsEnabled (enabled);
    SetVisibleIfPresent ("labelTableListBoxHeaderOverlay", ! enabled);
}

void Sharewell::SetBusy (bool busy)
{
    // The veil is fitted again and brought in front of children added after it. The false given to
    // toFront leaves the keyboard focus where it is.
    m_veil.setBounds (getLocalBounds());
    m_veil.setVisible (busy);
    if (busy)
        m_veil.toFront (false);
    // The cursor changes at once, not on the next mouse move.
    juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
}

void Sharewell::ShowLabelText (const juce::String& labelName, const juce::String& text)
{
    // A missing widget and one of another type both end as null here and are passed over.
    // Listeners of the label hear nothing of the new text.
    if (auto* label = dynamic_cast<VEXLLabelComponent*> (FindWidget (labelName)))
        label->setText (text, juce::dontSendNotification);
}

void Sharewell::SetVisibleIfPresent (const juce::String& name, bool visible)
{
    if (auto* widget = FindWidget (name))
        widget->setVisible (visible);
}

void Sharewell::SetResultsPerPageText (int n)
{
    const auto text = n < 2 ? juce::String ("All") : juce::String (n);
    if (auto* dropDown = dynamic_cast<RectTextButton*> (FindWidget ("ddResultsPerPage")))
        dropDown->SetText (text);
    // The padding depends on the digits of n, not on the text shown: 25 is followed by two spaces,
    // 100 by one, and 0 gives "All" with two.
    if (auto* button = dynamic_cast<VEXLPaintedButton*> (FindWidget ("btnResultsPerPage")))
        button->SetName (text + (juce::String (n).length() <= 2 ? "  " : " ")
                         + juce::String::charToString ((juce::juce_wchar) 214));
}

void Sharewell::LayoutAroundSplitter()
{
    if (m_splitter == nullptr)
        return;
    const int state = m_splitter->GetChangeState();
    // Other change states leave the tables and the details where they are.
    if (state != 1 && state != 2)
        return;
    // The hidden table is resized too, so that it already fits when its tab is chosen. The top
    // edge stays and the lower edge meets the splitter: a table at y 100 with the splitter at 340
    // becomes 240 high, and with the splitter at 80 it gets 0 instead of -20.
    for (auto* table : { m_tablePresets.get(), m_tableCabs.get() })
        if (table != nullptr)
            table->setBounds (table->getX(), table->getY(), table->getWidth(),
                              juce::jmax (0, m_splitter->getY() - table->getY()));
    if (m_details != nullptr)
    {
        // The pane keeps its lower edge and moves its top: with the splitter ending at 350 and the
        // pane at 600, the pane becomes 250 high.
        const int top = m_splitter->getBottom();
        m_details->SetPaneBounds (m_details->getX(), top, m_details->getWidth(),
                                  juce::jmax (0, m_details->getBottom() - top));
    }
}

// Painting and scaling ---------------------------------------------------------------------

void Sharewell::paint (juce::Graphics& g)
{
    // JUCE paints the children after this method, so what is drawn here lies behind the widgets,
    // and each later step covers the earlier ones.
    if (m_background != nullptr)
        m_background->drawAt (g, 0.0f, 0.0f, 1.0f);
    // The placement fits the image into its box, centred and with its proportions kept.
    if (m_logo != nullptr)
        m_logo->drawWithin (g, m_logoBox, juce::RectanglePlacement::centred, 1.0f);
    if (m_searchHeader != nullptr)
        m_searchHeader->drawWithin (g, m_searchHeaderBox, juce::RectanglePlacement::centred, 1.0f);
    g.setColour (m_scrollBarColour);
    g.fillRect (m_scrollBarBackground);
}

void Sharewell::resized()
{
    m_veil.setBounds (getLocalBounds());
}

void Sharewell::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}
