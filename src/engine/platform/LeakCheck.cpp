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

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
