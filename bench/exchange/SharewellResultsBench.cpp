#include "exchange/SharewellTableListBox.h"
#include "exchange/flows/SharewellWire.h"

#include "../librarian/ListBench.h"

// A search of "All" answered with 10,000 results: the reply read into records, handed to the
// presets table and the visible rows painted once, on the built-in skin.
using namespace benchtiming;

namespace
{
juce::String Reply (int count)
{
    juce::String json;
    json.preallocateBytes ((size_t) count * 330);
    json << "{\"totalResults\": " << count << ", \"totalPages\": 1, \"results\": [";
    for (int i = 0; i < count; ++i)
        json << (i > 0 ? "," : "") << "{\"id\": \"" << i << "\", \"name\": \"Preset " << i
             << "\", \"author\": \"Author " << (i % 97) << "\", \"date\": \"2026-03-04\", \"downloads\": " << (i * 7)
             << ", \"fw\": \"12.01\", \"genre\": \"Rock\", \"artist\": \"Some Band\", \"song\": \"A Song\", "
                "\"instrument\": \"Guitar\", \"timbrex\": \"yes\", \"live\": 0, \"description\": \"A preset with a "
                "description of some length.\", \"filename\": \"preset_"
             << i << ".syx\"}";
    return json << "]}";
}
} // namespace

// Goal: "ratio" at most 2: reading, showing and painting the reply takes at most twice what
// the framework's JSON parser alone takes for the same text, measured in the same turns.
static void BM_AllTenThousandResults (benchmark::State& state)
{
    constexpr int kTurns = 9;
    Vort3SkinManager store;
    benchlist::LoadBuiltInSkin (store);
    const juce::XmlElement* section = nullptr;
    if (auto* dialog = store.GetSkinXml() != nullptr ? store.GetSkinXml()->getChildByName ("SharewellDlg") : nullptr)
        for (auto* widget : dialog->getChildWithTagNameIterator ("Widget"))
            if (widget->getStringAttribute ("name") == "tableListBoxPresets")
                section = widget;
    SharewellTableListBox table (section, &store);
    table.setBounds (0, 0, 1007, 351);
    juce::Image image (juce::Image::ARGB, 1007, 351, true, juce::SoftwareImageType());
    const auto text = Reply (10000);

    std::vector<double> ours, baseline;
    size_t records = 0;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            auto start = std::chrono::steady_clock::now();
            {
                juce::var parsed;
                benchmark::DoNotOptimize (juce::JSON::parse (text, parsed).wasOk());
            }
            baseline.push_back (Seconds (start));

            start = std::chrono::steady_clock::now();
            {
                auto reply = ParseSharewellReply (text, kSharewellAllItems, false);
                records = reply.records.size();
                table.SetResults (reply.results, true);
                juce::Graphics g (image);
                table.paintEntireComponent (g, true);
                table.SetResults ({}, false);
            }
            ours.push_back (Seconds (start));
        }
    const double o = Median (ours), b = Median (baseline);
    state.counters["ours_ms"] = o * 1000.0;
    state.counters["json_parse_ms"] = b * 1000.0;
    state.counters["ratio"] = o / b;
    state.counters["records"] = (double) records;
}
BENCHMARK (BM_AllTenThousandResults)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
