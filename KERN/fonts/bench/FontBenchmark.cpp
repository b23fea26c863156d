// Times font loading: the delivered txt.shx, txt.shx refused when cut at every offset, and
// DejaVu Sans with its whole glyph cache.
#include "KERN/fonts/TQ_TTFont.h"
#include "KERN/fonts/TQ_VecFont.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The clock is read before any printing starts, so the output is not part of the time it reports.
double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

} // namespace

int main() {
    const std::string txt = std::string(KV_PROGRAM_DIR) + "/fonts/txt.shx";
    std::ifstream in(txt, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        std::fprintf(stderr, "no %s\n", txt.c_str());
        return 1;
    }

    const int rounds = 1000;
    auto t = std::chrono::steady_clock::now();
    // The font is built and destroyed inside the timed loop, so the mean per round covers both as
    // well as the reading.
    for (int i = 0; i < rounds; ++i) {
        TQ_C_VecFont font;
        if (!font.Load(txt.c_str(), "", 0, 0, 0, 0, 0))
            return 1;
    }
    std::printf("txt.shx load: %.3f ms\n", Milliseconds(t) / rounds);

    const std::string cut = "/tmp/kavero-font-benchmark.shx";
    t = std::chrono::steady_clock::now();
    int refused = 0;
    // Offsets run from 0 to one below the size, so the whole file is never among the cuts and each
    // of them is expected to be refused.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load opens it.
        std::ofstream(cut, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<long>(n));
        TQ_C_VecFont font;
        refused += !font.Load(cut.c_str(), "", 0, 0, 0, 0, 0);
    }
    std::remove(cut.c_str());
    std::printf("txt.shx cut at all %zu offsets: %d refused, %.1f ms in all\n", bytes.size(),
                refused, Milliseconds(t));

    t = std::chrono::steady_clock::now();
    TQ_C_TTFont dejavu;
    bool ok = dejavu.Load("DejaVuSans.ttf", "DejaVu Sans", 0, 0, 0, 0, 0);
    std::printf("DejaVu Sans load (%zu glyphs): %s, %.1f ms\n", dejavu.GetGlyphCount(),
                ok ? "loaded" : "failed", Milliseconds(t));
    // The exit code is 0 when DejaVu loaded and the refusals equal the byte count; one accepted
    // cut makes it 1.
    return ok && refused == static_cast<int>(bytes.size()) ? 0 : 1;
}
