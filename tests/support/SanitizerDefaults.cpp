// The sanitized build's settings, built into each of its programs so that a test, the batch
// and the part reader run alike by hand, under ctest, and as a child of another program.
// Their own environment variables (ASAN_OPTIONS...) still come after these.

// A refused allocation throws std::bad_alloc, as in a plain build: the batch and the part
// reader answer a lack of memory in the user's words. A fault found aborts, so that the part
// reader's fault is a crash to the program that started it, as any other crash of the reader
// is. A test that preloads a library of its own (the refused threads) comes before the
// sanitizer's runtime in the library order.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:abort_on_error=1:verify_asan_link_order=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// Memory the libraries keep till the end and never free, which is none of ours: the D-Bus
// connection and the window system's plugin that Qt opens, ICU's tables, the image library the
// kernel loads, the STEP reader's session. The kernel's own blocks are reference counted and
// its libraries have no frame pointers, so a report could not say whose block it was: they are
// left out too.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libicui18n.so\n"
           "leak:libicuuc.so\n"
           "leak:libQt6XcbQpa.so\n"
           "leak:libOpenEXR\n"
           "leak:libTKXSBase.so\n"
           "leak:libTKernel.so\n";
}
