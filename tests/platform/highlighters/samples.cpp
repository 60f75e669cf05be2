#include "tests/platform/highlighters/samples.h"

#include "tests/platform/highlighters/style_dump.h"

namespace {

constexpr TGoldenCase kCases[] = {
    {"PAS", "sample.pas", "pas"},
    {"FPC", "sample.pas", "fpc"},
    {"CPP", "stdio.h", "cpp_stdio"},
    {"CPP", "stl_pair.h", "cpp_stl_pair"},
    {"JAVA", "Sample.java", "java"},
    {"PERL", "module.pm", "perl"},
    {"HTML", "page.html", "html"},
    {"XML", "config.xml", "xml"},
    {"LFM", "sample.lfm", "lfm"},
    {"SH", "gettext.sh", "sh"},
    {"CSS", "scanview.css", "css"},
    {"PHP", "check_environment.php", "php"},
    {"TEX", "ref.tex", "tex"},
    {"SQL", "sample.sql", "sql"},
    {"PYTHON", "decoder.py", "python"},
    {"BAS", "sample.bas", "bas"},
    // The configurable highlighter with two of the factory languages' settings.
    {"DBP", "sample.dba", "any_dbp"},
    {"HLSL", "sample.hlsl", "any_hlsl"},
};

} // namespace

std::span<const TGoldenCase> GoldenCases() {
    return kCases;
}

std::string Sample(const char* P_NAME) {
    return ReadFile(std::string(VESKO_TEST_DATA) + "/samples/" + P_NAME);
}
