/*
 * Feeds small XML configurations to the layout manager and checks the pages, controls, tables,
 * images and variants it builds from them. Reader fills the name tables first, because effect
 * types and parameter names are looked up there while the XML is read; its ReadPage wraps a page
 * in the surrounding elements and hands back the result. The tests cover numbering and placement,
 * the names that cause an element to be dropped, and how several reads add to one manager.
 * Parameter ids are mostly compared with the manager's own lookup.
 */
#include "model/layout/Vort3EditorControl.h"
#include "model/layout/Vort3EffectLayoutManager.h"

#include <gtest/gtest.h>

namespace
{
/** A manager with the name lists filled, as start-up fills them. */
struct Reader
{
    Reader() { manager.AddLayoutNameTables(); }

    void Read (const juce::String& body)
    {
        auto root = juce::parseXML ("<CONFIG name=\"Rigwright III\" version=\"1\">" + body + "</CONFIG>");
        // ASSERT_NE returns from the function on failure, which works only because Read returns
        // void. Broken test XML therefore fails here instead of being dereferenced.
        ASSERT_NE (root, nullptr);
        manager.ReadEffectLayouts (*root);
    }

    /** Reads one page of a Reverb layout and returns it. */
    EffectPage* ReadPage (const juce::String& pageXml, const char* type = "Reverb")
    {
        // The variant is named "V" on each call, and repeated variant names are dropped. A second
        // ReadPage for the same type on one Reader would therefore return the first page again, so
        // use a new Reader for each page.
        Read (juce::String ("<EffectLayouts><EditorControls name=\"") + type
              + "\"><EffectVariants><EffectVariant name=\"V\">" + pageXml
              + "</EffectVariant></EffectVariants></EditorControls></EffectLayouts>");
        auto* layout = manager.GetEffectLayout (manager.FindNameValue (manager.GetEffectTypeNames(), type));
        if (layout == nullptr || layout->GetVariants().empty())
            return nullptr;
        // The page belongs to the manager, so the pointer is valid only as long as the Reader
        // lives.
        return layout->GetVariants().back()->GetPage (0);
    }

    int Id (int type, const char* name) const { return manager.LookupParameterId (type, name); }

    Vort3EffectLayoutManager manager;
};

constexpr int kReverb = 12;
constexpr int kAmp = 10;

// Casts to a reference, so a control of another type throws std::bad_cast instead of giving a null
// pointer.
const Vort3EditorControl& V3 (const std::unique_ptr<EditorControl>& c)
{
    return dynamic_cast<const Vort3EditorControl&> (*c);
}
} // namespace

TEST (EffectLayoutManagerReader, ColumnsCountOnlyControlsWithoutCol)
{
    Reader r;
    // The first knob has its own col and leaves the counter at 0, so the next one also gets 0. The
    // knob with an exact position still takes column 1. The unknown parameter is dropped and uses
    // no column, so the last knob gets 2.
    auto* page = r.ReadPage ("<Page layout=\"LAYOUT_MIXER0\"><Parameters><Row/><Row>"
                             "<EditorControl type=\"knob\" parameterName=\"REVERB_TIME\" col=\"0\"/>"
                             "<EditorControl type=\"knob\" parameterName=\"REVERB_MIX\"/>"
                             "<EditorControl type=\"knob\" parameterName=\"REVERB_LEVEL\" positionExact=\"5,6\"/>"
                             "<EditorControl type=\"knob\" parameterName=\"REVERB_NOT_A_NAME\"/>"
                             "<EditorControl type=\"knob\" parameterName=\"REVERB_HICUT\"/>"
                             "</Row></Parameters></Page>");
    ASSERT_NE (page, nullptr);
    ASSERT_EQ (page->parameterControls.size(), 4u);
    const int expectedCols[] = { 0, 0, 1, 2 };
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ (page->parameterControls[i]->col, expectedCols[i]) << i;
        // The empty first Row still counts, so these controls are in row 1.
        EXPECT_EQ (page->parameterControls[i]->row, 1) << i; // the second Row
    }
    EXPECT_EQ (page->parameterControls[3]->parameterId, r.Id (kReverb, "REVERB_HICUT"));
}

TEST (EffectLayoutManagerReader, CarriesTheXOffsetAlongARowButNotTheY)
{
    Reader r;
    auto* page = r.ReadPage ("<Page layout=\"LAYOUT_MIXER0\"><Parameters><Row>"
                             "<EditorControl type=\"spacer\" offsetX=\"20\" offsetY=\"7\"/>"
                             "<EditorControl type=\"spacer\"/>"
                             "<EditorControl type=\"spacer\"/>"
                             "<EditorControl type=\"spacer\" offsetX=\"0\"/>"
                             "<EditorControl type=\"spacer\"/>"
                             "</Row><Row><EditorControl type=\"spacer\"/></Row></Parameters></Page>");
    ASSERT_NE (page, nullptr);
    ASSERT_EQ (page->parameterControls.size(), 6u);
    // The 20 is carried to the second and third control, while the y offset of 7 stays with the
    // first. An explicit 0 is kept as an offset on its own control but ends the carrying, so the
    // fifth has none. The new Row starts without one too.
    const struct { bool has; int x; bool hasY; } expected[] = {
        { true, 20, true }, { true, 20, false }, { true, 20, false }, { true, 0, false }, { false, 0, false },
        { false, 0, false },
    };
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ (page->parameterControls[i]->hasOffsetX, expected[i].has) << i;
        EXPECT_EQ (page->parameterControls[i]->offsetX, expected[i].x) << i;
        EXPECT_EQ (page->parameterControls[i]->hasOffsetY, expected[i].hasY) << i;
    }
}

TEST (EffectLayoutManagerReader, KeepsControlsThatNeedNoParameterAndDropsOthers)
{
    // Parameter names are matched by exact case, so "reverb_time" is unknown. Labels, spacers and
    // the graph are kept without a valid parameter, while a knob or a readoutCtrl is dropped. An
    // unknown or empty type is dropped even when its parameter is valid.
    const struct { const char* type; const char* parameter; bool kept; } cases[] = {
        { "knob", "REVERB_TIME", true },     { "knob", "REVERB_NOPE", false },   { "knob", "reverb_time", false },
        { "sectionLabel", "REVERB_NOPE", true }, { "labelBold", "", true },        { "graph_reverb", "", true },
        { "labelAttributed", "", true },     { "spacer", "", true },             { "labelSliderTicks", "", true },
        { "labelSeperator", "", true },      { "readoutCtrl", "", false },       { "notAType", "REVERB_TIME", false },
        { "", "REVERB_TIME", false },
    };
    for (const auto& c : cases)
    {
        // A new Reader for each case, because the repeated variant name would otherwise hide all
        // pages after the first.
        Reader r;
        auto* page = r.ReadPage (juce::String ("<Page layout=\"LAYOUT_MIXER0\"><EditorControl type=\"") + c.type
                                 + "\" parameterName=\"" + c.parameter + "\"/></Page>");
        ASSERT_NE (page, nullptr);
        EXPECT_EQ (page->pageControls.size(), c.kept ? 1u : 0u) << c.type << " " << c.parameter;
    }
}

TEST (EffectLayoutManagerReader, NumbersPagesAndKeepsPagesOfUnknownLayoutKindsEmpty)
{
    Reader r;
    r.ReadPage ("<Page name=\"A\" layout=\"LAYOUT_MIXER0\"/><Page name=\"B\" pageNum=\"7\" layout=\"LAYOUT_MIXER1\"/>"
                "<Page name=\"C\" layout=\"LAYOUT_GEQ\" graphIndex=\"258\" show_block_library=\"false\""
                " version_gtet=\"24, 5\" version_lt=\"28,09\"/>"
                "<Page name=\"D\" layout=\"LAYOUT_NOPE\" show_block_library=\"no\" version_lt=\"3\">"
                "<EditorControl type=\"spacer\"/></Page>");
    auto* variant = r.manager.GetEffectLayout (kReverb)->GetVariants().front().get();
    ASSERT_EQ (variant->GetPageCount(), 4);
    EXPECT_EQ (variant->GetPage (0)->pageNum, 0);
    // An explicit number does not shift the count: the page after 7 is numbered 2 from its place
    // in the variant.
    EXPECT_EQ (variant->GetPage (1)->pageNum, 7);
    EXPECT_EQ (variant->GetPage (1)->layoutKind, 2);

    auto* c = variant->GetPage (2);
    EXPECT_EQ (c->pageNum, 2);
    // Only the low eight bits of the index are kept: 258 - 256 = 2.
    EXPECT_EQ (c->graphIndex, 2);
    EXPECT_FALSE (c->showBlockLibrary);
    // A space after the comma leaves the minor item empty: the gate is 24.0.
    EXPECT_EQ (c->flags, 3u);
    EXPECT_EQ (c->gtetMajor, 24u);
    EXPECT_EQ (c->gtetMinor, 0u);
    EXPECT_EQ (c->ltMajor, 28u);
    // "09" is read as decimal 9, so the leading zero does no harm.
    EXPECT_EQ (c->ltMinor, 9u);

    auto* d = variant->GetPage (3);
    // A page with an unknown layout name keeps its place in the variant, so the page count stays
    // 4, but its kind is 0 and its spacer is not read.
    EXPECT_EQ (d->layoutKind, 0);
    EXPECT_TRUE (d->pageControls.empty());
    EXPECT_TRUE (d->showBlockLibrary);
    EXPECT_EQ (d->flags, 0u);
}

TEST (EffectLayoutManagerReader, PlacesTableControlsInAColumn)
{
    Reader r;
    // The table starts at 300,40 and steps down by 30. The second control adds its own offsets:
    // 300 + 4 and 40 + 30 + 2 = 72. The unknown knob is dropped and takes no row, so the next
    // spacer is in row 2 at 40 + 60 = 100. The control with an exact position takes no row either,
    // and the last one follows in row 3 at 130.
    auto* page = r.ReadPage ("<Page layout=\"LAYOUT_MIXER0\"><Parameters><Table position=\"300,40\" vSpacing=\"30\""
                             " parameterName=\"REVERB_TYPE\" value=\"3 5,5\">"
                             "<EditorControl type=\"spacer\"/>"
                             "<EditorControl type=\"spacer\" offsetX=\"4\" offsetY=\"2\"/>"
                             "<EditorControl type=\"knob\" parameterName=\"REVERB_NOPE\"/>"
                             "<EditorControl type=\"spacer\"/>"
                             "<EditorControl type=\"spacer\" positionExact=\"1,2\"/>"
                             "<EditorControl type=\"spacer\"/>"
                             "</Table></Parameters></Page>");
    ASSERT_NE (page, nullptr);
    ASSERT_EQ (page->tables.size(), 1u);
    const auto& table = *page->tables[0];
    EXPECT_EQ (table.conditionParameterId, r.Id (kReverb, "REVERB_TYPE"));
    // Spaces and commas both separate the condition values, and the repeated 5 is stored once.
    EXPECT_EQ (table.conditionValues, (std::vector<int16_t> { 3, 5 }));
    ASSERT_EQ (table.controls.size(), 5u);
    const struct { int x, y, row; } expected[] = { { 300, 40, 0 }, { 304, 72, 1 }, { 300, 100, 2 }, { 1, 2, -1 },
                                                   { 300, 130, 3 } };
    for (size_t i = 0; i < 5; ++i)
    {
        // Table placement is stored as an exact position, with the control's offsets already added
        // in.
        EXPECT_TRUE (table.controls[i]->positionExact) << i;
        EXPECT_EQ (table.controls[i]->exactX, expected[i].x) << i;
        EXPECT_EQ (table.controls[i]->exactY, expected[i].y) << i;
        EXPECT_EQ (table.controls[i]->row, expected[i].row) << i;
    }
}

TEST (EffectLayoutManagerReader, AnEnclosingEffectNameChangesTheParameterTable)
{
    Reader r;
    // The page's effectName switches name lookup to the amp table for everything inside it. The
    // plain REVERB_TIME knob is therefore unknown there and dropped, while the next one names its
    // own effect and is found.
    auto* page = r.ReadPage ("<Page layout=\"LAYOUT_MIXER2\" effectName=\"ID_DISTORT1\" parameterName=\"DISTORT_TYPE\">"
                             "<EditorControl type=\"knob\" parameterName=\"DISTORT_DRIVE\"/>"
                             "<EditorControl type=\"knob\" parameterName=\"REVERB_TIME\"/>"
                             "<EditorControl type=\"knob\" effectName=\"ID_REVERB1\" parameterName=\"REVERB_TIME\"/>"
                             "<Mixer><Row><EditorControl type=\"knob\" parameterName=\"DISTORT_LEVEL\"/></Row>"
                             "<Table effectName=\"ID_NOT_AN_ID\"><EditorControl type=\"knob\" parameterName=\"DISTORT_BASS\"/>"
                             "</Table></Mixer></Page>");
    ASSERT_NE (page, nullptr);
    EXPECT_EQ (page->effectId, 58);
    EXPECT_EQ (page->conditionParameterId, r.Id (kAmp, "DISTORT_TYPE"));
    // Only controls directly under the page are counted here; those in the mixer and the table
    // have their own lists.
    ASSERT_EQ (page->pageControls.size(), 2u);
    EXPECT_EQ (page->pageControls[0]->parameterId, 1); // DISTORT_DRIVE
    EXPECT_TRUE (page->pageControls[1]->hasEffectId);
    EXPECT_EQ (page->pageControls[1]->effectId, 66);
    EXPECT_EQ (page->pageControls[1]->parameterId, r.Id (kReverb, "REVERB_TIME"));
    ASSERT_EQ (page->mixerControls.size(), 1u);
    EXPECT_EQ (page->mixerControls[0]->parameterId, r.Id (kAmp, "DISTORT_LEVEL"));
    ASSERT_EQ (page->tables.size(), 1u);
    // An unknown effect id leaves the table without an effect of its own. Its knob is still kept,
    // so DISTORT_BASS was looked up in the table of the enclosing page.
    EXPECT_EQ (page->tables[0]->effectId, 0);
    EXPECT_EQ (page->tables[0]->controls.size(), 1u);
}

TEST (EffectLayoutManagerReader, ReadsEveryControlAttribute)
{
    Reader r;
    auto* page = r.ReadPage (
        "<Page layout=\"LAYOUT_MIXER0\"><EditorControl name=\"Time&#10;Long\" nameLong=\"Reverb Time\" type=\"knob\""
        " parameterName=\"REVERB_TIME\" parameterOffset=\"3\" secondaryParameterName=\"REVERB_MIX\""
        " modifierName=\"REVERB_LEVEL\" knobDirection=\"BiPolar\" positionExact=\"10;20\" version_lt=\"24,05\""
        " controllingParamName=\"REVERB_TYPE\" controllingParamValue=\"1, 2,1,x\" controllingParamStrValue=\"Hall, Room\""
        " lock=\"REVERB_MIX, REVERB_NOPE,REVERB_LEVEL\" graphIndex=\"1, 2\" graphOScope=\"yes\" graphMarkerX=\"REVERB_MIX\""
        " graphMarkerY=\"REVERB_NOPE\" min_dB=\"-60.5\" max_dB=\"12\" useMarker=\"1\" markerColor=\"vexlAqua\""
        " sectionLabel_col_count=\"3\" seperator_height=\"9\" disabledText=\"Off\" dynamicParamInfo=\"t\""
        " dynamicParamId=\"true\" ctrl_label_color=\"FF102030\" message=\"MESSAGE_TOGGLE\" text=\"ignored\"/>"
        "<EditorControl type=\"labelAttributed\" text=\"Hello\" width=\"40\" height=\"12\" knobDirection=\"sideways\""
        " parameterOffset=\"-1\" message=\"MESSAGE_NOPE\"/></Page>");
    ASSERT_NE (page, nullptr);
    ASSERT_EQ (page->pageControls.size(), 2u);
    const auto& c = V3 (page->pageControls[0]);
    const int time = r.Id (kReverb, "REVERB_TIME"), mix = r.Id (kReverb, "REVERB_MIX");
    const int level = r.Id (kReverb, "REVERB_LEVEL"), type = r.Id (kReverb, "REVERB_TYPE");
    // The XML character reference for a line feed arrives as a real line break in the name.
    EXPECT_EQ (c.name, "Time\nLong");
    EXPECT_EQ (c.nameLong, "Reverb Time");
    EXPECT_EQ (c.controlType, 2);
    EXPECT_TRUE (c.hasParameter);
    EXPECT_EQ (c.parameterId, time);
    EXPECT_EQ (c.parameterOffset, 3);
    EXPECT_TRUE (c.hasSecondaryParameter);
    EXPECT_EQ (c.secondaryParameterId, mix);
    EXPECT_TRUE (c.hasModifierParameter);
    EXPECT_EQ (c.modifierParameterId, level);
    EXPECT_EQ (c.knobDirection, 1);
    EXPECT_TRUE (c.positionExact);
    EXPECT_EQ (c.exactX, 10);
    EXPECT_EQ (c.exactY, 20);
    // Only the "less than" gate is given, so only bit 1 is set.
    EXPECT_EQ (c.flags, 1u);
    EXPECT_EQ (c.ltMajor, 24u);
    EXPECT_EQ (c.ltMinor, 5u);
    // The exact position decides where the control is drawn, yet it still takes column 0, which is
    // why the label after it has column 1.
    EXPECT_EQ (c.col, 0);
    EXPECT_TRUE (c.hasControllingParameter);
    EXPECT_EQ (c.controllingParameterId, type);
    // Here a repeated value is kept, unlike in a table's condition, and text that is not a number
    // becomes 0.
    EXPECT_EQ (c.controllingValues, (std::vector<int16_t> { 1, 2, 1, 0 }));
    // The strings are split at commas only, so the space before "Room" remains part of the value.
    EXPECT_EQ (c.controllingStrValues, juce::StringArray ({ "Hall", " Room" }));
    // The unknown REVERB_NOPE is left out of the lock list and no placeholder is stored for it.
    EXPECT_EQ (c.lockParameters, (std::vector<uint16_t> { (uint16_t) mix, (uint16_t) level }));
    EXPECT_EQ (c.graphIndexes, (std::vector<int32_t> { 1, 2 }));
    EXPECT_TRUE (c.graphOScope);
    EXPECT_FALSE (c.graphConcatenate);
    EXPECT_EQ (c.graphMarkerX, mix);
    // A single unknown name leaves its field at 0xFFFF, the same value that a control without a
    // parameter has.
    EXPECT_EQ (c.graphMarkerY, 0xFFFF);
    EXPECT_FLOAT_EQ (c.minDb, -60.5f);
    EXPECT_FLOAT_EQ (c.maxDb, 12.0f);
    EXPECT_TRUE (c.useMarker);
    // A marker colour may be a name, which the strokeColor of a Field may not.
    EXPECT_EQ (c.markerColour, 0xff00ffffu);
    EXPECT_EQ (c.sectionLabelColCount, 3);
    EXPECT_EQ (c.sectionLabelPixelCount, 0);
    EXPECT_EQ (c.separatorHeight, 9);
    EXPECT_EQ (c.disabledText, "Off");
    EXPECT_TRUE (c.dynamicParamInfo);
    EXPECT_TRUE (c.dynamicParamId);
    // The dynamic id is the bound parameter with its offset added, not the plain REVERB_TIME id.
    EXPECT_EQ (c.dynamicParameterId, time + 3);
    EXPECT_TRUE (c.hasLabelColour);
    EXPECT_EQ (c.labelColour, 0xff102030u);
    EXPECT_EQ (c.message, 14);
    EXPECT_TRUE (c.text.isEmpty()); // text is read for labelAttributed only

    const auto& label = V3 (page->pageControls[1]);
    EXPECT_EQ (label.text, "Hello");
    EXPECT_EQ (label.width, 40);
    EXPECT_EQ (label.height, 12);
    // An unknown direction, an offset of -1 and an unknown message each end up at the default and
    // do not cause the label to be dropped.
    EXPECT_EQ (label.knobDirection, 0);
    EXPECT_EQ (label.parameterOffset, 0);
    EXPECT_EQ (label.message, -1);
    EXPECT_EQ (label.parameterId, 0xFFFF);
    EXPECT_EQ (label.col, 1);
}

TEST (EffectLayoutManagerReader, ControllingValuesNeedAKnownControllingParameter)
{
    Reader r;
    auto* page = r.ReadPage ("<Page layout=\"LAYOUT_MIXER0\"><EditorControl type=\"spacer\""
                             " controllingParamName=\"REVERB_NOPE\" controllingParamValue=\"1,2\"/></Page>");
    ASSERT_NE (page, nullptr);
    ASSERT_EQ (page->pageControls.size(), 1u);
    EXPECT_FALSE (page->pageControls[0]->hasControllingParameter);
    // The values 1,2 are well formed, but without a known parameter to compare them with they are
    // not stored. The spacer itself is kept.
    EXPECT_TRUE (page->pageControls[0]->controllingValues.empty());
}

TEST (EffectLayoutManagerReader, ReadsImagesAndFields)
{
    Reader r;
    auto* page = r.ReadPage ("<Page layout=\"LAYOUT_MIXER0\">"
                             "<Image image=\"png/amp.png\" placement=\"1.5,2,30, 40\" controllingParamName=\"REVERB_TYPE\""
                             " controllingParamValue=\"4\"/>"
                             "<Field placement=\"5,6,7,8\" strokeColor=\"#ff00ff00\" strokeWidth=\"1.5\" radius=\"4\"/>"
                             "<Field strokeColor=\"black\"/></Page>");
    ASSERT_NE (page, nullptr);
    ASSERT_EQ (page->images.size(), 1u);
    const auto& image = *page->images[0];
    EXPECT_EQ (image.image, "png/amp.png");
    EXPECT_FLOAT_EQ (image.x, 1.5f);
    EXPECT_FLOAT_EQ (image.y, 2.0f);
    EXPECT_FLOAT_EQ (image.width, 30.0f);
    EXPECT_FLOAT_EQ (image.height, 0.0f); // "30, 40": the space ends a piece
    EXPECT_TRUE (image.hasControllingParameter);
    EXPECT_EQ (image.controllingValues, (std::vector<int16_t> { 4 }));

    ASSERT_EQ (page->fields.size(), 2u);
    EXPECT_FLOAT_EQ (page->fields[0]->height, 8.0f);
    // The leading # is skipped and the remaining eight digits are read as alpha, red, green and
    // blue.
    EXPECT_EQ (page->fields[0]->strokeColour, 0xff00ff00u);
    EXPECT_FLOAT_EQ (page->fields[0]->strokeWidth, 1.5f);
    EXPECT_FLOAT_EQ (page->fields[0]->radius, 4.0f);
    // Of the letters in "black" only b, a and c are hexadecimal digits, so the result is 0xbac.
    EXPECT_EQ (page->fields[1]->strokeColour, 0xbacu); // hexadecimal digits only, no colour names
}

TEST (EffectLayoutManagerReader, CombinesLayoutsAcrossFilesAndDropsRepeatedVariantNames)
{
    Reader r;
    // Builds a whole configuration body with one variant, one unknown effect type and three
    // modifier assignments, two of which contain an unknown name or type.
    const auto file = [] (const char* variant, const char* parameters) {
        return juce::String ("<EffectLayouts><EditorControls name=\"Amp\" parameters=\"") + parameters
               + "\"><EffectVariants><EffectVariant name=\"" + variant + "\" value=\"1, 2,2\">"
               + "<EditorControl type=\"spacer\"/><Page layout=\"LAYOUT_MIXER0\"/></EffectVariant>"
               + "</EffectVariants></EditorControls><EditorControls name=\"NotAType\"/></EffectLayouts>"
               + "<ModifierAssignment><EffectParameter id=\"Amp\" name=\"DISTORT_DRIVE\"/>"
               + "<EffectParameter id=\"Amp\" name=\"DISTORT_NOPE\"/><EffectParameter id=\"Nope\" name=\"DISTORT_BASS\"/>"
               + "</ModifierAssignment>";
    };
    // Comma, semicolon and space all separate the parameter names, so the four names give the ids
    // 0 to 3.
    r.Read (file ("Amp", "DISTORT_TYPE,DISTORT_DRIVE;DISTORT_BASS DISTORT_MID"));
    // "amp" differs from "Amp" only in case, so this variant counts as a repeat and is dropped.
    // Its unknown page parameter adds nothing either.
    r.Read (file ("amp", "DISTORT_NOPE"));
    r.Read (file ("Amp GTE 28.09", ""));

    auto* layout = r.manager.GetEffectLayout (kAmp);
    ASSERT_NE (layout, nullptr);
    // Three reads of the same effect type extend one layout, and "NotAType" does not create
    // another.
    EXPECT_EQ (r.manager.GetEffectLayouts().size(), 1u);
    ASSERT_EQ (layout->GetVariants().size(), 2u);
    EXPECT_EQ (layout->GetVariants()[0]->GetName(), "Amp");
    EXPECT_EQ (layout->GetVariants()[1]->GetName(), "Amp GTE 28.09");
    // The repeated 2 in "1, 2,2" is stored once, and the space after the comma does no harm.
    EXPECT_EQ (layout->GetVariants()[0]->GetValues(), (std::vector<int> { 1, 2 }));
    EXPECT_EQ (layout->GetVariants()[0]->GetControls().size(), 1u);
    EXPECT_EQ (layout->GetVariants()[0]->GetControls()[0]->row, 0);
    EXPECT_EQ (layout->pageParameters, (std::vector<uint16_t> { 0, 1, 2, 3 }));
    EXPECT_TRUE (r.manager.IsModifierAssigned (kAmp, 1));
    // Parameter 2 is DISTORT_BASS, which was listed only under the unknown type "Nope" and so was
    // never assigned to the amp.
    EXPECT_FALSE (r.manager.IsModifierAssigned (kAmp, 2));
}

TEST (EffectLayoutManagerReader, TypesThatShareANameShareOneLayout)
{
    Reader r;
    r.Read ("<EffectLayouts><EditorControls name=\"Input\"><EffectVariants><EffectVariant name=\"In\">"
            "<Page layout=\"LAYOUT_MIXER0\"><EditorControl type=\"knob\" parameterName=\"INPUT_MODE\"/></Page>"
            "</EffectVariant></EffectVariants></EditorControls></EffectLayouts>");
    // Asks for type 44, although the layout was stored for type 42. Both are called "Input", so
    // the lookup by either type has to lead to the same object.
    auto* layout = r.manager.GetEffectLayout (44);
    ASSERT_NE (layout, nullptr);
    EXPECT_EQ (layout->effectType, 42);
    EXPECT_EQ (layout->GetVariants()[0]->GetPage (0)->pageControls[0]->parameterId, 9);
}
