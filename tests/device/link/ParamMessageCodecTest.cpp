/*
 * Exercises ParamMessageCodec in both directions: builders that turn a parameter request into a
 * sysex frame, and readers that take a device reply apart. Most reader tests get their input from
 * MakeReply, so one codec encodes the record and another decodes it, while a few tests spell out
 * the exact bytes to pin the wire format itself. A codec holds state: builders leave their request
 * in a record, and readers can answer from the last parse or from the preceding request. The order
 * of calls on one codec therefore matters, and tests that need a clean start make a new one.
 */
#include "device/link/ParamMessageCodec.h"
#include "support/SysExBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace
{
// Builds the record field by field so that a test can choose combinations no builder offers, such
// as a reply with a non-zero result. The data must fit into r.data, as nothing here limits the
// copy; the largest caller passes 640 bytes.
PARAM_MESSAGE MakeRecord (int action, int e, int p, int v, int result = 0, Bytes data = {})
{
    // The braces zero the whole record, so bytes of the data area beyond dataLength have a fixed
    // value.
    PARAM_MESSAGE r {};
    r.action = action;
    r.effectId = e;
    r.paramId = p;
    r.value = v;
    r.result = result;
    r.dataLength = (int) data.size();
    // An empty vector may return a null data pointer, which memcpy must not be given even for a
    // length of 0.
    if (! data.empty())
        std::memcpy (r.data, data.data(), data.size());
    return r;
}

// A device reply built with a codec of the same model.
juce::MidiMessage MakeReply (int action, int e, int p, int v, int result = 0, Bytes data = {})
{
    ParamMessageCodec codec;
    const auto r = MakeRecord (action, e, p, v, result, data);
    juce::MidiMessage m;
    // The record goes out as it stands, result included. The named builders could not serve here,
    // because they send a result of 0.
    codec.BuildParamMessageFrame (&m, &r);
    return m;
}

// Copies the bytes instead of casting the pointer, since reading a float through an int pointer
// breaks the aliasing rules. The codec carries a float as these same 32 bits, so tests can compare
// them as integers.
int FloatBits (float f)
{
    int bits;
    std::memcpy (&bits, &f, sizeof (bits));
    return bits;
}

Bytes Packed (const Bytes& data)
{
    // PackData is given no capacity, so the caller has to provide enough room. Every 7 output bits
    // need one byte, rounded up: 3 input bytes are 24 bits, and (24 + 6) / 7 gives 4 bytes.
    Bytes out ((data.size() * 8 + 6) / 7);
    ParamMessageCodec::PackData (data.data(), (int) data.size(), out.data());
    return out;
}
} // namespace

TEST (ParamMessageCodec, PacksEightBitsIntoSeven)
{
    // The bits are taken from the top down. 0xFF gives seven ones (0x7F), and the one bit left
    // over goes to the top of the next septet, which makes 0x40.
    EXPECT_EQ (Packed ({ 0xFF }), (Bytes { 0x7F, 0x40 }));
    // The 24 bits split as 0000000 1000000 1000000 011, and the last group is filled with zeros on
    // the right to 0110000, which is 0x30.
    EXPECT_EQ (Packed ({ 0x01, 0x02, 0x03 }), (Bytes { 0x00, 0x40, 0x40, 0x30 }));
    // Seven bytes are 56 bits and fill eight septets exactly. Eight bytes are 64 bits, one more
    // than nine septets hold, so they need a tenth.
    EXPECT_EQ (Packed (Bytes (7, 0xAA)).size(), 8u);
    EXPECT_EQ (Packed (Bytes (8, 0xAA)).size(), 10u);

    Bytes data;
    // 37 is odd, so the products run through all 256 byte values before they repeat. The 1024
    // bytes thus hold each value four times, at changing bit offsets.
    for (int i = 0; i < 1024; ++i)
        data.push_back ((uint8_t) (i * 37));
    const auto packed = Packed (data);
    // A data byte inside a sysex message must keep its top bit clear, as a byte from 0x80 up would
    // be taken for a status byte.
    for (auto b : packed)
        ASSERT_LT (b, 0x80);
    Bytes back (1024);
    ParamMessageCodec::UnpackData (packed.data(), (int) packed.size(), back.data(), 1024);
    EXPECT_EQ (back, data);
}

TEST (ParamMessageCodec, AFrameWithoutDataCarriesTheFieldsAndRefusesNullArguments)
{
    ParamMessageCodec codec;
    juce::MidiMessage m;
    const auto r = MakeRecord (26, 300, 1334, -1);
    ASSERT_TRUE (codec.BuildParamMessageFrame (&m, &r));
    // Numbers are sent low septet first: 300 is 0x2C + 2 * 128 and 1334 is 0x36 + 10 * 128. The
    // value takes five septets, so the 32 one-bits of -1 become four times 0x7F and a last 0x0F
    // with the remaining four bits. The result and the data length follow, both 0. No model was
    // set, so the frame also shows that a codec starts with 0x10.
    EXPECT_EQ (ToBytes (m), Frame (0x10, 0x01, { 26, 0, 0x2C, 0x02, 0x36, 0x0A, 0x7F, 0x7F, 0x7F, 0x7F, 0x0F, 0, 0, 0, 0 }));
    // Six header bytes, fifteen bytes of fields, the checksum and F7.
    EXPECT_EQ (m.getRawDataSize(), 23);
    EXPECT_FALSE (codec.BuildParamMessageFrame (nullptr, &r));
    EXPECT_FALSE (codec.BuildParamMessageFrame (&m, nullptr));
}

TEST (ParamMessageCodec, RoundTripsEveryFieldAndNegativeValues)
{
    ParamMessageCodec codec;
    PARAM_MESSAGE out {};
    // 16383 is the largest number two septets can hold (0x7F, 0x7F), so this is the upper end for
    // an effect id. The data byte 0xFF has its top bit set and survives only if packing and
    // unpacking agree.
    const auto m = MakeReply (82, 16383, 16301, -1, 5, { 1, 2, 3, 0xFF });
    ASSERT_TRUE (codec.ReadParamMessage (&m, &out));
    EXPECT_EQ (out.action, 82);
    EXPECT_EQ (out.effectId, 16383);
    EXPECT_EQ (out.paramId, 16301);
    EXPECT_EQ (out.value, -1);
    EXPECT_EQ (out.result, 5);
    ASSERT_EQ (out.dataLength, 4);
    EXPECT_EQ (Bytes (out.data, out.data + 4), (Bytes { 1, 2, 3, 0xFF }));
}

TEST (ParamMessageCodec, FloatOneTravelsAsItsBitPattern)
{
    ParamMessageCodec codec;
    juce::MidiMessage m;
    codec.BuildParamAction (m, 5, 6, 82, 1.0f);
    const auto b = ToBytes (m);
    // 1.0f has the bits 0x3F800000. Bits 21 to 27 give 0x7C and bits 28 to 31 give 3, while the
    // three lower septets are 0. The value starts at byte 12, after six header bytes and two bytes
    // each for action, effect and parameter.
    EXPECT_EQ (Bytes (b.begin() + 12, b.begin() + 17), (Bytes { 0x00, 0x00, 0x00, 0x7C, 0x03 }));
}

TEST (ParamMessageCodec, RejectsShortOrForeignReplies)
{
    ParamMessageCodec codec;
    // The record starts with sevens so that a reader which wrote to it before refusing the message
    // would be noticed.
    PARAM_MESSAGE out = MakeRecord (7, 7, 7, 7);
    // In order: 21 bytes that do not start with F0, a proper frame of 21 bytes where 23 are the
    // least, a frame of sufficient length with another function, and a note message.
    const juce::MidiMessage bad[] = {
        ToMessage (Bytes (21, 0)), FrameMessage (0x10, 0x01, Bytes (13, 0)), FrameMessage (0x10, 0x02, Bytes (15, 0)),
        ToMessage ({ 0x90, 1, 2 }),
    };
    for (const auto& m : bad)
    {
        EXPECT_FALSE (codec.ReadParamMessage (&m, &out));
        EXPECT_EQ (out.action, 7);
    }
    EXPECT_FALSE (codec.ReadParamMessage (nullptr, &out));
}

TEST (ParamMessageCodec, DeclaredLengthBeyondDataReadsAsResultOne)
{
    ParamMessageCodec codec;
    // Thirteen bytes: action 26, effect 1 and parameter 1 in two bytes each, five bytes of value
    // and two of result. The two bytes of the data length are appended below.
    Bytes payload { 26, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0 };
    // 1025 bytes declared.
    auto over = payload;
    over.push_back (0x01);
    over.push_back (0x08);
    const auto tooLong = FrameMessage (0x10, 0x01, over);
    PARAM_MESSAGE out {};
    // 1025 is one more than the data area holds. The reader refuses the reply, and also writes a
    // result of 1 and a length of 0 into the record, so that nobody goes on to use the declared
    // length.
    EXPECT_FALSE (codec.ReadParamMessage (&tooLong, &out));
    EXPECT_EQ (out.result, 1);
    EXPECT_EQ (out.dataLength, 0);
    int e = 0, p = 0;
    float v = 0;
    EXPECT_EQ (codec.ReadParamValueReply (&tooLong, e, p, v), 1);

    // Ten bytes declared need twelve packed bytes: 33 bytes in all.
    auto ten = payload;
    ten.push_back (10);
    ten.push_back (0);
    for (int packed = 10; packed <= 12; ++packed)
    {
        auto withData = ten;
        withData.insert (withData.end(), (size_t) packed, 0x11);
        auto bytes = Frame (0x10, 0x01, withData);
        // With the checksum and F7 left on, ten packed bytes would already make a message of 33
        // bytes, and the total length could not show that data is missing. The case with twelve
        // bytes is accepted without them, so ReadParamMessage does not insist on a checksum.
        bytes.resize (bytes.size() - 2); // the data without checksum and F7
        const auto m = ToMessage (bytes);
        EXPECT_EQ (codec.ReadParamMessage (&m, &out), packed == 12) << packed;
        EXPECT_EQ (out.result, packed == 12 ? 0 : 1);
    }
}

TEST (ParamMessageCodec, EachBuilderSendsTheActionCodeOfTheModel)
{
    using Build = std::function<void (ParamMessageCodec&, juce::MidiMessage&)>;
    // One expected action code for each of the models 16, 17 and 18. They agree for most builders,
    // but some actions are numbered differently, for example 104, 159 and 164 for Action104. A 0
    // means that the model has no code for that action, as with GetNamModelName on model 17.
    struct Case { const char* name; Build build; int code16, code17, code18; };
    const Case cases[] = {
        { "Action1", [] (auto& c, auto& m) { c.BuildAction1 (m, 1); }, 1, 1, 1 },
        { "SetBlockBypass", [] (auto& c, auto& m) { c.BuildSetBlockBypass (m, 1, 1); }, 18, 18, 18 },
        { "ToggleBlockBypass", [] (auto& c, auto& m) { c.BuildToggleBlockBypass (m, 1); }, 20, 20, 20 },
        { "SetBlockChannel", [] (auto& c, auto& m) { c.BuildSetBlockChannel (m, 1, 2); }, 22, 22, 22 },
        { "GetBlockChannel", [] (auto& c, auto& m) { c.BuildGetBlockChannel (m, 1); }, 23, 23, 23 },
        { "Action25", [] (auto& c, auto& m) { c.BuildAction25 (m, 1, 2); }, 25, 25, 25 },
        { "GetParamValue", [] (auto& c, auto& m) { c.BuildGetParamValue (m, 1, 2); }, 26, 26, 26 },
        { "GetParamValueEx", [] (auto& c, auto& m) { c.BuildGetParamValueEx (m, 1, 2); }, 27, 27, 27 },
        { "GetParamInfo", [] (auto& c, auto& m) { c.BuildGetParamInfo (m, 1, 2); }, 28, 28, 28 },
        { "GetBlockString", [] (auto& c, auto& m) { c.BuildGetBlockString (m, 1, 2, 3); }, 31, 31, 31 },
        { "Action34", [] (auto& c, auto& m) { c.BuildAction34 (m, 1, 2); }, 34, 34, 34 },
        { "GetGraphData", [] (auto& c, auto& m) { c.BuildGetGraphData (m, 1, 2); }, 35, 35, 35 },
        { "ChangeScene", [] (auto& c, auto& m) { c.BuildChangeScene (m, 1, 3); }, 36, 36, 36 },
        { "GetCurrentScene", [] (auto& c, auto& m) { c.BuildGetCurrentScene (m); }, 37, 37, 37 },
        { "StorePreset", [] (auto& c, auto& m) { c.BuildStorePreset (m, 4); }, 38, 38, 38 },
        { "ChangePreset", [] (auto& c, auto& m) { c.BuildChangePreset (m, 4); }, 39, 39, 39 },
        { "SetPresetName", [] (auto& c, auto& m) { c.BuildSetPresetName (m, "x"); }, 40, 40, 40 },
        { "GetPresetName", [] (auto& c, auto& m) { c.BuildGetPresetName (m, 4); }, 42, 42, 42 },
        { "SetSceneName", [] (auto& c, auto& m) { c.BuildSetSceneName (m, 1, "x"); }, 43, 43, 43 },
        { "Action46", [] (auto& c, auto& m) { c.BuildAction46 (m); }, 46, 46, 46 },
        { "SelectBlock", [] (auto& c, auto& m) { c.BuildSelectBlock (m, 5); }, 48, 48, 48 },
        { "InsertBlock", [] (auto& c, auto& m) { c.BuildInsertBlock (m, 5); }, 50, 50, 50 },
        { "DeleteSelectedBlock", [] (auto& c, auto& m) { c.BuildDeleteSelectedBlock (m); }, 51, 51, 51 },
        { "ResetBlock", [] (auto& c, auto& m) { c.BuildResetBlock (m, 2); }, 52, 52, 52 },
        { "Action53", [] (auto& c, auto& m) { c.BuildAction53 (m, 1, 2, 3); }, 53, 53, 53 },
        { "MoveSelectedBlock", [] (auto& c, auto& m) { c.BuildMoveSelectedBlock (m, 5); }, 54, 54, 54 },
        { "InsertBlockType", [] (auto& c, auto& m) { c.BuildInsertBlockType (m, 58); }, 56, 56, 56 },
        { "Action57", [] (auto& c, auto& m) { c.BuildAction57 (m, 1, 2); }, 57, 57, 57 },
        { "Action58", [] (auto& c, auto& m) { c.BuildAction58 (m, 1, 2); }, 58, 58, 58 },
        { "Action59", [] (auto& c, auto& m) { c.BuildAction59 (m, 1); }, 59, 59, 59 },
        { "UploadBegin", [] (auto& c, auto& m) { c.BuildUploadBegin (m); }, 71, 71, 71 },
        { "UploadChunk", [] (auto& c, auto& m) { const uint8_t d[] = { 1 }; c.BuildUploadChunk (m, d, 1); }, 72, 72, 72 },
        { "UploadEnd", [] (auto& c, auto& m) { c.BuildUploadEnd (m, 3); }, 73, 73, 73 },
        { "GetCabName", [] (auto& c, auto& m) { c.BuildGetCabName (m, 3); }, 75, 75, 75 },
        { "Action76", [] (auto& c, auto& m) { c.BuildAction76 (m, 2); }, 76, 76, 76 },
        { "CopyChannel", [] (auto& c, auto& m) { c.BuildCopyChannel (m, 1, 0, 1); }, 78, 78, 78 },
        { "CopyScene", [] (auto& c, auto& m) { c.BuildCopyScene (m, 1, 0); }, 79, 79, 79 },
        { "Action80", [] (auto& c, auto& m) { c.BuildAction80 (m, "x"); }, 80, 80, 80 },
        { "Action81", [] (auto& c, auto& m) { c.BuildAction81 (m); }, 81, 81, 81 },
        { "Action87", [] (auto& c, auto& m) { c.BuildAction87 (m, 1, 2, 3); }, 87, 87, 87 },
        { "Action88", [] (auto& c, auto& m) { c.BuildAction88 (m, 1, 2); }, 88, 88, 88 },
        { "Action89", [] (auto& c, auto& m) { c.BuildAction89 (m, 1, 2, 1); }, 89, 89, 89 },
        { "Action90", [] (auto& c, auto& m) { c.BuildAction90 (m, 1, 2); }, 90, 90, 90 },
        { "Action104", [] (auto& c, auto& m) { c.BuildAction104 (m, 1); }, 104, 159, 164 },
        { "Action114", [] (auto& c, auto& m) { c.BuildAction114 (m, 1, 0, 0); }, 114, 114, 121 },
        { "Action115", [] (auto& c, auto& m) { c.BuildAction115 (m, 1); }, 115, 115, 122 },
        { "SwapBlocks", [] (auto& c, auto& m) { c.BuildSwapBlocks (m, 1, 2, 3, 4); }, 122, 122, 129 },
        { "SwapScenes", [] (auto& c, auto& m) { c.BuildSwapScenes (m, 1, 2); }, 131, 156, 149 },
        { "GetBlockState", [] (auto& c, auto& m) { c.BuildGetBlockState (m, 1); }, 132, 131, 123 },
        { "GetNamModelName", [] (auto& c, auto& m) { c.BuildGetNamModelName (m, 1); }, 136, 0, 177 },
    };
    for (const auto& c : cases)
    {
        // Model 0x07 has no codes of its own in the table, so every named builder must send action
        // 0 for it. The builder still produces a readable frame in that case.
        const std::pair<uint8_t, int> models[] = { { 16, c.code16 }, { 17, c.code17 }, { 18, c.code18 }, { 0x07, 0 } };
        for (const auto& [model, code] : models)
        {
            ParamMessageCodec codec;
            // The model has to be set before building, because it decides both the action code and
            // byte 4 of the frame.
            codec.SetModel (model);
            juce::MidiMessage m;
            c.build (codec, m);
            // Starts at -1 because 0 is a valid expectation here; a reader that left the variable
            // alone would otherwise pass.
            int32_t action = -1;
            ASSERT_TRUE (ParamMessageCodec::ReadParamMessageAction (m, action)) << c.name;
            EXPECT_EQ (action, code) << c.name << " model " << (int) model;
            EXPECT_EQ (m.getRawData()[4], model);
            EXPECT_EQ (codec.GetRequestRecord().result, 0);
        }
    }
}

TEST (ParamMessageCodec, GenericBuildersSendTheCallersActionOnAnyModel)
{
    ParamMessageCodec codec;
    codec.SetModel (0x07);
    juce::MidiMessage m;
    // The action is the first number here, but the third in BuildParamAction below. Both send it
    // unchanged even on model 0x07, where the named builders fall back to 0.
    codec.BuildParamMessage (m, 200, 1, 2, 3);
    int32_t action = 0;
    ParamMessageCodec::ReadParamMessageAction (m, action);
    EXPECT_EQ (action, 200);
    codec.BuildParamAction (m, 1, 2, 9, 0.25f);
    ParamMessageCodec::ReadParamMessageAction (m, action);
    EXPECT_EQ (action, 9);
    EXPECT_EQ (codec.GetRequestRecord().value, FloatBits (0.25f));
}

TEST (ParamMessageCodec, BuildersWriteTheirFieldsAndKeepTheValueOtherwise)
{
    ParamMessageCodec codec;
    juce::MidiMessage m;
    codec.BuildAction87 (m, 42, 3, 2);
    // A reference to the codec's own record, not a copy: the checks further down rely on it
    // showing the fields of the latest build.
    const auto& r = codec.GetRequestRecord();
    EXPECT_EQ (r.effectId, 42);
    // The argument order does not follow the fields: of 42, 3 and 2, the first is the effect, the
    // second goes into the data area and the last is the value.
    EXPECT_EQ (r.value, 2);
    ASSERT_EQ (r.dataLength, 1);
    EXPECT_EQ (r.data[0], 3);

    codec.BuildAction114 (m, 7, 8, 9);
    // Here the second argument becomes the value and the third the parameter, so 7, 8, 9 end up as
    // effect 7, value 8, parameter 9.
    EXPECT_EQ (r.effectId, 7);
    EXPECT_EQ (r.value, 8);
    EXPECT_EQ (r.paramId, 9);

    codec.BuildGetBlockState (m, 5); // names no value: keeps the previous one
    EXPECT_EQ (r.value, 8);
    // Unlike the value, the parameter and the data length are cleared, so the 9 from the previous
    // build does not reach this request.
    EXPECT_EQ (r.paramId, 0);
    EXPECT_EQ (r.dataLength, 0);

    codec.BuildSetPresetName (m, juce::String::fromUTF8 ("Lead\xc3\xa9"));
    ASSERT_EQ (r.dataLength, 32);
    // U+00E9 is cut to seven bits, 0xE9 & 0x7F = 0x69, which is the letter i. The rest of the
    // 32-byte field is filled with spaces.
    EXPECT_EQ (Bytes (r.data, r.data + 6), (Bytes { 'L', 'e', 'a', 'd', 0x69, ' ' }));
    EXPECT_EQ (r.data[31], ' ');

    codec.BuildSwapBlocks (m, 1, 10, 20, 30);
    EXPECT_EQ (Bytes (r.data, r.data + r.dataLength), (Bytes { 10, 20, 30 }));
    codec.BuildCopyScene (m, 4, 6);
    EXPECT_EQ (Bytes (r.data, r.data + r.dataLength), (Bytes { 4, 6 }));
}

// Issue 46: names went out with their trailing white space ("Clean", tab, spaces).
TEST (ParamMessageCodec, NameFieldsAreSpaceFilledTrimmedAndCut)
{
    // The field is given without its fill; the loop below adds spaces up to 32 characters before
    // it compares.
    struct Case { juce::String name; std::string field; };
    const Case cases[] = {
        { "Clean\t", "Clean" },
        { "Clean   ", "Clean" },
        { "Crunch \t\r\n ", "Crunch" },
        { "  Lead", "  Lead" }, // leading white space is the user's
        { "Two  Words", "Two  Words" },
        { juce::String::fromUTF8 ("Caf\xc3\xa9 "), "Caf\x69" }, // 7 bits of U+00E9
        { juce::String::repeatedString ("x", 40), std::string (32, 'x') },
        { juce::String::repeatedString ("y", 31) + "\t", std::string (31, 'y') },
        { "", "" },
        { " \t", "" },
    };
    using Build = std::function<bool (ParamMessageCodec&, juce::MidiMessage&, const juce::String&)>;
    const std::pair<const char*, Build> builders[] = {
        { "preset", [] (auto& c, auto& m, const auto& n) { return c.BuildSetPresetName (m, n); } },
        { "scene", [] (auto& c, auto& m, const auto& n) { return c.BuildSetSceneName (m, 3, n); } },
        { "action 80", [] (auto& c, auto& m, const auto& n) { return c.BuildAction80 (m, n); } },
    };
    for (const auto& [what, build] : builders)
        for (const auto& c : cases)
        {
            ParamMessageCodec codec;
            juce::MidiMessage m;
            ASSERT_TRUE (build (codec, m, c.name));
            PARAM_MESSAGE sent {};
            // Reads the name back from the finished message rather than from the request record,
            // so packing is covered as well.
            ASSERT_TRUE (codec.ReadParamMessage (&m, &sent));
            ASSERT_EQ (sent.dataLength, 32) << what;
            auto expected = c.field;
            expected.resize (32, ' ');
            EXPECT_EQ (std::string (reinterpret_cast<const char*> (sent.data), 32), expected) << what << " \"" << c.name << "\"";
        }
}

TEST (ParamMessageCodec, UploadChunkNeverSendsMoreThanTheDataArea)
{
    ParamMessageCodec codec;
    Bytes data (2000, 0x5A);
    juce::MidiMessage m;
    codec.BuildUploadChunk (m, data.data(), (int) data.size());
    // 2000 bytes are cut to the 1024 that the data area holds. Packed, these take 1171 bytes, so
    // the frame has 1194 with the 23 bytes around them.
    EXPECT_EQ (codec.GetRequestRecord().dataLength, 1024);
    EXPECT_EQ (m.getRawDataSize(), 23 + (1024 * 8 + 6) / 7);
}

TEST (ParamMessageCodec, SetParamReplyGivesTheValueAndATextCutTo31Characters)
{
    Bytes forty (40, 'a');
    struct Case { Bytes data; juce::String text; };
    // A text ends at its zero byte or after 31 characters. One that starts with 0x80 reads as
    // empty, yet the reply still counts as good and its numbers are delivered.
    const Case cases[] = {
        { { 'O', 'n', 0 }, "On" },
        { forty, juce::String::repeatedString ("a", 31) },
        { { 0x80, 'x' }, "" },
        { {}, "" },
    };
    for (const auto& c : cases)
    {
        ParamMessageCodec codec;
        int e = 0, p = 0;
        float v = 0;
        // The old text shows that a reply without any data clears the string instead of leaving
        // it.
        juce::String text = "old";
        const auto reply = MakeReply (82, 3, 4, FloatBits (0.75f), 0, c.data);
        EXPECT_EQ (codec.ReadSetParamReply (&reply, e, p, v, text), 0);
        EXPECT_EQ (e, 3);
        EXPECT_EQ (p, 4);
        EXPECT_EQ (v, 0.75f);
        EXPECT_EQ (text, c.text);
    }
}

TEST (ParamMessageCodec, ReadersReturnResultAndLeaveOutputsOnFailure)
{
    ParamMessageCodec codec;
    int e = -5, p = -5, v = -5;
    const auto failed = MakeReply (27, 1, 2, 3, 4);
    // The reader passes on the device's result, here 4, and does not touch the caller's variables
    // unless that result is 0.
    EXPECT_EQ (codec.ReadParamValueExReply (&failed, e, p, v), 4);
    EXPECT_EQ (e, -5);
    EXPECT_EQ (v, -5);

    const auto ok = MakeReply (27, 1, 2, -1);
    EXPECT_EQ (codec.ReadParamValueExReply (&ok, e, p, v), 0);
    EXPECT_EQ (v, -1);
    // Without a reply the reader answers from the last parse.
    e = p = v = 0;
    // The record still holds the good reply read just before, so this returns its result and its
    // effect 1. A caller cannot take 0 from a null reply as proof that the device has answered.
    EXPECT_EQ (codec.ReadParamValueExReply (nullptr, e, p, v), 0);
    EXPECT_EQ (e, 1);
    // A non-sysex reply leaves the record as it was.
    const auto noise = ToMessage ({ 0x90, 0x40, 0x7F });
    EXPECT_EQ (codec.ReadParamValueExReply (&noise, e, p, v), 0);
}

TEST (ParamMessageCodec, InsertBlockTypeResultTwoGivesMinusOne)
{
    ParamMessageCodec codec;
    int v = 7;
    const auto two = MakeReply (56, 0, 0, 9, 2);
    EXPECT_EQ (codec.ReadInsertBlockTypeReply (&two, v), 2);
    // Result 2 is the one failure here that changes the output: it writes -1 instead of the 9 in
    // the reply. Result 3 below leaves the caller's 7 in place.
    EXPECT_EQ (v, -1);
    const auto three = MakeReply (56, 0, 0, 9, 3);
    v = 7;
    EXPECT_EQ (codec.ReadInsertBlockTypeReply (&three, v), 3);
    EXPECT_EQ (v, 7);
    const auto ok = MakeReply (56, 0, 0, 9, 0);
    EXPECT_EQ (codec.ReadInsertBlockTypeReply (&ok, v), 0);
    EXPECT_EQ (v, 9);
    const auto answer = MakeReply (81, 0, 0, 0, 6);
    EXPECT_EQ (codec.ReadAction81Reply (&answer), 6);
}

TEST (ParamMessageCodec, PresetNameTakesTheNumberFromTheRequest)
{
    ParamMessageCodec codec;
    juce::MidiMessage m;
    // The reply does not name its preset, so this request must be built on the same codec before
    // the reply is read; the reader takes 300 from it.
    codec.BuildGetPresetName (m, 300);
    int number = 0;
    juce::String name;
    const auto reply = MakeReply (42, 0, 0, 0, 0, { 'C', 'l', 'e', 'a', 'n', 0, 'x' });
    EXPECT_EQ (codec.ReadPresetNameReply (&reply, number, name), 0);
    EXPECT_EQ (number, 300);
    // The name ends at the zero byte, and the x behind it is ignored.
    EXPECT_EQ (name, "Clean");
    const auto empty = MakeReply (42, 0, 0, 0, 0, { 0x80, 'a' });
    EXPECT_EQ (codec.ReadPresetNameReply (&empty, number, name), 0);
    EXPECT_EQ (name, "");
}

TEST (ParamMessageCodec, CabNamesAndBlockStringsReadAsLatin1AndUnusableTextIsDropped)
{
    ParamMessageCodec codec;
    juce::String name;
    int v = -9;
    const auto cab = MakeReply (75, 0, 0, 12, 0, { 'B', 0xF6, 'h', 'm', ' ', 0xA7, '7', 0 });
    EXPECT_EQ (codec.ReadCabNameReply (&cab, name, v), 0);
    // The last literal is split because a hex escape takes every hex digit that follows: written
    // together, the 7 would become part of the escape.
    EXPECT_EQ (name, juce::String (juce::CharPointer_UTF8 ("B\xc3\xb6hm \xc2\xa7" "7")));
    EXPECT_EQ (v, 12);
    v = -9;
    const auto none = MakeReply (75, 0, 0, 12, 0, { 0xC4, 'b' });
    // A name whose first byte is 0xC4 is dropped, although 0xF6 inside a name is accepted above.
    // The result is still 0, but the value is not delivered either.
    EXPECT_EQ (codec.ReadCabNameReply (&none, name, v), 0);
    EXPECT_EQ (name, "");
    EXPECT_EQ (v, -9);

    int e = 0, p = 0;
    juce::String text;
    const auto str = MakeReply (31, 5, 6, 0, 0, { 'H', 0xE9, 'i' });
    EXPECT_EQ (codec.ReadBlockStringReply (&str, e, p, text), 0);
    EXPECT_EQ (text, juce::String (juce::CharPointer_UTF8 ("H\xc3\xa9i"))) << "a value name in Latin-1, as the unit keeps it";
    // A block string of 33 bytes is discarded as a whole. The texts of parameter replies are cut
    // to 31 characters instead.
    const auto tooLong = MakeReply (31, 5, 6, 0, 0, Bytes (33, 'a'));
    EXPECT_EQ (codec.ReadBlockStringReply (&tooLong, e, p, text), 0);
    EXPECT_EQ (text, "");
}

TEST (ParamMessageCodec, RepliesFillTheCallersBuffersWithoutOverrunningThem)
{
    ParamMessageCodec codec;
    int e = 0, p = 0;
    float v = 0;
    char text[32];
    // Filled with z so that a missing terminator would show: 40 characters arrive, and the buffer
    // must end up with 31 of them and a zero.
    std::memset (text, 'z', sizeof (text));
    const auto reply = MakeReply (26, 1, 1334, FloatBits (2.0f), 0, Bytes (40, 'N'));
    EXPECT_EQ (codec.ReadParamValueReply (&reply, e, p, v, text), 0);
    EXPECT_EQ (juce::String (text), juce::String::repeatedString ("N", 31));
    EXPECT_EQ (v, 2.0f);

    juce::MemoryBlock block ("junk", 4);
    const auto status = MakeReply (46, 0, 0, 0, 0, Bytes (640, 7));
    // The block takes the size of the reply's data, and the four bytes it held before are gone.
    EXPECT_EQ (codec.ReadAction46Reply (&status, block), 0);
    EXPECT_EQ (block.getSize(), 640u);

    uint8_t curve[512] = {};
    const auto graph = MakeReply (35, 1, 2, 0, 0, Bytes (600, 9));
    // The reply has 600 bytes for a buffer of 512, so the size argument is what bounds the copy.
    // The buffer starts as zeros, and a 9 in its last byte shows that it was filled to the end.
    EXPECT_EQ (codec.ReadGraphDataReply (&graph, e, p, curve, (int) sizeof (curve)), 0);
    EXPECT_EQ (curve[511], 9);
    uint8_t small[4] = {};
    EXPECT_EQ (codec.ReadGraphDataReply (&graph, e, p, small, 4), 0);
    EXPECT_EQ (small[3], 9);
}

TEST (ParamMessageCodec, ReadParamMessageActionNeedsFunctionOneAndNineBytes)
{
    int32_t action = -1;
    EXPECT_TRUE (ParamMessageCodec::ReadParamMessageAction (FrameMessage (0x10, 0x01, { 0x05, 0x01 }), action));
    // Low septet first: 5 + 1 * 128 = 133.
    EXPECT_EQ (action, 133);
    // Without a payload the frame has eight bytes, and the place of the action is taken by the
    // checksum and F7, which must not be read as a number.
    EXPECT_FALSE (ParamMessageCodec::ReadParamMessageAction (FrameMessage (0x10, 0x01), action));
    EXPECT_FALSE (ParamMessageCodec::ReadParamMessageAction (FrameMessage (0x10, 0x02, { 0x05, 0x01 }), action));
}

TEST (ParamMessageCodec, InsertBlockTypeSendsTheEffectTypeOfTheBlock)
{
    ParamMessageCodec codec;
    juce::MidiMessage m;
    codec.BuildInsertBlockType (m, 58); // an amplifier block
    // The caller passes block 58, but the request carries 10, so the builder translates the number
    // before sending. The check below finds the same 10 in the five value septets from byte 12.
    EXPECT_EQ (codec.GetRequestRecord().value, 10);
    EXPECT_EQ (ReadSeptets (m, 12, 5), 10u);
}

// issue 61: a status reply refusing a store was read with the last reply's result 0.
TEST (ParamMessageCodec, AStatusReplyInPlaceOfTheReplyIsARefusal)
{
    ParamMessageCodec codec;
    // Leaves a result of 0 in the codec, so that the refusal below cannot pass by accident on a
    // fresh record.
    const auto ok = MakeReply (38, 0, 0, 12);
    ASSERT_EQ (codec.ReadStorePresetReply (&ok), 0);
    const auto status = FrameMessage (0x10, 0x64, { 0x01, 0x03 });
    // The reader returns 1 for the refusal and not the 3 from the status reply, so the device's
    // own code does not reach the caller this way.
    EXPECT_EQ (codec.ReadStorePresetReply (&status), 1);
    juce::String name;
    int preset = -1;
    EXPECT_EQ (codec.ReadPresetNameReply (&status, preset, name), 1);
    EXPECT_EQ (preset, -1);
}
