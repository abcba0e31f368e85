/*
 * Shows level meters in four sections set out as two rows of two, and polls the device for their
 * values. UpdateFromDevice drives the cycle: it sends requests through RequestMeterValues, lets
 * replies reach OnMeterValue by way of OnParameterReply, then drops clips whose hold time is over.
 * The shared state is m_sections: AddMeter fills it, Layout stores the rectangles that paint reads
 * later, and a section's enabled flag decides whether its meters are requested, updated and
 * coloured. Turning a switch also stores that flag as one bit in the global settings.
 */
#include "editor/block/MetersPanel.h"

#include "core/Clock.h"
#include "device/link/MeterReplies.h"
#include "device/link/MidiProcessing.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLMeter.h"

#include <cmath>

namespace
{
constexpr int kMeterInterval = 3; // the fourth polling interval: r x 33 ms
constexpr int kTitleHeight = 28, kPairWidth = 96, kSwitchGap = 10;
constexpr int kMeterWidth = 20, kMeterHeight = 120;
constexpr juce::uint32 kBlack = 0xff000000, kClipOn = 0xffcc6666, kClipOff = 0xff490000;

// The row number is the section number: Layout turns it into a grid place (row i / 2, column i %
// 2) and the settings use it as a bit position. USB IN, number 2, thus stands bottom left and has
// the bit value 4. The constructor reads one row per element of m_sections, so the table must not
// be shorter than kNumSections.
struct SECTION_ROW
{
    const char* name;
    bool input, hasClip;
};
constexpr SECTION_ROW kSectionRows[] = {
    { "ANALOG IN", true, true },
    { "ANALOG OUT", false, false },
    { "USB IN", true, false },
    { "USB OUT", false, false },
};

/** The label style's font at its size and its colour, when the skin gives them. */
void ReadLabelStyle (const SkinManager* skin, const juce::XmlElement* e, juce::Font& font, juce::Colour& colour)
{
    // The caller passes font and colour with its defaults, and a value the skin leaves out keeps
    // them. The size is applied after the font, so a skin with a size but no font changes just the
    // height of the default one.
    VEXLLabelComponent::PROPERTIES p;
    VEXLLabelComponent::ReadSkinProperties (skin, e, &p);
    if (e->getStringAttribute ("font").isNotEmpty())
        font = p.font;
    if (p.fontSize > 0.0f)
        font = font.withHeight (p.fontSize);
    if (e->getStringAttribute ("fontColor").isNotEmpty())
        colour = juce::Colour (p.fontColour);
}
} // namespace

MetersPanel::MetersPanel (const SERVICES& services)
    : Vort3ComponentComm (services.comm), m_services (services)
{
    // These fonts stand when the skin gives none, so they are set before ReadSkin. Layout comes
    // after it because it measures the titles with m_titleFont and needs the width of the
    // switches.
    m_titleFont = juce::Font (17.0f);
    m_meterFont = juce::Font (13.0f);
    for (size_t i = 0; i < m_sections.size(); ++i)
    {
        m_sections[i].name = kSectionRows[i].name;
        m_sections[i].input = kSectionRows[i].input;
        m_sections[i].hasClip = kSectionRows[i].hasClip;
    }
    ReadSkin();
    Layout();
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
}

MetersPanel::~MetersPanel()
{
    // The switches are members and outlive this body, so the panel first takes itself off their
    // listener lists.
    for (auto& section : m_sections)
        if (section.toggle != nullptr)
            section.toggle->removeChangeListener (this);
    CancelPendingRequests();
}

void MetersPanel::ReadSkin()
{
    auto* skin = m_services.editor.skin;
    auto* xml = skin != nullptr ? skin->GetSkinXml() : nullptr;
    auto* section = xml != nullptr ? xml->getChildByName ("MetersPanel") : nullptr;
    // Without a skin or its MetersPanel element the default fonts and colours stay and no switch
    // is created, which is why the other methods test toggle for null.
    if (section == nullptr)
        return;
    for (auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "labelTitle")
            ReadLabelStyle (skin, e, m_titleFont, m_titleColour);
        else if (name == "labelMeter")
            ReadLabelStyle (skin, e, m_meterFont, m_meterColour);
        else if (name == "toggleEnable")
        {
            Vort3ToggleCtrl::PROPERTIES style;
            Vort3ToggleCtrl::ReadSkinProperties (skin, e, &style);
            // The first read serves to check the size: an element without width or height creates
            // no switches.
            if (style.bounds.getWidth() <= 0 || style.bounds.getHeight() <= 0)
                continue;
            for (auto& s : m_sections)
            {
                Vort3ToggleCtrl::PROPERTIES copy;
                Vort3ToggleCtrl::ReadSkinProperties (skin, e, &copy);
                s.toggle = Vort3ToggleCtrl::CreateFromProperties (copy);
                s.toggle->setName (s.name);
                s.toggle->SetTooltip ("Show the " + s.name
                                      + " meters. Turn off to reduce the communication with the device.");
                s.toggle->addChangeListener (this);
                // Added hidden; Layout shows the switch once its section has a pair.
                addChildComponent (*s.toggle);
            }
        }
    }
}

void MetersPanel::ClearMeters()
{
    for (auto& section : m_sections)
        section.pairs.clear(); // the meters go with their pairs, and with them the children
    // With no pairs left, Layout hides the switches and shrinks the panel to 48 x 32, its bare
    // margins.
    Layout();
}

bool MetersPanel::AddMeter (int section, int leftId, int rightId, const juce::String& leftLabel,
                            const juce::String& rightLabel)
{
    if (section < 0 || section >= kNumSections || (leftId < 0 && rightId < 0))
        return false;
    auto& s = m_sections[(size_t) section];
    if ((int) s.pairs.size() >= kMaxPairs)
        return false;

    METER_PAIR pair;
    const int ids[2] = { leftId, rightId };
    const juce::String labels[2] = { leftLabel, rightLabel };
    for (int h = 0; h < 2; ++h)
    {
        auto& half = pair.halves[h];
        half.id = ids[h];
        half.label = labels[h];
        // A half without an id keeps a null meter, which Layout, paint and OnMeterValue skip. Its
        // partner is then centred in the pair.
        if (half.id < 0)
            continue;
        VEXLMeter::PROPERTIES p;
        p.bounds = { 0, 0, kMeterWidth, kMeterHeight };
        p.preclipAt = p.clipAt = 0.95f;
        half.meter = VEXLMeter::CreateFromProperties (p);
        half.meter->setInterceptsMouseClicks (false, false);
        UpdateMeterColours (s, half, false);
        addAndMakeVisible (*half.meter);
    }
    // Moving the pair, here or when the vector grows, moves the unique_ptr and not the meter
    // itself, so the child component added above keeps its address.
    s.pairs.push_back (std::move (pair));
    Layout();
    return true;
}

void MetersPanel::Layout()
{
    // The first pass measures the sections that have pairs, so that a column gets its widest
    // section and a row its tallest. The second pass can place things only when both are known.
    int columnWidth[2] = { 0, 0 }, rowHeight[2] = { 0, 0 };
    bool rowUsed[2] = { false, false };
    int sectionWidth[kNumSections] = {}, titleWidth[kNumSections] = {};
    for (int i = 0; i < kNumSections; ++i)
    {
        auto& s = m_sections[(size_t) i];
        const int n = (int) s.pairs.size();
        if (n == 0)
            continue;
        titleWidth[i] = (int) std::ceil (m_titleFont.getStringWidthFloat (s.name));
        const int switchWidth = s.toggle != nullptr ? s.toggle->getWidth() + kSwitchGap : 0;
        // The pairs reach from the left edge of the first meter to the right edge of the last: one
        // pair gives 96 - 44 = 52, two give 148. A long title with its switch can make the section
        // wider.
        sectionWidth[i] = juce::jmax (kPairWidth * n - 44, titleWidth[i] + switchWidth);
        const int row = i / 2, column = i % 2;
        rowUsed[row] = true;
        // Counted from the title's top: meters start at 40, are 120 high, and the label ends 20
        // below them, at 180. The clip text adds 16 more.
        rowHeight[row] = juce::jmax (rowHeight[row], s.hasClip ? 196 : 180);
        columnWidth[column] = juce::jmax (columnWidth[column], sectionWidth[i]);
    }

    // An unused first column or row takes no space, and the second one moves to the margin.
    // Otherwise the second column starts at 24 + width + 60, and the second row at 16 + height +
    // 24.
    const int columnX[2] = { 24, columnWidth[0] > 0 ? columnWidth[0] + 84 : 24 };
    const int rowY[2] = { 16, rowUsed[0] ? rowHeight[0] + 40 : 16 };
    const int width = columnWidth[1] > 0 ? columnX[1] + columnWidth[1] + 24 : columnWidth[0] + 48;
    // Two used rows of 196 and 180 give 196 + 56 + 180 = 432; the second row alone gives 32 + 180
    // = 212.
    int height = 32;
    if (rowUsed[0])
        height = rowHeight[0] + 56;
    if (rowUsed[1])
        height += rowHeight[1];

    for (int i = 0; i < kNumSections; ++i)
    {
        auto& s = m_sections[(size_t) i];
        const int x = columnX[i % 2], y = rowY[i / 2];
        if (s.pairs.empty())
        {
            if (s.toggle != nullptr)
                s.toggle->setVisible (false);
            continue;
        }
        const int switchWidth = s.toggle != nullptr ? s.toggle->getWidth() : 0;
        // Title, gap and switch are centred as one block over the section. The offset cannot be
        // negative, because sectionWidth was made at least as wide as that block.
        const int titleX = s.toggle != nullptr ? x + (sectionWidth[i] - titleWidth[i] - switchWidth - kSwitchGap) / 2
                                               : x + (sectionWidth[i] - titleWidth[i]) / 2;
        s.title = { titleX, y, titleWidth[i], kTitleHeight };
        if (s.toggle != nullptr)
        {
            s.toggle->setTopLeftPosition (titleX + titleWidth[i] + kSwitchGap,
                                          y + (kTitleHeight - s.toggle->getHeight()) / 2);
            s.toggle->setVisible (true);
        }
        for (size_t k = 0; k < s.pairs.size(); ++k)
        {
            auto& pair = s.pairs[k];
            const int start = x + kPairWidth * (int) k;
            const bool both = pair.halves[0].id >= 0 && pair.halves[1].id >= 0;
            for (int h = 0; h < 2; ++h)
            {
                auto& half = pair.halves[h];
                if (half.meter == nullptr)
                    continue;
                // Two meters stand 10 and 42 from the start of the pair; a single one stands at
                // 26, halfway between.
                const int centre = start + (both ? (h == 0 ? 10 : 42) : 26);
                const juce::Rectangle<int> bounds (centre - kMeterWidth / 2, y + 40, kMeterWidth, kMeterHeight);
                half.meter->setBounds (bounds);
                half.labelBounds = { centre - 24, bounds.getBottom() + 4, 48, 16 };
                half.clipBounds = { centre - 24, bounds.getBottom() + 20, 48, 16 };
            }
        }
    }
    setSize (width, height);
    repaint();
}

// Picks one of three looks: black for a disabled section, red over the whole bar while clipping,
// otherwise blue tones for inputs and green for outputs. It reads section.enabled, so callers must
// set that flag first.
void MetersPanel::UpdateMeterColours (const METER_SECTION& section, METER_HALF& half, bool clipping)
{
    if (half.meter == nullptr)
        return;
    VEXLMeter::PROPERTIES p;
    // Starting from the meter's current properties keeps its bounds and thresholds; just the
    // colours are replaced.
    half.meter->GetProperties (p);
    juce::uint32 on = kBlack, off = kBlack, clipOn = kBlack;
    if (section.enabled && section.hasClip && clipping)
        on = clipOn = kClipOn, off = kClipOff;
    else if (section.enabled)
    {
        on = section.input ? 0xff00dbff : 0xff00db00;
        off = section.input ? 0xff004955 : 0xff004900;
        // Without clip texts the top 5 % (above -4 dB) shows red instead.
        clipOn = section.hasClip ? on : kClipOn;
    }
    p.fillColorOn = p.fillColorOnPreClip = on;
    p.fillColorOff = p.fillColorOffPreClip = p.fillColorOffClip = off;
    p.fillColorOnClip = clipOn;
    // The level is read before the new properties go in and set again after them, so a change of
    // colour does not change the value shown.
    const float level = half.meter->GetLevel();
    half.meter->SetProperties (p);
    half.meter->SetLevel (level);
    half.meter->repaint();
}

void MetersPanel::SetSectionEnabled (int section, bool enabled)
{
    if (section < 0 || section >= kNumSections)
        return;
    auto& s = m_sections[(size_t) section];
    // Set before the loop, because UpdateMeterColours chooses by this flag. A reply that arrives
    // after switching off finds the section disabled in OnMeterValue and cannot raise the bars
    // again.
    s.enabled = enabled;
    if (s.toggle != nullptr)
        s.toggle->SetState (enabled);
    for (auto& pair : s.pairs)
        for (auto& half : pair.halves)
        {
            half.clip = false;
            half.clipTime = 0;
            if (half.meter != nullptr)
                half.meter->SetLevel (0.0f);
            UpdateMeterColours (s, half, false);
        }
    repaint();
}

bool MetersPanel::IsSectionEnabled (int section) const
{
    return section >= 0 && section < kNumSections && m_sections[(size_t) section].enabled;
}

void MetersPanel::RequestMeterValues()
{
    for (const auto& s : m_sections)
    {
        if (! s.enabled)
            continue;
        for (const auto& pair : s.pairs)
            for (const auto& half : pair.halves)
            {
                juce::MidiMessage request;
                if (half.id >= 0 && GetCodec().BuildAction76 (request, half.id))
                    SendRequest (request, 0);
            }
    }
}

void MetersPanel::OnMeterValue (int meterId, float value)
{
    // A NaN or infinite value counts as silence, and the floor of 0.00001 (-100 dB) keeps log10
    // away from zero. The scale then maps -80..0 dB to 0..1: a value of 0.1 is -20 dB and gives a
    // level of 60 / 80 = 0.75.
    const float safe = std::isfinite (value) ? value : 0.0f;
    const float db = 20.0f * std::log10 (juce::jmax (safe, 0.00001f));
    const float level = (juce::jlimit (-80.0f, 0.0f, db) + 80.0f) / 80.0f;
    const uint32_t now = Clock::Get().Now();
    for (auto& s : m_sections)
    {
        if (! s.enabled)
            continue;
        for (auto& pair : s.pairs)
            for (auto& half : pair.halves)
            {
                if (half.id != meterId || half.meter == nullptr)
                    continue;
                half.meter->SetLevel (level);
                if (! s.hasClip || safe < kClipValue)
                    continue;
                // The time is renewed by each value at or above kClipValue, so the hold runs from
                // the latest one. Colours and text change only when the clip begins, which spares
                // repaints while it lasts.
                half.clipTime = now;
                if (! half.clip)
                {
                    half.clip = true;
                    UpdateMeterColours (s, half, true);
                    repaint (half.clipBounds);
                }
            }
    }
}

void MetersPanel::ClearExpiredClips()
{
    const uint32_t now = Clock::Get().Now();
    for (auto& s : m_sections)
    {
        // Disabled sections can be skipped because SetSectionEnabled has already cleared their
        // clips.
        if (! s.enabled || ! s.hasClip)
            continue;
        for (auto& pair : s.pairs)
            for (auto& half : pair.halves)
                if (half.clip && now - half.clipTime > kClipHoldMs)
                {
                    // The unsigned difference stays right when the clock wraps past zero. A clip
                    // aged exactly 1500 ms still stays; at 1501 ms it goes.
                    half.clip = false;
                    UpdateMeterColours (s, half, false);
                    repaint (half.clipBounds);
                }
    }
}

void MetersPanel::UpdateFromDevice()
{
    if (isShowing())
    {
        auto* config = dynamic_cast<Era3GlobalConfiguration*> (m_services.editor.settings);
        // Without the global configuration the interval is 0, which means no requests at all.
        const int interval = config != nullptr ? config->m_pollIntervals[kMeterInterval] : 0;
        const uint32_t now = Clock::Get().Now();
        const int pending = m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0;
        if (interval > 0 && now - m_lastRequest >= (uint32_t) interval && pending < kPendingLimit)
        {
            RequestMeterValues();
            // Stored only after sending, so a step held back by the pending limit tries again at
            // the next call instead of waiting a whole interval.
            m_lastRequest = now;
        }
    }
    // Runs even when the panel is hidden, so replies to earlier requests are still taken in. It
    // comes before the expiry check so that a new clip value can renew its hold time first.
    ProcessReplies();
    ClearExpiredClips();
}

void MetersPanel::OnParameterReply (SysExTransaction& transaction)
{
    Vort3ComponentComm::OnParameterReply (transaction);
    int meterId = 0;
    float value = 0.0f;
    // Replies that ReadMeterReply does not accept as a meter value leave the meters untouched.
    if (ReadMeterReply (transaction, GetCodec(), meterId, value))
        OnMeterValue (meterId, value);
}

void MetersPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < kNumSections; ++i)
    {
        auto* toggle = m_sections[(size_t) i].toggle.get();
        if (toggle == nullptr || source != toggle || toggle->GetChangeCode() != PCC_TOGGLE)
            continue;
        // The bit for section i is changed without touching the others: with sections 0 and 2 on
        // the value is 5, and switching section 2 off gives 5 & ~4 = 1. MetersWindow::Open reads
        // the same bits back.
        const bool on = toggle->GetState();
        SetSectionEnabled (i, on);
        if (auto* config = dynamic_cast<Era3GlobalConfiguration*> (m_services.editor.settings))
            config->m_metersEnabledSections = on ? (config->m_metersEnabledSections | (1 << i))
                                                 : (config->m_metersEnabledSections & ~(1 << i));
    }
}

// The pointer leads into the section's vector, so it must not be kept across AddMeter or
// ClearMeters.
const MetersPanel::METER_HALF* MetersPanel::FindHalf (int section, int pair, bool right) const
{
    if (section < 0 || section >= kNumSections)
        return nullptr;
    const auto& pairs = m_sections[(size_t) section].pairs;
    if (pair < 0 || pair >= (int) pairs.size())
        return nullptr;
    return &pairs[(size_t) pair].halves[right ? 1 : 0];
}

VEXLMeter* MetersPanel::GetMeter (int section, int pair, bool right) const
{
    const auto* half = FindHalf (section, pair, right);
    // Null has two meanings here: the indices are out of range, or that half was added without an
    // id.
    return half != nullptr ? half->meter.get() : nullptr;
}

bool MetersPanel::IsClipping (int section, int pair, bool right) const
{
    const auto* half = FindHalf (section, pair, right);
    return half != nullptr && half->clip;
}

Vort3ToggleCtrl* MetersPanel::GetSwitch (int section) const
{
    return section >= 0 && section < kNumSections ? m_sections[(size_t) section].toggle.get() : nullptr;
}

juce::String MetersPanel::GetSectionName (int section) const
{
    return section >= 0 && section < kNumSections ? m_sections[(size_t) section].name : juce::String();
}

void MetersPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    for (const auto& s : m_sections)
    {
        if (s.pairs.empty())
            continue;
        g.setFont (m_titleFont);
        g.setColour (m_titleColour);
        g.drawText (s.name, s.title, juce::Justification::centredLeft, false);
        for (const auto& pair : s.pairs)
            for (const auto& half : pair.halves)
            {
                if (half.meter == nullptr)
                    continue;
                g.setFont (m_meterFont);
                g.setColour (m_meterColour);
                g.drawText (half.label, half.labelBounds, juce::Justification::centredTop, false);
                if (s.hasClip && half.clip)
                {
                    g.setColour (juce::Colour (kClipOn));
                    g.drawText ("CLIP", half.clipBounds, juce::Justification::centred, false);
                }
                // The bars of a disabled section are black, so a grey frame marks their place. It
                // is drawn just outside the meter's bounds because child components paint over
                // their parent.
                if (! s.enabled)
                {
                    g.setColour (juce::Colour (0xff555555));
                    g.drawRect (half.meter->getBounds().toFloat().expanded (0.75f), 0.75f);
                }
            }
    }
}
