// Under the leak checker: fontconfig keeps its process-wide font caches until exit, which the
// checker would report as leaks of this program. Only those are suppressed.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
