/*
 * Presents a tone with its buttons, chips and model list, and carries out the favourite, zip and
 * web page actions. The optional tone is the state behind it all: setTone stores it and calls
 * refresh, which fills the child components and lays them out, while clear empties it and hides
 * them. layoutForWidth serves both measuring and placing, and paint draws the pills and chips
 * relative to the placed children. Client answers pass through m_scope, and failures reach the
 * owner through onError.
 */
#include "ui/ToneDetailView.h"

#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"
#include "ui/Kit.h"

namespace ui
{
namespace
{
constexpr int kMaxCover = 280;
constexpr int kChipRow = 26;
constexpr int kChipGap = 6;
constexpr const char* kZipRefused = "Zip downloads are available to approved partners only. Download individual models instead.";
} // namespace

ToneDetailView::ToneDetailView()
{
    coverImage.cornerRadius = 10.0f;
    addAndMakeVisible (coverImage);
    addAndMakeVisible (creatorBadge);
    const auto& p = palette();
    styleLabel (titleLabel, p.text, true, juce::Justification::centredLeft, 24.0f);
    styleLabel (captionLabel, p.textMuted, false, juce::Justification::centredLeft, 12.0f);
    styleLabel (descriptionLabel, p.textMuted, false, juce::Justification::topLeft, 14.0f);
    styleLabel (statsLabel, p.textFaint, false, juce::Justification::centredLeft, 13.0f);
    // The braces need one element type for the loop to deduce, hence the cast of the IconLabel
    // pointer.
    for (auto* label : { &titleLabel, &captionLabel, &descriptionLabel, (juce::Label*) &statsLabel })
        addAndMakeVisible (label);
    for (auto* button : { &favoriteButton, &zipButton, &webButton })
    {
        setStyle (*button, secondary);
        addAndMakeVisible (button);
    }
    favoriteButton.onClick = [this] { toggleFavorite(); };
    zipButton.onClick = [this] { downloadZip(); };
    webButton.onClick = [this] {
        if (tone.has_value())
            openUrl (tone->tone.url);
    };
    addAndMakeVisible (modelList);
    modelList.onError = [this] (const juce::String& text) { fail (text); };
}

ToneDetailView::~ToneDetailView() = default;

void ToneDetailView::fail (const juce::String& text)
{
    if (onError)
        onError (text);
}

juce::String ToneDetailView::statsText (const t3k::Tone& t)
{
    juce::StringArray parts { iconDownload + juce::String (t.downloads_count) + " downloads",
                              iconStar + juce::String (t.favorites_count) + " favorites", t3k::modelCountText (t),
                              "License: " + t3k::licenseLabel (t.license) };
    // Keeps the first ten characters, which are the date when the text starts as YYYY-MM-DD.
    if (t.published_at.isNotEmpty())
        parts.add ("Published " + t.published_at.substring (0, 10));
    return parts.joinIntoString (separator);
}

void ToneDetailView::setTone (t3k::ToneWithModels toneWithModels, ToneDetailOptions detailOptions)
{
    tone = std::move (toneWithModels);
    // Stored before refresh, which reads the caption and the button flags from it.
    options = std::move (detailOptions);
    refresh();
}

void ToneDetailView::refresh()
{
    if (! tone.has_value())
        return;
    const auto& t = tone->tone;
    coverImage.setUrl (t.images.isEmpty() ? juce::String() : t.images[0]);
    coverImage.setVisible (! t.images.isEmpty());
    titleLabel.setText (t.title, juce::dontSendNotification);
    creatorBadge.setUser (t.user, true);
    captionLabel.setText (options.caption, juce::dontSendNotification);
    descriptionLabel.setText (t.description, juce::dontSendNotification);
    statsLabel.setText (statsText (t), juce::dontSendNotification);

    // Chips are plain strings for paint to draw, not components. Makes come first, then tags with
    // a leading #.
    chips.clear();
    for (const auto& make : t.makes)
        chips.add (make.name);
    for (const auto& tag : t.tags)
        chips.add ("#" + tag.name);

    favoriteButton.setButtonText (t.is_favorite ? iconStar + "Favorited" : iconStarOutline + "Favorite");
    favoriteButton.setToggleState (t.is_favorite, juce::dontSendNotification);

    // clear hides every child, so the ones that do not depend on the data must be shown again
    // here.
    for (auto* c : std::initializer_list<juce::Component*> { &titleLabel, &creatorBadge, &statsLabel, &webButton, &modelList })
        c->setVisible (true);
    descriptionLabel.setVisible (t.description.isNotEmpty());
    captionLabel.setVisible (options.caption.isNotEmpty());
    favoriteButton.setVisible (options.showFavorite);
    zipButton.setVisible (options.showDownload);

    // A favourite change leaves the models as they were: rebuilding the rows would drop a
    // download on its way and the file the user chose for it.
    if (! modelList.showsModels (tone->models, t, options.showDownload))
        modelList.setModels (tone->models, t, options.showDownload);
    // Comes after the texts and visibility are set, because layoutForWidth measures the texts and
    // skips hidden parts. It is called directly since the view's own size may not have changed.
    resized();
    repaint();
}

void ToneDetailView::clear()
{
    // Leftover chips do no harm: paint and layoutForWidth both return early without a tone.
    tone.reset();
    for (auto* child : getChildren())
        child->setVisible (false);
    repaint();
}

// Walks the content from top to bottom and returns its height, or 0 without a tone. With apply
// false no child is moved, but chipsHeight is written in both modes. Because one walk does both
// jobs, the measured height and the placed children cannot drift apart.
int ToneDetailView::layoutForWidth (int width, bool apply)
{
    if (! tone.has_value())
        return 0;
    const auto& t = tone->tone;
    const int w = width;
    auto place = [apply] (juce::Component& c, int x, int y, int cw, int ch) {
        if (apply)
            c.setBounds (x, y, cw, ch);
    };
    int y = 0;
    if (coverImage.isVisible())
    {
        // Keeps 16:9 up to the cap: 400 px wide gives 225 high, while 720 would give 405 and is
        // held at 280.
        const int c = juce::jmin (w * 9 / 16, kMaxCover);
        place (coverImage, 0, 0, w, c);
        y = c + 16;
    }
    const int gearWidth = pillWidth (t3k::gearLabel (t.gear));
    const int formatWidth = pillWidth (t3k::formatLabel (t.format));
    // Leaves room for the two pills that paint draws at the right edge: 6 px between them and 12
    // px before them.
    place (titleLabel, 0, y, juce::jmax (0, w - gearWidth - formatWidth - 18), 30);
    place (creatorBadge, 0, y + 34, w, 28);
    // The badge ends at y + 34 + 28 = y + 62 and the buttons start 16 px lower. A caption moves
    // both values down by 22.
    int next = y + 62;
    int buttonsY = y + 78;
    if (captionLabel.isVisible())
    {
        place (captionLabel, 0, y + 66, w, 18);
        next = y + 84;
        buttonsY = y + 100;
    }
    // Tracks the width left, so that buttons narrow instead of running over the edge. With 100 px
    // left, a button that wants 120 gets 100 and the one after it 0.
    int x = 0, room = w;
    for (auto* button : { &favoriteButton, &zipButton, &webButton })
    {
        if (! button->isVisible())
            continue;
        const int bw = juce::jmin (iconTextWidth (makeFont (14.0f, bold), button->getButtonText()) + 28, room);
        place (*button, x, buttonsY, bw, 36);
        x += bw;
        room -= bw;
        const int gap = juce::jmin (8, room);
        x += gap;
        room -= gap;
    }
    // 68 is 16 px above the buttons, their height of 36, and 16 px below.
    const int d = next + 68;
    int s = d;
    if (descriptionLabel.isVisible())
    {
        const int h = textHeight (descriptionLabel.getText(), descriptionLabel.getFont(), w);
        place (descriptionLabel, 0, d, w, h);
        s = d + h + 12;
    }
    place (statsLabel, 0, s, w, 18);
    int listTop = s + 30;
    chipsHeight = 0;
    if (! chips.isEmpty())
    {
        // Counts the rows that paint will need. With w = 200 and three pills of 90, the second
        // ends at 96 + 90 = 186 and fits; the third would end at 192 + 90 = 282 and opens row two,
        // so chipsHeight is 52.
        int rows = 1;
        int cx = pillWidth (chips[0]) + kChipGap;
        for (int i = 1; i < chips.size(); ++i)
        {
            const int cw = pillWidth (chips[i]);
            if (cx > 0 && cx + cw > w)
            {
                ++rows;
                cx = 0;
            }
            cx += cw + kChipGap;
        }
        chipsHeight = kChipRow * rows;
        listTop = s + 30 + chipsHeight + 12;
    }
    place (modelList, 0, listTop, w, modelList.preferredHeight());
    return listTop + modelList.preferredHeight();
}

void ToneDetailView::resized()
{
    layoutForWidth (getWidth(), true);
}

void ToneDetailView::paint (juce::Graphics& g)
{
    if (! tone.has_value())
        return;
    const auto& t = tone->tone;
    const int w = getWidth();
    const auto gear = t3k::gearLabel (t.gear);
    const auto format = t3k::formatLabel (t.format);
    const int formatWidth = pillWidth (format);
    // Taken from the placed title, so the pills follow it when the cover is shown or hidden.
    const int pillY = titleLabel.getY() + 5;
    drawPill (g, w - formatWidth, pillY, format, accentPill);
    drawPill (g, w - formatWidth - pillWidth (gear) - 6, pillY, gear, violetPill);
    if (chips.isEmpty())
        return;
    int x = 0;
    // Reverses the sum in layoutForWidth, where the list was put at s + 30 + chipsHeight + 12; the
    // chips thus start at s + 30.
    int y = modelList.getY() - chipsHeight - 12;
    for (int i = 0; i < chips.size(); ++i)
    {
        const int drawn = drawPill (g, x, y, chips[i], neutralPill);
        if (i + 1 == chips.size())
            break;
        const int nextX = x + drawn + kChipGap;
        // Must wrap exactly where layoutForWidth does, or the chips would run into the model list
        // or leave an empty row above it.
        if (nextX > 0 && w < nextX + pillWidth (chips[i + 1]))
        {
            x = 0;
            y += kChipRow;
        }
        else
        {
            x = nextX;
        }
    }
}

void ToneDetailView::toggleFavorite()
{
    if (! tone.has_value())
        return;
    // Disabled until the answer comes, so a second click cannot send a request based on the old
    // state.
    favoriteButton.setEnabled (false);
    const bool was = tone->tone.is_favorite;
    auto answer = m_scope.wrap ([this, was] (t3k::Result<t3k::Nothing> result) {
        favoriteButton.setEnabled (true);
        if (! result.ok())
        {
            fail (t3k::describeError (result.error, "Updating favorite"));
            return;
        }
        // clear may have run while the request was on its way.
        if (! tone.has_value())
            return;
        // The tone changes only once the client has confirmed, so a failure needs no rollback. A
        // count of 10 becomes 11 when favouriting and 9 when undoing it.
        tone->tone.is_favorite = ! was;
        tone->tone.favorites_count += was ? -1 : 1;
        // Updates the view first, so that onToneChanged finds the tone and the labels in step.
        refresh();
        if (onToneChanged)
            onToneChanged (tone->tone);
    });
    auto* client = t3k::Client::instance();
    if (was)
        client->unfavoriteTone (tone->tone.id, std::move (answer));
    else
        client->favoriteTone (tone->tone.id, std::move (answer));
}

void ToneDetailView::downloadZip()
{
    if (! tone.has_value())
        return;
    zipButton.setEnabled (false);
    t3k::Client::instance()->getToneDownload (tone->tone.id, m_scope.wrap ([this] (t3k::Result<t3k::ToneDownload> result) {
        // Enabled again before the result is looked at, so each outcome leaves the button usable.
        zipButton.setEnabled (true);
        if (result.ok())
            openUrl (result.value->url);
        else if (result.error.status == 403)
            fail (kZipRefused);
        else
            fail (t3k::describeError (result.error, "Zip download"));
    }));
}
} // namespace ui
