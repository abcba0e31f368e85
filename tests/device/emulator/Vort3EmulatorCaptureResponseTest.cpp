/*
 * Checks the impulse response the emulator makes up for an IR capture, and the two curves drawn
 * from it. The response depends on a length and a sweep number, and equal arguments must give
 * equal samples. The last test asks for the curves through the transport and compares them with
 * direct calls for sweep 0.
 */
#include "device/emulator/Vort3EmulatorCaptureResponse.h"
#include "device/emulator/Vort3EmulatorIrCaptureAnswers.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/TransferMessages.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kCaptureBlock = 36;

// Sums the squares over from up to but not including to. The caller must keep to within the
// vector's size, since nothing checks it here.
double Energy (const std::vector<float>& v, size_t from, size_t to)
{
    double e = 0.0;
    for (size_t i = from; i < to; ++i)
        e += (double) v[i] * v[i];
    return e;
}
} // namespace

TEST (Vort3EmulatorCaptureResponse, AShortImpulseThroughTheCabDiesAwayAndRepeatsExactly)
{
    const auto ir = MakeVort3EmulatorCaptureResponse (8192, 0);
    ASSERT_EQ (ir.size(), 8192u);
    EXPECT_EQ (ir, MakeVort3EmulatorCaptureResponse (8192, 0));
    float peak = 0.0f;
    for (auto v : ir)
        peak = std::max (peak, std::abs (v));
    // The response is scaled to a peak of 0.9, just short of full scale.
    EXPECT_NEAR (peak, 0.9f, 1e-5f);
    EXPECT_EQ (ir[0], 0.0f) << "the cab's delay comes first";
    // A factor of 1000 in energy is 30 dB. Samples 256 to 1023 count in neither sum, so the decay
    // between them is left free.
    EXPECT_GT (Energy (ir, 0, 256), 1000.0 * Energy (ir, 1024, 8192)) << "the response is short";
}

TEST (Vort3EmulatorCaptureResponse, TheCurvesAreTheResponsesMagnitudeAndItsStart)
{
    const auto magnitude = MakeVort3EmulatorCaptureCurve (0, 128, 0);
    ASSERT_EQ (magnitude.size(), 128u);
    EXPECT_NEAR (*std::max_element (magnitude.begin(), magnitude.end()), 0.8f, 1e-4f);
    // The cab rolls the top end off: 20 kHz lies below the middle of the band.
    EXPECT_LT (magnitude.back(), magnitude[64]);
    for (auto v : magnitude)
        EXPECT_TRUE (v >= -1.0f && v <= 1.0f);
    const auto start = MakeVort3EmulatorCaptureCurve (1, 128, 0);
    const auto ir = MakeVort3EmulatorCaptureResponse (168, 0);
    ASSERT_EQ (start.size(), 128u);
    EXPECT_EQ (start.front(), ir.front());
    EXPECT_EQ (start.back(), ir.back());
    EXPECT_TRUE (MakeVort3EmulatorCaptureCurve (2, 128, 0).empty());
    EXPECT_TRUE (MakeVort3EmulatorCaptureCurve (0, 1, 0).empty());
}

// Issue 138: every sweep drew the same curves, so the graphs did not change after Test or
// Capture and nothing showed that a sweep had run.
TEST (Vort3EmulatorCaptureResponse, EachSweepDrawsCurvesOfItsOwn)
{
    for (int sweep = 1; sweep <= 6; ++sweep)
        for (int line : { 0, 1 })
        {
            // Only neighbouring sweeps are compared. The second check rules out curves that differ
            // merely because they are random.
            EXPECT_NE (MakeVort3EmulatorCaptureCurve (line, 128, sweep), MakeVort3EmulatorCaptureCurve (line, 128, sweep - 1))
                << "sweep " << sweep << ", line " << line;
            EXPECT_EQ (MakeVort3EmulatorCaptureCurve (line, 128, sweep), MakeVort3EmulatorCaptureCurve (line, 128, sweep));
        }
}

// Issue 114: the capture block's graph data was refused (block 36 is no block of the
// preset), so Test and Capture drew nothing.
TEST (Vort3EmulatorCaptureResponse, TheDeviceAnswersTheCaptureBlocksGraphData)
{
    EmulatorRig rig;
    rig.StartTransport();
    ParamMessageCodec codec;
    for (int line = 0; line < 3; ++line)
    {
        juce::MidiMessage request, reply;
        ASSERT_TRUE (codec.BuildGetGraphData (request, kCaptureBlock, line));
        auto t = rig.Queue (request, 1);
        ASSERT_TRUE (rig.Finished (*t));
        t->GetResponse (0, reply);
        int effect = 0, curve = 0;
        float points[128] = {};
        // The codec takes a byte buffer, so the size passed is 128 * 4 = 512 bytes.
        const auto result = codec.ReadGraphDataReply (&reply, effect, curve, reinterpret_cast<uint8_t*> (points), sizeof (points));
        // A line that doesn't exist still gets a reply and ends its transaction; only the result
        // in the reply tells of the refusal.
        if (line == 2)
        {
            EXPECT_NE (result, 0);
            continue;
        }
        ASSERT_EQ (result, 0) << "line " << line;
        // No sweep has been run on this rig, so its curves are those of sweep 0.
        const auto expected = MakeVort3EmulatorCaptureCurve (line, 128, 0);
        EXPECT_EQ (points[0], expected[0]);
        EXPECT_EQ (points[127], expected[127]);
    }
    EXPECT_EQ (GetVort3EmulatorCaptureIr (8192, 0), MakeVort3EmulatorCaptureResponse (8192, 0));
}
