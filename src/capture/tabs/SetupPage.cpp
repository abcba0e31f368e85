/*
 * Builds the setup page from a session: the constructor creates the widgets once, Refresh copies
 * session state into them, resized works out every rectangle, and paint draws headings, title row,
 * pack area and diagram from those rectangles. The session is the shared state. A toggle click
 * goes through OnToggleClick, which writes the session if canChange agrees and then calls Refresh,
 * so widgets end up showing the session and not the click. Buttons and links only forward to
 * callbacks. Code that changes the session elsewhere has to call Refresh, because paint reads the
 * session live while visibility, texts and layout date from the last Refresh.
 */
#include "capture/tabs/SetupPage.h"

#include "capture/engine/CaptureArt.h"
#include "capture/kit/CaptureTypes.h"
#include "capture/kit/KitDrawing.h"
#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "t3b/KitText.h"

#include <cmath>

namespace ncu
{
namespace
{
// Title width in pixels from which a loaded pack's title takes two lines. TitleRowHeight and
// PaintTitleRow both test it with >=, so the reserved row and the drawn text agree.
constexpr int kTitleWrapWidth = 405;

// Colours and paragraph spacing shared by the texts of the left card; only font size and line
// spacing differ between them.
FormattedText::STYLE CardStyle (float size, float spacing)
{
    FormattedText::STYLE style;
    style.fontSize = size;
    style.lineSpacing = spacing;
    style.textColour = juce::Colour (0xffa0a0a0);
    style.boldColour = juce::Colour (0xffe6e6e6);
    style.mutedColour = juce::Colour (0xff8a8a8a);
    style.paragraphGap = 4;
    style.indent = 18;
    return style;
}

// Callers subtract margins without checking the result, so negative sizes become 0 here: a right
// card 0 wide asks for a notes view of -34.
void Place (juce::Component& c, int x, int y, int w, int h)
{
    c.setBounds (x, y, juce::jmax (0, w), juce::jmax (0, h));
}

// The padlock of a started session's title row: a 14 x 10 body and a half-circle shackle.
void DrawPadlock (juce::Graphics& g, float x, float centreY)
{
    // The path is drawn in units 16 high and shrunk to two thirds, so the 14-unit body ends up
    // about 9.3 pixels wide.
    const float s = 2.0f / 3.0f;
    juce::Path lock;
    lock.addRoundedRectangle (0.0f, 6.0f, 14.0f, 10.0f, 2.0f);
    lock.startNewSubPath (3.0f, 6.0f);
    // Angles run clockwise from 12 o'clock, so this is the upper half circle from (3, 6) to (11,
    // 6). The sub-path started at (3, 6) keeps the arc from being joined to the body by a stray
    // line.
    lock.addCentredArc (7.0f, 6.0f, 4.0f, 4.0f, 0.0f, -juce::MathConstants<float>::halfPi,
                        juce::MathConstants<float>::halfPi);
    g.setColour (juce::Colour (0xff888888));
    // Subtracting 8 scaled units puts the middle of the 16-unit drawing on centreY. The transform
    // moves the path's points before stroking, so the line stays 1.8 thick.
    g.strokePath (lock, juce::PathStrokeType (1.8f),
                  juce::AffineTransform::scale (s).translated (x, centreY - 8.0f * s));
}
} // namespace

// The page keeps a reference to the session, which must outlive it. In the m_withCabTip text the
// literal is split before the "d" because d is a hex digit and would otherwise be read as part of
// the \x99 escape.
SetupPage::SetupPage (SESSION& session)
    : m_session (session),
      m_activityTip (ExpandPlaceholders ("Select an activity. Note this utility supports NAM A2 only. For IR Capture, "
                                         "quit this utility and open Tools > IR Capture.")),
      m_newPack ("New Tone Pack", ToggleControl::RADIO),
      m_existingPack ("Edit/Add To Existing Tone Pack", ToggleControl::RADIO),
      m_choosePack (juce::String (juce::CharPointer_UTF8 ("Choose Tone Pack\xe2\x80\xa6")), 1),
      m_removePack (juce::String (juce::CharPointer_UTF8 ("\xc3\x97")), 0),
      m_amp ("Amp", ToggleControl::RADIO),
      m_plusPedal ("+ Pedal", ToggleControl::CHECK),
      m_withCab ("With Cab", ToggleControl::CHECK),
      m_pedal ("Pedal", ToggleControl::RADIO),
      m_outboard ("Outboard", ToggleControl::RADIO),
      m_experimental ("Experimental", ToggleControl::RADIO),
      m_ampTip ("Choose this when capturing a head, combo, guitar preamp, or modeler."),
      m_plusPedalTip ("Check this when capturing a pedal into an amp. The pedal and amp are captured together as one."),
      m_withCabTip (ExpandPlaceholders ("Check this when capturing an amp through a mic\xe2\x80\x99" "d speaker cab. The "
                                        "amp, cab, mic and preamp are captured as one.")),
      m_pedalTip ("Choose this to capture a pedal on its own, such as an overdrive, distortion, or EQ."),
      m_outboardTip ("Choose this to capture studio gear such as a preamp, tape machine, EQ, compressor, etc."),
      m_experimentalTip ("Unconventional captures and creative experiments with audio gear and other sound sources."),
      m_connectText (CardStyle (14.0f, 1.35f)),
      m_lockedText (CardStyle (14.0f, 1.35f)),
      m_startNew (juce::String (juce::CharPointer_UTF8 ("Start New Capture Session\xe2\x80\xa6")), 0),
      m_signalText (CardStyle (14.0f, 1.35f)),
      m_settingsText (CardStyle (14.0f, 1.35f)),
      m_apply ("Apply Settings and Load Preset", 2),
      m_reset (CardStyle (12.0f, 1.2f)),
      m_next (ExpandPlaceholders ("Next: Capture \xe2\x80\xba"), 8)
{
    addAndMakeVisible (m_activityTip);
    for (auto* toggle : { &m_newPack, &m_existingPack })
    {
        // Group 1 holds the activity pair and group 2 the capture types, so choosing in one leaves
        // the other alone.
        toggle->setRadioGroupId (1);
        addAndMakeVisible (*toggle);
    }
    addAndMakeVisible (m_choosePack);
    m_removePack.fontSize = 18.0f;
    SetTip (m_removePack, "Remove this Tone Pack");
    addAndMakeVisible (m_removePack);
    // PaintPackArea asks for the photo at each paint, so a repaint is enough to show a changed
    // one.
    m_photos.onChange = [this] { repaint(); };
    CreateTypeControls();

    m_connectText.SetText ("Connect your rig as shown in the diagram.");
    addAndMakeVisible (m_connectText);
    addAndMakeVisible (m_lockedText);
    addAndMakeVisible (m_startNew);
    m_signalText.SetText (ExpandPlaceholders (
        "The {device} sends a test signal from Output 3 through your connected gear and records it at Input 2.\n\n"
        "{!IMPORTANT:} Turn the {unit} **OUT 3 Level** knob fully clockwise and do not lower it during the capture "
        "process.\n\nOutput 1 is muted during captures (Scene 1).\nIt is used when you play live gear through Scene 3 "
        "or audition captures. Always begin with the **OUT 1 Level** knob turned all the way down."));
    addAndMakeVisible (m_signalText);
    m_settingsText.SetText (ExpandPlaceholders (
        "The {unit} requires specific [System Settings](settings) during NAM capture. These are applied automatically "
        "by the button below.\n\nThe **NAM Capture preset** will be sent to the {device} edit buffer.\nIt will not be "
        "saved or overwrite any stored preset.\n\nYour current System Settings and edit buffer contents will be "
        "restored when you exit this utility."));
    addAndMakeVisible (m_settingsText);
    addAndMakeVisible (m_apply);
    m_reset.SetText ("[Reset](reset)");
    addAndMakeVisible (m_reset);

    // Vertical bar when needed, no horizontal one; the third flag keeps vertical scrolling
    // possible even without a visible bar.
    m_notesView.setScrollBarsShown (true, false, true, false);
    m_notesView.setScrollBarThickness (10);
    // The false leaves ownership with the page: m_notes is a member and must not be deleted by the
    // viewport.
    m_notesView.setViewedComponent (&m_notes, false);
    addAndMakeVisible (m_notesView);
    addAndMakeVisible (m_next);

    // The handlers look up the page's callbacks at click time, so the owner can set them after
    // construction. Each one is tested first because calling an empty std::function throws.
    m_choosePack.onClick = [this] { if (onChooseTonePack) onChooseTonePack(); };
    m_removePack.onClick = [this] { if (onRemoveTonePack) onRemoveTonePack(); };
    m_startNew.onClick = [this] { if (onStartNewSession) onStartNewSession(); };
    m_apply.onClick = [this] { if (onApply) onApply(); };
    m_next.onClick = [this] { if (onNext) onNext(); };
    // The target is ignored since this text holds a single link.
    m_reset.onLinkClicked = [this] (const juce::String&) { if (onReset) onReset(); };
    m_settingsText.onLinkClicked = [this] (const juce::String& target) {
        if (target == "settings" && onShowRequiredSettings)
            onShowRequiredSettings();
    };
    // The page has no size yet, so this first layout runs at 0 x 0 and relies on the clamps in
    // resized.
    Refresh();
}

SetupPage::~SetupPage()
{
    // m_notes is declared after m_notesView and is therefore destroyed first; detaching it here
    // means the viewport no longer refers to it by then.
    m_notesView.setViewedComponent (nullptr, false);
}

// Finishes the type toggles and gives all eight toggles the same click handler. Everything is made
// visible here; the Refresh at the end of the constructor then hides what does not apply.
void SetupPage::CreateTypeControls()
{
    m_amp.SetIcon ("gear-amp", juce::Colour (0xffc9893d));
    m_pedal.SetIcon ("gear-pedal", juce::Colour (0xff6fbf73));
    m_outboard.SetIcon ("gear-outboard", juce::Colour (0xff5d8fd0));
    m_experimental.SetIcon ("gear-experimental", juce::Colour (0xffa87fd8));
    for (auto* toggle : { &m_amp, &m_pedal, &m_outboard, &m_experimental })
        toggle->setRadioGroupId (2);
    for (auto* tip : { &m_ampTip, &m_plusPedalTip, &m_withCabTip, &m_pedalTip, &m_outboardTip, &m_experimentalTip })
        addAndMakeVisible (*tip);
    for (auto* toggle :
         { &m_newPack, &m_existingPack, &m_amp, &m_plusPedal, &m_withCab, &m_pedal, &m_outboard, &m_experimental })
    {
        addAndMakeVisible (*toggle);
        // The pointer is captured by value and points to a member, so it stays valid as long as
        // the page does. The activity pair is already a child; it is in this list for the handler.
        toggle->onClick = [this, toggle] { OnToggleClick (*toggle); };
    }
}

// Reads the new choice from the toggles, which have already switched when the click arrives, and
// stores it if allowed.
void SetupPage::OnToggleClick (ToggleControl& toggle)
{
    // Switching a radio on first switches its group's old one off, and the framework sends
    // that one's click first: acting on it too would ask canChange twice and put the old
    // radio back on mid-switch.
    if (toggle.kind == ToggleControl::RADIO && toggle.getRadioGroupId() != 0 && ! toggle.getToggleState())
        return;

    // All a click may change is the activity and the type; the rows are not copied.
    const int activityBefore = m_session.activity;
    const auto codeBefore = m_session.TypeCode();
    // Without a canChange callback every change is allowed. On a refusal the session keeps its old
    // values: after a refused click from Amp to Pedal, captureKind is still 0 and the Refresh
    // below turns Amp back on.
    if (! canChange || canChange())
    {
        m_session.activity = m_existingPack.getToggleState() ? 1 : 0;
        // The numbers must match the comparisons in Refresh: 0 amp, 1 pedal, 2 outboard, 3
        // experimental. Amp is also the fallback when none of the other three is on.
        m_session.captureKind = m_pedal.getToggleState()          ? 1
                                : m_outboard.getToggleState()     ? 2
                                : m_experimental.getToggleState() ? 3
                                                                  : 0;
        // Both checks are stored for the other kinds too, where they are merely disabled, so going
        // back to Amp brings the earlier choice back.
        m_session.withPedal = m_plusPedal.getToggleState();
        m_session.withCab = m_withCab.getToggleState();
        // Reported only when the activity or the type code really differs, and before Refresh, so
        // the widgets also pick up whatever the callback changes in the session.
        if ((m_session.activity != activityBefore || m_session.TypeCode() != codeBefore) && onChanged)
            onChanged();
    }
    Refresh();
}

// Copies in one direction, from session to widgets. Texts and visibility are set first because
// resized measures the texts and checks whether m_startNew shows.
void SetupPage::Refresh()
{
    const bool existing = m_session.activity == 1;
    const bool started = m_session.HasStarted();
    const bool chosen = m_session.existingToneId != 0;
    const bool training = m_session.trainingsStarted || m_session.uploaderBusy;

    // No notifications here or below: they would arrive as clicks in OnToggleClick, which itself
    // ends in Refresh.
    m_newPack.setToggleState (! existing, juce::dontSendNotification);
    m_existingPack.setToggleState (existing, juce::dontSendNotification);
    m_amp.setToggleState (m_session.captureKind == 0, juce::dontSendNotification);
    m_pedal.setToggleState (m_session.captureKind == 1, juce::dontSendNotification);
    m_outboard.setToggleState (m_session.captureKind == 2, juce::dontSendNotification);
    m_experimental.setToggleState (m_session.captureKind == 3, juce::dontSendNotification);
    m_plusPedal.setToggleState (m_session.withPedal, juce::dontSendNotification);
    m_withCab.setToggleState (m_session.withCab, juce::dontSendNotification);

    const bool amp = m_session.captureKind == 0;
    m_plusPedal.setEnabled (amp);
    m_withCab.setEnabled (amp);

    // The type can be chosen only for a new pack that has not started; an existing pack or a
    // started session hides all these toggles and their tips.
    const bool types = ! existing && ! started;
    // The element type is spelled out because the list mixes toggle and tip pointers, from which
    // no common type could be deduced.
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &m_amp, &m_plusPedal, &m_withCab, &m_pedal, &m_outboard, &m_experimental, &m_ampTip, &m_plusPedalTip,
             &m_withCabTip, &m_pedalTip, &m_outboardTip, &m_experimentalTip })
        c->setVisible (types);

    // A tone id of 0 means no pack is chosen. Choose and remove therefore never show together, and
    // starting the session hides both.
    m_choosePack.setVisible (existing && ! chosen && ! started);
    m_removePack.setVisible (existing && chosen && ! started);
    m_newPack.setVisible (! started);
    m_existingPack.setVisible (! started);

    m_lockedText.SetText (training ? ExpandPlaceholders ("This Tone Pack is training on TONE3000. A new capture session "
                                                         "can start when training finishes.")
                                   : ExpandPlaceholders ("Capture type can\xe2\x80\x99t be changed once recording has "
                                                         "started. To capture a different type, start a new capture "
                                                         "session."));
    m_lockedText.setVisible (started);
    // While training, the button disappears and resized gives its space to the locked text.
    m_startNew.setVisible (started && ! training);

    // Apply and Reset share one row, so exactly one of them is visible at a time.
    m_apply.setVisible (! m_session.settingsApplied);
    m_reset.setVisible (m_session.settingsApplied);
    m_next.SetUnlocked (m_session.settingsApplied);

    // The notes must be rebuilt before resized, which lays them out. It is called directly because
    // the page's size has not changed, yet the rows have.
    m_notes.SetType (m_session.TypeCode());
    resized();
    repaint();
}

// Refresh alters only the button's visibility, so the enabled state set here lasts until the next
// call.
void SetupPage::SetApplyEnabled (bool enabled)
{
    m_apply.setEnabled (enabled);
}

void SetupPage::FlashNeeded()
{
    if (! m_session.settingsApplied && m_apply.isVisible())
        Flash (m_apply);
}

// Draws the words over the diagram. Label boxes are given in the drawing's 586 x 280 units, so
// `placed` has to be the rectangle the drawing itself was given.
void SetupPage::PaintDiagramLabels (juce::Graphics& g, const juce::String& name, juce::Rectangle<float> placed) const
{
    // The same placement as the drawing's (centred, its proportions kept).
    const juce::Rectangle<float> drawing (0.0f, 0.0f, 586.0f, 280.0f);
    const auto toPlaced = juce::RectanglePlacement (juce::RectanglePlacement::centred).getTransformToFit (drawing, placed);
    // The transform moves only the boxes, so fonts need the factor separately. The smaller ratio
    // is the one a centred fit uses: 293 x 140 gives 0.5, and a 17 point label is drawn at 8.5.
    const float scale = juce::jmin (placed.getWidth() / drawing.getWidth(), placed.getHeight() / drawing.getHeight());
    if (scale <= 0.0f)
        return;
    for (const auto& label : FindCaptureDiagramLabels (name))
    {
        g.setFont (MakeFont (label.onLine ? 0 : 1, (label.onLine ? 14.0f : 17.0f) * scale));
        g.setColour (juce::Colour (label.onLine ? 0xfff5a623 : 0xffffffff));
        // Long words may wrap to two lines and be squeezed to 70 percent of their width.
        g.drawFittedText (ExpandPlaceholders (label.text), label.box.transformedBy (toPlaced).toNearestInt(),
                          juce::Justification::centred, 2, 0.7f);
    }
}

// Paint uses this one name for both the drawing and its labels, which keeps the two matched.
juce::String SetupPage::DiagramName() const
{
    return UnitAssetName ("diagram-" + m_session.TypeCode());
}

int SetupPage::TitleRowHeight() const
{
    if (m_session.activity != 1)
        return 32;
    // An existing pack shows its title above a 17 pixel gear line. One title line needs 21 + 17 =
    // 38 and gets 40, two need 42 + 17 = 59 and get 61. A width of 404 gives 40, 405 gives 61.
    return t3b::TextWidth (MakeFont (1, 17.0f), m_session.loadedTitle) >= kTitleWrapWidth ? 61 : 40;
}

void SetupPage::mouseDown (const juce::MouseEvent& e)
{
    // Ctrl+Shift with any mouse button, and only on the page's own surface, not on a child widget.
    if (e.eventComponent == this && e.mods.isShiftDown() && e.mods.isCtrlDown() && onAudioSettings)
        onAudioSettings (e);
}

// Sets the children's bounds and the rectangles paint uses. It runs on a size change and from each
// Refresh, so it must give the same result when repeated.
void SetupPage::resized()
{
    const int W = getWidth(), H = getHeight();
    const int M = juce::jmax (0, W - 44);
    // The list is refilled below; without clearing, each layout would add its lines to the old
    // ones.
    m_dividers.clearQuick();

    const int nextH = juce::jmax (0, juce::jmin (H - 40, 36));
    const int nextW = juce::jmin (M, 180);
    Place (m_next, W - 22 - nextW, H - 20 - nextH, nextW, nextH);

    // Takes off the 20 pixel margins, the button row and a 12 pixel gap. At a height of 800 the
    // cards end at 732 and the Next button starts at 744.
    const int cardH = juce::jmax (0, H - 40 - 36 - 12);
    m_leftCard = { 22, 20, juce::jmin (M, 500), cardH };
    // The left card stops growing at 500 and the right one gets the rest. At a width of 1200 the
    // left spans 22 to 522 and the right starts at 542, 636 wide; at 500 nothing is left and the
    // width is 0.
    m_rightCard = { m_leftCard.getRight() + 20, 20, juce::jmax (0, W - 22 - (m_leftCard.getRight() + 20)), cardH };

    // Left card, top to bottom; every row shrinks to what is left of the card.
    const int ix = m_leftCard.getX() + 16, iw = juce::jmax (0, m_leftCard.getWidth() - 32);
    const int bottom = m_leftCard.getBottom();
    int y = m_leftCard.getY() + 12;
    // Cuts the next row off the card and moves y below it. With 12 pixels left, a request for 40
    // returns 12 and later ones return empty rows, which the paint methods treat as nothing to
    // draw.
    auto take = [&] (int h) {
        const int got = juce::jlimit (0, juce::jmax (0, bottom - y), h);
        const int top = y;
        y += got;
        return juce::Rectangle<int> (ix, top, iw, got);
    };
    auto gap = [&] (int h) { y = juce::jmin (bottom, y + h); };
    auto divider = [&] {
        m_dividers.add ({ m_leftCard.getX(), y, m_leftCard.getWidth(), 1 });
        gap (1);
    };

    m_typeHeading = take (20);
    // Text and size must equal those paint uses for this heading, or the tip no longer sits right
    // after it.
    const int headingW = (int) HeadingWidth ("CHOOSE A CAPTURE TYPE", 16.0f);
    Place (m_activityTip, ix + headingW + 4, m_typeHeading.getCentreY() - 8, 16, 16);
    gap (12);

    const bool started = m_session.HasStarted();
    const bool existing = m_session.activity == 1;
    // Empty means "not shown" to PaintTitleRow and PaintPackArea, so rectangles from an earlier
    // state must not survive.
    m_titleRect = {};
    m_packRect = {};
    if (started)
    {
        m_titleRect = take (TitleRowHeight());
        gap (8);
        const int buttonW = m_startNew.GetIdealWidth() + 24;
        // The button is its ideal width plus 24, and 14 more stay free between it and the text.
        // With 468 available and an ideal width of 200, the text gets 230 and the button 224.
        const int textW = m_startNew.isVisible() ? juce::jmax (0, iw - (m_startNew.GetIdealWidth() + 38)) : iw;
        const auto row = take (juce::jmax (32, m_lockedText.HeightForWidth (textW)));
        Place (m_lockedText, row.getX(), row.getY(), textW, row.getHeight());
        Place (m_startNew, row.getRight() - buttonW, row.getCentreY() - 16, buttonW, 32);
    }
    else
    {
        const auto row = take (32);
        const int newW = m_newPack.GetIdealWidth();
        Place (m_newPack, row.getX(), row.getY(), newW, row.getHeight());
        Place (m_existingPack, row.getX() + newW + 14, row.getY(), m_existingPack.GetIdealWidth(), row.getHeight());
        gap (6);
        divider();
        gap (7);
        if (existing)
        {
            gap (4);
            if (m_session.existingToneId != 0)
            {
                m_packRect = take (62);
                Place (m_removePack, m_packRect.getRight() - 32, m_packRect.getCentreY() - 16, 32, 32);
            }
            else
            {
                const auto r = take (40);
                Place (m_choosePack, r.getX(), r.getY(), r.getWidth(), r.getHeight());
            }
            gap (2);
        }
        else
        {
            // Returns the x just past the tip, from which the next toggle in the row is placed.
            auto placeWithTip = [] (ToggleControl& toggle, HelpTip& tip, int x, juce::Rectangle<int> r) {
                const int w = toggle.GetIdealWidth();
                Place (toggle, x, r.getY(), w, r.getHeight());
                Place (tip, x + w + 4, r.getCentreY() - 8, 16, 16);
                return x + w + 4 + 16;
            };
            auto r = take (32);
            int x = placeWithTip (m_amp, m_ampTip, r.getX(), r);
            x = placeWithTip (m_plusPedal, m_plusPedalTip, x + 10, r);
            placeWithTip (m_withCab, m_withCabTip, x + 10, r);
            r = take (32);
            placeWithTip (m_pedal, m_pedalTip, r.getX(), r);
            r = take (32);
            x = placeWithTip (m_outboard, m_outboardTip, r.getX(), r);
            placeWithTip (m_experimental, m_experimentalTip, x + 14, r);
        }
    }

    auto text = [&] (FormattedText& t) {
        const auto r = take (t.HeightForWidth (iw));
        Place (t, r.getX(), r.getY(), r.getWidth(), r.getHeight());
    };
    // A divider, a heading and its text.
    auto section = [&] (juce::Rectangle<int>& heading, FormattedText& t) {
        gap (12);
        divider();
        gap (13);
        heading = take (20);
        gap (12);
        text (t);
    };
    gap (10);
    text (m_connectText);
    section (m_unitHeading, m_signalText);
    section (m_settingsHeading, m_settingsText);
    gap (14);
    // Shared by two states: the Apply button fills it, and once settings are applied paint writes
    // the confirmation there with Reset at its right end.
    m_appliedRow = take (40);
    Place (m_apply, m_appliedRow.getX(), m_appliedRow.getY(), m_appliedRow.getWidth(), m_appliedRow.getHeight());
    Place (m_reset, m_appliedRow.getRight() - 40, m_appliedRow.getCentreY() - 8, 40, 16);

    // Right card: diagram title, the diagram at the drawings' 586 x 280, the notes below.
    const auto& rc = m_rightCard;
    m_diagramTitle = { rc.getX() + 16, rc.getY() + 16, juce::jmax (0, rc.getWidth() - 32), 20 };
    const int dw = juce::jmax (0, (int) std::lround (0.92 * (rc.getWidth() - 32)));
    // The factor is 280 / 586, the drawing's proportions. A card 636 wide gives a diagram of 556 x
    // 266.
    const int dh = (int) std::lround (0.4778157 * dw);
    m_diagram = { rc.getX() + (rc.getWidth() - dw) / 2, m_diagramTitle.getBottom() + 6, dw, dh };
    const int dividerY = juce::jmin (rc.getBottom(), m_diagram.getBottom() + 10);
    m_dividers.add ({ rc.getX(), dividerY, rc.getWidth(), 1 });
    const int notesTop = dividerY + 1 + 11;
    Place (m_notesView, rc.getX() + 18, notesTop, rc.getWidth() - 34, rc.getBottom() - 20 - notesTop);
    // Room for the scroll bar is set aside whether or not it shows, so the notes do not wrap
    // differently when it appears.
    m_notes.Layout (m_notesView.getWidth() - m_notesView.getScrollBarThickness() - 6);
}

void SetupPage::paint (juce::Graphics& g)
{
    DrawPanel (g, m_leftCard.getX(), m_leftCard.getY(), m_leftCard.getWidth(), m_leftCard.getHeight(),
               juce::Colour (0xff1f1f1f), juce::Colour (0xff000000));
    DrawPanel (g, m_rightCard.getX(), m_rightCard.getY(), m_rightCard.getWidth(), m_rightCard.getHeight(),
               juce::Colour (0xfff2f2f2), juce::Colour (0xffbbbbbb));

    const juce::Colour heading (0xffcccccc);
    DrawHeading (g, "CHOOSE A CAPTURE TYPE", m_typeHeading.getX(), m_typeHeading.getY(), m_typeHeading.getWidth(),
                 m_typeHeading.getHeight(), heading, 16.0f);
    DrawHeading (g, ExpandPlaceholders ("SET UP THE {UNIT}"), m_unitHeading.getX(), m_unitHeading.getY(),
                 m_unitHeading.getWidth(), m_unitHeading.getHeight(), heading, 16.0f);
    DrawHeading (g, "SYSTEM SETTINGS & NAM CAPTURE PRESET", m_settingsHeading.getX(), m_settingsHeading.getY(),
                 m_settingsHeading.getWidth(), m_settingsHeading.getHeight(), heading, 16.0f);

    PaintTitleRow (g);
    PaintPackArea (g);

    for (const auto& d : m_dividers)
    {
        // One list serves both cards, so the divider's position decides between the light card's
        // grey and the dark card's.
        g.setColour (juce::Colour (m_rightCard.contains (d.getPosition()) ? 0xffcccccc : 0xff2a2a2a));
        g.fillRect (d);
    }

    t3b::DrawText (g, m_session.TypeTitle() + juce::String (juce::CharPointer_UTF8 (" \xe2\x80\x93 Setup Diagram")),
                   MakeFont (1, 16.0f), juce::Colour (0xff222222), m_diagramTitle, juce::Justification::centredLeft);
    const auto name = DiagramName();
    // Leaves a 2 percent margin on each side. The drawing and the labels both get this rectangle
    // and would drift apart otherwise.
    const juce::Rectangle<float> placed ((float) m_diagram.getX() + 0.02f * (float) m_diagram.getWidth(),
                                         (float) m_diagram.getY() + 0.02f * (float) m_diagram.getHeight(),
                                         0.96f * (float) m_diagram.getWidth(), 0.96f * (float) m_diagram.getHeight());
    DrawSvg (g, name.toRawUTF8(), placed.getX(), placed.getY(), placed.getWidth(), placed.getHeight(), 1.0f);
    PaintDiagramLabels (g, name, placed);

    if (m_session.settingsApplied && ! m_appliedRow.isEmpty())
    {
        // Centres the 12 pixel check in a 14 pixel slot, one pixel in from the row's left edge.
        const float checkX = (float) m_appliedRow.getX() + (juce::jmin (14, m_appliedRow.getWidth()) - 12) / 2.0f;
        DrawCheck (g, juce::Colour (0xff7fd07f), checkX, (float) m_appliedRow.getCentreY() - 5.0f, 12.0f, 10.0f, 2.2f);
        t3b::DrawText (g, "Settings applied and preset loaded", MakeFont (1, 15.0f), juce::Colours::white,
                       m_appliedRow.withTrimmedLeft (20), juce::Justification::centredLeft);
    }
}

// Draws the locked title of a started session: gear icon, title and padlock, plus a gear line for
// an existing pack. resized leaves the rectangle empty until the session has started.
void SetupPage::PaintTitleRow (juce::Graphics& g)
{
    if (m_titleRect.isEmpty())
        return;
    const bool existing = m_session.activity == 1;
    const auto& r = m_titleRect;
    DrawGearIcon (g, existing ? m_session.loadedGear : m_session.PackGear(), (float) r.getX(),
                  (float) r.getCentreY() - 13.0f, 26.0f, 26.0f);
    const auto titleFont = MakeFont (1, 17.0f);
    const auto title = existing ? m_session.loadedTitle : m_session.TypeLabel();
    const int textX = r.getX() + 36;
    const int room = juce::jmax (0, r.getRight() - textX);
    // Tracks how far the text reaches, limited to the available room, so that the padlock can
    // follow it.
    int widest = juce::jmin (room, t3b::TextWidth (titleFont, title));
    g.setColour (juce::Colours::white);
    g.setFont (titleFont);
    if (existing)
    {
        const auto gear = GearLabel (m_session.loadedGear);
        const bool twoLines = t3b::TextWidth (titleFont, title) >= kTitleWrapWidth;
        const int titleH = twoLines ? 42 : 21;
        const int top = r.getCentreY() - (titleH + 17) / 2;
        g.drawFittedText (title, textX, top, room, titleH, juce::Justification::centredLeft, twoLines ? 2 : 1, 1.0f);
        t3b::DrawText (g, gear, MakeFont (0, 14.0f), juce::Colour (0xffcccccc), { textX, top + titleH, room, 17 },
                       juce::Justification::centredLeft);
        // The padlock goes after the wider of the two lines, with a wrapped title counted as at
        // most 405. For a title of 600, room for 432 and a gear label of 80, this gives 405.
        widest = juce::jmin (room, juce::jmax (juce::jmin (widest, kTitleWrapWidth),
                                               t3b::TextWidth (MakeFont (0, 14.0f), gear)));
    }
    else
    {
        t3b::DrawText (g, title, titleFont, juce::Colours::white, { textX, r.getY(), room, r.getHeight() },
                       juce::Justification::centredLeft);
    }
    DrawPadlock (g, (float) (textX + widest + 12), (float) r.getCentreY());
}

// Draws the chosen pack's photo, title and gear badge; the rectangle is set only for an existing
// pack chosen before the session starts.
void SetupPage::PaintPackArea (juce::Graphics& g)
{
    if (m_packRect.isEmpty())
        return;
    const auto& r = m_packRect;
    const juce::Rectangle<int> photo (r.getX(), r.getCentreY() - 25, 56, 50);
    const auto image = m_photos.Get (m_session.remotePhotoUrl);
    // With no valid image, a grey box of the same size stands in, so the title beside it does not
    // move.
    if (image.isValid())
    {
        DrawRoundedImage (g, image, photo, 6.0f);
    }
    else
    {
        g.setColour (juce::Colour (0xff3a3a3e));
        g.fillRoundedRectangle (photo.toFloat(), 6.0f);
        t3b::DrawText (g, "Photo", MakeFont (0, 11.0f), juce::Colour (0xff777777), photo, juce::Justification::centred);
    }
    const int textX = photo.getRight() + 12;
    // The 44 pixels keep the title clear of the 32 pixel remove button, with a gap of 12.
    const int textW = juce::jmax (0, r.getRight() - 44 - textX);
    g.setColour (juce::Colours::white);
    g.setFont (MakeFont (1, 15.0f));
    // Leaves 26 pixels below for the 22 pixel badge and a gap of 4; in a full 62 pixel row the
    // title gets 36.
    g.drawFittedText (m_session.loadedTitle, textX, r.getY(), textW, juce::jmax (0, r.getHeight() - 26),
                      juce::Justification::centredLeft, 2, 1.0f);
    DrawGearBadge (g, m_session.loadedGear, textX, r.getBottom() - 22, textW, 22, 12.0f);
}
} // namespace ncu
