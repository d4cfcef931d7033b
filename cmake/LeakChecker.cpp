// Linked into every program of the sanitizer build, so that the leak checker reports our leaks and no others.

/// Drivers stay loaded: what their globals still point to would look lost once they were unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

/// The window library leaves a table of the desktop's message bus behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// g++ 12's runtime guesses the size of a loaded library's thread-local block, and now and then crashes on
/// its guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
