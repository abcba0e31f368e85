/*
 * Maps the name of an info button to the text it shows. GetIrCaptureHelpText deals with the
 * diagram button first, because its text depends on the capture method, then searches a fixed
 * table for the other names. The texts are constant UTF-8 literals turned into a new string at
 * each call, so there is no shared state to guard.
 */
#include "contentui/IrCaptureHelp.h"

// A const at namespace scope has internal linkage in C++ unless it was declared extern before. The
// declaration in the included header does that, so other files can link to this pointer.
const char* const kIrToolWebAddress = "https://rigwright.app/tessel";

namespace
{
// One row of the help table. Both members point at string literals, so the rows own nothing and
// nothing has to be freed.
struct HELP
{
    // Compared exactly, case included. The search stops at the first match, so a second row with
    // the same name would not be reached.
    const char* button;
    // UTF-8 bytes, some above 0x7F. They must be read with fromUTF8, since JUCE's plain
    // constructor from a char pointer expects ASCII. "\n\n" parts the heading from the body.
    const char* text;
};

// The texts as the user reads them; the export's web address is added where it is shown.
const HELP kHelp[] = {
    { "btnHelpMethod",
      "CAPTURE METHOD\n\nTwo different methods are available. Each requires a different setup with at least one "
      "mic/preamp. The \"Mic Only\" setup requires a flat, full-range power amp -- typically a solid state, pro-audio "
      "amp. The \"Mic + DI\" setup requires a special speaker-level DI box, but this allows the use of ANY power amp -- "
      "even a regular guitar amp." },
    { "btnHelpType",
      "IR TYPE\n\nSelects whether IRs will be saved in Brillix\xe2\x84\xa2 or Standard format. Brillix IRs have better "
      "spectral resolution, making this the usual choice. In any case, you can save raw capture data files to your "
      "computer, where IR type can be changed later using Rigwright or Tessel." },
    { "btnHelpProcessing",
      "IR PROCESSING\n\nThe default setting of \"Minimum-Phase\" creates IRs that are perfectly phase aligned with other "
      "min phase IRs (including all factory content and most 3rd party IRs). \"Auto-Trim\" detects and trims leading "
      "silence with no other processing. \"None\" captures raw data with no processing or trimming. In any case, you "
      "can save raw capture data to your computer, where it can be re-processed later to create various different "
      "types of IRs.\n" },
    { "btnHelpDeconv",
      "DECONVOLUTION\n\nSelects between \"Conventional\" and \"Reverse Filter\" techniques. Conventional is usually the "
      "best choice, but the \"Reverse Filter\" method is better if the signal-to-noise ratio in your capture system is "
      "poor." },
    { "btnHelpDelay",
      "DELAY COMPENSATION\n\nThis allows you to trim leading silence caused by the latency of equipment or mic "
      "distance. To adjust, do a \"Test\" sweep and refer to the \"TIME\" graph, increasing compensation until leading "
      "silence is minimized. Note that the IR Capture Utility automatically compensates for latency up to approximately "
      "20 ms." },
    { "btnHelpPlotFreq",
      "FREQUENCY PLOT\n\nThis graph shows the frequency response of the most recent test or capture. If the capture "
      "sounds \"wrong\" and you see excessive high end here, this might indicate that the capture is distorting. Check "
      "levels and try again." },
    { "btnHelpPlotTime",
      "TIME PLOT\n\nThe Time Domain graph helps to reveal latency in your capture setup and is useful when adjusting "
      "Delay Compensation." },
    { "btnHelpName",
      "IR NAME\n\nBefore you can test or capture an IR, you need to provide a NAME in this field (up to 31 "
      "characters)." },
    { "btnHelpTest",
      "TEST\n\nThe TEST button runs a test sweep so that you can check wiring and set levels. Please check all input "
      "and output levels carefully and adjust according to product documentation. The Vortane OUT 2 level knob (or OUT "
      "4, optionally) controls sweep signal level.  If required, you can trim Vortane Input 2 levels under SETUP: I/O : "
      "Input." },
    { "btnHelpCapture",
      "CAPTURE\n\nWith a name entered and levels set correctly, press the CAPTURE button and wait for the process to "
      "complete. The last captured IR is automatically sent to \"SCRATCHPAD 1\" on the Vortane. TIP: Set the cab block "
      "of the current Vortane preset to use Scratchpad #1 (and no other IRs) before capturing and you will be able to "
      "audition results immediately before saving." },
    { "btnHelpSave",
      "SAVE CAB TO VORTANE\n\nRigwright can save a captured IR directly to any internal User Cab memory of the "
      "Vortane." },
    { "btnHelpExport",
      "SAVE FILES TO COMPUTER\n\nRigwright can save a captured IR directly to your computer. This creates a \".SYX\" "
      "file which can be sent to the Vortane using Manage Cabs or Firmlet. A second \".IR\" file containing raw data is "
      "also saved for re-processing or mixing using Tessel, our companion utility, available from " },
};

// This text and the next stay outside kHelp because they belong to the same button, and a row
// there holds a single text per name.
const char* const kMicPlusDi =
    "MIC + DI\n\nThe \"Mic + DI\" setup requires a microphone, a preamp, a special SPEAKER LEVEL DI Box such as the "
    "Korrin Audio Loadmate (IMPORTANT: Do not use a regular line level DI box or serious damage could occur) and a "
    "power amp. A neutral or \"flat\" power amp is preferable, but even a regular guitar amp can be used. When using a "
    "guitar amp, connect to the Effects Return if it has one. If not, even the front input of a \"clean\" guitar amp "
    "can be used to produce very accurate IRs using this method.";
const char* const kMicOnly =
    "MIC ONLY\n\nThe \"Mic Only\" setup requires a microphone, a preamp, and a full-range \"flat\" power amp. This will "
    "typically be a solid-state amp designed for pro-audio applications rather than a guitar-oriented power amp, which "
    "adds unwanted tonal coloration.";
} // namespace

juce::String GetIrCaptureHelpText (const juce::String& buttonName, bool micPlusDi)
{
    // Checked before the table, which has no row for this name. The micPlusDi argument has no
    // effect on the other buttons.
    if (buttonName == "btnHelpDiagram")
        return juce::String::fromUTF8 (micPlusDi ? kMicPlusDi : kMicOnly);
    // A plain walk through the rows is enough for a table this small, and the order of the rows
    // does not matter as long as the names differ.
    for (const auto& help : kHelp)
        if (buttonName == help.button)
        {
            // A new string for this call, so appending to it leaves the table's text as it is.
            auto text = juce::String::fromUTF8 (help.text);
            // The export row ends with "available from " and a space, so the address and the full
            // stop complete its sentence. Keep that ending when the row is edited.
            if (buttonName == "btnHelpExport")
                text << kIrToolWebAddress << ".";
            return text;
        }
    // An unknown name gives an empty string, which a caller can test before showing anything.
    return {};
}
