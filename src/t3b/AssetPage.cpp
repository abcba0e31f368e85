/*
 * Shows one tone as a page: cover and text column on top, then tags, description and the models
 * panel, stacked in a column of fixed width. SetTone, SetModels and ShowModelsMessage take in
 * content and then call UpdateLayout, which places the children, stores the positions of the
 * painted parts and sets the page's own height. paint only reads those stored positions, so a
 * change that affects sizes has to go through UpdateLayout first. The star is switched at once and
 * put back if the server refuses.
 */
#include "t3b/AssetPage.h"

#include "t3b/AssetPageParts.h"
#include "t3b/GearStyles.h"
#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3b/ModelsPanel.h"
#include "t3b/RawLookups.h"
#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"

#include <cmath>

namespace t3b
{
namespace
{
constexpr int kColumnX = 262;
constexpr int kColumnWidth = 760;
constexpr int kColumnRight = kColumnX + kColumnWidth;
constexpr int kTop = 16;
constexpr int kMinCover = 120;
constexpr int kMaxCover = 380;
constexpr int kMaxMeasurements = 6;
constexpr int kCollapsedDescription = 120;
constexpr juce::int64 kToastMs = 1600;
// Slightly longer than kToastMs, so that the toast has already expired when the timer asks for the
// repaint that removes it.
constexpr int kToastTimerMs = 1650;

// The middle dot is built from its code point, so it does not depend on the encoding of the
// source.
juce::String Separator()
{
    return juce::String ("  ") + juce::String::charToString ((juce::juce_wchar) 0x00b7) + "  ";
}

juce::String CreatorName (const t3k::UserSummary& user)
{
    return user.display_name.isNotEmpty() ? user.display_name : user.username;
}

// Spaces inside a make become no-break spaces, so a make is never split across lines.
juce::String MakesLine (const t3k::Tone& tone)
{
    juce::StringArray names;
    for (const auto& make : tone.makes)
        if (const auto name = make.name.trim(); name.isNotEmpty())
            names.add (name.replace (" ", juce::String::charToString ((juce::juce_wchar) 0x00a0)));
    return names.joinIntoString (", ");
}

// These buttons show no text, so the title is what a screen reader announces.
void SetIconButton (PillButton& button, const juce::String& title)
{
    button.SetMetrics (FONT_PLAIN, 0, 18, 15.0f, 7.0f);
    button.setTitle (title);
}
} // namespace

AssetPage::AssetPage()
    : m_favoriteButton ({}, PillButton::NEUTRAL, STAR),
      m_shareButton ({}, PillButton::NEUTRAL, SHARE),
      m_viewButton ({}, PillButton::NEUTRAL, EXTERNAL_LINK),
      m_description (std::make_unique<DescriptionBox>()),
      m_showMoreButton ("SHOW MORE", juce::Colour (colours::accent), juce::Colour (colours::accentHover), 15.0f),
      m_modelsPanel (std::make_unique<ModelsPanel> (*this))
{
    m_art.cornerRadius = 6.0f;
    m_avatar.circular = true;
    addAndMakeVisible (m_art);
    addAndMakeVisible (m_avatar);

    SetIconButton (m_favoriteButton, "Favorite");
    m_favoriteButton.onClick = [this] { ToggleFavorite(); };
    SetIconButton (m_shareButton, "Share");
    m_shareButton.setTooltip ("Copy link");
    m_shareButton.iconColour = juce::Colour (0xffcfcfcf);
    m_shareButton.onClick = [this] { CopyLink(); };
    SetIconButton (m_viewButton, "View on TONE3000");
    m_viewButton.setTooltip ("View on TONE3000");
    m_viewButton.iconColour = juce::Colour (0xffcfcfcf);
    m_viewButton.onClick = [this] { OpenLink (m_tone.url); };
    for (auto* button : { &m_favoriteButton, &m_shareButton, &m_viewButton })
        addAndMakeVisible (*button);

    addAndMakeVisible (*m_description);
    m_showMoreButton.fontStyle = FONT_BOLD;
    m_showMoreButton.onClick = [this] { ToggleDescription(); };
    // Added hidden: UpdateLayout shows it once a description is too long for the collapsed box.
    addChildComponent (m_showMoreButton);
    addAndMakeVisible (*m_modelsPanel);
    UpdateFavoriteLook();
}

AssetPage::~AssetPage()
{
    stopTimer();
    // The favourite reply captures this through m_scope, so the scope is reset while the members
    // still exist.
    m_scope.reset();
}

// Null for an index out of range, negative ones included.
juce::Button* AssetPage::GetTagChip (int index) const
{
    return juce::isPositiveAndBelow (index, (int) m_tagChips.size()) ? m_tagChips[(size_t) index].get() : nullptr;
}

void AssetPage::SetTone (const t3k::Tone& tone)
{
    // Read before m_tone is overwritten, because the values to keep live in it.
    const bool keepFavorite = m_favoriteBusy;
    const bool isFavorite = m_tone.is_favorite;
    const int favorites = m_tone.favorites_count;
    m_tone = tone;
    // A fresh copy read before the star's click must not undo the click while its request runs.
    if (keepFavorite)
    {
        m_tone.is_favorite = isFavorite;
        m_tone.favorites_count = favorites;
    }
    m_art.SetUrl (tone.images.isEmpty() ? juce::String() : tone.images[0]);
    m_avatar.SetUrl (tone.user.avatar_url);

    m_tagChips.clear();
    juce::StringArray keys;
    for (const auto& tag : tone.tags)
    {
        const auto name = tag.name.trim();
        const auto key = name.toUpperCase();
        // Tags are compared trimmed and in upper case, so " Metal" and "metal" make one chip,
        // which keeps the first spelling. Blank tags make none.
        if (key.isEmpty() || keys.contains (key))
            continue;
        keys.add (key);
        auto chip = std::make_unique<TagChip> (name);
        // The callback is tested at the click, so it may be set after the chips were made.
        chip->onClick = [this, name] {
            if (onSearchTag)
                onSearchTag (name);
        };
        addAndMakeVisible (*chip);
        m_tagChips.push_back (std::move (chip));
    }

    m_description->SetTone (tone);
    m_showMoreButton.setButtonText ("SHOW MORE");
    m_showMoreButton.setTitle ("SHOW MORE");
    // Has to come before UpdateLayout, which gives the makes text more room when this button is
    // hidden.
    m_viewButton.setVisible (tone.url.isNotEmpty());
    UpdateFavoriteLook();
    UpdateLayout();
}

void AssetPage::SetModels (const juce::Array<t3k::Model>& models)
{
    // Other rows mean another panel height, so the page has to be laid out again.
    m_modelsPanel->SetModels (models);
    UpdateLayout();
}

void AssetPage::ShowModelsMessage (const juce::String& text)
{
    m_modelsPanel->ShowMessage (text);
    UpdateLayout();
}

// Measures the text column for width w and returns its height; with place set it also stores the
// positions. A one-line title without makes gives 28 + 6 + 57 + 122 = 213. The text members are
// rebuilt for w on each call and paint draws them as they are, so the last call has to use the
// final width.
int AssetPage::LayoutTextColumn (int x, int y, int w, bool place)
{
    // Three buttons of 32 with gaps of 8 take 112, two take 72.
    const int buttonsWidth = m_viewButton.isVisible() ? 112 : 72;
    const int makesWidth = w - buttonsWidth - 12;
    m_titleText.SetText (m_tone.title, MakeFont (22.0f), juce::Colour (0xfff4f4f4), 0, false, (float) w, 28.0f);
    const int titleHeight = m_titleText.GetTotalLines() * 28;
    const int g = y + titleHeight + 6;
    const auto makes = MakesLine (m_tone);
    m_makesText.SetText (makes, MakeFont (15.0f), juce::Colour (0xfff0f0f0), 0, false, (float) juce::jmax (1, makesWidth),
                         20.0f);
    const int makesHeight = makes.isEmpty() ? 0 : m_makesText.GetTotalLines() * 20;
    // The makes row is at least as high as the 32 high buttons beside it. Its 18 extra pixels hold
    // the caption above the text; 57 is the same sum with no makes, 13 + 32 + 12.
    const int e = makes.isNotEmpty() ? g + 13 + juce::jmax (makesHeight + 18, 32) + 12 : g + 57;
    m_creatorText.SetText (CreatorName (m_tone.user), MakeFont (16.0f), juce::Colour (colours::strongText), 1, false,
                           (float) juce::jmax (1, w - 103), 34.0f);
    if (place)
    {
        m_titleBounds = { x, y, w, titleHeight };
        m_titleRuleY = g;
        const int buttonsX = x + w - buttonsWidth;
        m_favoriteButton.setBounds (buttonsX, g + 13, 32, 32);
        m_shareButton.setBounds (buttonsX + 40, g + 13, 32, 32);
        m_viewButton.setBounds (buttonsX + 80, g + 13, 32, 32);
        m_makesCaptionBounds = makes.isNotEmpty() ? juce::Rectangle<int> (x, g + 13, makesWidth, 16) : juce::Rectangle<int>();
        m_makesTextBounds = makes.isNotEmpty() ? juce::Rectangle<int> (x, g + 31, makesWidth, makesHeight)
                                               : juce::Rectangle<int>();
        m_badgesY = e;
        m_avatar.setBounds (x, e + 36, 34, 34);
        const int nameWidth = (int) std::ceil (m_creatorText.GetNaturalWidth());
        m_creatorNameBounds = { x + 43, e + 36, nameWidth, 34 };
        m_ageBounds = { x + 50 + nameWidth, e + 36, 80, 34 };
        m_statsY = e + 82;
        m_licenseY = e + 104;
    }
    return e + 122 - y;
}

// Finds a cover side that matches the text height, then places both. If a side of 215 measures
// 219, the next pass tries 219; measuring 219 again ends the loop with a 219 cover. Text taller
// than kMaxCover can never match its clamped side, and line breaks can make the height jump back
// and forth, so the number of passes is capped.
int AssetPage::LayoutHeader()
{
    // The cover's side follows the text column's height, which depends on the side.
    int b = 215;
    int c = kMinCover;
    m_measurements = 0;
    while (m_measurements < kMaxMeasurements)
    {
        // 738 is the column's 760 less a gap of 22 between cover and text.
        const int d = LayoutTextColumn (0, 0, 738 - b, false);
        ++m_measurements;
        c = juce::jlimit (kMinCover, kMaxCover, d);
        if (std::abs (d - b) <= 1)
            break;
        b = c;
    }
    m_textX = c + 284;
    // Placed with c rather than the last measured side, since the two can differ when the loop
    // ends.
    const int d = LayoutTextColumn (m_textX, kTop, 738 - c, true);
    m_art.setBounds (kColumnX, kTop, c, c);
    return kTop + juce::jmax (c, d);
}

// r is the running bottom edge: a section starts from it and moves it down. A y of -1 marks a
// section that is absent, which paint then skips. Returns the page height.
int AssetPage::UpdateLayout()
{
    int r = LayoutHeader();

    m_tagsRuleY = -1;
    if (! m_tagChips.empty())
    {
        m_tagsRuleY = r + 20;
        r += 35;
        int x = kColumnX, rowY = r;
        for (auto& chip : m_tagChips)
        {
            // The first chip of a row never wraps, so one wider than the column does not leave an
            // empty row above it.
            if (x > kColumnX && x + chip->getWidth() > kColumnRight)
            {
                rowY += 26;
                x = kColumnX;
            }
            chip->setTopLeftPosition (x, rowY);
            x += chip->getWidth() + 4;
        }
        r = rowY + 22;
    }

    auto& description = *m_description;
    m_descriptionHeadingY = -1;
    m_showMoreButton.setVisible (false);
    description.setVisible (! description.IsEmpty());
    if (! description.IsEmpty())
    {
        m_descriptionHeadingY = r + 24;
        const int fullHeight = description.GetFullHeight();
        // A text 300 high is cut to 120 until expanded; one of 110 is shown whole and gets no
        // button.
        const int height = description.expanded ? fullHeight : juce::jmin (fullHeight, kCollapsedDescription);
        description.setBounds (kColumnX, r + 52, kColumnWidth, height);
        r = description.getBottom();
        if (fullHeight > kCollapsedDescription)
        {
            m_showMoreButton.setBounds (kColumnX, r + 12, m_showMoreButton.GetPreferredWidth(), 22);
            m_showMoreButton.setVisible (true);
            r += 34;
        }
    }

    m_modelsRuleY = r + 24;
    auto& panel = *m_modelsPanel;
    const int width = panel.GetPanelWidth();
    // The rows are laid out for this width before the panel's height is read below.
    panel.LayoutRows (width);
    // Centred on the column: a panel 900 wide would start 70 to the left of it.
    panel.setBounds (kColumnX + (kColumnWidth - width) / 2, r + 47, width, panel.GetPanelHeight());
    const int height = r + 47 + panel.GetPanelHeight() + 24;
    // Keeps the width the parent has given, with 1280 standing in until there is one. The repaint
    // is needed because setSize does nothing when the size stays the same.
    setSize (getWidth() > 0 ? getWidth() : 1280, height);
    repaint();
    return height;
}

// Turns a y on the page into one inside the panel's box: top 900, with the panel at 600 and its
// box at 40, gives 260. The result is negative while the box is still below top.
void AssetPage::SetScrollTop (int top)
{
    m_modelsPanel->PlaceToolbar (top - m_modelsPanel->getY() - m_modelsPanel->GetBox().getY());
}

int AssetPage::GetContentRight() const
{
    return m_modelsPanel->getX() + m_modelsPanel->getWidth();
}

void AssetPage::ToggleDescription()
{
    m_description->expanded = ! m_description->expanded;
    const auto label = m_description->expanded ? "SHOW LESS" : "SHOW MORE";
    m_showMoreButton.setButtonText (label);
    m_showMoreButton.setTitle (label);
    UpdateLayout();
    // Called after the layout, so the listener already sees the new height.
    if (onLayoutChanged)
        onLayoutChanged();
}

void AssetPage::UpdateFavoriteLook()
{
    const bool marked = m_tone.is_favorite;
    m_favoriteButton.fillAndBorder = marked ? std::pair { juce::Colour (0xff1f1a0b), juce::Colour (0xff5a4a1a) }
                                            : std::pair { juce::Colour (0xff141414), juce::Colour (0xff333333) };
    m_favoriteButton.iconColour = juce::Colour (marked ? 0xfff2c94c : 0xffcfcfcf);
    m_favoriteButton.iconFilled = marked;
    // The title names what the next click will do, not the present state.
    m_favoriteButton.setTitle (marked ? "Remove from favorites" : "Favorite");
    m_favoriteButton.repaint();
}

// Shows the new state before the server answers and ignores further clicks until it does. A count
// of 12 becomes 13 at once and returns to 12 if the request fails.
void AssetPage::ToggleFavorite()
{
    auto* client = t3k::Client::instance();
    if (m_favoriteBusy || client == nullptr)
        return;
    m_favoriteBusy = true;
    const bool wanted = ! m_tone.is_favorite;
    const int before = m_tone.favorites_count;
    m_tone.is_favorite = wanted;
    m_tone.favorites_count = juce::jmax (0, before + (wanted ? 1 : -1));
    UpdateFavoriteLook();
    repaint();
    auto done = m_scope.wrap ([this, wanted, before] (const t3k::Result<t3k::Nothing>& result) {
        m_favoriteBusy = false;
        if (result.ok())
            return;
        m_tone.is_favorite = ! wanted;
        // Restores the saved count instead of undoing the step: removing from 0 stays at 0, and
        // adding one back would give 1.
        m_tone.favorites_count = before;
        UpdateFavoriteLook();
        repaint();
    });
    if (wanted)
        client->favoriteTone (m_tone.id, done);
    else
        client->unfavoriteTone (m_tone.id, done);
}

// Another click while the toast is up restarts both its time and the timer. A tone without a link
// leaves the clipboard alone.
void AssetPage::CopyLink()
{
    if (m_tone.url.isEmpty())
        return;
    juce::SystemClipboard::copyTextToClipboard (m_tone.url);
    m_linkCopiedUntil = juce::Time::currentTimeMillis() + kToastMs;
    startTimer (kToastTimerMs);
    repaint();
}

bool AssetPage::IsLinkCopiedShown() const
{
    return juce::Time::currentTimeMillis() < m_linkCopiedUntil;
}

// Lines up with the share button's right edge and hangs 6 below it, with 8 of padding on either
// side of the text.
juce::Rectangle<int> AssetPage::GetToastBounds() const
{
    const int w = TextWidth (MakeFont (13.0f), "Link copied") + 16;
    return { m_shareButton.getRight() - w, m_shareButton.getBottom() + 6, w, 24 };
}

void AssetPage::timerCallback()
{
    // Stopped at the first tick, as a JUCE timer would otherwise keep firing.
    stopTimer();
    repaint();
}

// Split in two because paint draws the star between the parts; the first part therefore ends with
// the separator. A negative capture count leaves that part out, while 0 is shown.
std::pair<juce::String, juce::String> AssetPage::GetCountsText() const
{
    const auto first = FormatCount (m_tone.downloads_count) + " downloads" + Separator();
    auto second = FormatCount (m_tone.favorites_count) + " favorites";
    if (const int captures = CaptureCount (m_tone); captures >= 0)
        second << Separator() << t3k::pluralize (captures, "capture", {});
    return { first, second };
}

juce::String AssetPage::GetLicenseText() const
{
    auto text = "License: " + t3k::licenseLabel (m_tone.license);
    // Without a date the line ends after the license.
    if (const auto date = DateOnly (m_tone); date.isNotEmpty())
        text << Separator() << "Published " << date;
    return text;
}

void AssetPage::SetCreatorHovered (bool hovered)
{
    // Mouse moves arrive in quick succession; only a real change sets the cursor and repaints.
    if (hovered == m_creatorHovered)
        return;
    m_creatorHovered = hovered;
    setMouseCursor (hovered ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    repaint (m_creatorNameBounds.withHeight (m_creatorNameBounds.getHeight() + 2));
}

void AssetPage::mouseMove (const juce::MouseEvent& e)
{
    // A creator without a link gets neither the hand cursor nor the underline.
    SetCreatorHovered (m_creatorNameBounds.contains (e.getPosition()) && m_tone.user.url.isNotEmpty());
}

void AssetPage::mouseExit (const juce::MouseEvent&)
{
    SetCreatorHovered (false);
}

void AssetPage::mouseUp (const juce::MouseEvent& e)
{
    // A drag that happens to end on the name does not count as a click.
    if (! e.mouseWasDraggedSinceMouseDown() && m_creatorNameBounds.contains (e.getPosition()))
        OpenLink (m_tone.user.url);
}

void AssetPage::paint (juce::Graphics& g)
{
    const auto body = juce::Colour (colours::bodyText);
    const auto small = MakeFont (13.0f);
    m_titleText.Draw (g, -1, (float) m_titleBounds.getX(), (float) m_titleBounds.getY());
    g.setColour (juce::Colour (0xff3a3a3a));
    g.fillRect (m_textX, m_titleRuleY, kColumnRight - m_textX, 1);
    // Both rectangles are empty when the tone names no makes, so the caption goes too.
    if (m_makesTextBounds.getWidth() > 0 && m_makesTextBounds.getHeight() > 0)
    {
        DrawText (g, "Makes/Models", small, juce::Colour (0xffa8a8a8), m_makesCaptionBounds, juce::Justification::centredLeft);
        m_makesText.Draw (g, -1, (float) m_makesTextBounds.getX(), (float) m_makesTextBounds.getY());
    }
    const int pill = DrawGearPill (g, m_textX, m_tone.gear, 22, 10, m_badgesY + 11, 13.0f);
    // The second pill starts 8 after the width returned for the first.
    DrawFormatPill (g, m_textX + pill + 8, m_tone.format, 22, 10, m_badgesY + 11, 13.0f);

    m_creatorText.Draw (g, -1, (float) m_creatorNameBounds.getX(), (float) m_creatorNameBounds.getY());
    if (m_creatorHovered)
    {
        g.setColour (juce::Colour (colours::strongText));
        g.fillRect (m_creatorNameBounds.getX(), m_creatorNameBounds.getY() + m_creatorNameBounds.getHeight() / 2 + 9,
                    m_creatorNameBounds.getWidth(), 1);
    }
    if (const auto age = RelativeDate (m_tone); age.isNotEmpty())
        DrawText (g, "(" + age + ")", small, juce::Colour (colours::mutedText), m_ageBounds, juce::Justification::centredLeft);

    const auto [first, second] = GetCountsText();
    DrawIcon (g, DOWNLOAD, body, { (float) m_textX, (float) m_statsY + 2.0f, 14.0f, 14.0f }, false);
    const int w1 = TextWidth (small, first);
    DrawText (g, first, small, body, { m_textX + 16, m_statsY, w1 + 1, 18 }, juce::Justification::centredLeft);
    // The second part follows the measured width of the first; the 16 on either line is a 14 wide
    // icon plus a gap of 2.
    const int x2 = m_textX + 16 + w1;
    DrawIcon (g, STAR, body, { (float) x2, (float) m_statsY + 2.0f, 14.0f, 14.0f }, false);
    DrawText (g, second, small, body, { x2 + 16, m_statsY, kColumnRight - (x2 + 16), 18 }, juce::Justification::centredLeft);
    DrawText (g, GetLicenseText(), small, body, { m_textX, m_licenseY, kColumnRight - m_textX, 18 },
              juce::Justification::centredLeft);

    // Tested against the clock, so any repaint after the time is up already leaves the toast out.
    if (IsLinkCopiedShown())
    {
        const auto toast = GetToastBounds().toFloat();
        g.setColour (juce::Colour (colours::primaryFill));
        g.fillRoundedRectangle (toast, 4.0f);
        g.setColour (juce::Colour (colours::primaryBorder));
        // Moved in by half a pixel, so that the one pixel line falls on whole pixels and stays
        // inside the filled box.
        g.drawRoundedRectangle (toast.getX() + 0.5f, toast.getY() + 0.5f, juce::jmax (toast.getWidth() - 1.0f, 0.0f), 23.0f,
                                4.0f, 1.0f);
        DrawText (g, "Link copied", small, juce::Colour (colours::primaryText), GetToastBounds(),
                  juce::Justification::centred);
    }

    g.setColour (juce::Colour (colours::separator));
    if (m_tagsRuleY >= 0)
        g.fillRect (kColumnX, m_tagsRuleY, kColumnWidth, 1);
    if (m_modelsRuleY >= 0)
        g.fillRect (kColumnX, m_modelsRuleY, kColumnWidth, 1);
    if (m_descriptionHeadingY >= 0)
        DrawText (g, "Description", MakeFont (16.0f, FONT_BOLD), juce::Colour (colours::strongText),
                  { kColumnX, m_descriptionHeadingY, kColumnWidth, 20 }, juce::Justification::centredLeft);
}
} // namespace t3b
