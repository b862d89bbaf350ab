// What the leak checker needs to know about the system's libraries. Only the sanitizer build has any of it.
#ifdef __SANITIZE_ADDRESS__

/// The graphics driver keeps a little memory in its globals. Once it is unloaded, that would look like a leak.
extern "C" int dlclose(void*) {
    return 0;
}

/// SDL opens the desktop's message bus, which never frees its connection.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

/// The address checker's runtime of GCC 12 guesses the bounds of a dynamic thread-local block from a header that
/// older C libraries put in front of it. Today's C library allocates the block by malloc, so when that block happens to
/// start 16 bytes into a page, the guess reads the checker's own chunk header and the leak check's tracer dies at exit
/// on a nonsense range. Whether it does depends only on where the heap puts the block, so any change of content could
/// bring it back. Leaving `__tls_get_addr` alone loses nothing: the C library keeps those blocks on the heap, reachable
/// from the thread's own static block, so the leak check still walks them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
