/*
 * Lets the user search a list of tones and pick one by clicking its row. Typing restarts a timer,
 * the timer runs Load, and Load hands the search text to `loader`; the answer comes back through
 * OnAnswer, which replaces the rows and resizes the nested List. PacksOf and the date helpers turn
 * service records into rows, and CreatePanel ties a row's click to closing the panel. List keeps
 * no rows of its own but reads m_packs and m_status from the picker, so code that changes those
 * must also clear the hover and call SizeList.
 */
#include "capture/view/PackPickerBody.h"

#include "capture/kit/CaptureTypes.h"
#include "capture/kit/FormattedText.h"
#include "capture/kit/KitDrawing.h"
#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "t3k/DisplayTexts.h"
#include "t3k/Records.h"

namespace
{
constexpr int kSearchWidth = 260;
constexpr int kSearchHeight = 32;
constexpr int kScrollBar = 14;
constexpr int kEmptyHeight = 80;
constexpr int kMargin = 10;
// Left margin 10, photo width 56 and a gap of 12 add up to 78; PaintRow uses the same numbers, so
// they change together.
constexpr int kTextX = 78;
const juce::Colour kLine (0xff333333);

bool IsLeapYear (int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

/** The framework reads exactly three digits of a fraction; the service may send one to six. */
juce::String WithMilliseconds (const juce::String& iso)
{
    // The fraction is looked for only after the "T"; a date without a time comes back unchanged.
    const int t = iso.indexOfChar ('T');
    if (t < 0)
        return iso;
    int dot = iso.indexOfChar (t, '.');
    if (dot < 0)
        dot = iso.indexOfChar (t, ',');
    if (dot < 0)
        return iso;
    int end = dot + 1;
    while (end < iso.length() && juce::CharacterFunctions::isDigit (iso[end]))
        ++end;
    const auto digits = iso.substring (dot + 1, end);
    if (digits.isEmpty())
        return iso;
    // Padding with "00" and then cutting to three gives ".5" as ".500", ".12" as ".120" and
    // ".123456" as ".123". What follows the digits, such as a zone, is kept.
    return iso.substring (0, dot + 1) + (digits + "00").substring (0, 3) + iso.substring (end);
}

/** "2024-02-30" parses (the framework rolls it into March): only calendar dates pass. */
bool HasCalendarDate (const juce::String& iso)
{
    // Dropping the dashes lets "2024-02-30" and "20240230" take the same path. Cutting at the "T"
    // first keeps a zone's minus sign out of it.
    const auto digits = iso.upToFirstOccurrenceOf ("T", false, false).removeCharacters ("-");
    if (digits.length() < 8 || ! digits.substring (0, 8).containsOnly ("0123456789"))
        return false;
    const int year = digits.substring (0, 4).getIntValue();
    const int month = digits.substring (4, 6).getIntValue();
    const int day = digits.substring (6, 8).getIntValue();
    static const int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12 || day < 1)
        return false;
    // February 2024 allows 28 + 1 = 29 days, so the 30th fails here. The month was checked above,
    // which keeps the index within the table.
    return day <= days[month - 1] + (month == 2 && IsLeapYear (year) ? 1 : 0);
}

juce::String CreationStamp (const t3k::Tone& tone)
{
    // A tone without the key (or with null) has only its publication time.
    const auto created = tone.json.getProperty ("created_at", juce::var());
    return created.isVoid() ? tone.published_at : created.toString();
}
} // namespace

NamCaptureView::PackPickerBody::PackPickerBody()
{
    // The list must exist before setSize below, because resized() sizes it.
    m_list = std::make_unique<List> (*this);
    ncu::StyleEditor (m_search, false, juce::String::fromUTF8 ("Search your Tone Packs\xe2\x80\xa6"), 14.0f);
    m_search.setTitle ("Search your Tone Packs");
    // Each change starts the wait afresh, so fast typing ends in a single load.
    m_search.onTextChange = [this] { startTimer (kSearchDelayMs); };
    // Escape closes the dialog from the search box too.
    m_search.setEscapeAndReturnKeysConsumed (false);
    addAndMakeVisible (m_search);

    m_viewport.setScrollBarsShown (true, false, true, false);
    m_viewport.setScrollBarThickness (kScrollBar);
    // The false leaves ownership with m_list; the viewport must not delete the list.
    m_viewport.setViewedComponent (m_list.get(), false);
    addAndMakeVisible (m_viewport);
    setSize (kWidth, kHeight);
}

NamCaptureView::PackPickerBody::~PackPickerBody()
{
    stopTimer();
    // The viewport lets go of the list before the list is deleted.
    m_viewport.setViewedComponent (nullptr, false);
    m_list.reset();
}

std::unique_ptr<ncu::DialogPanel> NamCaptureView::PackPickerBody::CreatePanel (Loader loader,
                                                                             std::function<void (int toneId)> onChosen,
                                                                             PackPickerBody*& body)
{
    auto picker = std::make_unique<PackPickerBody>();
    // A plain pointer is kept because the panel takes over the picker two steps below; `body` is
    // valid only while the panel keeps it.
    body = picker.get();
    body->loader = std::move (loader);
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "Cancel", 0, nullptr, true, nullptr });
    auto panel = std::make_unique<ncu::DialogPanel> ("CHOOSE TONE PACK", std::move (picker), kHeight, buttons,
                                                      kPanelWidth, true);
    auto* shown = panel.get();
    // Capturing the bare panel pointer works because the panel owns the picker, which in turn
    // holds this callback.
    body->onChoose = [shown, onChosen = std::move (onChosen)] (const PACK& pack) {
        // A second click lands on a panel already on its way out.
        if (! shown->isVisible())
            return;
        const int toneId = pack.id;
        shown->PressDefault();
        if (onChosen)
            onChosen (toneId);
    };
    return panel;
}

juce::Array<NamCaptureView::PackPickerBody::PACK> NamCaptureView::PackPickerBody::PacksOf (
    const juce::Array<t3k::Tone>& tones)
{
    juce::Array<PACK> packs;
    for (const auto& tone : tones)
    {
        // An empty gear label marks a gear the picker does not offer, so such tones are left out
        // along with the other formats.
        if (tone.format != "nam" || ncu::GearLabel (tone.gear).isEmpty())
            continue;
        PACK pack;
        pack.id = tone.id;
        pack.title = tone.title;
        pack.gear = tone.gear;
        pack.captures = tone.models_count;
        pack.isPublic = tone.is_public;
        pack.date = FormatDate (CreationStamp (tone));
        pack.photoUrl = tone.images.isEmpty() ? juce::String() : tone.images[0];
        packs.add (pack);
    }
    return packs;
}

juce::String NamCaptureView::PackPickerBody::FormatDate (const juce::String& iso8601)
{
    const auto iso = WithMilliseconds (iso8601.trim());
    if (iso.isEmpty() || ! HasCalendarDate (iso))
        return {};
    // The framework answers the epoch for what it cannot read, never a creation date here.
    const auto time = juce::Time::fromISO8601 (iso);
    // A zero time is treated as unreadable, so a stamp of exactly 1970-01-01T00:00:00Z also gives
    // an empty text.
    if (time.toMilliseconds() == 0)
        return {};
    static const char* const months[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    return juce::String (months[time.getMonth()]) + " " + juce::String (time.getDayOfMonth()).paddedLeft ('0', 2)
           + ", " + juce::String (time.getYear());
}

void NamCaptureView::PackPickerBody::Load()
{
    // A direct call also cancels a waiting search, which would otherwise load the same text again.
    stopTimer();
    // The number is raised before the loader runs, so an answer given at once already matches it
    // and older answers no longer do.
    const int generation = ++m_generation;
    m_status = ncu::ExpandPlaceholders ("Loading\xe2\x80\xa6");
    m_packs.clear();
    m_list->ClearHover();
    SizeList();
    if (! loader)
        return;
    // Counted before the call because the answer may come from inside it. The loader must answer
    // exactly once per load, since each answer lowers the count.
    ++m_pendingLoads;
    // The dialog can be closed while a load is running; the safe pointer then turns null and the
    // answer is ignored.
    juce::Component::SafePointer<PackPickerBody> self (this);
    loader (m_search.getText().trim(), [self, generation] (const juce::Array<PACK>& packs, const juce::String& error) {
        if (self == nullptr)
            return;
        --self->m_pendingLoads;
        self->OnAnswer (generation, packs, error);
    });
}

void NamCaptureView::PackPickerBody::OnAnswer (int generation, const juce::Array<PACK>& packs,
                                               const juce::String& error)
{
    // With loads 1 and 2 under way m_generation is 2, so the answer to load 1 stops here whether
    // it comes before or after the other. Its pending count has already been taken off.
    if (generation != m_generation)
        return;
    m_packs = packs;
    // An error text wins over the "no match" text. The status is painted only while there are no
    // rows.
    m_status = error.isNotEmpty() ? error : packs.isEmpty() ? juce::String ("No Tone Packs match.") : juce::String();
    m_list->ClearHover();
    SizeList();
}

void NamCaptureView::PackPickerBody::SizeList()
{
    const int rowsHeight = m_packs.size() * kRowHeight;
    // The scroll bar's width is taken off at all times, so columns stay put when the bar comes and
    // goes. No rows (0) and one row (66) both give a height of 80, while two rows give 132.
    m_list->setSize (juce::jmax (0, m_viewport.getWidth() - kScrollBar), rowsHeight < 79 ? kEmptyHeight : rowsHeight);
    m_list->repaint();
}

void NamCaptureView::PackPickerBody::timerCallback()
{
    // Load stops the timer first, which makes this repeating timer fire once per search.
    Load();
}

void NamCaptureView::PackPickerBody::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    const int searchW = juce::jmin (w, kSearchWidth);
    const int searchH = juce::jmin (h, kSearchHeight);
    m_search.setBounds (w - searchW, 0, searchW, searchH);
    // The gap under the search box is 12, shrinking to nothing when the body is too low. At 804 x
    // 404 the box sits at x 544 and the viewport starts at 44 with a height of 360.
    const int top = searchH + juce::jmax (0, juce::jmin (h - kSearchHeight, 12));
    m_viewport.setBounds (0, top, w, juce::jmax (0, h - top));
    // Only the width follows the viewport; the height depends on the number of rows and stays as
    // SizeList left it.
    m_list->setSize (juce::jmax (0, m_viewport.getWidth() - kScrollBar), m_list->getHeight());
}

void NamCaptureView::PackPickerBody::paint (juce::Graphics& g)
{
    g.setColour (kLine);
    // The line lies in the gap just above the viewport, so it does not scroll with the rows.
    g.fillRect (0, m_viewport.getY() - 1, m_viewport.getWidth(), 1);
}

// ---- the rows --------------------------------------------------------------------------

NamCaptureView::PackPickerBody::List::List (PackPickerBody& picker) : m_picker (picker)
{
    photos.onChange = [this] { repaint(); };
}

// The hovered index belongs to the old rows and would light up a different pack after a reload.
// There is no repaint here because the callers go on to SizeList, which does one.
void NamCaptureView::PackPickerBody::List::ClearHover()
{
    m_hovered = -1;
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

int NamCaptureView::PackPickerBody::List::RowAt (int y) const
{
    // The sign is tested first because -5 / 66 is 0 in C++ and would count as the first row.
    const int row = y >= 0 ? y / kRowHeight : -1;
    // A single row leaves empty space below it: y 70 gives row 1, which is not below the size 1,
    // so the result is -1.
    return juce::isPositiveAndBelow (row, m_picker.m_packs.size()) ? row : -1;
}

void NamCaptureView::PackPickerBody::List::paint (juce::Graphics& g)
{
    const auto& packs = m_picker.m_packs;
    if (packs.isEmpty())
    {
        g.setColour (juce::Colour (0xff888888));
        g.setFont (ncu::MakeFont (juce::Font::plain, 15.0f));
        g.drawFittedText (m_picker.m_status, 0, 0, getWidth(), kEmptyHeight, juce::Justification::centred, 2, 1.0f);
        return;
    }
    const auto clip = g.getClipBounds();
    for (int i = 0; i < packs.size(); ++i)
    {
        const int y0 = i * kRowHeight;
        // Rows outside the clip are skipped, and as PaintRow is what asks for photos, a row's
        // photo is requested only once the row is drawn.
        if (y0 < clip.getBottom() && y0 + kRowHeight > clip.getY())
            PaintRow (g, packs.getReference (i), y0, i == m_hovered);
    }
}

void NamCaptureView::PackPickerBody::List::PaintRow (juce::Graphics& g, const PACK& pack, int y0, bool hovered)
{
    const int w = getWidth();
    if (hovered)
    {
        g.setColour (juce::Colour (0xff2c2c30));
        g.fillRect (0, y0, w, kRowHeight);
    }
    g.setColour (kLine);
    g.fillRect (0, y0 + kRowHeight - 1, w, 1);

    const int bandY = y0 + 8;
    const int bandH = 50;
    const int inner = w - 2 * kMargin;
    // In a very narrow list the photo is centred instead: a width of 60 leaves inner at 40, and x
    // becomes 10 - 8 = 2.
    const juce::Rectangle<int> photoArea (inner >= 56 ? kMargin : kMargin + (inner - 56) / 2, bandY, 56, 50);
    if (const auto image = photos.Get (pack.photoUrl); image.isValid())
    {
        ncu::DrawRoundedImage (g, image, photoArea, 6.0f);
    }
    else
    {
        g.setColour (juce::Colour (0xff3a3a3e));
        g.fillRoundedRectangle (photoArea.toFloat(), 6.0f);
        g.setColour (juce::Colour (0xff777777));
        g.setFont (ncu::MakeFont (juce::Font::plain, 11.0f));
        g.drawText ("Photo", photoArea, juce::Justification::centred, false);
    }

    // The columns are placed from the right edge inwards. At a width of 790 the date starts at
    // 680, the visibility at 604 and the captures at 500, which leaves 500 - 12 - 78 = 410 for the
    // title.
    const int dateX = w - kMargin - 100;
    const int visibilityX = dateX - 12 - 64;
    const int countX = visibilityX - 12 - 92;
    g.setColour (juce::Colour (0xffbdbdbd));
    g.setFont (ncu::MakeFont (juce::Font::plain, 14.0f));
    g.drawText (pack.date, dateX, bandY, 100, bandH, juce::Justification::centredLeft, true);
    g.drawText (pack.isPublic ? "Public" : "Private", visibilityX, bandY, 64, bandH, juce::Justification::centredLeft,
                true);
    g.drawText (t3k::pluralize (pack.captures, "capture", "captures"), countX, bandY, 92, bandH,
                juce::Justification::centredLeft, true);

    const int textW = juce::jmax (0, countX - 12 - kTextX);
    g.setColour (juce::Colour (0xfff2f2f2));
    g.setFont (ncu::MakeFont (juce::Font::bold, 16.0f));
    g.drawFittedText (pack.title, kTextX, bandY, textW, 28, juce::Justification::bottomLeft, 2, 1.0f);
    // The title ends at y0 + 36 and the badge runs from y0 + 39 to y0 + 58, level with the bottom
    // of the photo.
    ncu::DrawGearBadge (g, pack.gear, kTextX, y0 + 39, textW, 19, 15.0f);
}

void NamCaptureView::PackPickerBody::List::mouseMove (const juce::MouseEvent& e)
{
    const int row = RowAt (e.y);
    setMouseCursor (row >= 0 ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    // Moving within one row changes nothing visible, so the repaint is saved.
    if (row == m_hovered)
        return;
    m_hovered = row;
    repaint();
}

void NamCaptureView::PackPickerBody::List::mouseExit (const juce::MouseEvent&)
{
    m_hovered = -1;
    repaint();
}

void NamCaptureView::PackPickerBody::List::mouseUp (const juce::MouseEvent& e)
{
    // A press that turned into a drag does not choose a row.
    if (! e.mouseWasClicked())
        return;
    const int row = RowAt (e.y);
    if (row < 0 || ! m_picker.onChoose)
        return;
    // A copy, so the handler's reference stays good even if m_packs is replaced while it runs.
    const PACK chosen = m_picker.m_packs[row];
    m_picker.onChoose (chosen);
}
