/*
 * Shows the setup advice for one capture type: a list of notes, a fixed text about connecting a
 * guitar, and a tip with an icon. SetType picks the notes from a table by the type's code and
 * builds a text component for each, then sets the tip. Layout stacks everything for a given width
 * and must run after SetType, because new notes have no bounds until then. The headings and the
 * icon are painted straight from the rectangles Layout stored.
 */
#include "capture/tabs/SetupNotesContent.h"

#include "capture/kit/KitDrawing.h"
#include "capture/kit/Placeholders.h"
#include "t3b/KitText.h"

namespace ncu
{
namespace
{
// A note beginning with "!" is a warning.
const char* const kCombo = "Although the diagram shows an amp head, you can also capture a combo by disconnecting its "
                           "internal speaker and connecting the amp\xe2\x80\x99s speaker output to the load box input.";
const char* const kNeverPowerOn = "!Never power on a tube amp without a speaker or load box connected to its output.";
const char* const kCapturesWell = "Distortion, boost, and EQ capture well. Fuzz also captures well, but guitar-volume "
                                  "cleanup is less accurate. Compression is approximate; time-based and modulation "
                                  "effects can\xe2\x80\x99t be captured.";
const char* const kQuietSpace = "Capture in a quiet space with good acoustics. Set up the cab, mic(s), preamp, etc. as "
                                "you would for a finished recording. The entire recording chain shapes the captured tone.";
const char* const kLoud = "!The capture signal plays through the speaker at full amp volume and is loud and harsh.";

struct NOTES
{
    // Compared as a whole with the code given to SetType, so "amp" doesn't match "amp+cab".
    const char* code;
    // Up to five notes; the entries a row leaves out are null, and the first of these ends the
    // list.
    const char* notes[5];
};

// TipFor tests the same codes in its own chain, so a new type needs an entry in both places. A
// code missing here shows no notes, and one missing there gets the general tip.
const NOTES kNotes[] = {
    { "amp", { kCombo, kNeverPowerOn, "Be sure to follow any instructions from the load box manufacturer." } },
    { "amp+pedal", { kCombo, kNeverPowerOn, "The pedal and amp are captured as one tone. Distortion, boost, and EQ "
                                            "capture well. Fuzz also captures well, but guitar-volume cleanup is less "
                                            "accurate. Compression is approximate; time-based and modulation effects "
                                            "can\xe2\x80\x99t be captured." } },
    { "pedal", { "The pedal is captured on its own, with no amp.", kCapturesWell } },
    { "experimental",
      { "Use this setup for any unconventional captures or creative experiments.",
        "Connect using line-level inputs and outputs where the gear has them.",
        "Set the gear\xe2\x80\x99s output level appropriately.", "Time-based and modulation effects can\xe2\x80\x99t be captured." } },
    { "outboard",
      { "Outboard gear includes mic preamps, EQs, compressors, tape machines and similar studio processors.",
        "Set the unit\xe2\x80\x99s input gain for the sound you want, then set its output level for appropriate "
        "return levels to the {unit}.",
        "Saturation and EQ capture well. Compressors capture only approximately. Tape wow/flutter and other "
        "time-based effects are not captured." } },
    { "amp+cab",
      { "The amp, speaker cab, mic, mic position and mic preamp are captured together as a single tone.", kQuietSpace,
        kLoud } },
    { "amp+pedal+cab",
      { "The pedal, amp, speaker cab, mic, mic position and mic preamp are captured together as a single tone.",
        kCapturesWell, kQuietSpace, kLoud } },
};

// Has no full stop, because TipFor goes on with either a clause starting with a comma or just the
// stop.
const char* const kTipBase = "You can also use Scene 3 in the NAM Capture preset to send your guitar to the connected "
                             "gear at unity gain, so you can listen while you dial it in";

// Text and bold get the same colour, since a warning is set wholly in bold and would otherwise
// miss the warning colour.
FormattedText::STYLE NotesStyle (bool warning)
{
    FormattedText::STYLE style;
    style.fontSize = 14.0f;
    style.lineSpacing = 1.4f;
    style.textColour = style.boldColour = juce::Colour (warning ? SetupNotesContent::kWarningColour : 0xff333333);
    style.mutedColour = juce::Colour (0xff8a8a8a);
    style.paragraphGap = 4;
    style.indent = 18;
    return style;
}
} // namespace

// The guitar text is the same for all types and is set once here; the tip stays empty until
// SetType.
SetupNotesContent::SetupNotesContent() : m_guitarText (NotesStyle (false)), m_tipText (NotesStyle (false))
{
    m_guitarText.SetText (ExpandPlaceholders (
        "Connecting a guitar to the {unit} Instrument input lets you audition your NAM captures when "
        "they\xe2\x80\x99re complete. The NAM Capture preset includes scenes for capturing, and for auditioning a capture "
        "either on its own, through a cab block, or into amp and cab blocks."));
    addAndMakeVisible (m_guitarText);
    addAndMakeVisible (m_tipText);
}

SetupNotesContent::~SetupNotesContent() = default;

// Returns the type's tip with the reminder about Scene 1 added in each case. Placeholders are
// expanded last, over the joined text.
juce::String SetupNotesContent::TipFor (const juce::String& code)
{
    // The explicit UTF-8 pointer matters for text with bytes above 127, which a plain char pointer
    // would not decode correctly in juce::String.
    const juce::String base { juce::CharPointer_UTF8 (kTipBase) };
    juce::String tip;
    if (code == "experimental")
        tip = "You can also use Scene 3 in the NAM Capture preset to send your guitar to the connected gear at unity "
              "gain, so you can listen while you adjust it.";
    else if (code == "pedal")
        tip = "You can also use Scene 3 in the NAM Capture preset to send your guitar to the connected pedal at unity "
              "gain, so you can listen while you dial it in, though depending on the pedal, this may sound harsh and "
              "direct with no amp, speaker cab or sim in the chain.";
    else if (code == "amp+cab" || code == "amp+pedal+cab")
        tip = "You can also use Scene 3 in the NAM Capture preset to send your guitar to the connected gear at unity "
              "gain to listen while you dial it in.";
    else if (code == "amp+pedal")
        tip = "You can also use Scene 3 in the NAM Capture preset to send your guitar to the connected gear at unity "
              "gain to listen while you dial it in, but with no speaker cab or sim in the chain it may sound harsh and "
              "direct.";
    else if (code == "amp")
        tip = base + ", though listening to just an amp and a load box may sound harsh and direct with no speaker cab "
                     "or sim in the chain.";
    else if (code == "outboard")
        tip = base + juce::String (juce::CharPointer_UTF8 (", though some outboard gear won\xe2\x80\x99t sound like a "
                                                          "finished guitar tone on its own."));
    else
        tip = base + ".";
    return ExpandPlaceholders (tip + " Return to Scene 1 before starting a capture.");
}

// Replaces the notes of the previous type, so it can be called repeatedly. An unknown code leaves
// the list empty, a case Layout handles.
void SetupNotesContent::SetType (const juce::String& code)
{
    // The old notes are detached from this component before clear destroys them.
    for (auto& item : m_items)
        removeChildComponent (item.get());
    m_items.clear();
    for (const auto& row : kNotes)
    {
        if (code != row.code)
            continue;
        for (const char* note : row.notes)
        {
            if (note == nullptr || *note == 0)
                break;
            auto text = ExpandPlaceholders (note);
            const bool warning = text.startsWithChar ('!');
            // The marker is swapped for bold markup: "!Never power on" becomes "**Never power
            // on**".
            if (warning)
                text = "**" + text.substring (1) + "**";
            auto item = std::make_unique<FormattedText> (NotesStyle (warning));
            item->SetText (text);
            addAndMakeVisible (*item);
            // The vector owns the note; the component's child list holds only a plain pointer to
            // it.
            m_items.push_back (std::move (item));
        }
        break;
    }
    m_tipText.SetText (TipFor (code));
}

// Places everything from top to bottom, sets the component's own size and returns the height used.
// With two notes of 20 and 40, the first starts at 23 and the second at 51, and the guitar heading
// follows at 91 + 14 = 105.
int SetupNotesContent::Layout (int width)
{
    width = juce::jmax (0, width);
    m_notesHeading = { 0, 0, width, 15 };
    // The 15-pixel heading plus a gap of 8.
    int y = 23;
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        if (i > 0)
            y += 8;
        const int h = m_items[i]->HeightForWidth (width);
        m_items[i]->setBounds (0, y, width, h);
        y += h;
    }
    // Without notes the gap of 8 below the heading is dropped too: 15 + 14 = 29.
    y = m_items.empty() ? 29 : y + 14;
    m_guitarHeading = { 0, y, width, 15 };
    y += 15 + 8;
    const int guitarHeight = m_guitarText.HeightForWidth (width);
    m_guitarText.setBounds (0, y, width, guitarHeight);
    y += guitarHeight + 8;

    // The text starts at 66, after the 56-pixel icon and a gap of 10.
    const int tipWidth = juce::jmax (0, width - 66);
    const int tipHeight = m_tipText.HeightForWidth (tipWidth);
    // The taller of icon and text sets the row height, and the other is centred in it. A text of
    // 30 moves down by 9 beside the icon; a text of 80 moves the icon down by 15.
    const int row = juce::jmax (49, tipHeight);
    m_tipIcon = { 0, y + (row - 49) / 2, 56, 49 };
    m_tipText.setBounds (66, y + (row - tipHeight) / 2, tipWidth, tipHeight);
    y += row;
    setSize (width, y);
    return y;
}

// The notes, guitar text and tip are child components that paint themselves, so only the two
// headings and the icon are drawn here.
void SetupNotesContent::paint (juce::Graphics& g)
{
    const juce::Colour heading (0xff555555);
    DrawHeading (g, "SETUP NOTES", m_notesHeading.getX(), m_notesHeading.getY(), m_notesHeading.getWidth(),
                 m_notesHeading.getHeight(), heading, 12.0f);
    DrawHeading (g, "OPTIONAL: CONNECT A GUITAR", m_guitarHeading.getX(), m_guitarHeading.getY(),
                 m_guitarHeading.getWidth(), m_guitarHeading.getHeight(), heading, 12.0f);
    DrawSvg (g, "quick-tip", (float) m_tipIcon.getX(), (float) m_tipIcon.getY(), (float) m_tipIcon.getWidth(),
             (float) m_tipIcon.getHeight(), 1.0f);
}
} // namespace ncu
