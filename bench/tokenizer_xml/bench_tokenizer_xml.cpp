// Tokenizer and XML reader/writer throughput on generated input of 1 and 10 MB, and 100 MB when
// VESKO_BENCH_LARGE=1 is set. Time per byte should stay flat as the size grows (linear cost);
// the O(N) fit is printed as the _BigO row. Each benchmark runs once before timing so that the
// figures show the steady cost, not the process's first touch of fresh memory (the tree of a
// 10 MB document has about 354,000 elements and attributes). xml_peak beside it measures the
// parse's peak memory. The MIME-shaped document runs at 1, 2 and 4 MB, the sizes of the
// database this machine holds.
#include "foundation/tokenizer.h"
#include "foundation/xml.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr int64_t kMB = 1 << 20;

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(10);
    const char* large = std::getenv("VESKO_BENCH_LARGE");
    if (large != nullptr && std::string(large) == "1") {
        b->Arg(100);
    }
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

// Word lists as the settings use them: words, blanks and line breaks.
const std::string& Words(int64_t iMB) {
    static std::map<int64_t, std::string> cache;
    std::string& sa = cache[iMB];
    if (sa.empty()) {
        static const char* const kWords[] = {"begin", "end", "procedure", "x",    "integer",
                                             "while", "do",  "if",        "then", "else"};
        for (size_t i = 0; static_cast<int64_t>(sa.size()) < iMB * kMB; ++i) {
            sa += kWords[i % 10];
            sa += (i % 12 == 11) ? "\r\n" : " ";
        }
    }
    return sa;
}

// A flat list of records as an update reply or a beautified file would hold them.
const std::string& Document(int64_t iMB) {
    static std::map<int64_t, std::string> cache;
    std::string& sa = cache[iMB];
    if (sa.empty()) {
        sa = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<root>\r\n";
        for (int64_t i = 0; static_cast<int64_t>(sa.size()) < iMB * kMB; ++i) {
            const std::string id = std::to_string(i);
            sa += "  <item id=\"" + id + "\" name=\"n &amp; m\">\r\n";
            sa += "    <title>Title " + id + " &lt;here&gt;</title>\r\n";
            sa += "    <data><![CDATA[x < y && y > z]]></data>\r\n";
            sa += "    <!-- a comment -->\r\n";
            sa += "    <empty />\r\n";
            sa += "  </item>\r\n";
        }
        sa += "</root>\r\n";
    }
    return sa;
}

void BM_TokenizeWords(benchmark::State& state) {
    const std::string& text = Words(state.range(0));
    VFC_TOKENIZER tk;
    tk.saSeparators = " \t\r\n";
    tk.saWhiteSpace = " \t\r\n";
    tk.Tokenize(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tk.Tokenize(text));
    }
    state.counters["tokens"] = tk.iItems;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.SetComplexityN(static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_TokenizeWords)->Apply(Sizes);

void BM_TokenizeDocument(benchmark::State& state) {
    const std::string& text = Document(state.range(0));
    VFC_TOKENIZER tk;
    tk.saSeparators = "\r\n\t";
    tk.QuotesXDL->AppendItem_QuotePair("<![CDATA[", "]]>");
    tk.QuotesXDL->AppendItem_QuotePair("<!--", "-->");
    tk.QuotesXDL->AppendItem_QuotePair("<", ">");
    tk.Tokenize(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tk.Tokenize(text));
    }
    state.counters["tokens"] = tk.iItems;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.SetComplexityN(static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_TokenizeDocument)->Apply(Sizes);

// Parses P_SATEXT on every iteration; with P_BKEEPANDWRITE as the beautifier reads (the whole
// content kept) and writes the tree back.
void Parses(benchmark::State& state, const std::string& P_SATEXT, bool P_BKEEPANDWRITE) {
    {
        VFC_XML warm;
        warm.bParseXML(P_SATEXT);
    }
    for (auto _ : state) {
        VFC_XML xml;
        xml.bKeepContent = P_BKEEPANDWRITE;
        if (!xml.bParseXML(P_SATEXT)) {
            state.SkipWithError(xml.saLastError.c_str());
            break;
        }
        if (P_BKEEPANDWRITE) {
            benchmark::DoNotOptimize(xml.saXML());
        }
        benchmark::DoNotOptimize(xml.iItems);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(P_SATEXT.size()));
    state.SetComplexityN(static_cast<int64_t>(P_SATEXT.size()));
}

void BM_ParseXML(benchmark::State& state) {
    Parses(state, Document(state.range(0)), false);
}
BENCHMARK(BM_ParseXML)->Apply(Sizes);

void BM_WriteXML(benchmark::State& state) {
    const std::string& text = Document(state.range(0));
    VFC_XML xml;
    if (!xml.bParseXML(text)) {
        state.SkipWithError(xml.saLastError.c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(xml.saXML());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.SetComplexityN(static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_WriteXML)->Apply(Sizes);

// Shaped like the MIME database (/usr/share/mime/packages/freedesktop.org.xml): a few thousand
// types under one root, each with dozens of translated comments, globs, magic matches nested a
// few deep, and XML comments between them.
const std::string& MimeDocument(int64_t iMB) {
    static std::map<int64_t, std::string> cache;
    std::string& sa = cache[iMB];
    if (sa.empty()) {
        static const char* const kLangs[] = {"ar",    "be", "bg", "ca", "cs", "da", "de", "el",
                                             "en_GB", "es", "eu", "fi", "fr", "ga", "gl", "he",
                                             "hr",    "hu", "ia", "id", "it", "ja", "kk", "ko"};
        sa = "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
        for (int64_t i = 0; static_cast<int64_t>(sa.size()) < iMB * kMB; ++i) {
            const std::string id = std::to_string(i);
            sa += "  <mime-type type=\"application/x-type" + id + "\">\n";
            sa += "    <!-- translators: the name of format " + id + " -->\n";
            sa += "    <comment>Document of kind " + id + "</comment>\n";
            for (const char* lang : kLangs) {
                sa += "    <comment xml:lang=\"" + std::string(lang) + "\">Dokument &quot;" + id +
                      "&quot; &amp; so</comment>\n";
            }
            sa += "    <generic-icon name=\"x-office-document\"/>\n";
            sa +=
                "    <magic priority=\"50\">\n      <match type=\"string\" value=\"PK\\003\\004\" "
                "offset=\"0\">\n        <match type=\"string\" value=\"mimetype\" offset=\"30\"/>\n"
                "      </match>\n    </magic>\n";
            sa += "    <glob pattern=\"*.t" + id + "\"/>\n  </mime-type>\n";
        }
        sa += "</mime-info>\n";
    }
    return sa;
}

void MimeSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_ParseMime(benchmark::State& state) {
    Parses(state, MimeDocument(state.range(0)), false);
}
BENCHMARK(BM_ParseMime)->Apply(MimeSizes);

void BM_KeepAndWriteMime(benchmark::State& state) {
    Parses(state, MimeDocument(state.range(0)), true);
}
BENCHMARK(BM_KeepAndWriteMime)->Apply(MimeSizes);

} // namespace
