/// Cairo keeps its fonts until the program ends. Fontconfig links their parts by offsets, which the
/// leak checker cannot follow, so it would take them for lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
