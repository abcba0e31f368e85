/*
 * Feeds hand-built byte images to the SysEx splitter and checks which messages come out and in
 * what order. SetData takes the image and a selector, which decides what bytes may open a message;
 * GetNextMessage then moves through the image until it returns false. The last test runs the
 * walker over the same image and takes the splitter's results as the expected ones.
 */
#include "device/link/SysExMessageSplitter.h"
#include "device/link/SysExMessageWalker.h"
#include "support/SysExBytes.h"

#include <gtest/gtest.h>

namespace
{
// Reads on from where the splitter stands and leaves it used up, so a second call gives nothing
// unless Rewind comes between.
std::vector<Bytes> Walk (SysExMessageSplitter& s)
{
    std::vector<Bytes> out;
    juce::MemoryBlock m;
    while (s.GetNextMessage (m))
        out.push_back (ToBytes (m));
    return out;
}
} // namespace

TEST (SysExMessageSplitter, YieldsBackToBackMessagesEachEndingWithF7)
{
    const auto a = Frame (0x10, 0x01, { 1, 2 });
    const auto b = Frame (0x10, 0x02, {});
    const auto image = Concat ({ a, b });
    SysExMessageSplitter s;
    ASSERT_TRUE (s.SetData (image.data(), (int) image.size(), 0x10));
    EXPECT_EQ (s.GetCount(), 2);
    EXPECT_EQ (s.GetLength(), (int) image.size());
    EXPECT_EQ (Walk (s), (std::vector<Bytes> { a, b }));
    EXPECT_EQ (s.GetPosition(), (int) image.size());
    s.Rewind();
    EXPECT_EQ (s.GetPosition(), 0);
    EXPECT_EQ (Walk (s).size(), 2u);
}

TEST (SysExMessageSplitter, SelectorsChooseWhichMessagesStart)
{
    const auto a = Frame (0x10, 0x01);
    const auto b = Frame (0x11, 0x01);
    const Bytes foreign { 0xF0, 0x43, 0x10, 0xF7 };
    const auto image = Concat ({ a, b, foreign });
    struct Case { uint8_t selector; int count; size_t messages; };
    // 0xFF takes whatever starts with F0, so the foreign message counts too. 0xFE wants the header
    // but accepts either model, which leaves out the message whose second byte is 0x43. The other
    // values here name one model, and 0x12 is in none of the messages.
    const Case cases[] = { { 0xFF, 3, 3 }, { 0xFE, 2, 2 }, { 0x10, 1, 1 }, { 0x11, 1, 1 }, { 0x12, 0, 0 } };
    for (const auto& c : cases)
    {
        SysExMessageSplitter s;
        s.SetData (image.data(), (int) image.size(), c.selector);
        EXPECT_EQ (s.GetCount(), c.count) << (int) c.selector;
        EXPECT_EQ (Walk (s).size(), c.messages) << (int) c.selector;
    }
}

TEST (SysExMessageSplitter, AnF7NotFollowedByAStartStaysWithItsMessage)
{
    // The F7 of the frame is followed by 0x55 and the next by 0x66, so neither ends a; the third
    // stands before the F0 of b and does.
    const auto a = Concat ({ Frame (0x10, 0x01), { 0x55, 0xF7, 0x66, 0xF7 } });
    const auto b = Frame (0x10, 0x02);
    const auto image = Concat ({ { 0x01, 0x02 }, a, b });
    SysExMessageSplitter s;
    s.SetData (image.data(), (int) image.size(), 0x10);
    EXPECT_EQ (Walk (s), (std::vector<Bytes> { a, b })); // leading stray bytes are skipped
}

TEST (SysExMessageSplitter, BareHeaderAtTheEndIsNotAMessage)
{
    const auto a = Frame (0x10, 0x01);
    // The start pattern with nothing after it adds nothing to the count; the cut message in the
    // next test has two bytes more and is given out.
    const auto image = Concat ({ a, { 0xF0, 0x00, 0x01, 0x74, 0x10 } });
    SysExMessageSplitter s;
    s.SetData (image.data(), (int) image.size(), 0x10);
    EXPECT_EQ (s.GetCount(), 1);
    juce::MemoryBlock m;
    ASSERT_TRUE (s.GetNextMessage (m));
    EXPECT_EQ (ToBytes (m), a); // the F7 is followed by a whole pattern, so it ends a
    EXPECT_FALSE (s.GetNextMessage (m));
    EXPECT_FALSE (s.GetNextMessage (m));
}

TEST (SysExMessageSplitter, TruncatedLastMessageRunsToTheEnd)
{
    const auto a = Frame (0x10, 0x01);
    // No F7 closes this one, so a caller can't rely on F7 being the last byte of a message.
    const Bytes cut { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x78, 0x01 };
    const auto image = Concat ({ a, cut });
    SysExMessageSplitter s;
    s.SetData (image.data(), (int) image.size(), 0x10);
    EXPECT_EQ (Walk (s), (std::vector<Bytes> { a, cut }));
}

TEST (SysExMessageSplitter, AnyMessageSelectorEndsAtF7BeforeAnyF0)
{
    const Bytes image { 0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7 };
    SysExMessageSplitter s;
    s.SetData (image.data(), (int) image.size(), 0xFF);
    EXPECT_EQ (Walk (s), (std::vector<Bytes> { { 0xF0, 0x01, 0xF7 }, { 0xF0, 0x02, 0xF7 } }));
}

TEST (SysExMessageSplitter, RejectsMissingBytesAndHandlesEmptyData)
{
    SysExMessageSplitter s;
    const Bytes a = Frame (0x10, 0x01);
    s.SetData (a.data(), (int) a.size(), 0x10);
    EXPECT_FALSE (s.SetData (nullptr, 10, 0x10));
    EXPECT_EQ (s.GetCount(), 1); // unchanged
    const uint8_t dummy = 0;
    // A length of 0 with a real pointer is accepted and replaces the old data, unlike the null
    // pointer above, which is refused.
    EXPECT_TRUE (s.SetData (&dummy, 0, 0x10));
    EXPECT_EQ (s.GetCount(), 0);
    juce::MemoryBlock m;
    EXPECT_FALSE (s.GetNextMessage (m));
}

// The walker splits a dump where it lies: each message it gives starts inside the bytes
// it was given, and it finds what the splitter finds in its own copy.
TEST (SysExMessageWalker, FindsTheSplittersMessagesWithoutCopyingThem)
{
    const auto a = Concat ({ Frame (0x10, 0x01), { 0x55, 0xF7, 0x66, 0xF7 } });
    const auto b = Frame (0x11, 0x02);
    const auto c = Frame (0x10, 0x03, { 1, 2, 3 });
    const auto image = Concat ({ { 0x01 }, a, b, c });
    for (const uint8_t selector : { 0x10, 0xFE, 0xFF })
    {
        SysExMessageSplitter splitter;
        splitter.SetData (image.data(), (int) image.size(), selector);
        SysExMessageWalker walker (image.data(), (int) image.size(), selector);
        // Counting must not move the walk: the loop below still has to find the first message.
        EXPECT_EQ (walker.CountMessages(), splitter.GetCount());

        std::vector<Bytes> walked;
        const uint8_t* start = nullptr;
        int size = 0;
        while (walker.Next (start, size))
        {
            ASSERT_GE (start, image.data());
            ASSERT_LE (start + size, image.data() + image.size());
            walked.emplace_back (start, start + size);
        }
        EXPECT_EQ (walked, Walk (splitter)) << (int) selector;
        // The positions can be compared only now that both have run out; the Walk call above did
        // that for the splitter.
        EXPECT_EQ (walker.GetPosition(), splitter.GetPosition());
    }

    // A constructor can't return false as SetData does, so null bytes act as an empty image even
    // with a length of 10.
    SysExMessageWalker none (nullptr, 10, 0x10);
    const uint8_t* start = nullptr;
    int size = 0;
    EXPECT_FALSE (none.Next (start, size));
    EXPECT_EQ (none.CountMessages(), 0);
}
