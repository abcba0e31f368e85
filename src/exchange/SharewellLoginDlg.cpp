/*
 * Shows one account dialog at a time, sign-in, reminder or sign-up, or the import variant's single
 * sign-in, with widgets built from the matching skin section. ShowDialog makes the component
 * visible and calls SetLayout, which drops the old widgets and has BuildLayout and ReadWidget make
 * the new ones. Changes in the widgets arrive in changeListenerCallback, which sends requests,
 * checks the sign-up fields or asks for another layout. Such a switch runs later, through the
 * async update. The owner learns of showing and closing by a change message and then reads
 * GetResult; answers to requests do not alter the dialog.
 */
#include "exchange/SharewellLoginDlg.h"

#include "core/SkinValueParsers.h"
#include "core/UntrustedJson.h"
#include "core/Utf8Text.h"
#include "exchange/flows/SharewellWire.h"
#include "model/settings/GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLToggleButton.h"

namespace
{
constexpr float kCornerSize = 6.0f;
constexpr juce::juce_wchar kMaskCharacter = 0x25CF;
// Used for the images, for the box rectangle and for the indent of the text beside it, so the
// three stay in step.
constexpr int kBoxSize = 16;

// The labels whose normal colours are remembered. A label that Highlight can colour has to be
// listed here, or ResetSignUpHighlights would not restore it.
const char* const kSignUpLabels[] = { "labelUsername", "labelPassword", "labelPassword2", "labelEmail", "labelEmail2" };

juce::Colour ColourAttribute (const juce::XmlElement& e, const char* name)
{
    // An absent colour is fully transparent black.
    return juce::Colour (e.hasAttribute (name) ? ParseSkinColour (e.getStringAttribute (name)) : 0u);
}

/** The tick box's two faces; the skin has no images for them. */
juce::Image BoxImage (bool ticked)
{
    // The last argument clears the image, so the corners outside the rounded box stay transparent.
    juce::Image image (juce::Image::ARGB, kBoxSize, kBoxSize, true);
    juce::Graphics g (image);
    g.setColour (juce::Colour (0xFFFFFFFF));
    g.fillRoundedRectangle (1.0f, 1.0f, kBoxSize - 2.0f, kBoxSize - 2.0f, 2.0f);
    g.setColour (juce::Colour (0xFF5A5B5C));
    g.drawRoundedRectangle (1.0f, 1.0f, kBoxSize - 2.0f, kBoxSize - 2.0f, 2.0f, 1.0f);
    if (ticked)
    {
        juce::Path tick;
        tick.startNewSubPath (4.0f, 8.5f);
        tick.lineTo (7.0f, 11.5f);
        tick.lineTo (12.0f, 4.5f);
        g.setColour (juce::Colour (0xFF2E6FD0));
        g.strokePath (tick, juce::PathStrokeType (2.0f));
    }
    return image;
}
} // namespace

SharewellLoginDlg::SharewellLoginDlg (const SkinManager* skin, GlobalConfiguration* settings)
    : SharewellLoginDlg (skin, settings, false)
{
}

SharewellLoginDlg::SharewellLoginDlg (const SkinManager* skin, GlobalConfiguration* settings, bool importVariant)
    : m_skin (skin), m_settings (settings), m_import (importVariant)
{
    // The dialog starts hidden, disabled and without keyboard focus. ShowDialog turns these states
    // around, and CloseDialog brings them back.
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setVisible (false);
    setEnabled (false);
    setAlwaysOnTop (false);
    setWantsKeyboardFocus (false);
}

SharewellLoginDlg::~SharewellLoginDlg()
{
    // A layout switch may still be waiting; it must not run on a dialog that is being destroyed.
    cancelPendingUpdate();
    ClearLayout();
}

const char* SharewellLoginDlg::SectionOf (int layout, bool importVariant)
{
    // The import variant knows only the sign-in layout. Null tells SetLayout to leave the dialog
    // without widgets.
    if (importVariant)
        return layout == SHAREWELL_LAYOUT_SIGN_IN ? "SharewellImportDlg" : nullptr;
    switch (layout)
    {
        case SHAREWELL_LAYOUT_SIGN_IN: return "SharewellLoginDlg";
        case SHAREWELL_LAYOUT_REMINDER: return "SharewellReminderDlg";
        case SHAREWELL_LAYOUT_SIGN_UP: return "SharewellSignUpDlg";
        default: return nullptr;
    }
}

// Showing and closing -----------------------------------------------------------------------

void SharewellLoginDlg::ShowDialog (const SHAREWELL_ACCOUNT& account, int layout)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! m_import)
        m_account = account;
    // Visibility comes before SetLayout, which gives the focus to an editor only if that editor is
    // showing.
    setEnabled (true);
    setVisible (true);
    setAlwaysOnTop (true);
    setWantsKeyboardFocus (true);
    SetLayout (layout);
    {
        // The lock covers just the assignment and is released before the change message goes out.
        // A listener that asks for the result finds the new value.
        const juce::ScopedLock lock (m_resultLock);
        m_result = SHAREWELL_RESULT_SHOWN;
    }
    sendChangeMessage();
}

void SharewellLoginDlg::SetLayout (int layout)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_layout = layout;
    // The old widgets go first, since the layouts share names such as btnClose and the map holds
    // one widget per name.
    ClearLayout();
    if (SectionOf (layout, m_import) == nullptr)
    {
        repaint();
        return;
    }
    BuildLayout (layout);
    // A skin section without background bounds leaves the component's present bounds alone.
    if (! m_look.background.isEmpty())
        setBounds (m_look.background);
    // The tick starts from stayLoggedInAtStart, while later changes are written to stayLoggedIn;
    // the starting value itself is not altered by the box.
    if (layout == SHAREWELL_LAYOUT_SIGN_IN)
        if (auto* box = FindToggle ("checkStayLoggedIn"))
            box->SetToggleState (m_account.stayLoggedInAtStart, false);
    // The reminder begins at the e-mail field, the other layouts at the user name. JUCE can focus
    // only a component that is on screen, hence the test.
    if (auto* first = FindEditor (layout == SHAREWELL_LAYOUT_REMINDER ? "editEmail" : "editUsername"); first != nullptr && first->isShowing())
        first->grabKeyboardFocus();
    repaint();
}

void SharewellLoginDlg::CloseDialog (bool accepted)
{
    JUCE_ASSERT_MESSAGE_THREAD
    cancelPendingUpdate();
    // Together with the cancelled update this forgets a switch that was still waiting, so that it
    // cannot fill the closed dialog again.
    m_pendingLayout = -1;
    ClearLayout();
    setEnabled (false);
    setVisible (false);
    setAlwaysOnTop (false);
    setWantsKeyboardFocus (false);
    {
        const juce::ScopedLock lock (m_resultLock);
        m_result = accepted ? SHAREWELL_RESULT_ACCEPTED : SHAREWELL_RESULT_CANCELLED;
    }
    sendChangeMessage();
}

int SharewellLoginDlg::GetResult() const
{
    // m_result is written under the same lock, so it can be read from another thread than the
    // message thread.
    const juce::ScopedLock lock (m_resultLock);
    return m_result;
}

// Building -----------------------------------------------------------------------------------

void SharewellLoginDlg::ClearLayout()
{
    // The dialog takes itself off the widgets' listener lists before they are deleted. Widgets
    // that are no ChangeBroadcaster, such as the text editors, are passed over.
    for (auto& [name, widget] : m_widgets)
        if (auto* param = dynamic_cast<juce::ChangeBroadcaster*> (widget.get()))
            param->removeChangeListener (this);
    m_widgets.clear();
}

void SharewellLoginDlg::BuildLayout (int layout)
{
    const auto* xml = m_skin != nullptr ? m_skin->GetSkinXml() : nullptr;
    const auto* section = xml != nullptr ? xml->getChildByName (SectionOf (layout, m_import)) : nullptr;
    if (section == nullptr)
        return;
    // Collected in a local first and stored in m_look as a whole; an attribute that is missing
    // leaves its default.
    LOOK look;
    if (const auto text = section->getStringAttribute ("backgroudBounds"); text.isNotEmpty())
        look.background = ParseSkinRectangle (text);
    if (const auto text = section->getStringAttribute ("dlgBounds"); text.isNotEmpty())
        look.dialog = ParseSkinRectangle (text);
    // A dialog rectangle at 0, 0 means centred: 400 by 300 in a background of 800 by 600 moves to
    // 200, 150. With either coordinate other than 0 the position is taken as given.
    if (look.dialog.getX() == 0 && look.dialog.getY() == 0)
        look.dialog.setPosition (juce::roundToInt (look.background.getWidth() / 2.0 - look.dialog.getWidth() / 2.0),
                                 juce::roundToInt (look.background.getHeight() / 2.0 - look.dialog.getHeight() / 2.0));
    look.backgroundColour = ColourAttribute (*section, "backgroundColor");
    look.dialogColour = ColourAttribute (*section, "dlgColor");
    look.headerColour = ColourAttribute (*section, "headerColor");
    look.headerHeight = section->getIntAttribute ("headerHeight");
    look.header = look.dialog.withHeight (look.headerHeight);
    // The header without the strip that holds its rounded upper corners. A header 30 high leaves
    // 24, starting 6 lower; one of 4 is trimmed by 4 only and leaves nothing.
    look.lowerHeader = look.header.withTrimmedTop (juce::jmin (look.headerHeight, (int) kCornerSize));
    m_look = look;

    // Widget positions in the skin count from the dialog's corner, so the corner must be final,
    // centred or not, before this loop.
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
        ReadWidget (*e, look.dialog.getPosition());

    if (layout == SHAREWELL_LAYOUT_SIGN_UP)
    {
        // The colours are taken from freshly built widgets, before a failed check can have changed
        // them. The map is emptied first because this layout can be built more than once.
        m_normalColours.clear();
        for (const auto* name : kSignUpLabels)
            if (auto* label = dynamic_cast<juce::Label*> (FindWidget (name)))
                m_normalColours[name] = label->findColour (juce::Label::textColourId);
        if (auto* box = FindToggle ("checkAcceptTerms"))
            m_acceptNormalColour = box->GetCurrentColour();
    }
}

// Builds one widget according to its name, moves it by origin and puts it into m_widgets. A name
// that fits no branch, or a factory that returns nothing, adds no widget; the finders then return
// null and their callers cope with that.
void SharewellLoginDlg::ReadWidget (const juce::XmlElement& e, juce::Point<int> origin)
{
    const auto name = e.getStringAttribute ("name");
    std::unique_ptr<juce::Component> made;
    if (name == "btnClose")
    {
        VEXLDrawableButton::PROPERTIES properties;
        VEXLDrawableButton::ReadSkinProperties (m_skin, &e, properties);
        made = CreateDrawableButtonFromProperties (properties, this);
    }
    else if (name == "btnSignIn" || name == "btnRemindMe" || name == "btnSignUp")
    {
        // The listener is added while the pointer still has the button's own type; Component has
        // no such method.
        auto button = CreatePaintedButtonFromSkin (m_skin, &e, true);
        if (button != nullptr)
            button->addChangeListener (this);
        made = std::move (button);
    }
    else if (name == "checkStayLoggedIn" || name == "checkAcceptTerms")
    {
        const auto bounds = ParseSkinRectangle (e.getStringAttribute ("bounds"));
        // Centres the box vertically: a height of 24 puts it at (24 - 16) / 2 = 4. In a row lower
        // than the box it starts at 0.
        const juce::Rectangle<int> box (0, juce::jmax (0, (bounds.getHeight() - kBoxSize) / 2), kBoxSize, kBoxSize);
        auto toggle = std::make_unique<VEXLToggleButton> (bounds, box, BoxImage (false), BoxImage (true));
        juce::Font font ((float) e.getDoubleAttribute ("fontSize", 14.0));
        // A font made from a typeface starts with a default height, so the height read from the
        // skin is applied again. Without a typeface the first font stays.
        if (m_skin != nullptr)
            if (auto* typeface = m_skin->GetTypeface (e.getStringAttribute ("font")))
                font = juce::Font (juce::Typeface::Ptr (typeface)).withHeight (font.getHeight());
        // The text begins 22 pixels from the left, which is the box and a gap of 6.
        toggle->SetContent (bounds.withZeroOrigin().withTrimmedLeft (kBoxSize + 6), juce::Justification::centredLeft, &font,
                            ParseSkinColour (e.getStringAttribute ("fontColor", "FF181818")), e.getStringAttribute ("text"),
                            font.getHeight());
        toggle->setWantsKeyboardFocus (true);
        toggle->addChangeListener (this);
        made = std::move (toggle);
    }
    else if (name.startsWith ("edit"))
    {
        auto editor = CreateTextEditorFromSkin (m_skin, &e, name);
        if (editor != nullptr)
        {
            if (name == "editPassword" || name == "editPassword2")
                editor->setPasswordCharacter (kMaskCharacter);
            if (name == "editTerms")
            {
                // Long lines wrap, and the text can be scrolled and read but not edited. The false
                // given to setText keeps the editor's listeners quiet.
                editor->setMultiLine (true, true);
                editor->setReadOnly (true);
                editor->setJustification (juce::Justification::topLeft);
                editor->setText (e.getStringAttribute ("text"), false);
            }
        }
        made = std::move (editor);
    }
    else if (name.startsWith ("label"))
    {
        auto label = CreateLabelFromSkin (m_skin, &e, name);
        if (label != nullptr && (name == "labelRemindMe" || name == "labelSignUp" || name == "labelPrintable"))
        {
            // Makes the label work like a link: a hand cursor, and a change message that ends in
            // changeListenerCallback.
            label->EnableChangeNotification (true, false);
            label->setMouseCursor (juce::MouseCursor::PointingHandCursor);
            label->addChangeListener (this);
        }
        made = std::move (label);
    }
    if (made == nullptr)
        return;
    made->setName (name);
    // The shift comes before the bounds are stored below, so that the stored bounds contain it as
    // well.
    made->setTopLeftPosition (made->getPosition() + origin);
    if (auto* resizable = dynamic_cast<VEXLResizableComponent*> (made.get()))
        resizable->StoreOriginalBounds (made->getBounds());
    addAndMakeVisible (*made);
    // A repeated name replaces the earlier widget.
    if (auto old = m_widgets.find (name); old != m_widgets.end())
        if (auto* param = dynamic_cast<juce::ChangeBroadcaster*> (old->second.get()))
            param->removeChangeListener (this);
    // The assignment deletes an earlier widget of this name, which is why the listener had to be
    // removed just before.
    m_widgets[name] = std::move (made);
}

juce::Component* SharewellLoginDlg::FindWidget (const juce::String& name) const
{
    const auto found = m_widgets.find (name);
    return found != m_widgets.end() ? found->second.get() : nullptr;
}

juce::TextEditor* SharewellLoginDlg::FindEditor (const juce::String& name) const
{
    return dynamic_cast<juce::TextEditor*> (FindWidget (name));
}

VEXLToggleButton* SharewellLoginDlg::FindToggle (const juce::String& name) const
{
    return dynamic_cast<VEXLToggleButton*> (FindWidget (name));
}

juce::String SharewellLoginDlg::TextOf (const juce::String& editorName) const
{
    // An editor that the layout does not have reads as empty text. SubmitSignUp tells the two
    // cases apart with its own test.
    auto* editor = FindEditor (editorName);
    return editor != nullptr ? editor->getText() : juce::String();
}

// Events -------------------------------------------------------------------------------------

void SharewellLoginDlg::SwitchTo (int layout)
{
    // The widget that asked is deleted with its layout: the switch waits until its call is over.
    m_pendingLayout = layout;
    triggerAsyncUpdate();
}

void SharewellLoginDlg::handleAsyncUpdate()
{
    // The request is cleared before it is carried out, so a switch asked for during SetLayout
    // would be kept. -1 means that nothing is waiting, and a hidden dialog is not filled.
    const int layout = std::exchange (m_pendingLayout, -1);
    if (layout >= 0 && isVisible())
        SetLayout (layout);
}

void SharewellLoginDlg::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A widget is a Component and a ChangeBroadcaster at once, and the two base parts may lie at
    // different addresses. The cast brings both sides to the same type before they are compared.
    const auto is = [&] (const char* name) {
        auto* widget = FindWidget (name);
        return widget != nullptr && dynamic_cast<juce::ChangeBroadcaster*> (widget) == source;
    };
    auto* param = dynamic_cast<VEXLEffectParam*> (source);
    // A source of another type counts as code 0.
    const int code = param != nullptr ? param->GetChangeCode() : 0;
    if (is ("btnSignIn"))
    {
        if (code == PCC_TOGGLE)
            SignIn();
    }
    else if (is ("checkStayLoggedIn") || is ("checkAcceptTerms"))
    {
        // PCC_CLICK is passed on to the box to handle. Any other code is taken as news of its
        // state, which is copied into the account for checkStayLoggedIn only.
        auto* box = FindToggle (is ("checkStayLoggedIn") ? "checkStayLoggedIn" : "checkAcceptTerms");
        if (code == PCC_CLICK)
            box->HandleClick (true, false, false);
        else if (box == FindToggle ("checkStayLoggedIn"))
            m_account.stayLoggedIn = box->GetToggleState();
    }
    else if (m_import)
        return;
    else if (is ("labelRemindMe"))
        SwitchTo (SHAREWELL_LAYOUT_REMINDER);
    else if (is ("labelSignUp"))
        SwitchTo (SHAREWELL_LAYOUT_SIGN_UP);
    else if (is ("btnSignUp"))
    {
        if (code == PCC_TOGGLE)
            SubmitSignUp();
    }
    else if (is ("btnRemindMe"))
    {
        // No request: the address typed there is not used.
        if (code == PCC_TOGGLE)
            SwitchTo (SHAREWELL_LAYOUT_SIGN_IN);
    }
}

void SharewellLoginDlg::buttonClicked (juce::Button* button)
{
    // Without a btnClose the finder gives null, which does not equal the button that was clicked.
    if (button == FindWidget ("btnClose"))
        CloseDialog (false);
}

bool SharewellLoginDlg::keyPressed (const juce::KeyPress& key)
{
    // Returning false lets JUCE offer the key to the parent component; Escape counts as a cancel
    // and ends here.
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    CloseDialog (false);
    return true;
}

void SharewellLoginDlg::focusGained (FocusChangeType)
{
    // Focus given to the dialog itself is passed on to the user name, in the sign-in layout only.
    if (m_layout != SHAREWELL_LAYOUT_SIGN_IN)
        return;
    if (auto* user = FindEditor ("editUsername"); user != nullptr && user->isEnabled() && user->isShowing())
        user->grabKeyboardFocus();
}

// Sign-up checks -----------------------------------------------------------------------------

void SharewellLoginDlg::ResetSignUpHighlights()
{
    // Only labels that existed when the layout was built have an entry, and one that is missing
    // now is passed over.
    for (const auto& [name, colour] : m_normalColours)
        if (auto* label = dynamic_cast<juce::Label*> (FindWidget (name)))
            label->setColour (juce::Label::textColourId, colour);
    if (auto* box = FindToggle ("checkAcceptTerms"))
        box->SetColour (m_acceptNormalColour);
}

void SharewellLoginDlg::Highlight (const juce::String& labelName)
{
    if (auto* label = dynamic_cast<juce::Label*> (FindWidget (labelName)))
    {
        // Colours the label and moves the focus to the label, not to its editor. grabKeyboardFocus
        // needs a component on screen.
        label->setColour (juce::Label::textColourId, juce::Colour (kWarningColour));
        if (label->isShowing())
            label->grabKeyboardFocus();
    }
}

void SharewellLoginDlg::SubmitSignUp()
{
    // Marks from the last attempt go first. The checks below stop at the first failure, so one
    // mark at most is visible after a run.
    ResetSignUpHighlights();
    const auto trimmed = [this] (const char* name) { return TextOf (name).trim(); };
    // A field that the skin leaves out is not checked, since the user could not fill it.
    const auto missing = [this] (const char* name) { return FindEditor (name) == nullptr; };
    if (! missing ("editUsername") && trimmed ("editUsername").isEmpty())
        return Highlight ("labelUsername");
    if (! missing ("editPassword") && trimmed ("editPassword").isEmpty())
        return Highlight ("labelPassword");
    // Both entries are compared without outer spaces, so "abc " repeats "abc". The e-mail pair
    // follows the same rule.
    if (! missing ("editPassword2")
        && (trimmed ("editPassword2").isEmpty() || trimmed ("editPassword2") != trimmed ("editPassword")))
        return Highlight ("labelPassword2");
    if (! missing ("editEmail") && trimmed ("editEmail").isEmpty())
        return Highlight ("labelEmail");
    if (! missing ("editEmail2") && (trimmed ("editEmail2").isEmpty() || trimmed ("editEmail2") != trimmed ("editEmail")))
        return Highlight ("labelEmail2");
    if (auto* box = FindToggle ("checkAcceptTerms"); box != nullptr && ! box->GetToggleState())
    {
        box->SetColour (kWarningColour);
        if (box->isShowing())
            box->grabKeyboardFocus();
        return;
    }
    // Has to be read before the switch, which deletes the editors. The name is kept as typed,
    // outer spaces included.
    m_account.userName = TextOf ("editUsername");
    SwitchTo (SHAREWELL_LAYOUT_SIGN_IN);
}

// Requests -----------------------------------------------------------------------------------

void SharewellLoginDlg::Post (const juce::String& path, const juce::String& body)
{
    // Without settings the origin is empty, and it goes through the same check as any other value.
    const auto origin = m_settings != nullptr ? m_settings->m_sharewellSigninOrigin : juce::String();
    // The password never goes to a plain http host (this machine aside) or through a redirect.
    if (! IsUsableSharewellOrigin (origin))
        return;
    HttpRequest request;
    // Slashes at the end of the origin are dropped before the path is appended.
    request.url = juce::URL (origin.trimCharactersAtEnd ("/") + path);
    request.method = "POST";
    request.timeoutMs = m_timeoutMs;
    request.maxBodyBytes = kSharewellMaxSearchBytes;
    request.maxRedirects = 0;
    request.headers.set ("Content-Type", "application/x-www-form-urlencoded");
    request.body = TextBody (body);
    // The callback captures nothing, so it does not depend on the dialog still being there when
    // the answer comes.
    m_requester.Post (std::move (request), [] (const HttpResponse& response) {
        // The answer is read and changes nothing: the dialog stays as it is.
        juce::var answer;
        juce::String text;
        // The tests run in this order and stop at the first failure: a 2xx status, valid UTF-8,
        // then valid JSON.
        if (response.status >= 200 && response.status < 300 && DecodeUtf8 (response.body, text).wasOk()
            && ParseUntrustedJson (text, answer))
        {
            [[maybe_unused]] const bool success = answer.getProperty ("success", false);
            [[maybe_unused]] const auto message = answer.getProperty ("message", {}).toString();
        }
    });
}

void SharewellLoginDlg::SignIn()
{
    // Only spaces at the end are cut: " ann " is sent as " ann". The sign-up checks trim both
    // ends.
    auto body = SharewellFormField ("username", TextOf ("editUsername").trimEnd()) + "&"
                + SharewellFormField ("password", TextOf ("editPassword").trimEnd());
    if (! m_import)
    {
        Post (kLoginPath, body + "&action=login");
        return;
    }
    // The search is posted right after the login, whatever the login's answer turns out to be.
    // This body has no action field, unlike the one above.
    Post (kLoginPath, body);
    Post (kSearchPath, SharewellFormField ("terms", {}) + "&" + SharewellFormField ("searchType", "preset"));
}

// Painting -----------------------------------------------------------------------------------

void SharewellLoginDlg::paint (juce::Graphics& g)
{
    // Each step covers part of the one before: the background, the dialog, then its header.
    g.fillAll (m_look.backgroundColour);
    g.setColour (m_look.dialogColour);
    g.fillRoundedRectangle (m_look.dialog.toFloat(), kCornerSize);
    g.setColour (m_look.headerColour);
    g.fillRoundedRectangle (m_look.header.toFloat(), kCornerSize);
    // Squares off the lower corners of the header, which the rounded fill in the same colour left
    // open, so that it meets the dialog body in a straight edge.
    g.fillRect (m_look.lowerHeader);
}
