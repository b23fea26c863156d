// Times the postal-code lookup on the delivered archive (about 11,500 places): reading it once
// (unpack, decrypt, inflate, checksum, temporary database, query), and one keystroke of the
// dialog's filters over all its places (the text change, the list refilled and painted).
//   plz_benchmark [runs] [archive]
#include "loads/Dataprovider.h"
#include "loads/dialogs/Plz.h"
#include "platform/Encoding.h"
#include "platform/System.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

// Converts the steady clock's own tick unit to fractional milliseconds, so runs shorter than one
// millisecond do not round to 0.
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Stats {
    double mean = 0, median = 0, worst = 0;
};

// Takes the samples by value because it sorts them, leaving the caller's order untouched. The list
// must not be empty, as both the median index and the final division rely on its size.
Stats Summarise(std::vector<double> ms) {
    Stats s;
    std::sort(ms.begin(), ms.end());
    // With an even count this is the upper of the two middle values: 20 samples give index 10, the
    // eleventh smallest.
    s.median = ms[ms.size() / 2];
    for (double v : ms) {
        s.mean += v;
        s.worst = std::max(s.worst, v);
    }
    s.mean /= static_cast<double>(ms.size());
    return s;
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number makes atoi give 0, which is raised to 1, so there is at least one
    // sample for Summarise.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string archive = argc > 2 ? argv[2] : KV_PLZ_ARCHIVE;

    std::vector<double> load;
    std::vector<CPlzRecord> table;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = Clock::now();
        dp::CDataprovider provider(CString(Utf8ToWide(archive)), "wsbz");
        // The clock stops here, before the records are copied out and before the provider is
        // destroyed at the end of the pass.
        load.push_back(Ms(Clock::now() - t0));
        table = provider.GetData();
    }
    // The table of the last run serves all later measurements, so an empty one ends the program
    // before any window is created.
    if (table.empty()) {
        std::fprintf(stderr, "%s: no places read\n", archive.c_str());
        return 1;
    }
    const Stats l = Summarise(load);
    std::printf("archive of %zu places read once: mean %.2f ms, median %.2f ms, worst %.2f ms "
                "(%d runs)\n",
                table.size(), l.mean, l.median, l.worst, runs);

    InitUserInterface();
    CPlz dlg(table, nullptr);
    dlg.Create(CPlz::kTemplateId);
    dlg.ShowWindow(SW_SHOW);
    // Handles the messages from creating and showing the dialog now, so that they do not count
    // towards the first keystroke.
    PumpWaitingMessages();
    struct Keys {
        int field;
        const wchar_t* text;
    };
    // Each text is one keystroke from the one before it.
    const Keys keys[] = {{1234, L"1"}, {1234, L"10"}, {1234, L"1"},  {1234, L""},
                         {1234, L"8"}, {1100, L"B"},  {1100, L"Be"}, {1100, L"b"},
                         {1100, L"m"}, {1100, L"mü"}, {1100, L""}};
    // One sample per key and run: 11 texts and the default 20 runs give 220. The postal code is
    // cleared before the first place name, and the last text clears the name, so each run starts
    // with both fields empty.
    std::vector<double> keystrokes;
    size_t rows = 0;
    for (int r = 0; r < runs; ++r)
        for (const Keys& k : keys) {
            const auto t0 = Clock::now();
            dlg.SetDlgItemText(k.field, k.text);
            // Pumping inside the timed span makes the handling of messages posted by the text
            // change, and the repaint, part of the keystroke.
            PumpWaitingMessages();
            keystrokes.push_back(Ms(Clock::now() - t0));
            rows = std::max(rows, static_cast<size_t>(dlg.m_List.GetItemCount()));
        }
    const Stats k = Summarise(keystrokes);
    // The comparisons alone, without the list.
    std::vector<double> matching;
    // Adds up over all runs and texts, so the printed number grows with the run count. Printing it
    // also keeps the comparisons from being dropped as unused work.
    size_t hits = 0;
    for (int r = 0; r < runs; ++r)
        for (const Keys& key : keys) {
            const auto t0 = Clock::now();
            for (const CPlzRecord& rec : table)
                hits += IsPrefixNoCase(key.text, key.field == 1234 ? Utf8ToWide(rec.m_strPlz)
                                                                   : rec.m_strOrt.str());
            matching.push_back(Ms(Clock::now() - t0));
        }
    const Stats m = Summarise(matching);
    std::printf("filter keystroke over %zu places (up to %zu rows listed): mean %.2f ms, "
                "median %.2f ms, worst %.2f ms (%zu keystrokes)\n",
                table.size(), rows, k.mean, k.median, k.worst, keystrokes.size());
    std::printf("of which the comparisons alone: mean %.2f ms, worst %.2f ms (%zu matches)\n",
                m.mean, m.worst, hits);
    // The window is destroyed while the dialog object and its table still exist.
    dlg.DestroyWindow();
    return 0;
}
