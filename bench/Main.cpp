// Measures the built control through its COM interfaces, beside the system's list view, and prints medians and ratios.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "Lists.h"
#include "runtime/Strings.h"
#include "runtime/Variant.h"

namespace veyra {
namespace {

// The callers of PrintHeading write these row counts into their text, so both must change
// together.
constexpr int kLong = 100'000;
constexpr int kMedium = 10'000;
constexpr int kShort = 100;
constexpr int kFills = 5;
constexpr int kPaints = 201;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy and needs at least one sample. Five samples give the one at index 2; an even
// number would give the upper of the two in the middle.
double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// Passes the number of the run on, which lets the scroll measurement alternate between two
// positions.
template <class Measure>
double MedianOf(int runs, Measure measure) {
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) samples.push_back(measure(run));
    return Median(samples);
}

void PrintHeading(const char* work, const char* against) {
    std::printf("\n%-44s %10s %12s %7s %7s\n", work, "ms", against, "ratio", "target");
}

// A lower ratio is better: 30 ms against 20 ms is 1.50, which still meets a target of 1.5, as only
// more than the target is marked.
void PrintRatio(const char* work, double time, double against, double target) {
    std::printf("  %-42s %10.3f %12.3f %7.2f %7.1f%s\n", work, time, against, time / against, target,
                time / against > target ? "  MISSED" : "");
    std::fflush(stdout);
}

// Each run builds a new list outside the timed part, so that it starts empty and the cost of
// creating the window is left out.
void CompareFilling(const Ocx& ocx, const Rows& rows) {
    const double system = MedianOf(kFills, [&](int) {
        const SystemList list;
        return Milliseconds([&] { list.Fill(rows); });
    });
    const auto ours = [&](bool redraw) {
        return MedianOf(kFills, [&](int) {
            const VeyraList list(ocx);
            return Milliseconds([&] { list.Fill(rows, redraw); });
        });
    };
    PrintRatio("add, late-bound, Redraw off", ours(false), system, 0.5);
    PrintRatio("add, late-bound, Redraw on", ours(true), system, 1.0);
}

struct PaintTimes {
    double first;
    double repaint;
    double scroll;
};

PaintTimes MeasurePainting(const Ocx& ocx, const Rows& rows) {
    constexpr int kFromTheEnd = 60;
    const VeyraList list(ocx);
    list.Fill(rows, false);
    const auto repaint = [&](int) { return Milliseconds([&] { list.Repaint(); }); };
    const auto scroll = [&](int run) {
        return Milliseconds([&] {
            // Alternates between two neighbouring positions, 99,940 and 99,941 for 100,000 rows,
            // so that each run asks for a different one than the last. With fewer than 60 rows the
            // index would be negative.
            Check(list->put_TopIndex(static_cast<int>(rows.size()) - kFromTheEnd + run % 2));
            list.Repaint();
        });
    };
    // Braces evaluate from left to right, so the first paint after filling is timed before the
    // repeated ones.
    return {repaint(0), MedianOf(kPaints, repaint), MedianOf(kPaints, scroll)};
}

void ComparePainting(const Ocx& ocx, const Rows& rows) {
    const PaintTimes few = MeasurePainting(ocx, MakeRows(kShort));
    const PaintTimes many = MeasurePainting(ocx, rows);
    const SystemList list;
    list.Fill(rows);
    const double system = MedianOf(kPaints, [&](int) { return Milliseconds([&] { list.Repaint(); }); });
    PrintRatio("Refresh and repaint", many.repaint, system, 1.0);
    PrintHeading("100,000 rows against 100", "100 rows");
    PrintRatio("Refresh and repaint", many.repaint, few.repaint, 1.5);
    PrintRatio("scroll one row near the end and repaint", many.scroll, few.scroll, 1.5);
    std::printf("  %-42s %10.3f %12.3f\n", "the first paint after filling, once", many.first, few.first);
}

using Timings = std::vector<std::pair<const char*, double>>;

// The steps build on each other and must keep this order: the outline adds the rows, the look-up
// collects the items whose Index is read, and load reads back the file that save wrote.
Timings MeasureBulkWork(const Ocx& ocx, const Rows& rows) {
    const auto path = std::filesystem::temp_directory_path() / L"VeyraBench.template";
    const Bstr file(AllocateBstr(path.wstring()));
    const VeyraList list(ocx);
    std::vector<ComPtr<_VeyraItem>> items(rows.size());
    Timings timings;
    const auto time = [&](const char* work, auto action) { timings.emplace_back(work, Milliseconds(action)); };
    const auto succeed = [&](auto method) {
        VARIANT_BOOL done = VARIANT_FALSE;
        // The methods passed in report success twice, as a result code and through done, and
        // either can fail the step. The arrow operator is spelled out because a call through a
        // member pointer does not use it.
        Check((list.operator->()->*method)(file, &done));
        Check(done ? S_OK : E_FAIL);
    };

    time("build an outline", [&] { list.BuildOutline(rows); });
    time("look up every key", [&] {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Check(list.Items().get_Item(Variant(rows[i].key), items[i].GetAddressOf()));
        }
    });
    time("read every Index", [&] {
        LONG index = 0;
        for (const auto& item : items) Check(item->get_Index(&index));
    });
    // Releases the items outside the timed steps, before Sort and Clear work on the list.
    items.clear();
    time("Sort", [&] { Check(list.Items().Sort(Variant::Missing(), Variant::Missing())); });
    time("save", [&] { succeed(&_VeyraUI::SaveTemplate); });
    time("Clear", [&] { Check(list.Items().Clear()); });
    time("load", [&] { succeed(&_VeyraUI::LoadTemplate); });
    std::filesystem::remove(path);
    return timings;
}

void CompareGrowth(const Ocx& ocx, const Rows& rows) {
    const Rows fewer = MakeRows(kMedium);
    std::vector<Timings> medium;
    std::vector<Timings> large;
    // Both sizes take turns, so that a slow spell of the machine touches both medians.
    for (int run = 0; run < kFills; ++run) {
        medium.push_back(MeasureBulkWork(ocx, fewer));
        large.push_back(MeasureBulkWork(ocx, rows));
    }
    PrintHeading("100,000 rows against 10,000", "10,000 rows");
    for (std::size_t work = 0; work < large.front().size(); ++work) {
        const auto median = [&](const auto& runs) {
            return MedianOf(kFills, [&](int run) { return runs[run][work].second; });
        };
        // Ten times the rows take about ten times as long if the work is linear, which leaves a
        // margin up to 15; quadratic work would come near 100.
        PrintRatio(large.front()[work].first, median(large), median(medium), 15);
    }
}

// Of all the heaps of the process, with their own overhead.
std::size_t HeapBytesInUse() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    std::size_t bytes = 0;
    for (const HANDLE heap : heaps) {
        // A zeroed entry starts the walk, and HeapWalk returns false at the end of the heap.
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);) {
            if (block.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += block.cbData + block.cbOverhead;
        }
    }
    return bytes;
}

void MeasureMemory(const Ocx& ocx, const Rows& rows) {
    constexpr std::size_t kTarget = 1024;
    const VeyraList list(ocx);
    // Taken with the empty list already built, so that its fixed cost is left out and the growth
    // comes from filling and painting.
    const std::size_t before = HeapBytesInUse();
    list.Fill(rows, false);
    list.Repaint();
    const std::size_t perRow = (HeapBytesInUse() - before) / rows.size();
    std::printf("\nMemory of a row with key and caption: %zu bytes, target %zu%s\n", perRow, kTarget,
                perRow > kTarget ? "  MISSED" : "");
}

void Run(const Ocx& ocx) {
    const Rows rows = MakeRows(kLong);
    PrintHeading("100,000 rows against the list view", "list view");
    CompareFilling(ocx, rows);
    ComparePainting(ocx, rows);
    CompareGrowth(ocx, rows);
    MeasureMemory(ocx, rows);
}

}  // namespace
}  // namespace veyra

int wmain(int count, wchar_t** arguments) {
    using namespace veyra;
    OleInitialize(nullptr);
    // The Ocx lives inside the call and is gone before OleUninitialize. A missed target does not
    // change the exit code; only a failed run does.
    const bool finished = Guarded([&] { Run(Ocx(count > 1 ? arguments[1] : Ocx::Path())); });
    OleUninitialize();
    if (!finished) std::fputs("A call to the control failed.\n", stderr);
    return finished ? 0 : 1;
}
