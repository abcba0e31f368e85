/*
 * Fuzzes presets and bundles: preset dumps, translation between device models, the grid, bundle
 * archives, their XML map and the import rows made from it. The dump and translation targets spend
 * their leading bytes on choices and both end in TranslateAndEncode; the others take the input
 * whole. The two map targets enter through ParseMap. Data that a reader accepts is mostly carried
 * further, often written out and read again, while a refusal ends the run, in some targets after a
 * check on what it left behind.
 */
#include "fuzz/targets/FuzzInput.h"
#include "fuzz/targets/FuzzTargets.h"

#include "contentui/BundleImportModel.h"
#include "core/UntrustedXml.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/presets/BUNDLE_MAP.h"
#include "device/presets/PresetGrid.h"
#include "device/presets/PresetTranslatorEra3.h"

namespace
{
// Chosen by an input byte modulo the length, so adding or moving an entry changes which model the
// kept inputs stand for.
const uint8_t kModels[] = { 3, 5, 6, 7, 8, 10, 16, 17, 18, 20, 21 };
const uint8_t kEra3Models[] = { 16, 17, 18, 20, 21 };

template <size_t N>
uint8_t Pick (const uint8_t (&models)[N], uint8_t choice)
{
    // N comes from the array itself, which keeps the index in range for every byte: 13 with the
    // eleven entries of kModels gives index 2, model 6.
    return models[choice % N];
}

void TranslateAndEncode (PresetTranslator& t, uint8_t target)
{
    // A refused translation is a normal outcome. After a successful one the translated data must
    // be there, though encoding it as a dump may still be refused.
    if (! t.Translate (target))
        return;
    juce::MemoryBlock translated, dump;
    FUZZ_CHECK (t.GetTranslatedData (translated));
    if (t.EncodePresetDump (dump))
    {
        // What the translator writes, it reads back.
        PresetTranslatorEra3 again ({});
        // Parsed for the target's model and not the source's, because the dump now has the
        // target's form.
        FUZZ_CHECK (again.ParsePresetDump (dump, t.GetTargetModel()));
    }
}
} // namespace

void FuzzPresetDump (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    // The order of the Take calls fixes the input's layout: byte 0 is the source model, byte 1 the
    // target, and the dump starts at byte 2.
    const auto model = Pick (kModels, in.Take());
    const auto target = Pick (kModels, in.Take());
    PresetTranslatorEra3 t ({});
    if (! t.ParsePresetDump (in.RestBlock(), model))
    {
        int32_t code = 0, kind = 0, index = 0;
        t.GetError (code, kind, index);
        // A refusal must come with an error code. The text is fetched only to run that path on the
        // code; its content is not checked.
        FUZZ_CHECK (code != TERROR_NONE);
        t.GetErrorText();
        return;
    }
    FUZZ_CHECK (t.GetDataSize() <= 2 * PresetTranslator::kMaxDumpWords);
    juce::String name;
    t.GetPresetName (name);
    PresetGrid grid;
    t.GetPresetGrid (grid);
    TranslateAndEncode (t, target);
}

void FuzzPresetTranslation (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    const auto model = Pick (kEra3Models, in.Take());
    const auto target = Pick (kEra3Models, in.Take());
    const bool seal = (in.Take() & 1) != 0;

    // A packed preset of the model's size, its CRC made right unless the input says not
    // to, so that the edits reach the decoder and the record walk.
    juce::MemoryBlock packed ((size_t) PresetTranslatorEra3::GetPackedSize (model), true);
    // The block starts zeroed at the model's full size. A shorter input therefore leaves a tail of
    // zeros, and a longer one is cut off.
    packed.copyFrom (in.Rest(), 0, juce::jmin (in.RestSize(), packed.getSize()));
    // Must follow the copy, since a CRC made earlier would not match the bytes copied in
    // afterwards.
    if (seal)
        SealVort3EmulatorPreset (packed);

    juce::MemoryBlock dump;
    // Encoding and parsing must succeed whether or not the preset was sealed. Its contents may
    // still be refused later, so the grid and the translation below are allowed to fail.
    FUZZ_CHECK (EncodeVort3EmulatorPresetDump (packed, model, 0, 3, dump));
    PresetTranslatorEra3 t ({});
    FUZZ_CHECK (t.ParsePresetDump (dump, model));
    PresetGrid grid;
    if (t.GetPresetGrid (grid))
        FUZZ_CHECK (grid.GetNumCells() <= PresetTranslatorEra3::GetGridCells (model));
    TranslateAndEncode (t, target);
}

void FuzzPresetGrid (const uint8_t* data, size_t size)
{
    PresetGrid grid;
    if (! grid.ReadFromBlock (juce::MemoryBlock (data, size)))
        return;
    juce::MemoryBlock written;
    grid.WriteToBlock (written);
    PresetGrid again;
    FUZZ_CHECK (again.ReadFromBlock (written));
    FUZZ_CHECK (again.GetNumCells() == grid.GetNumCells());
    juce::String json;
    grid.WriteJson (json);
    PresetGridIterator cells (grid);
    int16_t id = 0;
    int steps = 0;
    // Guards against an iterator that never ends: with 10 cells, 84 steps pass and the 85th fails
    // the check. The break is needed because the handler may return.
    while (cells.Next (true, id))
        if (++steps > 2 * grid.GetNumCells() + 64)
        {
            FUZZ_CHECK (! "the grid's iterator runs on");
            break;
        }
}

void FuzzBundle (const uint8_t* data, size_t size)
{
    FuzzInput::Archive archive (juce::MemoryBlock (data, size));
    if (archive.zip == nullptr)
        return;
    BUNDLE_MAP map;
    juce::String error;
    if (map.Load (*archive.zip, error))
    {
        FUZZ_CHECK (BUNDLE_MAP::IsIntactSysEx (map.presetData));
        return;
    }
    FUZZ_CHECK (error.isNotEmpty());
    // A failed load must leave no entries or preset data from the part it had already read.
    FUZZ_CHECK (map.cabs.isEmpty() && map.nams.isEmpty() && map.presetData.isEmpty());
}

namespace
{
bool ParseMap (const uint8_t* data, size_t size, BUNDLE_MAP& map)
{
    auto root = ParseUntrustedXml (data, size);
    juce::String error;
    // A null root stops the expression before it is dereferenced. The error text is dropped, as
    // the callers only need to know whether there is a map.
    return root != nullptr && map.ParseXml (*root, error);
}
} // namespace

void FuzzBundleMap (const uint8_t* data, size_t size)
{
    BUNDLE_MAP map;
    if (! ParseMap (data, size, map))
        return;
    juce::String error;
    // No archive stands behind the map here, so every entry is given one byte of content before
    // sharing is marked and the XML written.
    for (auto* nam : map.nams)
        nam->data.setSize (1);
    for (auto* cab : map.cabs)
        cab->data.setSize (1);
    map.MarkSharedFiles();
    juce::MemoryBlock written;
    map.ToXml (written);
    // What the bundle writer writes, its reader reads.
    juce::String why;
    auto back = ParseUntrustedXml (written, &why);
    FUZZ_CHECK (back != nullptr);
    if (back == nullptr)
        return;
    BUNDLE_MAP again;
    FUZZ_CHECK (again.ParseXml (*back, error));
    // Only the numbers of entries are compared, not their fields.
    FUZZ_CHECK (again.cabs.size() == map.cabs.size() && again.nams.size() == map.nams.size());
}

// The import dialog's rows of a bundle map of any size: one row per file, each entry in
// exactly one row.
void FuzzBundleRows (const uint8_t* data, size_t size)
{
    BUNDLE_MAP map;
    if (! ParseMap (data, size, map))
        return;
    BundleModel model;
    model.Open (&map);
    const auto& opened = model.GetMap();
    // One counter per entry, sized by the model's own map, to which the indices in its rows are
    // applied.
    std::vector<int> cabRows ((size_t) opened.cabs.size(), 0), namRows ((size_t) opened.nams.size(), 0);
    for (const auto& row : model.GetRows())
    {
        if (row.isPreset)
            continue;
        auto& seen = row.IsNam() ? namRows : cabRows;
        // A row stands for its own entry and those that share its file: cabIndex 2 with
        // sharedIndices { 5 } adds one to cabRows[2] and to cabRows[5].
        juce::Array<int> indices (row.IsNam() ? row.namIndex : row.cabIndex);
        indices.addArray (row.sharedIndices);
        for (const int i : indices)
        {
            FUZZ_CHECK (i >= 0 && (size_t) i < seen.size());
            // Tested again because the check above may return, and a bad index would then write
            // outside the vector.
            if (i >= 0 && (size_t) i < seen.size())
                ++seen[(size_t) i];
        }
    }
    for (const auto& seen : { cabRows, namRows })
        for (const int times : seen)
            FUZZ_CHECK (times == 1);
}
