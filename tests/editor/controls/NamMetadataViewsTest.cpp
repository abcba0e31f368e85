/*
 * Tests the two views of a NAM slot's metadata, a text control and a two-column pane, by their
 * strings, their geometry and their painted pixels. Helpers build slot records by writing into the
 * raw metadata bytes, and others render a component into an image and count pixels of one exact
 * colour. The style tests read skin XML through a fixture, and one test feeds a real model file
 * through the parser. The last test counts repaints to see when clearing the pane causes one.
 */
#include "content/NamFileReader.h"
#include "editor/controls/NamMetadataInfo.h"
#include "editor/controls/NamMetadataText.h"
#include "editor/controls/ControlManagerRig.h"
#include "support/RepaintCounter.h"
#include "support/SharedData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace
{
// Pure red and green on black are easy to tell apart, and blended edge pixels of the glyphs match
// none of them exactly.
constexpr juce::uint32 kLabel = 0xffff0000, kValue = 0xff00ff00, kBackground = 0xff000000;

// Builds a record with just a gear type and, if given, an input level. The default level is NaN,
// which the views show as "Calibrated: No".
NAM_SLOT_INFO Record (const char* gearType, float inputLevel = std::numeric_limits<float>::quiet_NaN())
{
    NAM_SLOT_INFO record;
    // Metadata is a run of 32-byte fields, so offset 96 is the fourth one, the same place SetText
    // reaches with field 4. Copying at most 31 characters leaves the field's last byte alone.
    std::strncpy (reinterpret_cast<char*> (record.metadata) + 96, gearType, 31);
    for (auto& v : record.values)
        v = std::numeric_limits<float>::quiet_NaN();
    // This must follow the loop, which would otherwise overwrite the level with NaN.
    record.values[2] = inputLevel;
    return record;
}

// Field 0 is the name and fields from 1 on index the metadata, so field 6 starts at byte 32 * 5 =
// 160. In the order of the labels, 1 is the author, 2 the make, 4 the gear type and 6 the trainer.
void SetText (NAM_SLOT_INFO& record, int field, const char* text)
{
    char* target = field == 0 ? record.name : reinterpret_cast<char*> (record.metadata) + 32 * (field - 1);
    std::memset (target, 0, 32);
    // The terminator is not copied but comes from the memset, so the text must be shorter than 32
    // bytes.
    std::memcpy (target, text, std::strlen (text));
}

NamMetadataText::PROPERTIES TextStyle (bool noteOnly, int width = 600)
{
    NamMetadataText::PROPERTIES style;
    style.bounds = { 0, 0, width, 420 };
    style.backgroundColour = kBackground;
    style.labelColour = kLabel;
    style.valueColour = kValue;
    style.font = juce::Font (30.0f, juce::Font::bold);
    style.noteOnly = noteOnly;
    return style;
}

// Renders the component and its children without a window. The component needs its size first,
// because the image takes its width and height from it.
juce::Image Paint (juce::Component& c)
{
    juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (kBackground));
    c.paintEntireComponent (g, false);
    return image;
}

// Pixels of exactly this colour inside the area.
int CountColour (const juce::Image& image, juce::uint32 colour, juce::Rectangle<int> area)
{
    // Clipping to the image keeps getPixelAt inside the bitmap when a box reaches past the edge.
    area = area.getIntersection (image.getBounds());
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += image.getPixelAt (x, y).getARGB() == colour ? 1 : 0;
    return count;
}

// Scans column by column, so the first hit has the smallest x. It returns -1 when the colour is
// absent, which callers must rule out before they compare positions.
int LeftmostColour (const juce::Image& image, juce::uint32 colour)
{
    for (int x = 0; x < image.getWidth(); ++x)
        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt (x, y).getARGB() == colour)
                return x;
    return -1;
}
} // namespace

TEST (NamMetadataText, AnEmptyRecordShowsTheLabelsTheFallbackNameAndNoNote)
{
    auto control = NamMetadataText::CreateFromProperties (TextStyle (false));
    control->SetFallbackName ("Slot 4");
    control->SetMetadata (Record (""));
    EXPECT_EQ (control->GetLabelEditor().getText(),
               "Name:\nAuthor:\nGear Make:\nGear Model:\nGear Type:\nTone Type:\nTrainer:\nCalibrated:\nNote:\n");
    // The fallback name stands in for the blank stored one. Empty values keep their line, so each
    // value stays level with its label.
    EXPECT_EQ (control->GetValueEditor().getText(), "Slot 4\n\n\n\n\n\n\nNo\n");
    const auto image = Paint (*control);
    EXPECT_EQ (CountColour (image, NamMetadataText::kNoteColour, image.getBounds()), 0);
}

TEST (NamMetadataText, ValuesKeepTheirBlanksAndOnlyNotANumberIsUncalibrated)
{
    // A level of 0.0 is a real value and gives "Yes"; a test for zero instead of NaN would get
    // this wrong.
    auto record = Record ("amp", 0.0f);
    SetText (record, 0, "Lead");
    SetText (record, 1, " Ann ");
    SetText (record, 6, "trainer");
    auto control = NamMetadataText::CreateFromProperties (TextStyle (false));
    control->SetFallbackName ("unused");
    control->SetMetadata (record);
    // The blanks around " Ann " survive here, while the pane tested further down trims its values.
    EXPECT_EQ (control->GetValueEditor().getText(), "Lead\n Ann \n\n\namp\n\ntrainer\nYes\nAmp Head - Requires Cabinet IR\n");

    // The note alone is drawn in the note colour, below the other values.
    const auto image = Paint (*control);
    const auto values = control->GetValueEditor().getBounds();
    // The thresholds are low on purpose: the exact number of full-colour pixels depends on how the
    // font is rasterised.
    EXPECT_GT (CountColour (image, NamMetadataText::kNoteColour, values), 50);
    EXPECT_EQ (CountColour (image, NamMetadataText::kNoteColour, control->GetLabelEditor().getBounds()), 0);
    EXPECT_GT (CountColour (image, kValue, values), 50);
    EXPECT_GT (CountColour (image, kLabel, control->GetLabelEditor().getBounds()), 50);
}

TEST (NamMetadataText, TheNoteOnlyStyleWritesNoteInTheLabelColourBeforeTheNote)
{
    auto control = NamMetadataText::CreateFromProperties (TextStyle (true));
    EXPECT_FALSE (control->GetLabelEditor().isVisible());
    // With the label column hidden, the value editor takes the full width instead of starting at
    // 15 percent.
    EXPECT_EQ (control->GetValueEditor().getBounds(), juce::Rectangle<int> (0, 0, 600, 420));
    control->SetMetadata (Record ("Amp-Cab"));
    EXPECT_EQ (control->GetValueEditor().getText(), "Note: Amp+Cab - No IR Required");
    const auto image = Paint (*control);
    const int label = LeftmostColour (image, kLabel), value = LeftmostColour (image, kValue);
    ASSERT_GE (label, 0);
    ASSERT_GE (value, 0);
    // "Note:" and the note share one editor, so their order shows only in the pixels: the label
    // colour must start further left than the value colour.
    EXPECT_LT (label, value);
    EXPECT_EQ (CountColour (image, NamMetadataText::kNoteColour, image.getBounds()), 0);

    // A gear type without a note clears the whole text, the "Note: " prefix included. Reusing the
    // control also shows that the previous note does not linger.
    control->SetMetadata (Record ("fuzz"));
    EXPECT_TRUE (control->GetValueEditor().getText().isEmpty());
}

TEST (NamMetadataText, ColumnsSplitTheWidthWithHalvesToEven)
{
    // The label gets 15 percent of the width and the value the rest. A width of 10 gives 1.5,
    // which goes to 2, and 30 gives 4.5, which goes to 4; rounding halves up would give 5 there.
    const struct { int width, label, value; } cases[] = { { 10, 2, 8 }, { 30, 4, 26 }, { 100, 15, 85 }, { 600, 90, 510 } };
    for (const auto& c : cases)
    {
        auto control = NamMetadataText::CreateFromProperties (TextStyle (false, c.width));
        EXPECT_EQ (control->GetLabelEditor().getBounds(), juce::Rectangle<int> (0, 0, c.label, 420)) << c.width;
        EXPECT_EQ (control->GetValueEditor().getBounds(), juce::Rectangle<int> (c.label, 0, c.value, 420)) << c.width;
    }
}

TEST (NamMetadataText, TheRealA2ModelNamesNoneAndIsCalibrated)
{
    const auto file = SharedDataFile ("nam/A2.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (file);
    auto model = std::make_unique<NAM_MODEL_RECORD>();
    int status = 1;
    ASSERT_TRUE (ParseNamFile (file.loadFileAsString(), *model, &status));
    NAM_SLOT_INFO record;
    // The copy relies on the model record beginning with the same bytes as a slot record. A change
    // to the layout of either struct must keep that shared start.
    std::memcpy (static_cast<void*> (&record), model.get(), sizeof (record));
    auto control = NamMetadataText::CreateFromProperties (TextStyle (false));
    control->SetFallbackName ("A2");
    control->SetMetadata (record);
    // The file stores no name, so the fallback appears, and its input level is a number, hence
    // "Yes". The missing gear type leaves no note after it.
    EXPECT_EQ (control->GetValueEditor().getText(), "A2\n\n\n\n\n\n\nYes\n");
}

TEST (NamMetadataText, SkinAttributesFillTheStyle)
{
    ControlSkinFixture skin ("<Widget name=\"textNamNote\" bounds=\"5,6,340,40\" clrTextLabel=\"ff112233\""
                             " clrTextValue=\"ff445566\" fontSize=\"17\" noteOnly=\"true\" textJustify=\"centred\"/>");
    const auto* element = skin.store.GetSkinXml()->getChildByName ("GenericControls")->getChildByName ("Widget");
    NamMetadataText::PROPERTIES style;
    NamMetadataText::ReadSkinProperties (&skin.store, element, style);
    EXPECT_EQ (style.bounds, juce::Rectangle<int> (5, 6, 340, 40));
    EXPECT_EQ (style.labelColour, 0xff112233u);
    EXPECT_EQ (style.valueColour, 0xff445566u);
    // The widget sets no background attribute, so the colour stays 0, which is fully transparent.
    EXPECT_EQ (style.backgroundColour, 0u);
    EXPECT_FLOAT_EQ (style.font.getHeight(), 17.0f);
    EXPECT_TRUE (style.noteOnly);
    EXPECT_EQ (style.noteJustification, juce::Justification::centred);

    // Without a store the record keeps its defaults.
    NamMetadataText::ReadSkinProperties (nullptr, element, style);
    // The same style is passed again, still holding the values read above, so these checks prove
    // that the call resets it and does not merely return early.
    EXPECT_FALSE (style.noteOnly);
    EXPECT_EQ (style.noteJustification, juce::Justification::topLeft);

    ControlSkinFixture pane ("<Widget name=\"namMetadataPanel\" labelWidth=\"90\" column2Offset=\"400\" clrText=\"ff010203\"/>");
    NamMetadataInfo::PROPERTIES info;
    NamMetadataInfo::ReadSkinProperties (&pane.store, pane.store.GetSkinXml()->getChildByName ("GenericControls")->getChildByName ("Widget"), info);
    EXPECT_EQ (info.labelWidth, 90);
    // The gap, line height and label colour are absent from the widget and show the defaults; the
    // other three come from its attributes.
    EXPECT_EQ (info.labelGap, 12);
    EXPECT_EQ (info.column2Offset, 400);
    EXPECT_EQ (info.lineHeight, 24);
    EXPECT_EQ (info.labelColour, 0xff888888u);
    EXPECT_EQ (info.textColour, 0xff010203u);
}

TEST (NamMetadataInfo, RowsAreTrimmedAndTheNoteComesFromTheUntrimmedType)
{
    auto record = Record ("amp");
    SetText (record, 0, "  Stored  ");
    SetText (record, 2, " Make ");
    NamMetadataInfo pane;
    // An empty name argument falls back to the record's own name, trimmed from "  Stored  " to
    // "Stored".
    pane.SetMetadata ({}, record);
    EXPECT_EQ (pane.GetLabels (0), juce::StringArray ({ "Name:", "Gear Make:", "Gear Model:", "Gear Type:" }));
    EXPECT_EQ (pane.GetValues (0), juce::StringArray ({ "Stored", "Make", "", "amp" }));
    EXPECT_EQ (pane.GetLabels (1), juce::StringArray ({ "Author:", "Trainer:", "Tone Type:", "Calibrated:", "Note:" }));
    EXPECT_EQ (pane.GetValues (1), juce::StringArray ({ "", "", "", "No", "Amp Head - Requires Cabinet IR" }));

    // The leading blank is trimmed for display, so the row reads "amp", yet the note lookup sees "
    // amp" and finds nothing. Trimming before the lookup would change the last value below.
    pane.SetMetadata ("Given", Record (" amp", 0.0f));
    EXPECT_EQ (pane.GetValues (0)[0], "Given");
    EXPECT_EQ (pane.GetValues (0)[3], "amp");
    EXPECT_EQ (pane.GetValues (1)[3], "Yes");
    EXPECT_EQ (pane.GetValues (1)[4], "");

    pane.Clear();
    for (int column = 0; column < 2; ++column)
        EXPECT_TRUE (pane.GetLabels (column).isEmpty() && pane.GetValues (column).isEmpty());
}

TEST (NamMetadataInfo, TheDefaultColumnsOnA900Pane)
{
    // Column 2 starts at 440, and its values at 440 + 110 + 12 = 562, which leaves 900 - 562 =
    // 338. Column 1's values start at 122 and stop 12 short of column 2, so they are 306 wide.
    // Rows are 24 high, which puts row 2 at 48 and row 4 at 96.
    auto pane = NamMetadataInfo::CreateFromProperties ({ .bounds = { 0, 0, 900, 130 } });
    EXPECT_EQ (pane->GetValueBox (0, 0), juce::Rectangle<int> (122, 0, 306, 24));
    EXPECT_EQ (pane->GetLabelBox (1, 2), juce::Rectangle<int> (440, 48, 110, 24));
    EXPECT_EQ (pane->GetValueBox (1, 4), juce::Rectangle<int> (562, 96, 338, 24));
    pane->setSize (500, 130);
    // At 500 wide the value box would be 500 - 562 = -62, so the width is held at 0.
    EXPECT_EQ (pane->GetValueBox (1, 0).getWidth(), 0);
}

TEST (NamMetadataInfo, PaintsLabelsValuesAndTheNoteInTheirColours)
{
    NamMetadataInfo::PROPERTIES style;
    style.bounds = { 0, 0, 900, 130 };
    style.font = juce::Font (20.0f, juce::Font::bold);
    style.labelColour = kLabel;
    style.textColour = kValue;
    auto record = Record ("amp");
    SetText (record, 1, "Author Name");
    SetText (record, 2, "Maker");
    auto pane = NamMetadataInfo::CreateFromProperties (style);
    pane->SetMetadata ("Model", record);

    auto image = Paint (*pane);
    EXPECT_GT (CountColour (image, kLabel, pane->GetLabelBox (0, 0)), 10);
    EXPECT_GT (CountColour (image, kValue, pane->GetValueBox (0, 1)), 10);
    EXPECT_GT (CountColour (image, kValue, pane->GetValueBox (1, 0)), 10);
    EXPECT_GT (CountColour (image, NamMetadataInfo::kNoteColour, pane->GetValueBox (1, 4)), 10);
    EXPECT_EQ (CountColour (image, NamMetadataInfo::kNoteColour, pane->GetValueBox (1, 3)), 0);
    // The note row must use its own colour alone, and the row above it, "Calibrated", must use
    // none of it.
    EXPECT_EQ (CountColour (image, kValue, pane->GetValueBox (1, 4)), 0);

    // Too narrow for column 2's values: its labels still show, its values do not.
    pane->setSize (520, 130);
    image = Paint (*pane);
    EXPECT_GT (CountColour (image, kLabel, pane->GetLabelBox (1, 0)), 10);
    // The area runs from 440, where column 2 begins, to the new right edge at 520, short of the
    // 562 where its values would start.
    EXPECT_EQ (CountColour (image, kValue, { 440, 0, 80, 130 }), 0);
    EXPECT_EQ (CountColour (image, NamMetadataInfo::kNoteColour, image.getBounds()), 0);
}

TEST (NamMetadataInfo, ClearRepaintsOnlyAPaneThatShowedSomething)
{
    NamMetadataInfo pane;
    pane.setSize (900, 130);
    // The counter goes on after setSize, so the repaint caused by sizing is not counted.
    auto& counter = RepaintCounter::Attach (pane);
    pane.Clear();
    EXPECT_EQ (counter.invalidations, 0);
    pane.SetMetadata ("Model", Record ("amp"));
    // The count after SetMetadata is the baseline, because how many invalidations one update
    // causes is not fixed here.
    const int afterSet = counter.invalidations;
    EXPECT_GT (afterSet, 0);
    pane.Clear();
    EXPECT_GT (counter.invalidations, afterSet);
}
