/*
 * Turns foot-switch layouts into XML text and back. Writing renders the whole document in memory,
 * then hands its bytes to the safe file replacement. Reading passes the file's bytes through the
 * XML parser into ReadLayout and ReadFunction, which limit numbers and text, and ends by
 * translating the result for the connected device. Switches and values are matched by their
 * position, links by numbered attributes, so writer and reader must keep the same tags and order.
 */
#include "footctl/PedlLayoutFile.h"

#include "core/ChosenFileRead.h"
#include "core/SafeFileWrite.h"
#include "core/SkinArchive.h"
#include "core/UntrustedXml.h"
#include "footctl/PedlLayoutTranslation.h"

#include <algorithm>

namespace
{
// As the songs import says it: these first words, then the cause.
constexpr const char* kBadLayoutFile = "Bad file. ";

constexpr int kSwitches = 12, kValues = 6, kLinks = 4;
// These limits are inclusive. An override may also be -1, which is what a missing or out-of-range
// one becomes.
constexpr int kLastCategory = 13, kLastRingColour = 12, kLastLinkTarget = 9, kLastView = 2, kLastOverride = 23;
constexpr int kNameLength = 32, kLabelLength = 11;

// Numbers as strtol reads them: blanks, one sign, digits up to the first other character.
int ReadInt (const juce::XmlElement& e, const char* name, int fallback)
{
    // The fallback serves a missing attribute only; one that is present but holds no digits reads
    // as 0, even where the fallback is -1.
    if (! e.hasAttribute (name))
        return fallback;
    auto p = e.getStringAttribute (name).getCharPointer();
    while (p.isWhitespace())
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = p.getAndAdvance() == '-';
    // Held at 32 bits after each digit, so the 64-bit sum cannot overflow however long the number
    // is. The final cast keeps the low 32 bits: 4294967295 and -1 both come out as -1.
    juce::int64 value = 0;
    while (p.isDigit())
    {
        value = value * 10 + (p.getAndAdvance() - '0');
        if (value > 0xFFFFFFFFLL)
            value = 0xFFFFFFFFLL;   // the caller limits it anyway
    }
    return (int) (uint32_t) (negative ? -value : value);
}

// The first character after any blanks decides, so "true", "Yes" and "1" are all set. A missing
// attribute gives an empty text, whose character 0 is the terminator, and so reads as not set.
bool ReadFlag (const juce::XmlElement& e, const char* name)
{
    const auto text = e.getStringAttribute (name).trimStart();
    const auto c = text[0];
    return c == '1' || c == 't' || c == 'T' || c == 'y' || c == 'Y';
}

// What reaches the device from a file is what it can hold: its jobs send 7 bits a
// character, so anything else would arrive garbled.
juce::String DeviceText (const juce::String& text, int length)
{
    juce::String out;
    // One character in gives one character out, so the length limit counts characters of the
    // file's text, not its bytes. A tab or an accented letter becomes a single question mark and
    // the positions after it stay put.
    for (auto p = text.getCharPointer(); ! p.isEmpty() && out.length() < length;)
    {
        const auto c = p.getAndAdvance();
        out += (c >= 0x20 && c < 0x7F) ? c : (juce::juce_wchar) '?';
    }
    return out;
}

// The range joins signed and unsigned 16 bits, so both -1 and 65535 pass while 70000 is held at
// 65535.
int Limit16 (int value) { return juce::jlimit (-32768, 65535, value); }

// Fills one function from its tap or hold element. Whatever the element does not supply, such as a
// hold's ring colour or the links of version 1, keeps the value f came with.
void ReadFunction (const juce::XmlElement& e, bool tap, bool withLinks, PEDL_SWITCH_FUNCTION& f)
{
    f.valid = ReadFlag (e, "valid") ? 1 : 0;
    f.category = ReadInt (e, "category", 0);
    f.function = Limit16 (ReadInt (e, "function", 0));
    f.displayFunction = Limit16 (ReadInt (e, "displayFunc", 0));
    f.label = DeviceText (e.getStringAttribute ("displayCustom"), kLabelLength);
    if (tap)
        f.ringColor = juce::jlimit (0, kLastRingColour, ReadInt (e, "ringColor", 0));
    // Must come after valid has been read, because it overrules it: category 14 ends up as
    // category 0 and not valid, whatever the file said.
    if (f.category < 0 || f.category > kLastCategory)
    {
        // A category the device has no table for: nothing of it is sent.
        f.category = 0;
        f.valid = 0;
    }
    int v = 0;
    // Values go in by document order. A seventh param is ignored, and with fewer than six the
    // remaining values stay as they were.
    for (auto* param : ChildrenTagged (e, "param"))
    {
        if (v >= kValues)
            break;
        f.values[v++] = Limit16 (ReadInt (*param, "value", 0));
    }
    if (! withLinks)
        return;
    if (auto* links = FirstChildTagged (e, "layout-link"))
        for (int n = 0; n < kLinks; ++n)
        {
            // The attributes count from 1 and the arrays from 0, so links[0] comes from link1 and
            // linkViews[0] from view1. Numbers out of range move to the nearest limit: a link of
            // 12 becomes 9.
            f.links[n] = juce::jlimit (0, kLastLinkTarget, ReadInt (*links, ("link" + juce::String (n + 1)).toRawUTF8(), 0));
            f.linkViews[n] = juce::jlimit (0, kLastView, ReadInt (*links, ("view" + juce::String (n + 1)).toRawUTF8(), 0));
        }
}

// Reads a layout from the element that carries its switches: the root itself in version 1, a
// Pedl-Layout child in version 2. The version also decides whether links and overrides are looked
// for.
void ReadLayout (const juce::XmlElement& e, bool version2, PEDL_LAYOUT& layout)
{
    layout.valid = ReadFlag (e, "valid") ? 1 : 0;
    layout.name = DeviceText (e.getStringAttribute ("name"), kNameLength);
    int s = 0;
    for (auto* sw : ChildrenTagged (e, "Switch"))
    {
        if (s >= kSwitches)
            break;
        // The slot is used up even when the element has neither tap nor hold, so the switches
        // after it keep their places.
        auto& target = layout.switches[s++];
        if (auto* tap = FirstChildTagged (*sw, "tap"))
            ReadFunction (*tap, true, version2, target.tap);
        if (auto* hold = FirstChildTagged (*sw, "hold"))
            ReadFunction (*hold, false, version2, target.hold);
        target.override = -1;
        if (version2)
            if (auto* o = FirstChildTagged (*sw, "per-preset-override"))
            {
                // Not moved to the nearest limit as links are, since that would pick a different
                // number: 30 becomes -1 here, not 23.
                const int value = ReadInt (*o, "value", -1);
                target.override = value >= -1 && value <= kLastOverride ? value : -1;
            }
    }
}

// Writes every value and link, zeros included, because the reader assigns params by position;
// leaving one out would shift those after it.
void AddFunction (juce::XmlElement& parent, const char* tag, const PEDL_SWITCH_FUNCTION& f, bool tap)
{
    auto* e = parent.createNewChildElement (tag);
    e->setAttribute ("valid", f.valid != 0 ? "1" : "0");
    e->setAttribute ("category", (int) f.category);
    e->setAttribute ("function", (int) f.function);
    e->setAttribute ("displayFunc", (int) f.displayFunction);
    e->setAttribute ("displayCustom", f.label);
    for (int v = 0; v < kValues; ++v)
        e->createNewChildElement ("param")->setAttribute ("value", (int) f.values[v]);
    if (tap)
        e->setAttribute ("ringColor", (int) f.ringColor);
    auto* links = e->createNewChildElement ("layout-link");
    for (int n = 0; n < kLinks; ++n)
    {
        links->setAttribute ("link" + juce::String (n + 1), (int) f.links[n]);
        links->setAttribute ("view" + juce::String (n + 1), (int) f.linkViews[n]);
    }
}
} // namespace

juce::String RenderPedlLayoutXml (const DEVICE_INFO& device, const juce::Array<PEDL_LAYOUT>& layouts)
{
    juce::XmlElement root ("Pedl-Layouts");
    // The version has to be one that ParsePedlLayoutDocument accepts, and 2 is the one for which
    // it reads links, views and overrides.
    root.setAttribute ("version", 2);
    root.setAttribute ("deviceId", (int) device.model);
    root.setAttribute ("deviceMajor", (int) device.major);
    root.setAttribute ("deviceMinor", (int) device.minor);
    for (const auto& layout : layouts)
    {
        auto* l = root.createNewChildElement ("Pedl-Layout");
        l->setAttribute ("valid", layout.valid != 0 ? "1" : "0");
        l->setAttribute ("name", layout.name);
        for (const auto& sw : layout.switches)
        {
            auto* s = l->createNewChildElement ("Switch");
            AddFunction (*s, "tap", sw.tap, true);
            AddFunction (*s, "hold", sw.hold, false);
            s->createNewChildElement ("per-preset-override")->setAttribute ("value", (int) sw.override);
        }
    }
    juce::XmlElement::TextFormat format;
    format.customEncoding = "UTF-8";
    format.lineWrapLength = 60;
    format.newLineChars = "\r\n";
    return root.toString (format);
}

juce::Result WritePedlLayoutFile (const DEVICE_INFO& device, const juce::File& file, const juce::Array<PEDL_LAYOUT>& layouts)
{
    const auto text = RenderPedlLayoutXml (device, layouts);
    // Points into the storage of text, which therefore has to outlive the write.
    const auto utf8 = text.toUTF8();
    // The size counts the terminating zero, which must not land in the file, hence the - 1.
    if (file.isDirectory() || ReplaceFileSafely (file, utf8.getAddress(), utf8.sizeInBytes() - 1).failed())
        return juce::Result::fail ("Unable to create file.");
    return juce::Result::ok();
}

juce::Result ParsePedlLayoutDocument (const void* data, size_t size, juce::Array<PEDL_LAYOUT>& layouts,
                                      DEVICE_INFO& fileDevice)
{
    const auto root = ParseUntrustedXml (data, size);
    if (root == nullptr)
        return juce::Result::fail (juce::String (kBadLayoutFile) + kNotXmlDocumentCause);
    // Only the low 16 bits count. A root without a version reads as 0 and is refused below.
    const int version = ReadInt (*root, "version", 0) & 0xFFFF;
    // The saving device is filled in before the version is checked, so a caller may find these
    // fields changed even after a failure.
    fileDevice.model = (uint8_t) (ReadInt (*root, "deviceId", 0) & 0xFF);
    fileDevice.major = (uint32_t) ReadInt (*root, "deviceMajor", 0);
    fileDevice.minor = (uint32_t) ReadInt (*root, "deviceMinor", 0);
    if (version == 1)
    {
        // A version-1 root is the layout itself; one without a switch holds none (a songs
        // or set-lists file carries version 1 too).
        if (FirstChildTagged (*root, "Switch") == nullptr)
            return juce::Result::ok();
        PEDL_LAYOUT layout;
        ReadLayout (*root, false, layout);
        layouts.add (layout);
        return juce::Result::ok();
    }
    if (version != 2)
        return juce::Result::fail ("Bad file version.");
    // A version 2 document without layouts is a success that adds nothing; callers tell that from
    // a failure by the result, not by the count.
    for (auto* e : ChildrenTagged (*root, "Pedl-Layout"))
    {
        PEDL_LAYOUT layout;
        ReadLayout (*e, true, layout);
        layouts.add (layout);
    }
    return juce::Result::ok();
}

juce::Result ReadPedlLayoutFile (const DEVICE_INFO& connected, const juce::File& file, juce::Array<PEDL_LAYOUT>& layouts,
                                 DEVICE_INFO& fileDevice)
{
    juce::MemoryBlock data;
    if (const auto read = ReadChosenFile (file, kMaxPedlLayoutFileBytes, data); read.failed())
        return juce::Result::fail (kBadLayoutFile + read.getErrorMessage());
    // Collected apart from the caller's array, so that translation touches just the layouts of
    // this file and not those already in the list, which may be numbered for the connected device.
    juce::Array<PEDL_LAYOUT> read;
    const auto result = ParsePedlLayoutDocument (data.getData(), data.getSize(), read, fileDevice);
    if (result.failed())
        return result;
    TranslateLayoutFunctionValues (connected, read, fileDevice);
    layouts.addArray (read);
    return juce::Result::ok();
}

// Compares field by field. The ring colour counts for the tap function alone, because a hold's
// colour would be lost by saving and loading, and the copy would then look different from its
// source.
bool SamePedlLayoutContent (const PEDL_LAYOUT& a, const PEDL_LAYOUT& b)
{
    const auto same = [] (const PEDL_SWITCH_FUNCTION& x, const PEDL_SWITCH_FUNCTION& y, bool tap) {
        return x.valid == y.valid && x.category == y.category && x.function == y.function
               && x.displayFunction == y.displayFunction && x.label == y.label && (! tap || x.ringColor == y.ringColor)
               && std::equal (std::begin (x.values), std::end (x.values), std::begin (y.values))
               && std::equal (std::begin (x.links), std::end (x.links), std::begin (y.links))
               && std::equal (std::begin (x.linkViews), std::end (x.linkViews), std::begin (y.linkViews));
    };
    if (a.valid != b.valid || a.name != b.name)
        return false;
    for (int s = 0; s < kSwitches; ++s)
        if (! same (a.switches[s].tap, b.switches[s].tap, true) || ! same (a.switches[s].hold, b.switches[s].hold, false)
            || a.switches[s].override != b.switches[s].override)
            return false;
    return true;
}
