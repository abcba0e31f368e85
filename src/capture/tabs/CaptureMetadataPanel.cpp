/*
 * Edits the make, model and name prefix in m_session and suggests values for the first two. Each
 * edit is stored at once and reported through onChanged, and the prefix follows Make and Model
 * until the user edits it. Typing also leads through StartSuggest, a delay, Suggest and
 * ShowSuggestions to the popup, and a pick comes back through ApplySuggestion. Text set by code
 * uses dontSendNotification, so it doesn't set off the handlers meant for typing.
 */
#include "capture/tabs/CaptureMetadataPanel.h"

#include "capture/engine/CaptureNames.h"
#include "capture/kit/KitDrawing.h"
#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "capture/tabs/CaptureFiles.h"
#include "t3b/KitText.h"

#include <cmath>

namespace ncu
{
namespace
{
constexpr int kSuggestDelayMs = 250;
constexpr int kMaxSuggestions = 8;

void Focus (juce::Component& c)
{
    // JUCE expects a component to be on screen before it grabs the focus.
    if (c.isShowing())
        c.grabKeyboardFocus();
}

FormattedText::STYLE LinkStyle()
{
    FormattedText::STYLE s;
    s.fontSize = 13.0f;
    s.lineSpacing = 1.2f;
    s.paragraphGap = 4;
    s.justification = juce::Justification::topLeft;
    return s;
}
} // namespace

CaptureMetadataPanel::CaptureMetadataPanel (SESSION& session)
    : m_session (session),
      m_metadataTip ("Make and Model are written into each .nam file and also added to the Makes/Models area of the "
                     "created Tone Pack on TONE3000."),
      m_autofillTip (ExpandPlaceholders (
          "This text, based on Make and Model, is added to the beginning of each new capture name. You can edit or "
          "shorten it as desired.\n\nThe {device} displays only the first 31 characters of the name. Additional "
          "characters are allowed but appear in gray throughout this utility.")),
      m_resetLink (LinkStyle())
{
    addAndMakeVisible (m_metadataTip);
    for (auto* editor : { &m_make, &m_model })
    {
        StyleEditor (*editor, false, {}, 16.0f);
        // While the popup is open with a row highlighted, it takes Return first and this doesn't
        // run.
        editor->onReturnKey = [this] {
            if (onReturn)
                onReturn();
        };
        addAndMakeVisible (*editor);
    }
    m_make.onTextChange = [this] {
        OnMakeModelChanged();
        StartSuggest (false);
    };
    m_model.onTextChange = [this] {
        OnMakeModelChanged();
        StartSuggest (true);
    };
    m_suggestList.onPick = [this] (int index) {
        // The index refers to m_suggestions, the same list that was handed to the popup.
        if (index >= 0 && index < m_suggestions.size())
            ApplySuggestion (m_suggestForModel, m_suggestions[index]);
    };
    addAndMakeVisible (m_autofillTip);
    m_prefix.SetFontSize (16.0f);
    m_prefix.onTextChange = [this] { OnPrefixEdited(); };
    m_prefix.onReturnKey = [this] {
        if (onReturn)
            onReturn();
    };
    addAndMakeVisible (m_prefix);
    m_resetLink.SetText ("[Reset](reset)");
    SetTip (m_resetLink, "Go back to Make and Model");
    m_resetLink.onLinkClicked = [this] (const juce::String&) { OnResetLink(); };
    // Added hidden: there is nothing to reset until the prefix has been edited.
    addChildComponent (m_resetLink);
}

CaptureMetadataPanel::~CaptureMetadataPanel()
{
    // Takes the popup off the field's key listeners while the fields still exist.
    m_suggestList.Dismiss();
}

// Copies the session into the fields without notifying. A field with the focus is skipped, so the
// text and caret of someone typing aren't disturbed.
void CaptureMetadataPanel::Refresh()
{
    if (! m_make.hasKeyboardFocus (true))
        m_make.setText (m_session.make, juce::dontSendNotification);
    if (! m_model.hasKeyboardFocus (true))
        m_model.setText (m_session.model, juce::dontSendNotification);
    if (! m_prefix.hasKeyboardFocus (true))
        m_prefix.setText (m_session.namePrefix, juce::dontSendNotification);
    m_resetLink.setVisible (m_session.namePrefixEdited);
}

void CaptureMetadataPanel::SetEditable (bool editable)
{
    // An open popup could otherwise still change a field that is now disabled.
    if (! editable)
        m_suggestList.Dismiss();
    SetEditorEnabled (m_make, editable);
    SetEditorEnabled (m_model, editable);
    m_prefix.setEnabled (editable);
    m_resetLink.setEnabled (editable);
    m_resetLink.setAlpha (editable ? 1.0f : 0.4f);
}

// Only sets marks, on fields that are blank after trimming; ClearFilledMarks only removes them. A
// field filled after this keeps its mark until that is called.
void CaptureMetadataPanel::MarkMissing (bool flash)
{
    for (auto* editor : { &m_make, &m_model })
    {
        if (editor->getText().trim().isNotEmpty())
            continue;
        SetNeeded (*editor, true);
        if (flash)
            Flash (*editor);
    }
}

void CaptureMetadataPanel::ClearFilledMarks()
{
    for (auto* editor : { &m_make, &m_model })
        if (editor->getText().trim().isNotEmpty())
            SetNeeded (*editor, false);
}

bool CaptureMetadataPanel::IsMakeNeeded() const { return IsNeeded (m_make); }

bool CaptureMetadataPanel::IsModelNeeded() const { return IsNeeded (m_model); }

void CaptureMetadataPanel::FocusMissing()
{
    // Make comes first when both are blank. With Make filled, Model gets the focus whether or not
    // it is blank.
    Focus (m_make.getText().trim().isNotEmpty() ? m_model : m_make);
}

void CaptureMetadataPanel::Changed()
{
    if (onChanged)
        onChanged();
}

// Stores both fields as typed, untrimmed, and rebuilds the prefix unless the user has taken it
// over.
void CaptureMetadataPanel::OnMakeModelChanged()
{
    m_session.make = m_make.getText();
    m_session.model = m_model.getText();
    if (! m_session.namePrefixEdited)
    {
        m_session.namePrefix = m_session.MakeModel();
        m_prefix.setText (m_session.namePrefix, juce::dontSendNotification);
    }
    Changed();
}

void CaptureMetadataPanel::OnPrefixEdited()
{
    // Any edit counts, even clearing the field: from here on Make and Model leave the prefix alone
    // until the reset link is clicked.
    m_session.namePrefixEdited = true;
    m_session.namePrefix = m_prefix.getText();
    m_resetLink.setVisible (true);
    Changed();
}

void CaptureMetadataPanel::OnResetLink()
{
    // Clearing the flag makes the prefix follow Make and Model again, starting with their present
    // text.
    m_session.namePrefixEdited = false;
    m_session.namePrefix = m_session.MakeModel();
    m_prefix.setText (m_session.namePrefix, juce::dontSendNotification);
    m_resetLink.setVisible (false);
    Changed();
}

// Waits for a pause in typing. Each call raises the generation, and a timer that finds a newer one
// does nothing: keys at 0, 100 and 200 ms lead to one Suggest, at about 450 ms. Both fields share
// the counter, so typing in one cancels a wait for the other.
void CaptureMetadataPanel::StartSuggest (bool forModel)
{
    const int generation = ++m_suggestGeneration;
    // A blank field closes the popup at once instead of after the delay.
    if ((forModel ? m_model : m_make).getText().trim().isEmpty())
        m_suggestList.Dismiss();
    // The panel may be gone when the timer fires; the weak reference is then null.
    juce::WeakReference<CaptureMetadataPanel> weak (this);
    juce::Timer::callAfterDelay (kSuggestDelayMs, [weak, generation, forModel] {
        if (auto* panel = weak.get(); panel != nullptr && panel->m_suggestGeneration == generation)
            panel->Suggest (forModel);
    });
}

void CaptureMetadataPanel::Suggest (bool forModel)
{
    // Applies to both fields, even though makes are matched without calling onSuggest.
    if (! m_signedIn)
        return;
    const auto make = m_make.getText().trim(), model = m_model.getText().trim();
    if (! forModel)
    {
        // The focus is checked again because the user may have moved on during the delay.
        if (make.isNotEmpty() && m_make.hasKeyboardFocus (false))
            ShowSuggestions (false, make, MatchMakes (GetGearMakes(), make));
        return;
    }
    if (model.isEmpty() || ! m_model.hasKeyboardFocus (false) || ! onSuggest)
        return;
    juce::WeakReference<CaptureMetadataPanel> weak (this);
    // The query joins both fields, so a blank Make searches by the model alone. The typed texts
    // are captured to compare with the fields when the answer comes.
    onSuggest ((make + " " + model).trim(), [weak, make, model] (const juce::StringArray& names) {
        auto* panel = weak.get();
        // Overtaken: the fields changed or the user left Model meanwhile.
        if (panel == nullptr || panel->m_make.getText().trim() != make || panel->m_model.getText().trim() != model
            || ! panel->m_model.hasKeyboardFocus (false))
            return;
        panel->ShowSuggestions (true, model, MatchModels (names, make, model));
    });
}

void CaptureMetadataPanel::ShowSuggestions (bool forModel, const juce::String& query, const juce::StringArray& list)
{
    // Keeps the capped list and its field for the pick that may follow. An empty list makes Show
    // dismiss the popup.
    m_suggestions.clearQuick();
    for (int i = 0; i < juce::jmin (kMaxSuggestions, list.size()); ++i)
        m_suggestions.add (list[i]);
    m_suggestForModel = forModel;
    // A child is clipped to its parent, so the popup goes into the panel's parent, where it can
    // reach past the panel's edge.
    auto* parent = getParentComponent() != nullptr ? getParentComponent() : this;
    m_suggestList.Show (forModel ? m_model : m_make, *parent, query, m_suggestions, {});
}

void CaptureMetadataPanel::ApplySuggestion (bool forModel, const juce::String& text)
{
    (forModel ? m_model : m_make).setText (text, juce::dontSendNotification);
    // The text was set silently, so the session is updated by hand. StartSuggest isn't called,
    // which keeps the popup from reopening on the text just picked.
    OnMakeModelChanged();
    // After a make, the model is what comes next; after a model, the focus simply stays there.
    Focus (m_model);
    m_model.moveCaretToEnd();
}

void CaptureMetadataPanel::resized()
{
    auto top = getLocalBounds();
    const int w = top.getWidth();
    // Splits the width 3 to 2 around a 12 pixel gap: w = 612 gives 360 and 240.
    m_metadataPanel = top.removeFromLeft (juce::jlimit (0, w, (3 * w - 36) / 5));
    top.removeFromLeft (juce::jmin (12, top.getWidth()));
    m_autofillPanel = top;

    const auto headingWidth = [] (const char* text) { return (int) std::ceil (HeadingWidth (text, 16.0f)); };
    auto inner = m_metadataPanel.reduced (16, 10);
    m_metadataHeading = inner.removeFromTop (20);
    // The tip follows the heading's measured text, so the text and size here must match those
    // paint draws.
    m_metadataTip.setBounds (m_metadataHeading.getX() + headingWidth ("METADATA") + 6, m_metadataHeading.getY() + 2, 16, 16);
    inner.removeFromTop (8);
    auto fields = inner.removeFromTop (36);
    // Two equal halves with 24 between them: 328 gives 152 each. The clamps here keep widths from
    // going negative in a narrow panel.
    auto left = fields.removeFromLeft (juce::jmax (0, (fields.getWidth() - 24) / 2));
    fields.removeFromLeft (juce::jmin (24, fields.getWidth()));
    auto place = [] (juce::Rectangle<int> r, const char* label, juce::Rectangle<int>& labelBox, juce::Component& editor) {
        // Measured with the star that paint adds after the label, in the same font, plus 2 to
        // spare.
        const int lw = juce::jmin (r.getWidth(), t3b::TextWidth (MakeFont (0, 14.0f), juce::String (label) + "*") + 2);
        labelBox = r.removeFromLeft (lw);
        r.removeFromLeft (juce::jmin (12, r.getWidth()));
        editor.setBounds (r.withHeight (36));
    };
    place (left, "Make", m_makeLabel, m_make);
    place (fields, "Model", m_modelLabel, m_model);

    auto autofill = m_autofillPanel.withTrimmedLeft (16).withTrimmedRight (16).withTrimmedTop (10);
    m_autofillHeading = autofill.removeFromTop (20);
    m_autofillTip.setBounds (m_autofillHeading.getX() + headingWidth ("NAME AUTOFILL") + 6, m_autofillHeading.getY() + 2,
                             16, 16);
    m_resetLink.setBounds (m_autofillHeading.getRight() - 36, m_autofillHeading.getY() + 2, 36, 16);
    autofill.removeFromTop (8);
    m_prefix.setBounds (autofill.removeFromTop (36));
}

void CaptureMetadataPanel::paint (juce::Graphics& g)
{
    // Uses the rectangles stored by resized, so the layout is worked out in one place.
    for (const auto& panel : { m_metadataPanel, m_autofillPanel })
        DrawPanel (g, panel.getX(), panel.getY(), panel.getWidth(), panel.getHeight(), juce::Colour (0xff1f1f1f),
                   juce::Colour (0xff000000));
    const juce::Colour heading (0xffcccccc);
    DrawHeading (g, "METADATA", m_metadataHeading.getX(), m_metadataHeading.getY(), m_metadataHeading.getWidth(),
                 m_metadataHeading.getHeight(), heading, 16.0f);
    DrawHeading (g, "NAME AUTOFILL", m_autofillHeading.getX(), m_autofillHeading.getY(), m_autofillHeading.getWidth(),
                 m_autofillHeading.getHeight(), heading, 16.0f);
    const auto font = MakeFont (0, 14.0f);
    for (const auto& [box, text] : { std::pair { m_makeLabel, "Make" }, std::pair { m_modelLabel, "Model" } })
    {
        t3b::DrawText (g, text, font, juce::Colour (0xffb4b4b4), box, juce::Justification::centredLeft);
        // The star is drawn separately to have its own colour, starting where the label's text
        // ends.
        t3b::DrawText (g, "*", font, juce::Colour (0xff8a8a8a), box.withTrimmedLeft (t3b::TextWidth (font, text)),
                       juce::Justification::centredLeft);
    }
}
} // namespace ncu
